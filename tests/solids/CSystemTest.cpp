#include "solids/CSystem.h"

#include <gtest/gtest.h>

namespace {

using namespace solids;

TEST(CSystemShape, DefaultAxesWithNegativeHalves) {
  const Shape s = CSystemShape(150, 10, 15, 20);
  ASSERT_EQ(s.points.size(), 16u);
  ASSERT_EQ(s.facets.size(), 12u);
  EXPECT_EQ(s.points[6], (Vector3{165, 0, 0}));  // the x tip
  EXPECT_EQ(s.points[4], (Vector3{150, 0, -5}));  // the x head's base
  EXPECT_EQ(s.points[5], (Vector3{150, 0, 5}));
  EXPECT_EQ(s.points[13], (Vector3{-20, 0, 0}));
  EXPECT_EQ(s.points[14], (Vector3{0, -20, 0}));
  EXPECT_EQ(s.points[15], (Vector3{0, 0, -20}));
  const FacetSpec want[] = {
      {2, 1, 0, 0, 0, 2, 0, 0},    {3, 1, 0, 0, 0, 2, 0, 0},    {4, 1, 0, 0, 0, 2, 0, 0},     // axes x, y, z
      {5, 6, 7, 0, 0, 3, 0, 15},   {8, 9, 10, 0, 0, 3, 0, 15},  {11, 12, 13, 0, 0, 3, 0, 15},  // heads x, z, y
      {7, 0, 0, 0, 0, 1, 0, 0},    {13, 0, 0, 0, 0, 1, 0, 0},   {10, 0, 0, 0, 0, 1, 0, 0},    // anchors x, y, z
      {14, 1, 0, 0, 0, 2, 0, 0},   {15, 1, 0, 0, 0, 2, 0, 0},   {16, 1, 0, 0, 0, 2, 0, 0}};   // halves
  for (std::size_t i = 0; i < 12; ++i) EXPECT_EQ(s.facets[i], want[i]) << "facet " << i + 1;
  // The anchors stand at the tips of x, y and z, in that order.
  EXPECT_EQ(s.points[12], (Vector3{0, 165, 0}));
  EXPECT_EQ(s.points[9], (Vector3{0, 0, 165}));
  // The y head lies in the y-z plane, the z head in the x-z plane.
  EXPECT_EQ(s.points[10], (Vector3{0, 150, 5}));
  EXPECT_EQ(s.points[7], (Vector3{5, 0, 150}));
}

TEST(CSystemShape, NoNegativeHalvesWithoutTheirLength) {
  for (Real g : {0.0, -5.0}) {
    const Shape s = CSystemShape(100, 8, 10, g);
    EXPECT_EQ(s.points.size(), 13u) << g;
    EXPECT_EQ(s.facets.size(), 9u) << g;
  }
}

}  // namespace
