/*
 * Checks how a body's points are numbered, scaled, turned and shifted, and how reversing vertex
 * lists flips the winding of its facets. A test builds its own body, changes it through the body's
 * methods and reads the result back by one-based number. Facets refer to points by number, so a
 * transform moves the corners but leaves the order in which a facet lists them; the mirrored cube
 * shows both halves working together.
 */
#include <gtest/gtest.h>

#include "BodyFixture.h"

namespace core3d {
namespace {

using testing::BodyFixture;
using testing::VerticesOf;

class BodyPointsTest : public BodyFixture {
 protected:
  // (P2 - P1) x (P3 - P2) of every facet points towards the centre.
  static bool AllFacetsClockwiseFromOutside(PointOwner& b, Vector3 centre) {
    // The sign tells inside from outside only if centre lies within a convex body. A facet without
    // area gives a product of 0 and also counts as wrong.
    for (const Facet* f : b.Facets) {
      const Vector3 p1 = b.GetPoint(f->V1)->GetXYZ(), p2 = b.GetPoint(f->V2)->GetXYZ(),
                    p3 = b.GetPoint(f->V3)->GetXYZ();
      const Vector3 inward = Cross(VecSub(p2, p1), VecSub(p3, p2));
      if (Dot(inward, VecSub(centre, p2)) <= 0) return false;
    }
    return true;
  }
};

TEST_F(BodyPointsTest, AddPointNumbersThePointsFromOneAndCountsThemAsOwn) {
  Body body;
  body.AddPoint(1, 2, 3);
  EXPECT_EQ(body.OwnPointCount, 1);
  EXPECT_EQ(body.GetPoint(1)->GetXYZ(), (Vector3{1, 2, 3}));
  for (int k = 2; k <= 10; ++k) body.AddPoint(k, 0, 0);
  EXPECT_EQ(body.OwnPointCount, 10);
  EXPECT_EQ(body.GetPoint(10)->GetXYZ(), (Vector3{10, 0, 0}));
}

TEST_F(BodyPointsTest, ScaleRotateAndTranslateTurnEveryPointAboutTheOrigin) {
  struct Case {
    const char* what;
    void (*apply)(PointOwner&);
    Vector3 from, to;
  };
  // The x and z case fixes the order of the turns: z takes (1, 0, 0) to (0, 1, 0), then x takes
  // that to (0, 0, 1). With x first the point would end at (0, 1, 0).
  const Case cases[] = {
      {"scale 2", [](PointOwner& b) { b.ScaleBody(2, 2, 2); }, {1, -2, 3}, {2, -4, 6}},
      {"scale 1", [](PointOwner& b) { b.ScaleBody(1, 1, 1); }, {1, -2, 3}, {1, -2, 3}},
      {"flatten", [](PointOwner& b) { b.ScaleBody(1, 1, 0); }, {1, -2, 3}, {1, -2, 0}},
      {"z 90", [](PointOwner& b) { b.RotateBody(0, 0, 90); }, {1, 0, 0}, {0, 1, 0}},
      {"z first, then x", [](PointOwner& b) { b.RotateBody(90, 0, 90); }, {1, 0, 0}, {0, 0, 1}},
      {"y 90", [](PointOwner& b) { b.RotateBody(0, 90, 0); }, {0, 0, 1}, {1, 0, 0}},
      {"translate", [](PointOwner& b) { b.TranslateBody(10, 0, 0); }, {1, -2, 3}, {11, -2, 3}},
  };
  for (const Case& c : cases) {
    Body body;
    // A place away from the origin exposes a transform about the wrong centre: doubling about (5,
    // 6, 7) would send the second point, (0, 0, 0), to (-5, -6, -7).
    body.SetPlace(5, 6, 7);
    body.AddPoint(c.from.x, c.from.y, c.from.z);
    body.AddPoint(0, 0, 0);
    c.apply(body);
    SCOPED_TRACE(c.what);
    ExpectNear(body.GetPoint(1)->GetXYZ(), c.to);
    EXPECT_EQ(body.GetPoint(2)->GetXYZ().x, std::string_view(c.what) == "translate" ? 10.0 : 0.0);
    // The reference point stays where it was.
    EXPECT_EQ((std::array{body.X, body.Y, body.Z}), (std::array{5.0, 6.0, 7.0}));
  }
}

TEST_F(BodyPointsTest, InvertFacetsReversesTheVerticesInUseAndTwiceRestoresThem) {
  Body body;
  for (int k = 0; k < 5; ++k) body.AddPoint(k, k, 0);
  body.AddFacet(1, 2, 3, 4, 0, 4, 1, 2);
  body.AddFacet(1, 2, 3, 4, 5, 5, 1, 2);
  body.AddFacet(2, 5, 0, 0, 0, 2, 1, 2);
  body.AddFacet(3, 0, 0, 0, 0, 1, 1, 2);
  body.GetFacet(3)->V3 = 4;  // a number beyond n stays as it is
  body.InvertFacets();
  // Only the first n numbers trade places, so the unused fifth stays 0 here instead of moving to
  // the front. With five in use the middle one keeps its place.
  EXPECT_EQ(VerticesOf(*body.GetFacet(1)), (std::array{4, 3, 2, 1, 0}));
  EXPECT_EQ(VerticesOf(*body.GetFacet(2)), (std::array{5, 4, 3, 2, 1}));
  EXPECT_EQ(VerticesOf(*body.GetFacet(3)), (std::array{5, 2, 4, 0, 0}));
  EXPECT_EQ(VerticesOf(*body.GetFacet(4)), (std::array{3, 0, 0, 0, 0}));
  for (const Facet* f : body.Facets) EXPECT_EQ((std::array{f->pn, f->FColor}), (std::array{1, 2}));
  body.InvertFacets();
  EXPECT_EQ(VerticesOf(*body.GetFacet(1)), (std::array{1, 2, 3, 4, 0}));
  EXPECT_EQ(VerticesOf(*body.GetFacet(3)), (std::array{2, 5, 4, 0, 0}));
}

TEST_F(BodyPointsTest, AMirroredCubeIsTurnedOutsideInUntilItsFacetsAreInverted) {
  Body body;
  AddCube(body, 10, 1, 2, {30, 0, 0});
  ASSERT_TRUE(AllFacetsClockwiseFromOutside(body, {30, 0, 0}));
  // A negative factor on one axis mirrors the corners and moves the centre from x = 30 to x = -30.
  // The vertex lists are unchanged, so the same order now runs the other way round when seen from
  // outside.
  body.ScaleBody(-1, 1, 1);
  EXPECT_FALSE(AllFacetsClockwiseFromOutside(body, {-30, 0, 0}));
  body.InvertFacets();
  EXPECT_TRUE(AllFacetsClockwiseFromOutside(body, {-30, 0, 0}));
}

}  // namespace
}  // namespace core3d
