/*
 * Checks what happens to a whole body around its projection: hiding facets turned away, ordering
 * facets by depth key, averaging those keys and splitting larger facets into triangles. Each test
 * builds a body, projects it where the step needs that, runs the step and reads back flags, keys
 * or the facet list. Project has to come before culling and sorting. Without it, culling puts up a
 * message and leaves the flags alone, while sorting keeps the order and says nothing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "BodyFixture.h"

namespace core3d {
namespace {

using testing::BodyFixture;
using testing::VerticesOf;

class CullingTest : public BodyFixture {
 protected:
  // Holds the facet pointers in list order, so comparing two results shows whether the very same
  // facets stand in the same places. The body still owns them.
  static std::vector<Facet*> Order(const PlainBody& b) { return {b.Facets.begin(), b.Facets.end()}; }
  static std::vector<Real> Keys(const PlainBody& b) {
    std::vector<Real> keys;
    for (const Facet* f : b.Facets) keys.push_back(f->DepthKey());
    return keys;
  }
};

// The expected flag is worked out in world space from the eye's position, independently of the
// projected coordinates, so an error in the projection cannot cancel itself out in the comparison.
TEST_F(CullingTest, ExactlyTheFacesTurnedTowardsTheObserverStayVisible) {
  struct View {
    Real longitude, latitude, distance;
  };
  const View views[] = {{0, 0, 2000}, {-60, 60, 2397}, {135, 100, 500}, {10, 170, 300}, {-90, 90, 1e6}};
  for (const View& v : views) {
    Body body;
    AddCube(body, 40);
    body.Project(v.longitude, v.latitude, v.distance);
    body.CullBackFaces();
    const Vector3 eye = VecScale(v.distance, AnglesToDir(v.longitude, v.latitude));
    for (const Facet* f : body.Facets) {
      // Seen from the eye, the face is in front when the eye lies on the
      // outer side of its plane.
      const Vector3 p1 = body.GetPoint(f->V1)->GetXYZ(), p2 = body.GetPoint(f->V2)->GetXYZ(),
                    p3 = body.GetPoint(f->V3)->GetXYZ();
      // With vertices clockwise as seen from outside, (P1 - P2) x (P3 - P2) points outward. For
      // (0, 0), (0, 2), (2, 2) its z is 0 * 0 - (-2) * 2 = 4, towards a viewer above.
      const Vector3 outward = Cross(VecSub(p1, p2), VecSub(p3, p2));
      EXPECT_EQ(f->Visible, Dot(outward, VecSub(eye, p2)) > 0)
          << v.longitude << " " << v.latitude << " facet " << body.Facets.IndexOf(f) + 1;
    }
  }
}

TEST_F(CullingTest, FacetsOfBodyNumberZeroAndLinesKeepTheirFlag) {
  Body body;
  AddSquareUp(body, 0, 0, 0, 10, 0, 2);
  body.AddFacet(1, 2, 0, 0, 0, 2, 1, 2);
  body.AddFacet(1, 0, 0, 0, 0, 1, 1, 2);
  body.Project(0, 180, 1000);  // from below: the square turns its back
  body.CullBackFaces();
  for (const Facet* f : body.Facets) EXPECT_TRUE(f->Visible);
  // Only the body number changes here, so the earlier TRUE came from the number 0 and not from the
  // way the square faces.
  body.Facets.At(0)->pn = 3;
  body.CullBackFaces();
  EXPECT_FALSE(body.Facets.At(0)->Visible);
  body.MarkAllVisible();
  EXPECT_TRUE(body.Facets.At(0)->Visible);
}

TEST_F(CullingTest, CullingWithoutAProjectionReportsItAndChangesNothing) {
  Body body;
  AddCube(body, 10);
  // One flag is cleared beforehand so that a cull which reset all flags before noticing the absent
  // projection would be caught.
  body.Facets.At(2)->Visible = false;
  body.CullBackFaces();
  EXPECT_TRUE(StatusShows(kNoProjection));
  for (int i = 0; i < 6; ++i) EXPECT_EQ(body.Facets.At(i)->Visible, i != 2);
}

TEST_F(CullingTest, SortFacetsPutsTheFarthestFacetFirst) {
  Body body;
  for (Real z : {5.0, 1.0, 3.0}) AddSquareUp(body, 0, 0, z, 10, 1, 2);
  body.Project(0, 0, 1000);
  body.SortFacets();
  const std::vector<Real> keys = Keys(body);
  ASSERT_EQ(keys.size(), 3u);
  // Seen from height 1000, a point at height z gets the projected depth z * 1000 / (1000 - z), so
  // z = 5 gives about 5.025. Nearer facets have larger keys, and farthest first means ascending
  // keys.
  EXPECT_NEAR(keys[0], 1 * 1000.0 / 999, 1e-9);
  EXPECT_NEAR(keys[1], 3 * 1000.0 / 997, 1e-9);
  EXPECT_NEAR(keys[2], 5 * 1000.0 / 995, 1e-9);
  EXPECT_TRUE(StatusEmpty());
}

TEST_F(CullingTest, SortFacetsLeavesOneFacetOrAnUnprojectedBodyAsItIs) {
  Body one;
  AddSquareUp(one, 0, 0, 1, 10, 1, 2);
  one.Project(0, 0, 1000);
  const std::vector<Facet*> single = Order(one);
  one.SortFacets();
  EXPECT_EQ(Order(one), single);

  Body body;
  for (Real z : {5.0, 1.0, 3.0}) AddSquareUp(body, 0, 0, z, 10, 1, 2);
  const std::vector<Facet*> before = Order(body);
  // The heights 5, 1, 3 are out of order, so a sort that ran without a projection could show up as
  // a changed list. No message is expected either, unlike in culling.
  body.SortFacets();
  EXPECT_EQ(Order(body), before);
  EXPECT_TRUE(StatusEmpty());
}

// Only 81 different heights for 3000 facets force many equal keys, and every seventh facet is
// hidden and so has key 0, the same as a visible one at height 0. The seed is fixed to make runs
// repeatable.
TEST_F(CullingTest, QuickSortOrdersManyKeysWithRepeatsAndInvisibleFacets) {
  Body body;
  std::mt19937 random(7);
  std::uniform_int_distribution<int> height(-40, 40);
  for (int k = 0; k < 3000; ++k) AddSquareUp(body, 0, 0, height(random), 1, 1, 2);
  for (int k = 0; k < 3000; k += 7) body.Facets.At(k)->Visible = false;
  body.Project(0, 0, 1000);
  std::vector<Facet*> before = Order(body);
  body.SortFacets();
  std::vector<Facet*> after = Order(body);
  const std::vector<Real> keys = Keys(body);
  EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
  // Sorting both lists by address removes the order and leaves the membership: equality then
  // proves that no facet was lost or entered twice.
  std::sort(before.begin(), before.end());
  std::sort(after.begin(), after.end());
  EXPECT_EQ(after, before);
}

TEST_F(CullingTest, QuickSortOfARangeLeavesTheRestAlone) {
  Body body;
  for (Real z : {9.0, 8.0, 7.0, 6.0, 5.0}) AddSquareUp(body, 0, 0, z, 10, 1, 2);
  body.Project(0, 0, 1000);
  const std::vector<Facet*> before = Order(body);
  // Both bounds are zero-based and inclusive: heights 9, 8, 7, 6, 5 become 9, 6, 7, 8, 5.
  body.QuickSort(1, 3);
  const std::vector<Facet*> after = Order(body);
  EXPECT_EQ(after[0], before[0]);
  EXPECT_EQ(after[4], before[4]);
  EXPECT_EQ((std::vector<Facet*>{after[1], after[2], after[3]}), (std::vector<Facet*>{before[3], before[2], before[1]}));

  // Positions beyond the list are left out: the part inside is sorted.
  body.QuickSort(-3, 40);
  const std::vector<Facet*> all = Order(body);
  EXPECT_EQ(all, (std::vector<Facet*>{before[4], before[3], before[2], before[1], before[0]}));
  // A range whose first position lies behind its last is empty and moves nothing.
  body.QuickSort(3, 1);
  EXPECT_EQ(Order(body), all);
}

TEST_F(CullingTest, MeanDepthAveragesTheDepthKeys) {
  Body empty;
  EXPECT_EQ(empty.MeanDepth(), 0.0);
  Body body;
  for (Real z : {1.0, 3.0}) AddSquareUp(body, 0, 0, z, 10, 1, 2);
  // From so far away the perspective factor is almost 1, so the keys are the heights 1 and 3 to
  // within the tolerance.
  body.Project(0, 0, 1e9);
  EXPECT_NEAR(body.MeanDepth(), 2.0, 1e-6);
  body.Facets.At(1)->Visible = false;  // counts with key 0
  // The hidden facet still counts in the divisor: (1 + 0) / 2 = 0.5, not 1 / 1.
  EXPECT_NEAR(body.MeanDepth(), 0.5, 1e-6);
}

TEST_F(CullingTest, ABoxTriangulatesIntoTwelveTrianglesFaceByFace) {
  Body body;
  AddCube(body, 10, 1, 3);
  // The vertex numbers are copied before the split, because the list no longer holds the
  // four-sided facets afterwards.
  std::vector<std::array<int, 5>> faces;
  for (const Facet* f : body.Facets) faces.push_back(VerticesOf(*f));
  body.Triangulate();
  ASSERT_EQ(body.Facets.Count(), 12);
  for (int face = 0; face < 6; ++face) {
    const auto v = faces[static_cast<std::size_t>(face)];
    // Each face is cut along the diagonal from its first to its third vertex. Both halves keep the
    // winding of the face, which culling relies on to tell front from back.
    EXPECT_EQ(VerticesOf(*body.Facets.At(2 * face)), (std::array{v[0], v[1], v[2], 0, 0}));
    EXPECT_EQ(VerticesOf(*body.Facets.At(2 * face + 1)), (std::array{v[0], v[2], v[3], 0, 0}));
  }
  for (const Facet* f : body.Facets) {
    EXPECT_EQ(f->n, 3);
    EXPECT_NE(dynamic_cast<const ShadedFacet*>(f), nullptr);
  }
  // The triangles reuse the cube's corners; no points are added.
  EXPECT_EQ(body.Points.Count(), 8);
}

TEST_F(CullingTest, TriangulateKeepsSmallFacetsFirstAndCarriesTheAttributes) {
  Body body;
  for (int k = 0; k < 5; ++k) body.AddPoint(std::cos(k * 1.2566), std::sin(k * 1.2566), 0);
  body.AddFacet(1, 2, 3, 0, 0, 3, 1, 2);        // T
  body.AddFacet(1, 2, 3, 4, 5, 5, 6, 7);        // pentagon
  body.AddFacet(2, 4, 0, 0, 0, 2, 1, 2);        // L
  Facet& pentagon = *body.Facets.At(1);
  pentagon.SetLine(12, 1, 3);
  pentagon.SetFill(9, 4);  // fill colour 9, pattern 4; FColor stays 7
  Facet* t = body.Facets.At(0);
  Facet* l = body.Facets.At(2);
  body.Triangulate();
  ASSERT_EQ(body.Facets.Count(), 5);
  // Facets with three vertices or fewer keep their objects and relative order and move up to close
  // the gap. The line goes from position 2 to 1, and the pentagon's three triangles follow at 2 to
  // 4.
  EXPECT_EQ(body.Facets.At(0), t);
  EXPECT_EQ(body.Facets.At(1), l);
  const std::array<int, 5> fans[] = {{1, 2, 3, 0, 0}, {1, 3, 4, 0, 0}, {1, 4, 5, 0, 0}};
  for (int k = 0; k < 3; ++k) {
    const Facet& f = *body.Facets.At(2 + k);
    EXPECT_EQ(VerticesOf(f), fans[k]);
    EXPECT_EQ((std::array{f.pn, f.FColor, f.FillColor, f.FillPattern, f.LineColor, f.LineStyle, f.LineThickness}),
              (std::array{6, 7, 9, 4, 12, 1, 1}));
    EXPECT_TRUE(f.Visible);
  }
}

TEST_F(CullingTest, ABodyOfTrianglesIsLeftExactlyAsItWas) {
  PlainBody body;
  // Points on a parabola: no three lie on one line, so the triangles have an area.
  for (int k = 0; k < 4; ++k) body.AddPoint(k, k * k, 0);
  body.AddFacet(1, 2, 3, 0, 0, 3, 1, 2);
  body.AddFacet(2, 3, 4, 0, 0, 3, 1, 2);
  const std::vector<Facet*> before = Order(body);
  body.Triangulate();
  EXPECT_EQ(Order(body), before);
}

TEST_F(CullingTest, TriangulateStopsWithAMessageWhenTheTrianglesWouldNotFit) {
  Body body;
  for (int k = 0; k < 4; ++k) body.AddPoint(k, k * k, 0);
  body.AddFacet(1, 2, 3, 4, 0, 4, 1, 2);
  // Counting from 1 leaves room for the quadrilateral already added, so the list is exactly full.
  // Splitting that one facet would need one place more than the maximum, and the test expects the
  // body to stay whole.
  for (int k = 1; k < tv::kMaxCollectionSize; ++k) body.AddFacet(1, 2, 3, 0, 0, 3, 1, 2);
  Facet* quad = body.Facets.At(0);
  body.Triangulate();
  EXPECT_TRUE(StatusShows(kNoRoomForFacet));
  EXPECT_EQ(body.Facets.Count(), tv::kMaxCollectionSize);
  EXPECT_EQ(body.Facets.At(0), quad);
}

}  // namespace
}  // namespace core3d
