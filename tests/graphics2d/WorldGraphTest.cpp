/*
 * Checks the conversion between world coordinates, whose y grows upward, and viewport pixels,
 * whose rows grow downward, along with the drawing calls built on it. A test sets a viewport and a
 * world window, which together fix the scale held in the shared world object, and then converts or
 * draws. Results are read from that object, from the converted integers or through ScreenPixel,
 * which counts rows down from the top of the whole screen. Setting either the viewport or the
 * window recomputes the scale, so a test may change one and keep the other.
 */
#include "graphics2d/WorldGraph.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "Screen.h"
#include "platform/bgi/Graph.h"

namespace {

using g2d::world;
using g2d_test::ScreenPixel;

class WorldGraphTest : public g2d_test::ScreenTest {
 protected:
  // Columns 100..499 and rows 250..549 of the screen; 19.95 and 29.9 pixels
  // a world unit, so that no case below falls on an exact half.
  void UseOddWindow() {
    g2d::SetWorldViewport(100, 50, 499, 349, true);
    g2d::SetWorldWindow(-10, -5, 10, 5);
  }
  void UseScreenWorld() {
    g2d::SetWorldViewport(0, 0, 799, 599, true);
    g2d::SetWorldWindow(0, 0, 799, 599);
  }
};

TEST_F(WorldGraphTest, WorldToScreenRoundsAndSaturates) {
  UseOddWindow();
  // The scale divides the distance between the corner pixels, not the pixel count: (499 - 100) /
  // 20 = 19.95 and (349 - 50) / 10 = 29.9.
  ASSERT_DOUBLE_EQ(world.scale.ScaleX, 19.95);
  ASSERT_DOUBLE_EQ(world.scale.ScaleY, 29.9);
  constexpr double inf = std::numeric_limits<double>::infinity();
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    double x, y;
    int sx, sy;
  };
  // Rows are measured down from the window's upper edge: y = 1 gives (5 - 1) * 29.9 = 119.6, so
  // row 120, and x = 1 gives (1 + 10) * 19.95 = 219.45, so column 219. Results stop at the 16-bit
  // limits, and NaN has to come out as the lower one.
  const Case cases[] = {
      {-10, 5, 0, 0},            // top-left corner of the world window
      {10, -5, 399, 299},        // bottom-right
      {1, 1, 219, 120},          // 219.45, 119.6
      {2.5, -2.5, 249, 224},     // 249.375, 224.25
      {-11, 6, -20, -30},        // left of and above the window: negative
      {-10.2, 5.1, -4, -3},      // -3.99, -2.99
      {1e9, -1e9, 32767, 32767}, // far away: saturated, not wrapped
      {-1e9, 1e9, -32768, -32768},
      {1e300, -1e300, 32767, 32767},
      {inf, -inf, 32767, 32767},
      {-inf, inf, -32768, -32768},
      {nan, nan, -32768, -32768},
  };
  for (const Case& c : cases) {
    int sx = 0, sy = 0;
    g2d::WorldToScreen(c.x, c.y, sx, sy);
    EXPECT_EQ(sx, c.sx) << "x " << c.x;
    EXPECT_EQ(sy, c.sy) << "y " << c.y;
  }
}

TEST_F(WorldGraphTest, ExactHalvesFollowTheProgramsChoice) {
  g2d::SetWorldViewport(0, 0, 799, 599, true);
  g2d::SetWorldWindow(0, 0, 799, 599);
  struct Case {
    double x;
    int even, away;
  };
  // Only the values ending in .5 depend on the setting; 2.4 and -2.6 must round the same way under
  // both.
  const Case cases[] = {{0.5, 0, 1}, {1.5, 2, 2}, {2.5, 2, 3}, {-0.5, 0, -1}, {-1.5, -2, -2}, {-2.5, -2, -3}, {2.4, 2, 2}, {-2.6, -3, -3}};
  for (const Case& c : cases) {
    int sx = 0, sy = 0;
    g2d::SetHalves(g2d::Halves::ToEven);
    // With the upper edge at 599, a y of 599 - c.x lies exactly c.x rows down, so both axes meet
    // the same tie.
    g2d::WorldToScreen(c.x, 599 - c.x, sx, sy);
    EXPECT_EQ(sx, c.even) << c.x;
    EXPECT_EQ(sy, c.even) << c.x;
    g2d::SetHalves(g2d::Halves::AwayFromZero);
    g2d::WorldToScreen(c.x, 599 - c.x, sx, sy);
    EXPECT_EQ(sx, c.away) << c.x;
    EXPECT_EQ(sy, c.away) << c.x;
  }
}

