#include <gtest/gtest.h>

#include <limits>

#include "FacetFixture.h"
#include "platform/video/VideoCard.h"

namespace core3d {
namespace {

class ScanConvertTest : public testing::FacetFixture {
 protected:
  // Screen pixel (x, y) of the viewport in world units.
  static Vector3 At(int x, int y, Real z = 0) { return {static_cast<Real>(x), static_cast<Real>(testing::kHeight - 1 - y), z}; }
  int AddPixel(int x, int y, Real z = 0) {
    const Vector3 p = At(x, y, z);
    return AddPoint(p.x, p.y, p.z);
  }
  void SetIntensities(std::initializer_list<Real> values) {
    SetNormals({0, 0, 1}, 0);
    int k = 0;
    for (Real i : values) normals.At(k++)->SetIntensity(i);
  }
  static int Colour(Real i, int fcolor = 2) { return RampColor(fcolor, i, 255, 16); }
  // Points 1-4: the plane z = 10 over the whole viewport, its normals
  // straight up, and light 0 above it with its centre at (0, 0).
  void AddPlaneUnderLightZero() {
    AddPixel(0, 29, 10);
    AddPixel(0, 0, 10);
    AddPixel(39, 0, 10);
    AddPixel(39, 29, 10);
    SetNormals({0, 0, 1}, 0);
    LightSource& light = *lights.At(0);
    light.SetCenter(0, 0);
    light.Projected = {20, 49, 20};
  }
};

TEST_F(ScanConvertTest, AFacetOnOneRowDrawsNothing) {
  AddPixel(5, 10);
  AddPixel(15, 10);
  AddPixel(25, 10);
  SetNormals({0, 0, 1}, 0.5);
  ShadedFacet& f = Make({1, 2, 3});
  f.Gouraud(normals);
  f.Phong(normals, 100, false);
  EXPECT_EQ(PaintedCount(), 0);
}

TEST_F(ScanConvertTest, ARowThroughAVertexOnlyDrawsOnePixelInTheVertexValue) {
  // Apex at the top, the base edge horizontal.
  AddPixel(10, 4);
  AddPixel(20, 14);
  AddPixel(0, 14);
  SetIntensities({1.0, 0.0, 0.0});
  ShadedFacet& f = Make({1, 2, 3});
  f.Gouraud(normals);
  for (int x = 0; x < testing::kWidth; ++x) EXPECT_EQ(Pixel(x, 4), x == 10 ? Colour(1.0) : 0) << x;
  // Every row below is one run that widens downwards to the base.
  int previous = 1;
  for (int y = 0; y < testing::kHeight; ++y) {
    int first = -1, last = -1;
    for (int x = 0; x < testing::kWidth; ++x)
      if (Pixel(x, y) != 0) {
        if (first < 0) first = x;
        last = x;
      }
    if (y < 4 || y > 14) {
      EXPECT_EQ(first, -1) << y;
      continue;
    }
    for (int x = first; x <= last; ++x) EXPECT_NE(Pixel(x, y), 0) << x << "," << y;
    if (y > 4) {
      EXPECT_GT(last - first + 1, previous) << y;
    }
    previous = last - first + 1;
  }
  EXPECT_GE(previous, 20);
}

TEST_F(ScanConvertTest, ACrossingOnAColumnTakesTheProgramsRoundingOfItsHalf) {
  // The edges from the apex (10, 4) cross row y at 10 -+ (y - 4) exactly,
  // which the half column added puts on a half: away from zero it goes to
  // the right, halves to even to the even neighbour.
  AddPixel(10, 4);
  AddPixel(20, 14);
  AddPixel(0, 14);
  SetIntensities({0.5, 0.5, 0.5});
  for (const g2d::Halves halves : {g2d::Halves::AwayFromZero, g2d::Halves::ToEven}) {
    g2d::SetHalves(halves);
    bgi::ClearViewPort();
    Make({1, 2, 3}).Gouraud(normals);
    g2d::SetHalves(g2d::Halves::ToEven);
    const auto rounded = [&](int k) { return halves == g2d::Halves::AwayFromZero || k % 2 != 0 ? k + 1 : k; };
    for (int y = 0; y < testing::kHeight; ++y) {
      const bool row = y >= 4 && y <= 14;
      const int first = rounded(10 - (y - 4)), last = rounded(10 + (y - 4));
      for (int x = 0; x < testing::kWidth; ++x)
        EXPECT_EQ(Pixel(x, y), row && x >= first && x <= last ? Colour(0.5) : 0)
            << (halves == g2d::Halves::ToEven) << " " << x << "," << y;
    }
  }
}

TEST_F(ScanConvertTest, EqualIntensitiesFillOneColourAndAGradientStepsThroughTheRamps) {
  AddPixel(2, 2);
  AddPixel(30, 2);
  AddPixel(30, 20);
  AddPixel(2, 20);
  SetIntensities({0.4, 0.4, 0.4, 0.4});
  ShadedFacet& f = Make({1, 2, 3, 4});
  f.Gouraud(normals);
  for (int y = 0; y < testing::kHeight; ++y)
    for (int x = 0; x < testing::kWidth; ++x)
      EXPECT_EQ(Pixel(x, y), x >= 2 && x <= 30 && y >= 2 && y <= 20 ? Colour(0.4) : 0) << x << "," << y;

  // Dark on the left, light on the right: each row climbs the ramps.
  SetIntensities({0.0, 1.0, 1.0, 0.0});
  f.Gouraud(normals);
  for (int y = 2; y <= 20; ++y) {
    EXPECT_EQ(Pixel(2, y), Colour(0.0));
    EXPECT_EQ(Pixel(30, y), Colour(1.0));
    // The value adds one step a column.
    Real i = 0.0;
    for (int x = 2; x <= 30; ++x, i = i + 1.0 / 28) EXPECT_EQ(Pixel(x, y), Colour(i)) << x << "," << y;
    EXPECT_EQ(Pixel(31, y), 0);
  }
}

TEST_F(ScanConvertTest, APendingKeyStopsEveryFillBeforeItStartsAndStaysPending) {
  AddPixel(2, 2);
  AddPixel(30, 2);
  AddPixel(30, 20);
  SetNormals({0, 0, 1}, 0.5);
  ShadedFacet& f = Make({1, 2, 3});
  input::PushKey('x');
  f.Visible = false;
  f.Gouraud(normals);
  f.Phong(normals, 100, false);
  EXPECT_FALSE(ErrorShown());  // an invisible facet shows nothing

  f.Visible = true;
  f.Gouraud(normals);
  EXPECT_TRUE(ErrorShown());
  g2d::ShowMessage("", 0);
  f.Phong(normals, 100, true);
  EXPECT_TRUE(ErrorShown());
  EXPECT_EQ(PaintedCount(), 0);
  EXPECT_TRUE(input::HasKey());
  EXPECT_EQ(input::PopKey(), 'x');
}

TEST_F(ScanConvertTest, APartlyHiddenFacetDrawsTheSamePixelsAsWithoutClipping) {
  // A viewport in the middle of the screen, one world unit a pixel.
  const auto viewport = [](bool clip) {
    g2d::SetWorldViewport(400, bgi::GetMaxY() - 329, 439, bgi::GetMaxY() - 300, clip);
    g2d::SetWorldWindow(0, 0, testing::kWidth - 1, testing::kHeight - 1);
  };
  // Far beyond the viewport on three sides; intensities vary along both axes.
  AddPixel(-300, -40);
  AddPixel(300, 10);
  AddPixel(-20, 250);
  SetIntensities({0.0, 1.0, 0.6});
  ShadedFacet& f = Make({1, 2, 3});
  viewport(true);
  f.Gouraud(normals);
  int clipped[testing::kHeight][testing::kWidth];
  int painted = 0;
  for (int y = 0; y < testing::kHeight; ++y)
    for (int x = 0; x < testing::kWidth; ++x) painted += (clipped[y][x] = Pixel(x, y)) != 0;
  EXPECT_GT(painted, 600);
  for (int y = -5; y < testing::kHeight + 5; ++y) {
    EXPECT_EQ(Pixel(-1, y), 0);
    EXPECT_EQ(Pixel(testing::kWidth, y), 0);
  }

  // Without clipping the rows start far left on the screen.
  bgi::ClearDevice();
  viewport(false);
  f.Gouraud(normals);
  EXPECT_NE(Pixel(-10, 10), 0);
  for (int y = 0; y < testing::kHeight; ++y)
    for (int x = 0; x < testing::kWidth; ++x) EXPECT_EQ(Pixel(x, y), clipped[y][x]) << x << "," << y;
}

TEST_F(ScanConvertTest, AVertexFarOutsideTheScreenFillsOnlyTheViewport) {
  // A point next to the observer projects millions of units away.
  AddPoint(-1e9, -3e8);
  AddPoint(20, 1e9);
  AddPoint(1e9, -2e9);
  SetNormals({0, 0, 1}, 0.7);
  Make({1, 2, 3}).Gouraud(normals);
  for (int y = 0; y < testing::kHeight; ++y)
    for (int x = 0; x < testing::kWidth; ++x) EXPECT_EQ(Pixel(x, y), Colour(0.7)) << x << "," << y;
  g2d::SetWorldViewport(0, 0, bgi::GetMaxX(), bgi::GetMaxY(), true);
  EXPECT_EQ(Pixel(testing::kWidth, 0), 0);
  EXPECT_EQ(Pixel(0, testing::kHeight), 0);
}

TEST_F(ScanConvertTest, CrossingsPastTheEdgesGiveDefinedValues) {
  // Clipping off: the library draws wherever the screen is, so a row left
  // of the viewport is drawn on the screen to its left.
  bgi::ClearDevice();
  g2d::SetWorldViewport(100, 0, bgi::GetMaxX(), bgi::GetMaxY(), false);
  g2d::SetWorldWindow(0, 0, bgi::GetMaxX() - 100, bgi::GetMaxY());
  const Real top = bgi::GetMaxY();
  AddPoint(-60, top - 10);
  AddPoint(-6, top - 10);
  AddPoint(-6, top - 30);
  AddPoint(-60, top - 30);
  SetNormals({0, 0, 1}, 0.4);
  Make({1, 2, 3, 4}).Gouraud(normals);
  bgi::SetViewPort(0, 0, bgi::GetMaxX(), bgi::GetMaxY(), true);
  for (int y = 0; y <= 40; ++y)
    for (int x = 0; x <= 100; ++x)
      EXPECT_EQ(bgi::GetPixel(x, y), y >= 10 && y <= 30 && x >= 40 && x <= 94 ? Colour(0.4) : 0) << x << "," << y;

  // Wholly right of the screen: nothing at its last column.
  g2d::SetWorldViewport(0, 0, bgi::GetMaxX(), bgi::GetMaxY(), false);
  g2d::SetWorldWindow(0, 0, bgi::GetMaxX(), bgi::GetMaxY());
  const Real right = bgi::GetMaxX();
  const int first = AddPoint(right + 6, top - 50);
  AddPoint(right + 60, top - 50);
  AddPoint(right + 60, top - 70);
  AddPoint(right + 6, top - 70);
  SetNormals({0, 0, 1}, 0.4);
  Make({first, first + 1, first + 2, first + 3}).Gouraud(normals);
  for (int y = 0; y <= bgi::GetMaxY(); ++y) EXPECT_EQ(bgi::GetPixel(bgi::GetMaxX(), y), 0) << y;
}

TEST_F(ScanConvertTest, PhongLightsEachPixelOnTheRayFromLightZerosCentre) {
  // The plane z = 10 over the whole viewport. With the observer at distance
  // 10 and light 0's centre at (0, 0), pixel (x, y) shows the plane's point
  // (x, 58 - y, 10).
  AddPlaneUnderLightZero();
  ShadedFacet& f = Make({1, 2, 3, 4});
  f.Phong(normals, 10, false);
  EXPECT_EQ(Pixel(20, 9), Colour(1.0));
  // 45 degrees off: 0.03 + 0.97 cos 45 = 0.716, the seventh shade of ramp 10.
  EXPECT_EQ(Pixel(30, 9), 166);
  EXPECT_EQ(Pixel(10, 9), 166);
  EXPECT_EQ(PaintedCount(), testing::kWidth * testing::kHeight);

  // The RGB model: diffuse red (0.67, 0, 0), no specular light here.
  CurrentPalette = {};
  CurrentPalette[77] = {42, 0, 0};
  ShadedFacet& rgb = Make<ShadedFacetRGB>({1, 2, 3, 4}, 4);
  rgb.Phong(normals, 10, true);
  EXPECT_EQ(Pixel(20, 9), 77);
  rgb.Phong(normals, 10, false);
  EXPECT_EQ(Pixel(20, 9), Colour(1.0, 4));
  // A plain shaded facet keeps the ramps in RGB mode.
  Make({1, 2, 3, 4}, 4).Phong(normals, 10, true);
  EXPECT_EQ(Pixel(20, 9), Colour(1.0, 4));
  CurrentPalette = {};
}

TEST_F(ScanConvertTest, InTheTrueColourModePhongWrites24BitPixels) {
  AddPlaneUnderLightZero();
  ShadedFacet& f = Make<ShadedFacetRGB>({1, 2, 3, 4}, 4);
  TrueColorActive = true;
  f.Phong(normals, 10, true);
  const std::uint8_t* bytes = video::Card().Memory() + 9 * TrueColorLineBytes + 3 * 20;
  EXPECT_EQ(bytes[0], 0);    // blue
  EXPECT_EQ(bytes[1], 0);    // green
  EXPECT_EQ(bytes[2], 171);  // red: 255 * 0.67
}

}  // namespace
}  // namespace core3d
