#include "core3d/Light.h"

#include <gtest/gtest.h>

#include "core3d/Observer.h"
#include "graphics2d/WorldGraph.h"
#include "tests/core3d/GraphicsFixture.h"

namespace core3d {
namespace {

void ExpectNear(Vector3 actual, Vector3 expected, double tolerance) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class ObserverTest : public GraphicsFixture {
 protected:
  void SetUp() override {
    GraphicsFixture::SetUp();
    OpenGraphics();
  }
};

TEST_F(ObserverTest, StandsThreeScreenWidthsAway) {
  Observer o;
  EXPECT_NEAR(o.GetDistance(), 2397, 1e-9);
  ExpectNear(o.GetXYZ(), VecScale(2397, AnglesToDir(-60, 60)), 1e-9);
}

TEST_F(ObserverTest, SetPolarAtLatitudeZeroIsAboveTheOrigin) {
  Observer o;
  for (double longitude : {0.0, 37.5, -120.0, 180.0}) {
    o.SetPolar(longitude, 0, 1234);
    ExpectNear(o.GetXYZ(), {0, 0, 1234}, 1e-9);
  }
  o.SetPolar(90, 90, 10);
  ExpectNear(o.GetXYZ(), {0, 10, 0}, 1e-12);
}

TEST_F(ObserverTest, ViewMatrixIsTheViewersFrame) {
  const struct { double longitude, latitude; } views[] = {{-60, 60}, {0, 0}, {135, 100}, {-170, 15}};
  for (const auto& v : views) {
    const Matrix3 m = Observer::ViewMatrix(v.longitude, v.latitude);
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= 3; ++j) EXPECT_NEAR(Dot(m.Row(i), m.Row(j)), i == j ? 1 : 0, 1e-12);
    ExpectNear(Cross(m.Row(1), m.Row(2)), m.Row(3), 1e-12);
    ExpectNear(m.Row(3), AnglesToDir(v.longitude, v.latitude), 1e-15);
    // The viewer itself lies on the depth axis; screen y points upward.
    Observer o;
    o.SetPolar(v.longitude, v.latitude, 500);
    ExpectNear(MatVec(m, o.GetXYZ()), {0, 0, 500}, 1e-9);
    if (v.latitude > 0 && v.latitude < 90) {
      EXPECT_GT(m(2, 3), 0);
    }
  }
  // From above at longitude 0 the screen x axis is world +y.
  const Matrix3 top = Observer::ViewMatrix(0, 0);
  ExpectNear(top.Row(1), {0, 1, 0}, 1e-15);
  ExpectNear(top.Row(2), {-1, 0, 0}, 1e-15);
}

TEST_F(ObserverTest, NewLightSourceAtItsPreset) {
  LightSource light;
  ExpectNear(light.GetXYZ(), {3061.862178478973, -1767.766952966369, 3535.533905932738}, 1e-6);
  int color = -1;
  Real intensity = -1;
  light.GetColor(color, intensity);
  EXPECT_EQ(color, 15);
  EXPECT_EQ(intensity, 1.0);
  EXPECT_EQ(light.Radius, 7.0);
  EXPECT_TRUE(light.Ray);
  EXPECT_EQ(light.CenterX, 399);
  EXPECT_EQ(light.CenterY, 299);
  // Projected for the viewer's default angles, parallel, plus the centre.
  const Vector3 view = MatVec(Observer::ViewMatrix(-60, 60), light.GetXYZ());
  ExpectNear(light.GetProjected(), {view.x + 399, view.y + 299, view.z}, 1e-9);
  // Its depth is the position along the viewer's direction.
  EXPECT_NEAR(light.Projected.z, Dot(light.GetXYZ(), AnglesToDir(-60, 60)), 1e-9);
}

TEST_F(ObserverTest, LightProjectionIsParallelAndFollowsTheCentre) {
  LightSource light;
  light.SetPolar(0, 0, 100);  // straight above the origin
  light.SetCenter(0, 0);
  light.Project(0, 0);
  ExpectNear(light.Projected, {0, 0, 100}, 1e-12);
  light.Init(30, 40, 50);
  light.SetCenter(-5, 7);
  light.Project(0, 0);  // from above: screen x is world y, screen y is -x
  ExpectNear(light.Projected, {40 - 5, -30 + 7, 50}, 1e-12);
  // Moving the light changes nothing until the next Project.
  light.Move(1, 1, 1);
  ExpectNear(light.Projected, {35, -23, 50}, 1e-12);
  light.SetColor(4, 0.25);
  int color;
  Real intensity;
  light.GetColor(color, intensity);
  EXPECT_EQ(color, 4);
  EXPECT_EQ(intensity, 0.25);
}

TEST_F(ObserverTest, SymbolIsADiscWithItsRay) {
  LightSource light;
  light.Projected = {100, 200, -50};  // z plays no part
  light.SetCenter(10, 20);
  light.SetSymbol(5, true);
  light.SetColor(14, 1);
  // The screen's world: one unit a pixel, y upward from the bottom row.
  auto pixel = [](int x, int y) { return bgi::GetPixel(x, 599 - y); };
  light.DrawSymbol();
  EXPECT_EQ(pixel(100, 200), 14);
  EXPECT_EQ(pixel(104, 200), 14);
  EXPECT_EQ(pixel(100, 196), 14);
  EXPECT_EQ(pixel(108, 200), 0);
  EXPECT_EQ(pixel(10, 20), 14);   // the ray starts at the centre
  EXPECT_EQ(pixel(55, 110), 14);  // and runs to the disc
  EXPECT_EQ(pixel(55, 120), 0);
  light.EraseSymbol();
  for (auto [x, y] : {std::pair{100, 200}, {104, 200}, {10, 20}, {55, 110}}) EXPECT_EQ(pixel(x, y), 0) << x << "," << y;

  light.SetSymbol(5, false);
  light.DrawSymbol();
  EXPECT_EQ(pixel(100, 200), 14);
  EXPECT_EQ(pixel(55, 110), 0);
}

}  // namespace
}  // namespace core3d