TEST_F(WorldGraphTest, MirroredWorldWindowCountsRowsTheOtherWay) {
  UseOddWindow();
  g2d::SetWorldWindow(-10, 5, 10, -5);
  // 299 rows over (-5 - 5) units give a negative scale, so y = 5 becomes (-5 - 5) * -29.9 = 299,
  // the last row, without a special case for mirrored windows.
  EXPECT_DOUBLE_EQ(world.scale.ScaleY, -29.9);
  int sx = 0, sy = 0;
  g2d::WorldToScreen(-10, 5, sx, sy);
  EXPECT_EQ(sy, 299);
  g2d::WorldToScreen(-10, -5, sx, sy);
  EXPECT_EQ(sy, 0);
}

TEST_F(WorldGraphTest, ScreenToWorldReturnsThePointWithinHalfAPixel) {
  UseOddWindow();
  // The last point lies outside the window: its column offset is -2.5 * 19.95 = -49.875, rounded
  // to -50, so negative pixels must convert back as well.
  const g2d::WorldPoint points[] = {{0.3, -0.7}, {-9.99, 4.98}, {7.77, -3.21}, {-12.5, 8.0}};
  for (const g2d::WorldPoint& p : points) {
    int sx = 0, sy = 0;
    g2d::WorldToScreen(p.X, p.Y, sx, sy);
    double x = 0, y = 0;
    g2d::ScreenToWorld(sx, sy, x, y);
    // Rounding moves a point by up to half a pixel, which is 0.5 / 19.95 or about 0.025 units
    // across.
    EXPECT_LE(std::abs(x - p.X), 0.5 / world.scale.ScaleX) << p.X;
    EXPECT_LE(std::abs(y - p.Y), 0.5 / world.scale.ScaleY) << p.Y;
  }
}

TEST_F(WorldGraphTest, OriginOfAScreenSizedWorldIsTheBottomLeftPixel) {
  UseScreenWorld();
  EXPECT_DOUBLE_EQ(world.scale.ScaleX, 1.0);
  EXPECT_DOUBLE_EQ(world.scale.ScaleY, 1.0);
  // With a scale of 1 the column is x and the row is 599 - y, so (10, 20) lands in row 579.
  g2d::WPutPixel(0, 0, 9);
  g2d::WPutPixel(799, 599, 10);
  g2d::WPutPixel(10, 20, 11);
  EXPECT_EQ(ScreenPixel(0, 599), 9);
  EXPECT_EQ(ScreenPixel(799, 0), 10);
  EXPECT_EQ(ScreenPixel(10, 579), 11);
}

TEST_F(WorldGraphTest, ViewportCornersCountRowsUpwardAndPenStartsBottomLeft) {
  // Corner rows 20 and 599 count from the bottom, so they turn into 599 - 20 = 579 and 599 - 599 =
  // 0. The pen position is relative to the viewport, hence (0, 579).
  g2d::SetWorldViewport(669, 20, 799, 599, false);
  EXPECT_TRUE(testsupport::ViewPortIs(669, 0, 799, 579, false));
  EXPECT_EQ(bgi::GetX(), 0);
  EXPECT_EQ(bgi::GetY(), 579);
  // The world window stays; the new viewport stretches it.
  EXPECT_DOUBLE_EQ(world.window.WX2, 799.0);
  EXPECT_DOUBLE_EQ(world.scale.ScaleX, 130.0 / 799.0);
}

