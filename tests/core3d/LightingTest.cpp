/*
 * Checks how light becomes a colour number: intensity from lights and material, then a shade on a
 * palette ramp or the nearest palette entry for an RGB value. RampWalk computes the ramp shade by
 * a plain loop and serves as the reference for RampColor, at fixed points, around the thresholds
 * and for random input. The palette search is likewise compared with a full scan. Lights are
 * placed directly in projected coordinates, so no projection has to run first.
 */
#include "core3d/Lighting.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "FacetFixture.h"
#include "core3d/ShadedFacet.h"

namespace core3d {
namespace {

// The ramp walk step by step, as the shading of the facet colour reads.
int RampWalk(int fcolor, Real i, int max_color, int stride) {
  // Colours above 15 name a palette position and are reduced to its ramp: 35 / 16 = 2.
  int base = fcolor > 15 ? fcolor / 16 : fcolor;
  int lo = 0, hi = 15, ramps = 2, sub = 0;
  if (max_color > 15) {
    // Colours 9 to 14 start on the dark ramp eight below, so 12 begins on ramp 4 and goes on to
    // ramp 12.
    if (base > 8 && base < 15) sub = 8;
    // The greys share one path over three ramps, in the order 8, 7, 15, whichever of the three is
    // asked for.
    if (base == 7 || base == 8 || base == 15) {
      sub = 0;
      ramps = 3;
      base = 8;
    }
  } else {
    lo = 7;
    hi = 14;
    ramps = 1;
  }
  const Real delta = 1.0 / ((hi - lo + 1) * ramps);
  // The threshold is summed step by step instead of computed as k * delta. 1/48 is not exact in
  // binary, so the two may differ in the last bit, and the lookup is held to the summed values.
  Real t = delta;
  int shade = -1, r = 0;
  while (r < ramps && shade < 0) {
    ++r;
    for (int s = lo; s <= hi && shade < 0; ++s) {
      // The first threshold that reaches the intensity wins, so zero and negative values take the
      // very first shade.
      if (t >= i) shade = s;
      t = t + delta;
    }
  }
  // Intensities above the last threshold end here, and so does NaN, for which no comparison is
  // true; r then stands on the last ramp.
  if (shade < 0) shade = 15;
  int add = 0;
  if (ramps == 2 && r == 2) add = 8;
  if (ramps == 3) add = r == 1 ? 0 : (r == 2 ? -1 : 7);
  // For colour 2 at 0.51 the 17th of 32 thresholds is the first to reach it: ramp 2, shade 0,
  // giving (2 + 8) * 16 + 0 = 160.
  return (base - sub + add) * stride + shade;
}

TEST(RampColorTest, ShadesWalkTheRampsOfTheFacetColour) {
  const struct {
    int fcolor;
    Real i;
    int colour;
  } cases[] = {
      {2, 0.0, 32},    {2, 0.5, 47},    {2, 0.51, 160},  {2, 1.0, 175},   {12, 0.25, 71},  {12, 1.0, 207},
      {7, 0.0, 128},   {7, 0.49, 119},  {7, 0.9, 251},   {8, 0.49, 119},  {15, 0.9, 251},  {35, 0.51, 160},
      {2, -3.0, 32},   {7, -1.0, 128},  {2, 1.5, 175},   {0, 1.0, 143},   {14, 0.0, 96},   {9, 1.0, 159},
      // Colour numbers beyond 0..255 count as 0 or 255 (a grey).
      {-5, 0.0, 0},    {-5, 1.0, 143},  {300, 0.0, 128}, {300, 1.0, 255},
  };
  for (const auto& c : cases) EXPECT_EQ(RampColor(c.fcolor, c.i, 255, 16), c.colour) << c.fcolor << " " << c.i;
  EXPECT_EQ(RampColor(2, std::numeric_limits<Real>::quiet_NaN(), 255, 16), 175);
  EXPECT_EQ(RampColor(2, std::numeric_limits<Real>::infinity(), 255, 16), 175);
  EXPECT_EQ(RampColor(2, -std::numeric_limits<Real>::infinity(), 255, 16), 32);
  EXPECT_EQ(RampColor(7, std::numeric_limits<Real>::infinity(), 255, 16), 255);
  EXPECT_EQ(RampColor(7, -std::numeric_limits<Real>::infinity(), 255, 16), 128);
  EXPECT_EQ(RampColor(2, -std::numeric_limits<Real>::infinity(), 15, 0), 7);
  // Sixteen colours: the shades 7 to 14 whatever the facet colour.
  for (int fcolor : {0, 2, 7, 12, 35}) {
    EXPECT_EQ(RampColor(fcolor, 0.3, 15, 0), 9);
    EXPECT_EQ(RampColor(fcolor, 0.0, 15, 0), 7);
    EXPECT_EQ(RampColor(fcolor, 1.0, 15, 0), 14);
  }
}

TEST(RampColorTest, TheLookupGivesTheWalksShadeAtAndAroundEveryThreshold) {
  for (int fcolor = 0; fcolor < 256; fcolor += 5) {
    // 8, 32 and 48 are the threshold counts of one, two and three ramps. All are tried on every
    // colour, and k runs past the end to cover intensities above 1.
    for (int steps : {8, 32, 48}) {
      Real t = 1.0 / steps;
      for (int k = 0; k <= steps + 1; ++k) {
        // The neighbouring doubles on both sides show whether a threshold itself belongs to the
        // shade below it.
        for (Real i : {t, std::nextafter(t, 2.0), std::nextafter(t, -2.0), t - 0.5 / steps}) {
          EXPECT_EQ(RampColor(fcolor, i, 255, 16), RampWalk(fcolor, i, 255, 16)) << fcolor << " " << i;
          EXPECT_EQ(RampColor(fcolor, i, 15, 0), RampWalk(fcolor, i, 15, 0)) << fcolor << " " << i;
        }
        t = t + 1.0 / steps;
      }
    }
  }
}

TEST(RampColorTest, AnyIntensityGetsTheWalksShade) {
  // Intensities spread over the ramps and beyond, and crowded about the
  // thresholds, where a lookup by intervals would slip.
  std::mt19937_64 random(7);
  std::uniform_real_distribution<Real> spread(-0.2, 1.2), near(-1e-4, 1e-4);
  for (int fcolor : {2, 7, 12}) {
    for (const int max_color : {255, 15}) {
      const int steps = max_color == 15 ? 8 : (fcolor == 7 ? 48 : 32);
      for (int n = 0; n < 20000; ++n) {
        // Even rounds spread over the whole range; odd rounds pick a threshold k / steps and move
        // at most 1e-4 away from it.
        const Real i = n % 2 == 0 ? spread(random) : (1 + static_cast<int>(random() % steps)) * (1.0 / steps) + near(random);
        ASSERT_EQ(RampColor(fcolor, i, max_color, max_color == 15 ? 0 : 16), RampWalk(fcolor, i, max_color, max_color == 15 ? 0 : 16))
            << fcolor << " " << max_color << " " << i;
      }
    }
  }
}

// One light at a projected position.
struct OneLight {
  // The light belongs to the list from Insert on, and the destructor frees it with FreeAll.
  // Projected is set by hand because the intensity functions work in that frame.
  explicit OneLight(Vector3 at, int colour = 15, Real intensity = 1.0) {
    auto* light = new LightSource();
    light->SetColor(colour, intensity);
    light->Projected = at;
    lights.Insert(light);
  }
  ~OneLight() { lights.FreeAll(); }
  LightList lights{1, 1};
};

TEST(LightingModelTest, TheRampModelAddsAmbientAndDiffuseLight) {
  const OneLight light({0, 0, 100});
  const Material material;
  // The normal has length 5 and still gives 0.03 + 0.97 = 1.0, so it need not be a unit vector. A
  // zero normal leaves the ambient share.
  EXPECT_DOUBLE_EQ(IntensityAt({0, 0, 0}, {0, 0, 5}, light.lights, material), 1.0);
  EXPECT_DOUBLE_EQ(IntensityAt({0, 0, 0}, {0, 0, -1}, light.lights, material), 0.03);
  EXPECT_DOUBLE_EQ(IntensityAt({0, 0, 0}, {0, 0, 0}, light.lights, material), 0.03);
  // Light at the point itself: only the ambient share.
  EXPECT_DOUBLE_EQ(IntensityAt({0, 0, 100}, {0, 0, 1}, light.lights, material), 0.03);
  // At 60 degrees: 0.03 + 0.97 * 0.5.
  EXPECT_NEAR(IntensityAt({0, 0, 0}, {0, std::sqrt(3.0), 1}, light.lights, material), 0.515, 1e-12);
}

constexpr Vector3 Grey(Real v) { return {v, v, v}; }

TEST(LightingModelTest, TheRGBModelTintsDiffuseByTheFacetAndSpecularByTheLight) {
  const Material material;
  // Facing the light, red sums to 0.67 + 0.6 = 1.27 and is limited to 1.0, while green and blue
  // hold just the specular 0.6. Red light scales that by 0.33 to 0.198. Behind the surface only
  // the ambient part of the facet colour remains.
  const struct {
    const char* name;
    Vector3 normal;
    int light_colour;
    int fcolor;
    int glanz;
    Vector3 rgb;
  } cases[] = {
      {"facing the light", {0, 0, 1}, 15, 4, 2, {1.0, 0.6, 0.6}},
      {"red light", {0, 0, 1}, 12, 4, 2, {1.0, 0.198, 0.198}},
      {"facet colour 20 is colour 4", {0, 0, 1}, 15, 20, 2, {1.0, 0.6, 0.6}},
      {"behind the surface", {0, 0, -1}, 15, 4, 2, {0.67 * 0.03, 0, 0}},
      // cos = 2 / sqrt 5 and s = 2 cos^2 - 1 = 0.6 for this light.
      {"gloss 0", {0, 1, 2}, 15, 8, 0, Grey(0.33 * (0.03 + 0.97 * 2 / std::sqrt(5.0)) + 0.6)},
      {"gloss 2", {0, 1, 2}, 15, 8, 2, Grey(0.33 * (0.03 + 0.97 * 2 / std::sqrt(5.0)) + 0.6 * 0.36)},
  };
  for (const auto& c : cases) {
    OneLight light({0, 0, 100}, c.light_colour);
    Material m = material;
    m.Glanz = c.glanz;
    const Vector3 rgb = RGBIntensityAt({0, 0, 0}, c.normal, c.fcolor, light.lights, m);
    EXPECT_NEAR(rgb.x, c.rgb.x, 1e-12) << c.name;
    EXPECT_NEAR(rgb.y, c.rgb.y, 1e-12) << c.name;
    EXPECT_NEAR(rgb.z, c.rgb.z, 1e-12) << c.name;
  }
}

TEST(RampColorTest, AFacetInASixteenColourModeShadesThroughColours7To14) {
  testsupport::Screen screen = testsupport::Screen::Vga16();
  RampStride = 0;
  PointList points(3, 1), projected(3, 1), light_projection(1, 1);
  LightList lights(1, 1);
  Material material;
  ShadedFacet f(&projected, &points, &light_projection, &lights, &material);
  f.Init(1, 2, 3, 0, 0, 3, 1, 12);
  EXPECT_EQ(f.RampColor(0.3), 9);
  EXPECT_EQ(f.RampColor(0.0), 7);
  EXPECT_EQ(f.RampColor(1.0), 14);
  // Above the last threshold the shade falls back to 15, outside the 7 to 14 used up to full
  // light.
  EXPECT_EQ(f.RampColor(1.01), 15);
}

class NearestColourTest : public ::testing::Test {
 protected:
  // The palette and the cache are globals that outlive the test, so both are emptied for the next
  // one.
  void TearDown() override {
    CurrentPalette = {};
    NearestColors().Clear();
  }
};

// 0.6 * 63 = 37.8 rounds to level 38. Entries 7 and 9 are then each 8 levels off in blue alone,
// which makes the tie.
TEST_F(NearestColourTest, TheNearestEntryWithinADistanceOf100) {
  CurrentPalette = {};
  CurrentPalette[0] = {40, 40, 40};
  CurrentPalette[7] = {63, 38, 30};
  CurrentPalette[9] = {63, 38, 46};  // as near as 7: the lower index wins
  // The facing-the-light case of the RGB model: (1.0, 0.6, 0.6) is (63, 38, 38).
  EXPECT_EQ(NearestPaletteColor({1.0, 0.6, 0.6}), 7);
  CurrentPalette[200] = {63, 38, 38};
  EXPECT_EQ(NearestPaletteColor({1.0, 0.6, 0.6}), 200);  // the palette changed
  // Nothing within 100: entry 0, near or not.
  CurrentPalette = {};
  CurrentPalette[5] = {63, 63, 63};
  EXPECT_EQ(NearestPaletteColor({0.0, 0.0, 0.0}), 0);
  EXPECT_EQ(NearestPaletteColor({1.0, 1.0, 1.0}), 5);
  CurrentPalette[5] = {10, 10, 10};
  EXPECT_EQ(NearestPaletteColor({1.0, 1.0, 1.0}), 0);
  // Channels far outside 0..1 find nothing near.
  EXPECT_EQ(NearestPaletteColor({-1e30, 0.5, 0.5}), 0);
  // 0.16 * 63 gives level 10, so entry 5 matches in green and blue and wins although the red
  // channel is no number.
  EXPECT_EQ(NearestPaletteColor({std::numeric_limits<Real>::quiet_NaN(), 0.16, 0.16}), 5);
}

TEST_F(NearestColourTest, CachedAnswersAreTheScansAnswersForAnyPalette) {
  std::mt19937 random(7);
  // Levels from -5 to 70 go beyond the 0 to 63 of a palette, so the cache is also asked for
  // colours that no entry can hold.
  std::uniform_int_distribution<int> level(0, 63), wide(-5, 70);
  NearestColorCache& cache = NearestColors();
  for (int palette = 0; palette < 4; ++palette) {
    for (PaletteEntry& e : CurrentPalette) e = {static_cast<std::uint8_t>(level(random)),
                                                static_cast<std::uint8_t>(level(random)),
                                                static_cast<std::uint8_t>(level(random))};
    // Sync has to follow the new palette and precede Nearest, since answers kept from the previous
    // palette would not fit this one.
    cache.Sync();
    for (int k = 0; k < 4000; ++k) {
      const int r = wide(random), g = wide(random), b = wide(random);
      ASSERT_EQ(cache.Nearest(r, g, b), NearestColorCache::Scan(r, g, b)) << r << " " << g << " " << b;
      ASSERT_EQ(cache.Nearest(r, g, b), NearestColorCache::Scan(r, g, b));  // once more, from the cache
    }
  }
}

}  // namespace
}  // namespace core3d
