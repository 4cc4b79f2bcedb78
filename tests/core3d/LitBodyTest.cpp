/*
 * Exercises a body's lights and material: adding, placing, turning and projecting lights, drawing
 * their symbols and colouring facets by them. Light 0 exists from construction, and the setters
 * act on it while added lights follow behind. Project carries the lights into screen coordinates,
 * and both ShowLights and CShadeFlat refuse with a status message until it has run.
 */
#include <gtest/gtest.h>

#include "BodyFixture.h"

namespace core3d {
namespace {

using testing::BodyFixture;

using LitBodyTest = BodyFixture;

TEST_F(LitBodyTest, AddLightAppendsALightAndLeavesLightZero) {
  Body body;
  const Vector3 first = body.Lights.At(0)->GetXYZ();
  body.AddLight(0, 20, 2000, 1.0, 15);
  ASSERT_EQ(body.Lights.Count(), 2);
  EXPECT_EQ(body.Lights.At(0)->GetXYZ(), first);
  const LightSource& added = *body.Lights.At(1);
  ExpectNear(added.GetXYZ(), VecScale(2000, AnglesToDir(0, 20)));
  EXPECT_EQ(added.Color, 15);
  EXPECT_EQ(added.Intensity, 1.0);
}

TEST_F(LitBodyTest, LightZeroIsPlacedColouredAndSetByItsCoordinates) {
  Body body;
  body.SetLightColor(0.5, 12);
  EXPECT_EQ(body.Lights.At(0)->Color, 12);
  EXPECT_EQ(body.Lights.At(0)->Intensity, 0.5);
  body.SetLightXYZ(0, 0, 1000);
  // Placing the light must leave its colour, intensity, radius and ray as they were.
  const LightSource& light = *body.Lights.At(0);
  EXPECT_EQ(light.GetXYZ(), (Vector3{0, 0, 1000}));
  EXPECT_EQ((std::array{light.Color}), (std::array{12}));
  EXPECT_EQ(light.Intensity, 0.5);
  EXPECT_EQ(light.Radius, 7.0);
  EXPECT_TRUE(light.Ray);
  body.SetLightPosition(90, 90, 300);
  ExpectNear(body.Lights.At(0)->GetXYZ(), {0, 300, 0}, 1e-9);
}

TEST_F(LitBodyTest, RotateLightsTurnsEveryLightAndZeroAnglesLeaveThemAlone) {
  Body body;
  body.SetLightXYZ(100, 0, 0);
  body.AddLight(0, 90, 50, 1.0, 15);
  const Vector3 second = body.Lights.At(1)->GetXYZ();
  // Compared exactly, not within a tolerance: zero angles may not leave even a rounding error in
  // the positions.
  body.RotateLights(0, 0, 0, 0, 0, 0);
  EXPECT_EQ(body.Lights.At(0)->GetXYZ(), (Vector3{100, 0, 0}));
  EXPECT_EQ(body.Lights.At(1)->GetXYZ(), second);
  body.RotateLights(0, 0, 0, 0, 0, 90);
  // A quarter turn about z takes (100, 0, 0) to (0, 100, 0) and leaves z as it was.
  ExpectNear(body.Lights.At(0)->GetXYZ(), {0, 100, 0});
  ExpectNear(body.Lights.At(1)->GetXYZ(), {0, 50, second.z});
}

TEST_F(LitBodyTest, ProjectKeepsEveryLightInTheFrameOfTheProjectedPoints) {
  Body body;
  body.SetScreenCenter(0, 0);
  body.AddLight(0, 20, 2000, 1.0, 15);
  AddCube(body, 10);
  body.Project(-60, 60, 2397);
  const Matrix3 m = Observer::ViewMatrix(-60, 60);
  for (const LightSource* light : body.Lights) {
    EXPECT_EQ((std::array{light->CenterX, light->CenterY}), (std::array{0, 0}));
    // Parallel: turned, not scaled.
    ExpectNear(light->Projected, MatVec(m, light->GetXYZ()), 1e-9);
  }
  body.SetScreenCenter(50, 60);
  body.Project(-60, 60, 2397);
  // The centre is added to x and y but not to the depth z. Project runs again first, because the
  // light's projected position is stored.
  ExpectNear(body.Lights.At(1)->Projected, VecAdd(MatVec(m, body.Lights.At(1)->GetXYZ()), {50, 60, 0}));
}

TEST_F(LitBodyTest, TheMaterialIsSharedByEveryFacet) {
  Body body;
  AddCube(body, 10);
  body.SetMaterial(0.5, 0.1, 0.2, 7);
  // The pointers are compared, so a later SetMaterial reaches all facets without visiting them.
  for (const Facet* f : body.Facets) {
    const auto& s = dynamic_cast<const ShadedFacet&>(*f);
    ASSERT_EQ(s.Material, body.Material);
  }
  EXPECT_EQ((std::array{body.Material->Reflexion, body.Material->Umgebungslicht, body.Material->Spiegelung}),
            (std::array{0.5, 0.1, 0.2}));
  EXPECT_EQ(body.Material->Glanz, 7);
}

TEST_F(LitBodyTest, LightSymbolsNeedAProjectionToBeShown) {
  Body body;
  body.SetScreenCenter(400, 300);
  body.SetLightXYZ(0, 0, 1000);  // straight above: its symbol sits on the centre
  body.SetLightColor(1.0, 13);
  AddSquareUp(body, 0, 0, 0, 10, 1, 2);
  body.ShowLights();
  EXPECT_TRUE(StatusShows("Error -> Fuer Anzeige Lichtquelle erst eine Projektion ausfuehren !"));
  EXPECT_EQ(PaintedCount(), 0);

  body.Project(0, 0, 2000);
  body.ShowLights();
  EXPECT_EQ(PixelAt(400, 300), 13);
  // The symbol has radius 7, so 5 pixels from the centre is inside the disc and 20 is outside.
  EXPECT_EQ(PixelAt(405, 300), 13);
  EXPECT_EQ(PixelAt(420, 300), 0);
  body.HideLights();
  EXPECT_EQ(PaintedCount(), 0);
}

TEST_F(LitBodyTest, HideLightsBeforeAnyProjectionErasesWhereTheConstructorPutThem) {
  // Its symbol lies off the screen; its ray from the screen centre does not.
  Body body;
  const LightSource& light = *body.Lights.At(0);
  // Draws the ray by hand along the path the constructor projected, so that HideLights has
  // something to erase. Unlike ShowLights it works without a projection and writes no message.
  bgi::SetColor(6);
  g2d::WLine(light.CenterX, light.CenterY, light.Projected.x, light.Projected.y);
  ASSERT_EQ(PixelAt(light.CenterX, light.CenterY), 6);
  ClearStatus();
  body.HideLights();
  EXPECT_EQ(PaintedCount(), 0);
  EXPECT_TRUE(StatusEmpty());
}

TEST_F(LitBodyTest, CShadeFlatColoursEveryFacetByTheLightAtItsCentre) {
  Body body;
  body.SetScreenCenter(400, 300);
  AddSquareUp(body, 0, 0, 0, 10, 1, 2);
  // This facet is tilted by 45 degrees, where a light of intensity 1 would not give full light.
  AddPolygon(body, {{0, 0, 0}, {0, 10, 0}, {10, 0, 10}}, 1, 12);
  body.CShadeFlat();
  EXPECT_TRUE(StatusShows(kCShadeFirstProject));
  EXPECT_EQ(body.Facets.At(0)->FillColor, 2);

  body.SetLightColor(2.0, 15);  // bright enough for full light anywhere in front
  body.SetLightXYZ(0, 0, 1000);
  body.Project(0, 0, 1000);
  body.CShadeFlat();
  // Full light gives the last shade of the second ramp: (2 + 8) * 16 + 15 = 175, and for colour 12
  // (4 + 8) * 16 + 15 = 207.
  EXPECT_EQ(body.Facets.At(0)->FillColor, 175);  // lightest shade of ramp 10
  EXPECT_EQ(body.Facets.At(1)->FillColor, 207);  // lightest shade of ramp 12
  // Flat shading takes one intensity for a facet and leaves no vertex normals behind.
  EXPECT_TRUE(body.VertexNormals.Count() == 0);
}

}  // namespace
}  // namespace core3d
