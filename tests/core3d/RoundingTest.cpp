/*
 * Pins down the two ways of rounding a double to a 32-bit integer, which differ only when the
 * fraction is exactly one half, and the program-wide choice between them that Round and the pixel
 * rounding share.
 */
#include "core3d/Rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace core3d {
namespace {

TEST(Rounding, HalvesGoToTheEvenNeighbourOrAwayFromZero) {
  // 0.49999999999999994 is the largest double below 0.5; adding 0.5 and taking the floor would
  // give 1, as the sum itself rounds up to 1.
  const struct { double x; int even, away; } cases[] = {
      {0.5, 0, 1},    {1.5, 2, 2},     {2.5, 2, 3},     {33.5, 34, 34}, {32.5, 32, 33},
      {-0.5, 0, -1},  {-1.5, -2, -2},  {-2.5, -2, -3},  {2.4999999, 2, 2},
      {2.5000001, 3, 3}, {-7.7, -8, -8}, {0, 0, 0},       {9.0, 9, 9},
      {0.49999999999999994, 0, 0}, {495.5, 496, 496}, {-0.49999999999999994, 0, 0},
      {2147483646.5, 2147483646, 2147483647}, {-2147483647.5, -2147483648, -2147483648},
      {2147483647.0, 2147483647, 2147483647}, {-2147483648.0, -2147483648, -2147483648},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RoundHalfEven(c.x), c.even) << c.x;
    EXPECT_EQ(RoundHalfAway(c.x), c.away) << c.x;
  }
}

TEST(Rounding, FarAndNonFiniteValuesSaturate) {
  constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
  constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
  for (auto round : {RoundHalfEven, RoundHalfAway}) {
    EXPECT_EQ(round(1e300), kMax);
    EXPECT_EQ(round(-1e300), kMin);
    EXPECT_EQ(round(INFINITY), kMax);
    EXPECT_EQ(round(-INFINITY), kMin);
    EXPECT_EQ(round(std::nan("")), 0);
  }
}

TEST(Rounding, RoundFollowsTheProgramsChoice) {
  EXPECT_EQ(g2d::program_halves, Halves::ToEven);
  EXPECT_EQ(Round(2.5), 2);
  SetHalves(Halves::AwayFromZero);
  EXPECT_EQ(Round(2.5), 3);
  EXPECT_EQ(Round(-2.5), -3);
  EXPECT_EQ(g2d::RoundToPixel(0.5), 1);  // one choice for the pixels too
  // The choice is global and outlives the test, so the default checked at the top is put back.
  SetHalves(Halves::ToEven);
  EXPECT_EQ(Round(-2.5), -2);
  EXPECT_EQ(Round(3.5), 4);
}

}  // namespace
}  // namespace core3d
