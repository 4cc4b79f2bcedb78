#include <gtest/gtest.h>

#include <cmath>

#include "BodyFixture.h"
#include "platform/input/Keyboard.h"

namespace core3d {
namespace {

using testing::BodyFixture;

constexpr std::string_view kGouraudFirstCShade = "Error -> \"CShade\" vor \"FillShow\" bei Gour.-Shad. aufrufen !";
constexpr std::string_view kPhongFirstCShade = "Error -> \"CShade\" vor \"FillShow\" bei Phong-Shad. aufrufen !";

class CShadeTest : public BodyFixture {
 protected:
  // A small square above a large one, lit from the +x side at 45 degrees,
  // seen from straight above: the shadow falls beside the caster, centred
  // about (-107.6, 0) on the receiver. Projected and sorted, the receiver
  // comes first.
  static void ProjectAndSort(Body& body) {
    body.Project(0, 0, 2000);
    body.SortFacets();
  }
  void BuildPlanePair(Body& body) {
    body.SetScreenCenter(400, 300);
    body.SetLightPosition(0, 45, 1000);
    AddSquareUp(body, 0, 0, 50, 20, 1, 2);
    AddSquareUp(body, 0, 0, -50, 150, 2, 4);
    body.SetLineAll(0, 0, 1);
  }
  static const ShadedFacet& Lit(const Body& b, int i) { return dynamic_cast<const ShadedFacet&>(*b.Facets.At(i)); }
  // Screen of a world point seen from above with the centre (400, 300).
  static int Seen(Real x, Real y) { return PixelAt(400 + y, 300 - x); }
};

TEST_F(CShadeTest, EveryCornerOfACubeGetsTheSumOfItsThreeFaceNormals) {
  Body body;
  AddCube(body, 40);
  body.SetShadeMode(1);
  body.Project(0, 0, 1e6);
  body.CShade();
  ASSERT_EQ(body.VertexNormals.Count(), 8);
  const Real area = 80.0 * 80.0;
  for (int k = 0; k < 8; ++k) {
    // Seen from above, the view frame is (y, -x, z).
    const Vector3 corner = body.Points.At(k)->GetXYZ();
    const Vector3 expected = VecScale(area / 40, Vector3{corner.y, -corner.x, corner.z});
    const Vector3 n = body.VertexNormals.At(k)->GetXYZ();
    // Perspective from a million units away bends them by less than 3.
    EXPECT_NEAR(n.x, expected.x, 3.0) << k;
    EXPECT_NEAR(n.y, expected.y, 3.0) << k;
    EXPECT_NEAR(n.z, expected.z, 3.0) << k;
  }
}

TEST_F(CShadeTest, WhereOppositeFacetsCancelOutEachUsesItsOwnNormal) {
  Body body;
  body.SetScreenCenter(400, 300);
  body.SetLightXYZ(0, 0, 1000);
  body.SetLightColor(2.0, 15);
  AddPolygon(body, {{-20, -20, 0}, {20, -20, 0}, {0, 20, 0}}, 0, 2);  // turned away from the light
  body.AddFacet(3, 2, 1, 0, 0, 3, 0, 2);                              // turned towards it
  body.SetShadeMode(1);
  body.Project(0, 0, 2000);
  body.CShade();
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(body.VertexNormals.At(k)->GetXYZ(), (Vector3{0, 0, 0}));
    // The last facet in the list sets the intensity, from its own normal:
    // full light, where a zero normal would give the ambient share only.
    EXPECT_EQ(body.VertexNormals.At(k)->GetIntensity(), 1.0) << k;
  }
}

TEST_F(CShadeTest, FlatModeColoursTheFacetsAndLeavesTheNormalsAlone) {
  Body body;
  BuildPlanePair(body);
  body.SetShadeMode(1);
  body.Project(0, 0, 2000);
  body.CShade();
  const std::vector<VertexNormal*> normals(body.VertexNormals.begin(), body.VertexNormals.end());
  const Vector3 first = normals[0]->GetXYZ();
  body.SetShadeMode(0);
  body.CShade();
  EXPECT_EQ(std::vector<VertexNormal*>(body.VertexNormals.begin(), body.VertexNormals.end()), normals);
  EXPECT_EQ(normals[0]->GetXYZ(), first);
  EXPECT_TRUE(InRamps(body.Facets.At(0)->FillColor, 2));
  EXPECT_NE(body.Facets.At(0)->FillColor, 2);
  EXPECT_TRUE(InRamps(body.Facets.At(1)->FillColor, 4));
}

TEST_F(CShadeTest, ShadowsInFullLightTakeTheShadeOfThreeTenthsInEveryMode) {
  for (std::uint8_t mode : {0, 1, 2}) {
    Body body;
    BuildPlanePair(body);
    body.SetLightColor(2.0, 15);  // every point in front gets intensity 1
    body.Shadows();
    body.Project(0, 0, 2000);
    body.SetShadeMode(mode);
    body.CShade();
    const ShadedFacet& receiver = Lit(body, 1);
    ASSERT_EQ(receiver.ShadowList.Count(), 1) << int(mode);
    // 0.3 reaches the tenth of the 32 steps of colour 4: shade 9 of ramp 4.
    EXPECT_EQ(receiver.ShadowList.At(0)->FillColor, 4 * 16 + 9) << int(mode);
  }
}

TEST_F(CShadeTest, AFlatPictureShowsFacetsAndTheShadowInTheirColours) {
  Body body;
  BuildPlanePair(body);
  body.Shadows();
  ProjectAndSort(body);
  body.CShade();
  body.FillShow();
  const int caster = body.Facets.At(1)->FillColor, receiver = body.Facets.At(0)->FillColor;
  const int shadow = Lit(body, 0).ShadowList.At(0)->FillColor;
  EXPECT_NE(shadow, receiver);
  EXPECT_EQ(Seen(0, 0), caster);
  EXPECT_EQ(Seen(-107, 0), shadow);
  EXPECT_EQ(Seen(-107, 15), shadow);
  EXPECT_EQ(Seen(-107, 40), receiver);
  EXPECT_EQ(Seen(100, 100), receiver);
  EXPECT_TRUE(body.Visible);
}

TEST_F(CShadeTest, GouraudAndPhongPicturesShadeTheFacetsInTheirRampsWithTheShadowOnTop) {
  for (std::uint8_t mode : {1, 2}) {
    Body body;
    BuildPlanePair(body);
    body.Shadows();
    ProjectAndSort(body);
    body.SetShadeMode(mode);
    body.CShade();
    bgi::ClearDevice();
    body.FillShow();
    const int shadow = Lit(body, 0).ShadowList.At(0)->FillColor;
    SCOPED_TRACE(int(mode));
    EXPECT_TRUE(InRamps(Seen(0, 0), 2));
    EXPECT_TRUE(InRamps(Seen(100, 100), 4));
    EXPECT_TRUE(InRamps(Seen(-100, -100), 4));
    EXPECT_EQ(Seen(-107, 0), shadow);
    EXPECT_FALSE(body.Visible);  // these modes leave the body's flag
  }
}

TEST_F(CShadeTest, AKeyPendingBeforeAPhongFillStopsEveryFacetButNotTheShadows) {
  Body body;
  BuildPlanePair(body);
  body.Shadows();
  body.Project(0, 0, 2000);
  body.SetShadeMode(2);
  body.CShade();
  input::PushKey('x');
  body.FillShow();
  EXPECT_TRUE(StatusShows("Error -> Abbruch durch Anwender bei Phong-Darstellung !"));
  EXPECT_TRUE(crt::KeyPressed());
  EXPECT_EQ(Seen(0, 0), 0);
  EXPECT_EQ(Seen(100, 100), 0);
  EXPECT_EQ(Seen(-107, 0), Lit(body, 1).ShadowList.At(0)->FillColor);
}

TEST_F(CShadeTest, EachStepNeedsTheOneBeforeIt) {
  struct Case {
    std::uint8_t mode;
    bool project, cshade;
    void (Body::*step)();
    std::string_view message;
  };
  const Case cases[] = {
      {1, false, false, &Body::CShade, kCShadeFirstProject},
      {0, false, false, &Body::FillShow, kNoProjection},
      {2, false, false, &Body::FillShow, kNoProjection},
      {1, true, false, &Body::FillShow, kGouraudFirstCShade},
      {2, true, false, &Body::FillShow, kPhongFirstCShade},
  };
  for (const Case& c : cases) {
    Body body;
    BuildPlanePair(body);
    body.SetShadeMode(c.mode);
    if (c.project) body.Project(0, 0, 2000);
    bgi::ClearDevice();
    (body.*c.step)();
    EXPECT_TRUE(StatusShows(c.message)) << c.message;
    EXPECT_EQ(PaintedCount(), 0) << c.message;
  }
}

TEST_F(CShadeTest, OtherShadeModesShadeAndFillNothing) {
  Body body;
  BuildPlanePair(body);
  body.Project(0, 0, 2000);
  body.SetShadeMode(3);
  body.CShade();
  EXPECT_EQ(body.VertexNormals.Count(), body.ProjectedPoints.Count());
  body.FillShow();
  EXPECT_EQ(PaintedCount(), 0);
  EXPECT_TRUE(StatusEmpty());
}

TEST_F(CShadeTest, NormalsOfAnEarlierProjectionAreRefused) {
  for (std::uint8_t mode : {1, 2}) {
    Body body;
    BuildPlanePair(body);
    body.SetShadeMode(mode);
    body.Project(0, 0, 2000);
    body.CShade();
    body.AddPoint(0, 0, 0);
    body.Project(0, 0, 2000);  // one projected point more than normals
    bgi::ClearDevice();
    body.FillShow();
    EXPECT_TRUE(StatusShows(mode == 1 ? kGouraudFirstCShade : kPhongFirstCShade));
    EXPECT_EQ(PaintedCount(), 0);
  }
}

TEST_F(CShadeTest, ShadowsMadeAfterTheProjectionAreNotFilled) {
  for (std::uint8_t mode : {1, 2}) {
    Body body;
    BuildPlanePair(body);
    body.Shadows();
    body.Project(0, 0, 2000);
    body.SetShadeMode(mode);
    body.CShade();
    body.Shadows();  // new shadow points, without an image yet
    bgi::ClearDevice();
    body.FillShow();
    SCOPED_TRACE(int(mode));
    EXPECT_TRUE(InRamps(Seen(-107, 0), 4));
    EXPECT_NE(Seen(-107, 0), Lit(body, 1).ShadowList.At(0)->FillColor);
  }
}

}  // namespace
}  // namespace core3d