TEST_F(WorldGraphTest, ZeroSizeWindowOrViewportGivesZeroScaleNotADivision) {
  g2d::SetWorldViewport(100, 100, 300, 300, true);
  // A window without extent maps every point to pixel (0, 0), and every pixel back to its one
  // corner, (3, 4).
  g2d::SetWorldWindow(3, 4, 3, 4);
  EXPECT_EQ(world.scale.ScaleX, 0.0);
  EXPECT_EQ(world.scale.ScaleY, 0.0);
  // Starting at -1 shows that the zeros below were really written.
  int sx = -1, sy = -1;
  g2d::WorldToScreen(50, -50, sx, sy);
  EXPECT_EQ(sx, 0);
  EXPECT_EQ(sy, 0);
  double x = 0, y = 0;
  g2d::ScreenToWorld(17, 23, x, y);
  EXPECT_EQ(x, 3.0);
  EXPECT_EQ(y, 4.0);

  g2d::SetWorldWindow(0, 0, 100, 100);
  // Now the viewport has no extent while the window has one: the inverse must not divide by the
  // zero scale, and the two drawing calls only have to return.
  g2d::SetWorldViewport(10, 10, 10, 10, true);
  EXPECT_EQ(world.scale.ScaleX, 0.0);
  g2d::ScreenToWorld(5, 5, x, y);
  EXPECT_TRUE(std::isfinite(x) && std::isfinite(y));
  g2d::WLine(0, 0, 100, 100);
  g2d::WFillEllipse(50, 50, 10);
}

TEST_F(WorldGraphTest, PolygonsUseAtMostTheirArrayOfHundredPoints) {
  UseScreenWorld();
  // A square in the first four points, repeated up to point 100; the points
  // after it lie far away and must not be drawn.
  std::vector<g2d::WorldPoint> points(150, {700, 500});
  const g2d::WorldPoint square[] = {{10, 10}, {50, 10}, {50, 50}, {10, 50}};
  // The limit is a multiple of four, so the last point used is the square's fourth corner and the
  // outline closes on the first.
  for (int i = 0; i < g2d::kWorldPolygonPoints; ++i) points[static_cast<std::size_t>(i)] = square[i % 4];
  bgi::SetColor(14);
  bgi::SetFillStyle(bgi::SolidFill, 14);
  g2d::WFillPoly(150, points);
  g2d::WDrawPoly(150, points);
  EXPECT_EQ(ScreenPixel(30, 599 - 30), 14);
  EXPECT_EQ(ScreenPixel(300, 599 - 300), 0);
  // (700, 500) is itself a vertex of the unused tail, so this pixel would be lit if point 101 were
  // taken.
  EXPECT_EQ(ScreenPixel(700, 599 - 500), 0);

  // A count beyond the points given uses only those.
  g2d::WFillPoly(10, std::span(square, 4));
  // Negative and zero counts are accepted and draw nothing.
  g2d::WDrawPoly(-3, points);
  g2d::WFillPoly(0, points);
  EXPECT_EQ(ScreenPixel(700, 599 - 500), 0);
}

TEST_F(WorldGraphTest, EllipseRadiiAreTheScreenSizeOfTheRadiusOnEachAxis) {
  // 4 pixels a unit across, 2 up: a world circle of radius 10 is 40 by 20.
  g2d::SetWorldViewport(0, 0, 400, 200, true);
  g2d::SetWorldWindow(0, 0, 100, 100);
  bgi::SetColor(12);
  bgi::SetFillStyle(bgi::SolidFill, 12);
  g2d::WFillEllipse(50, 50, 10);
  // The viewport's top is screen row 599 - 200 = 399, and y = 50 lies (100 - 50) * 2 = 100 rows
  // below it. The samples keep 2 pixels away from the ideal edge on either side, so the exact
  // outline does not matter.
  const int cx = 200, cy = 399 + 100;
  EXPECT_EQ(ScreenPixel(cx - 38, cy), 12);
  EXPECT_EQ(ScreenPixel(cx + 38, cy), 12);
  EXPECT_EQ(ScreenPixel(cx - 42, cy), 0);
  EXPECT_EQ(ScreenPixel(cx + 42, cy), 0);
  EXPECT_EQ(ScreenPixel(cx, cy - 18), 12);
  EXPECT_EQ(ScreenPixel(cx, cy + 18), 12);
  EXPECT_EQ(ScreenPixel(cx, cy - 22), 0);
  EXPECT_EQ(ScreenPixel(cx, cy + 22), 0);
}

