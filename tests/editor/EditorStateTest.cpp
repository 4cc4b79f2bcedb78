#include "editor/EditorState.h"

#include <gtest/gtest.h>

#include "EditorScreen.h"

namespace {

class EditorStateTest : public editor_test::EditorScreenTest {};

TEST_F(EditorStateTest, WindowsTakeTheirPlacesAndColours) {
  editor::SetUpWindows();
  // Screen rows count downward: the drawing area is rows 0 to 501, the
  // panel 502 to 579, the status line below.
  EXPECT_EQ(Screen().Count(112, 0, 502, 668, 579), 669 * 78);
  EXPECT_EQ(Screen().Count(112, 669, 0, 799, 579), 131 * 580);
  EXPECT_EQ(Screen().Count(0, 0, 580, 799, 599), 800 * 20);
  // The drawing area's frame in the library's first colour, its inside black.
  EXPECT_EQ(Screen().Count(255, 0, 0, 668, 0), 669);
  EXPECT_EQ(Screen().Count(255, 0, 501, 668, 501), 669);
  EXPECT_EQ(Screen().Count(255, 0, 0, 0, 501), 502);
  EXPECT_EQ(Screen().Count(255, 668, 0, 668, 501), 502);
  EXPECT_EQ(Screen().Count(0, 1, 1, 667, 500), 667 * 500);

  // The menu column is active, in the drawing area's world.
  EXPECT_EQ(g2d::world.viewport.VX1, 669);
  EXPECT_EQ(g2d::world.viewport.VY2, 579);
  EXPECT_EQ(g2d::world.window.WX1, -399.5);
  EXPECT_EQ(g2d::world.window.WY2, 299.5);
  EXPECT_EQ(g2d::graph_win.BackColor, 112);
  EXPECT_FALSE(editor::DrawingWindow.Visible);
  EXPECT_FALSE(editor::PictureWindow.Visible);
}

TEST_F(EditorStateTest, ClearDrawingFramesTheDrawingAreaInTheColourGiven) {
  editor::SetUpWindows();
  for (int colour : {15, 0}) {
    bgi::SetViewPort(0, 0, 799, 599, true);
    bgi::SetFillStyle(bgi::SolidFill, 9);
    bgi::Bar(0, 0, 799, 599);
    editor::ClearDrawing(colour);
    EXPECT_EQ(Screen().Count(colour, 0, 0, 668, 0), 669) << colour;
    EXPECT_EQ(Screen().Count(colour, 668, 0, 668, 501), 502) << colour;
    EXPECT_EQ(Screen().Count(0, 1, 1, 667, 500), 667 * 500) << colour;
    EXPECT_EQ(Screen().Count(9, 0, 502, 799, 599), 800 * 98) << "outside the drawing area " << colour;
    EXPECT_EQ(bgi::GetColor(), 15) << colour;
  }
}

}  // namespace
