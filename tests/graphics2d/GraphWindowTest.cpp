/*
 * Checks how a window places its viewport, paints itself and sets the scale from world to screen.
 * Viewport rows are given counted upward from the bottom, while the BGI calls and the pixel checks
 * count downward. The tests set a viewport, draw into it with BGI calls relative to its corner,
 * then activate or clear the window and read pixels back.
 */
#include "graphics2d/GraphWindow.h"

#include <gtest/gtest.h>

#include "Screen.h"
#include "graphics2d/GraphWin.h"
#include "graphics2d/WorldGraph.h"
#include "platform/bgi/Graph.h"

namespace {

using g2d::world;
using g2d_test::ScreenPixel;

class GraphWindowTest : public g2d_test::ScreenTest {
 protected:
  // The editor's menu column: columns 669..799, rows 0..579 of the screen.
  void SetUp() override {
    ScreenTest::SetUp();
    column.Init();
    // Rows 20..599 counted upward become screen rows 599 - 599 = 0 to 599 - 20 = 579.
    column.SetViewport(669, 20, 799, 599, true, 112);
  }
  g2d::GraphWindow column;
};

TEST_F(GraphWindowTest, ViewportIsCountedUpwardAndSetsBackColorWithoutDrawing) {
  EXPECT_TRUE(testsupport::ViewPortIs(669, 0, 799, 579, true));
  EXPECT_EQ(g2d::graph_win.BackColor, 112);
  EXPECT_EQ(ScreenPixel(700, 300), 0);
  EXPECT_FALSE(column.Visible);
}

TEST_F(GraphWindowTest, FirstActivateFillsFromTheCentreTheSecondOnlyRestoresTheViewport) {
  // A frame in the window colour away from the centre bounds the first fill.
  bgi::SetColor(112);
  bgi::Rectangle(10, 10, 40, 40);  // screen 679..709, 10..40
  g2d::GraphWindow other;
  other.Init();
  other.SetViewport(0, 0, 99, 99, true, 5);
  column.Activate();
  EXPECT_EQ(g2d::graph_win.BackColor, 112);
  EXPECT_EQ(ScreenPixel(734, 290), 112);
  EXPECT_EQ(ScreenPixel(669, 0), 112);
  EXPECT_EQ(ScreenPixel(799, 579), 112);
  // The first fill spreads from the centre and stops at pixels of the window colour, so the frame
  // shields what it encloses.
  EXPECT_EQ(ScreenPixel(690, 25), 0);  // inside the frame
  EXPECT_EQ(ScreenPixel(700, 580), 0);  // below the window
  EXPECT_TRUE(column.Visible);

  // Over the centre, where a second fill would start.
  bgi::SetFillStyle(bgi::SolidFill, 3);
  // The viewport is 131 x 580 pixels, so its centre lies near (65, 289), within this bar.
  bgi::Bar(55, 280, 75, 300);
  other.Activate();
  column.Activate();
  EXPECT_EQ(ScreenPixel(669 + 65, 289), 3);
  bgi::ViewPortType view;
  bgi::GetViewSettings(view);
  EXPECT_EQ(view.x1, 669);
  EXPECT_EQ(view.y2, 579);
}

// Unlike the first activation, Clear does not stop at a frame in the window colour: the inside of
// the frame is painted too.
TEST_F(GraphWindowTest, ClearFillsTheWholeViewportWithTheWindowColour) {
  column.Activate();
  bgi::SetColor(112);
  bgi::Rectangle(10, 10, 40, 40);
  bgi::SetFillStyle(bgi::SolidFill, 3);
  bgi::Bar(50, 200, 60, 210);
  column.Clear();
  EXPECT_EQ(ScreenPixel(690, 25), 112);
  EXPECT_EQ(ScreenPixel(669 + 55, 205), 112);
  EXPECT_EQ(ScreenPixel(700, 580), 0);
}

TEST_F(GraphWindowTest, ClearOfABlackWindowLeavesTheBackground) {
  g2d::GraphWindow black;
  black.Init();
  black.SetViewport(0, 0, 99, 99, true, 0);
  bgi::SetFillStyle(bgi::SolidFill, 3);
  bgi::Bar(10, 10, 20, 20);
  black.Clear();
  // Viewport rows 0..99 counted upward are screen rows 500..599.
  for (int y = 500; y <= 599; ++y)
    for (int x = 0; x <= 99; ++x) ASSERT_EQ(ScreenPixel(x, y), 0) << x << "," << y;
}

// The world window was set while drawing had the viewport, yet the scale comes from the column's
// 130 x 579 pixel distances. World (1, 2) gives x = 101 * 0.65 = 65.65 and y = 579 - 102 * 2.895 =
// 283.71, both rounded to the nearest pixel.
TEST_F(GraphWindowTest, ActivateKeepsTheWorldWindowSetLastAndStretchesIt) {
  g2d::GraphWindow drawing;
  drawing.Init();
  drawing.SetViewport(0, 20, 668, 599, true, 0);
  drawing.SetWorld(-100, -100, 100, 100);
  column.Activate();
  EXPECT_DOUBLE_EQ(world.window.WX1, -100.0);
  EXPECT_DOUBLE_EQ(world.window.WY2, 100.0);
  EXPECT_DOUBLE_EQ(world.scale.ScaleX, 130.0 / 200.0);
  EXPECT_DOUBLE_EQ(world.scale.ScaleY, 579.0 / 200.0);
  EXPECT_DOUBLE_EQ(column.WorldX2, 799.0);  // the column's own fields are its Init's

  int sx = 0, sy = 0;
  g2d::WorldToScreen(1, 2, sx, sy);
  EXPECT_EQ(sx, 66);   // 65.65
  EXPECT_EQ(sy, 284);  // 283.71
}

}  // namespace
