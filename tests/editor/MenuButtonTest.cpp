/*
 * Draws single menu buttons into a small window and compares the screen pixel by pixel with
 * pictures written out as text. The other tests cover the label's position, the flash, the hit
 * test, and the button's elements in the global graph list. World units equal pixels here, so the
 * expected numbers follow from the button's position, its size and the bevel width.
 */
#include "editor/MenuButton.h"

#include <gtest/gtest.h>

#include <string>

#include "EditorScreen.h"
#include "graphics2d/GraphList.h"
#include "platform/input/Script.h"

namespace {

using editor::Bevels;
using editor::MenuButton;

// Buttons in a window of colour 3 whose world is its pixels with y upward.
class MenuButtonTest : public editor_test::EditorScreenTest {
 protected:
  void SetUp() override {
    EditorScreenTest::SetUp();
    PixelWorld(3);
  }
  // The pixels around a 20 x 10 button at world (10, 10): x 2 to 38, world
  // y 23 down to 7 (rows 576 to 592).
  std::string Around() const { return Screen().Picture(2, 576, 38, 592); }
};

TEST_F(MenuButtonTest, FaceAndBevelsCoverTheirPixels) {
  // '*' is the face (120), 7 the light and 8 the dark edges, 3 the window.
  // Top rows first: world y 23, 22, 21 ... 7.
  struct Case {
    const char* name;
    int bevel_width;
    Bevels look;
    std::string picture;
  };
  // Builds a picture from runs of equal rows. The runs of each case must add up to the 17 rows of
  // Around: 2 + 2 + 9 + 2 + 2.
  auto rows = [](std::initializer_list<std::pair<int, std::string>> runs) {
    std::string out;
    for (const auto& [count, row] : runs)
      for (int i = 0; i < count; ++i) out += row + "\n";
    return out;
  };
  const std::string empty(37, '3');
  // With bevel 6 the left edge covers x 4 to 10, seven pixels, and the face keeps the 19 columns
  // from 11 to 29. The right edge takes 30 to 36, which leaves two window pixels on either side
  // and 37 in a row. With bevel 1 the side edges shrink to two pixels.
  const Case cases[] = {
      {"raised, bevel 6", 6, Bevels::Raised,
       rows({{2, empty},
             {2, "33" + std::string(26, '7') + std::string(7, '8') + "33"},
             {9, "33" + std::string(7, '7') + std::string(19, '*') + std::string(7, '8') + "33"},
             {2, "33" + std::string(33, '8') + "33"},
             {2, empty}})},
      {"pressed, bevel 6", 6, Bevels::Pressed,
       rows({{2, empty},
             {2, "33" + std::string(26, '8') + std::string(7, '7') + "33"},
             {9, "33" + std::string(7, '8') + std::string(19, '*') + std::string(7, '7') + "33"},
             {2, "33" + std::string(33, '7') + "33"},
             {2, empty}})},
      // The top and bottom edges are one unit high whatever the width.
      {"raised, bevel 1", 1, Bevels::Raised,
       rows({{2, empty},
             {2, "3333333" + std::string(21, '7') + "88" + "3333333"},
             {9, "3333333" + std::string(2, '7') + std::string(19, '*') + "88" + "3333333"},
             {2, "3333333" + std::string(23, '8') + "3333333"},
             {2, empty}})},
  };
  for (const Case& c : cases) {
    // Without this the wide bevels of an earlier case would still show around the narrow ones of
    // the last.
    ClearWindow();
    editor::settings.BevelWidth = c.bevel_width;
    MenuButton button(10, 10, 20, 10, "", 1);
    button.Draw();
    // Draw leaves the button raised, so the pressed look is painted over it and has to cover every
    // raised edge pixel.
    if (c.look == Bevels::Pressed) button.DrawBevels(Bevels::Pressed);
    EXPECT_EQ(Around(), c.picture) << c.name;
  }
}

TEST_F(MenuButtonTest, LabelIsWhiteWithItsLowerLeftCornerThreeUnitsIntoTheFace) {
  MenuButton button(100, 200, 120, 16, " Options", 6);
  button.Draw();
  EXPECT_TRUE(editor_test::ShowsText(" Options", 103, 203));
  // The near misses one unit to the right and one unit up pin the label to its exact spot.
  EXPECT_FALSE(editor_test::ShowsText(" Options", 104, 203));
  EXPECT_FALSE(editor_test::ShowsText(" Options", 103, 204));
}

TEST_F(MenuButtonTest, FlashLooksPressedForAWhileAndRedrawsOnlyTheBevels) {
  MenuButton button(10, 10, 20, 10, "", 1);
  button.Draw();
  const std::string raised = Around();
  // A mark in the face shows whether the face is drawn again.
  bgi::PutPixel(20, 584, 5);
  // The wait is measured on the script's clock, so the exact 100 ms can be checked.
  const std::uint64_t before = script::ClockMs();
  button.Flash();
  EXPECT_EQ(script::ClockMs() - before, 100u);
  EXPECT_EQ(Pixel(20, 584), 5);
  // Paints the mark over in the face colour, so that the whole picture can be compared with the
  // one taken before the flash.
  bgi::PutPixel(20, 584, 120);
  EXPECT_EQ(Around(), raised);
  // The bevel objects themselves must hold the raised colours again too, light on the left and
  // dark at the bottom.
  EXPECT_EQ(button.LeftBevel.FillColor, 7);
  EXPECT_EQ(button.BottomBevel.LineColor, 8);
}

TEST_F(MenuButtonTest, ContainsOnlyPointsStrictlyInsideTheFace) {
  // Face 10..30 by 10..20; bevels 6 wide left and right, 1 high top and bottom.
  struct Case {
    double x, y;
    bool inside;
  };
  // The border belongs to the outside: x 10.001 counts and x 10 does not. The points at x 7 and y
  // 20.5 lie on the bevels, which do not count either.
  const Case cases[] = {
      {20, 15, true},     {10.001, 10.001, true}, {29.999, 19.999, true},
      {10, 15, false},    {30, 15, false},        {20, 10, false},  {20, 20, false},
      {7, 15, false},     {33, 15, false},        {20, 20.5, false}, {20, 9.5, false},
      {-100, -100, false}, {1e9, 15, false},
  };
  MenuButton button(10, 10, 20, 10, "", 1);
  for (const Case& c : cases) EXPECT_EQ(button.Contains(c.x, c.y), c.inside) << c.x << ", " << c.y;
  EXPECT_EQ(button.Command(), 1);
}

TEST_F(MenuButtonTest, ElementsEnterGraphListLabelFirstAndDoneErasesThem) {
  {
    MenuButton button(10, 10, 20, 10, "Ab", 42);
    ASSERT_EQ(g2d::GraphList().Count(), 6);
    // The graph list holds pointers to the button's own members, so they must be off the list once
    // the button's block ends.
    const g2d::GraphListItem* order[] = {&button.Label,     &button.Face,       &button.LeftBevel,
                                         &button.TopBevel,  &button.RightBevel, &button.BottomBevel};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(g2d::GraphList().At(i), order[i]) << i;
    button.Draw();
    button.Done();
    EXPECT_EQ(Around(), Screen().Picture(40, 576, 76, 592)) << "the button's place is the window's colour again";
    // The comparison above would also pass if both places had the same wrong colour; this count
    // settles that all 37 by 17 pixels are colour 3.
    EXPECT_EQ(Screen().Count(3, 2, 576, 38, 592), 37 * 17);
  }
  EXPECT_EQ(g2d::GraphList().Count(), 0);
}

}  // namespace
