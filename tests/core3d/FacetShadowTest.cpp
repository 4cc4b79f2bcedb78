#include <gtest/gtest.h>

#include "FacetFixture.h"

namespace core3d {
namespace {

class FacetShadowTest : public testing::FacetFixture {
 protected:
  // Light 0 at (0, 0, 100), with the inverse of its own view matrix, which
  // has the rows (0, 1, 0), (-1, 0, 0), (0, 0, 1).
  LightSource& LightAbove() {
    LightSource& light = *lights.At(0);
    light.SetPolar(0, 0, 100);
    Matrix3 m;
    m(1, 2) = 1;
    m(2, 1) = -1;
    m(3, 3) = 1;
    EXPECT_EQ(m, Observer::ViewMatrix(0, 0));
    EXPECT_TRUE(MatInverse(m, light.LightInverse));
    return light;
  }
  // A world point as light 0 above sees it.
  static Vector3 FromLight(Vector3 p) {
    const Vector3 w = MatVec(Observer::ViewMatrix(0, 0), p);
    return VecScale(100 / (100 - w.z), w);
  }
  // Gives the projected list the shadow points, as the next projection does.
  void ProjectShadowPoints() {
    for (int k = projected.Count(); k < world.Count(); ++k) {
      const Vector3 p = world.At(k)->GetXYZ();
      projected.Insert(new ProjectedPoint(p.x, p.y, p.z));
    }
  }
};

TEST_F(FacetShadowTest, ACastTurnsLightProjectedPointsBackIntoPointsOfTheReceiver) {
  EXPECT_EQ(FromLight({10, 20, -60}), (Vector3{12.5, -6.25, -37.5}));
  const LightSource& light = LightAbove();
  for (int k = 0; k < 17; ++k) AddPoint(k, 0, 0);
  const Vector3 corners[] = {{0, 0, -60}, {0, 40, -60}, {40, 40, -60}};
  for (Vector3 c : corners) AddPoint(c.x, c.y, c.z);
  ShadedFacet& receiver = Make({18, 19, 20}, 12);
  receiver.SetFill(12, 1);
  const Vector3 shadow[] = {{10, 20, -60}, {10, 30, -60}, {20, 30, -60}, {20, 20, -60}};
  ClipPolygon pts;
  for (int i = 0; i < 4; ++i) pts[static_cast<std::size_t>(i)] = FromLight(shadow[i]);
  receiver.CastShadow(4, pts, light);

  ASSERT_EQ(world.Count(), 24);
  for (int i = 0; i < 4; ++i) {
    const Vector3 p = world.At(20 + i)->GetXYZ();
    EXPECT_NEAR(p.x, shadow[i].x, 1e-9);
    EXPECT_NEAR(p.y, shadow[i].y, 1e-9);
    EXPECT_NEAR(p.z, shadow[i].z, 1e-9);
  }
  ASSERT_EQ(receiver.ShadowList.Count(), 1);
  const ShadowPolygon& s = *receiver.ShadowList.At(0);
  EXPECT_EQ((std::array{s.V1, s.n, s.FColor, s.FillColor, s.FillPattern}), (std::array{20, 4, 12, 12, 1}));
  EXPECT_EQ(s.Points, &projected);
  EXPECT_EQ(s.PointCount(), 0);  // until the next projection
  ProjectShadowPoints();
  EXPECT_EQ(s.PointCount(), 4);
}

TEST_F(FacetShadowTest, AReceiverThroughTheOriginGetsNoShadowAndTheNextCastWorks) {
  const LightSource& light = LightAbove();
  AddPoint(0, 0, 0);
  AddPoint(0, 10, 0);
  AddPoint(10, 10, 0);
  AddPoint(0, 0, -60);
  AddPoint(0, 40, -60);
  AddPoint(40, 40, -60);
  ShadedFacet& through_origin = Make({1, 2, 3});
  ShadedFacet& below = Make({4, 5, 6});
  ClipPolygon pts;
  pts[0] = FromLight({1, 2, 0});
  pts[1] = FromLight({1, 3, 0});
  pts[2] = FromLight({2, 3, 0});
  through_origin.CastShadow(3, pts, light);
  EXPECT_EQ(world.Count(), 6);
  EXPECT_EQ(through_origin.ShadowList.Count(), 0);
  pts[0] = FromLight({10, 20, -60});
  pts[1] = FromLight({10, 30, -60});
  pts[2] = FromLight({20, 30, -60});
  below.CastShadow(3, pts, light);
  EXPECT_EQ(world.Count(), 9);
  EXPECT_EQ(below.ShadowList.Count(), 1);
}

TEST_F(FacetShadowTest, DistanceAndFacingNeedALightProjection) {
  LightSource& light = LightAbove();
  AddPoint(0, 0, -60);
  AddPoint(0, 30, -60);
  AddPoint(30, 0, -60);
  ShadedFacet& f = Make({1, 2, 3});
  EXPECT_EQ(f.DistanceTo(light), -1.0);
  EXPECT_TRUE(ErrorShown());
  EXPECT_FALSE(f.FacesLight());
  // Clockwise in the light's view faces it; the reverse does not.
  for (Vector3 q : {Vector3{0, 0, 0}, Vector3{0, 2, 0}, Vector3{2, 2, 0}})
    light_projection.Insert(new ProjectedPoint(q.x, q.y, q.z));
  EXPECT_NEAR(f.DistanceTo(light), VecLength(Vector3{-10, -10, 160}), 1e-9);
  EXPECT_TRUE(f.FacesLight());
  EXPECT_FALSE(Make({3, 2, 1}).FacesLight());
  EXPECT_FALSE(Make({1, 2}).FacesLight());
  EXPECT_FALSE(Make({1, 2, 4}).FacesLight());  // no fourth light-projected point
}

class ShadowDrawingTest : public FacetShadowTest {
 protected:
  // A facet over most of the viewport in the plane z = 10 with a shadow
  // square (10, 10)-(20, 20) cast straight along the lines from the origin.
  ShadedFacet& FacetWithShadow(int pn) {
    AddPoint(5, 3, 10);
    AddPoint(5, 27, 10);
    AddPoint(35, 27, 10);
    AddPoint(35, 3, 10);
    ShadedFacet& f = Make({1, 2, 3, 4}, 2, pn);
    LightSource& light = *lights.At(0);
    light.LightInverse = Matrix3{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    light.Projected = {20, 15, 1000};
    ClipPolygon pts;
    const Vector3 square[] = {{10, 10, 10}, {10, 20, 10}, {20, 20, 10}, {20, 10, 10}};
    for (int i = 0; i < 4; ++i) pts[static_cast<std::size_t>(i)] = square[i];
    f.CastShadow(4, pts, light);
    EXPECT_EQ(f.ShadowList.Count(), 1);
    return f;
  }
};

TEST_F(ShadowDrawingTest, AShadowIsFilledDarkerOnItsFacet) {
  ShadedFacet& f = FacetWithShadow(1);
  ProjectShadowPoints();
  f.FlatShade();
  const int lit = RampColor(2, 1.0, 255, 16), dark = RampColor(2, 0.3, 255, 16);
  EXPECT_EQ(f.FillColor, lit);
  EXPECT_EQ(f.ShadowList.At(0)->FillColor, dark);
  f.ShowFilled();
  EXPECT_EQ(Pixel(15, 29 - 15), dark);  // inside the shadow
  EXPECT_EQ(Pixel(10, 29 - 15), 0);     // its border
  EXPECT_EQ(Pixel(25, 29 - 15), lit);   // lit part of the facet
  EXPECT_EQ(Pixel(15, 29 - 25), lit);
  // Darker: an earlier shade of the same ramps.
  EXPECT_LT(dark, lit);
}

TEST_F(ShadowDrawingTest, FlatShadingLeavesLinesAndHiddenFacetsAlone) {
  ShadedFacet& f = FacetWithShadow(1);
  f.FillColor = 3;
  f.Visible = false;
  f.FlatShade();
  EXPECT_EQ(f.FillColor, 3);
  f.Visible = true;
  f.n = 2;
  f.FlatShade();
  EXPECT_EQ(f.FillColor, 3);
  EXPECT_EQ(f.ShadowList.At(0)->FillColor, 2);  // as the cast coloured it
  f.n = 4;
  f.FlatShade();
  EXPECT_EQ(f.FillColor, RampColor(2, 1.0, 255, 16));
}

TEST_F(ShadowDrawingTest, ShadowsWaitForTheProjectionAndShowOnlyOnTheFront) {
  ShadedFacet& f = FacetWithShadow(1);
  f.SetLine(14, 0, 1);
  f.Show();  // right after the cast: the facet, not its shadow
  EXPECT_EQ(Pixel(5, 29 - 15), 14);
  EXPECT_EQ(Pixel(10, 29 - 15), 0);
  ProjectShadowPoints();
  f.Show();
  EXPECT_EQ(Pixel(10, 29 - 15), 14);  // the shadow's outline in the facet's style
  f.Hide();
  EXPECT_EQ(PaintedCount(), 0);
}

TEST_F(ShadowDrawingTest, AFacetOfBodyZeroTurnedAwayShowsNoShadow) {
  ShadedFacet& f = FacetWithShadow(0);
  // Turned away: the vertices run counter-clockwise on the screen.
  std::swap(f.V2, f.V4);
  ProjectShadowPoints();
  f.SetLine(14, 0, 1);
  f.SetFill(2, 1);
  f.ShowFilled();
  EXPECT_EQ(Pixel(15, 29 - 15), 2);  // the facet, in its fill colour
  EXPECT_EQ(Pixel(10, 29 - 15), 2);  // no shadow border
  std::swap(f.V2, f.V4);
  f.ShowFilled();
  EXPECT_EQ(Pixel(10, 29 - 15), 0);
}

}  // namespace
}  // namespace core3d