TEST_F(WorldGraphTest, EllipseCutByTheViewportTopKeepsItsRadii) {
  g2d::SetWorldViewport(0, 0, 400, 200, true);
  g2d::SetWorldWindow(0, 0, 100, 100);
  bgi::SetColor(12);
  bgi::SetFillStyle(bgi::SolidFill, 12);
  g2d::WFillEllipse(50, 95, 10);  // centre 10 rows below the viewport's top
  const int cx = 200, cy = 399 + 10;
  EXPECT_EQ(ScreenPixel(cx - 38, cy), 12);
  EXPECT_EQ(ScreenPixel(cx - 42, cy), 0);
  EXPECT_EQ(ScreenPixel(cx, cy + 18), 12);
  EXPECT_EQ(ScreenPixel(cx, cy + 22), 0);
  // This pixel is 11 rows above the centre and so within the radius of 20; only the clipping keeps
  // it dark.
  EXPECT_EQ(ScreenPixel(cx, 398), 0);  // clipped above the viewport
}

TEST_F(WorldGraphTest, WorldTextSizeComputesEveryStrokedFontsMultipliers) {
  g2d::SetWorldViewport(0, 0, 799, 599, true);
  g2d::SetWorldWindow(0, 0, 399.5, 299.5);  // 2 pixels a unit both ways
  g2d::SetWorldTextStyle(1, 0, 5);          // 10 by 10 pixels
  const auto& t = world.text_style;
  EXPECT_EQ(t.TextFont, 1);
  EXPECT_EQ(t.TextSize, 10);
  const int mx[] = {0, 200, 569, 200, 218};
  const int my[] = {0, 135, 521, 135, 139};
  // Stroked fonts start at 1; element 0 of the expected tables is a filler.
  for (int font = 1; font <= 4; ++font) {
    EXPECT_EQ(t.MX[static_cast<std::size_t>(font)], mx[font]) << font;
    EXPECT_EQ(t.MY[static_cast<std::size_t>(font)], my[font]) << font;
  }

  // The bitmap font takes the height in pixels as its size multiple.
  g2d::SetWorldTextStyle(0, 0, 1);
  // 1.2 units are 2.4 pixels, which give a multiple of 2.
  g2d::SetWorldTextSize(1.2, 1.2);
  bgi::TextSettingsType text;
  bgi::GetTextSettings(text);
  EXPECT_EQ(text.font, 0);
  EXPECT_EQ(text.char_size, 2);
}

TEST_F(WorldGraphTest, LineAndTextLandOnTheConvertedPixels) {
  UseScreenWorld();
  bgi::SetColor(13);
  // Row 599 - 5 = 594. Both end points belong to the line, and the pixels just beyond them stay
  // dark.
  g2d::WLine(5, 5, 25, 5);
  for (int x = 5; x <= 25; ++x) EXPECT_EQ(ScreenPixel(x, 594), 13) << x;
  EXPECT_EQ(ScreenPixel(26, 594), 0);
  EXPECT_EQ(ScreenPixel(4, 594), 0);

  g2d::WMoveTo(100, 100);
  EXPECT_EQ(bgi::GetX(), 100);
  EXPECT_EQ(bgi::GetY(), 499);
  g2d::MovePen(200, 50, 15, 1);
  EXPECT_EQ(bgi::GetX(), 200);
  EXPECT_EQ(bgi::GetY(), 549);
}

}  // namespace
