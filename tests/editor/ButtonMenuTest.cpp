/*
 * Takes a button menu from adding buttons through hit testing, drawing and reinitialising to
 * erasing. Hits are timed on the script's virtual clock, which an overriding Draw notes; drawing
 * is checked by pixels and by the number of elements in the shared g2d::GraphList.
 */
#include "editor/ButtonMenu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EditorScreen.h"
#include "graphics2d/GraphList.h"
#include "platform/input/Script.h"

namespace {

using editor::ButtonMenu;

// Notes the virtual clock at every redraw, so a test sees each flash (100
// ms) and the redraw after it.
class WatchedMenu : public ButtonMenu {
 public:
  explicit WatchedMenu(int colour) : ButtonMenu(colour) {}
  void Draw() override {
    // The time is noted before the base class draws, so it is the moment the flash ended.
    draws.push_back(script::ClockMs());
    ButtonMenu::Draw();
  }
  std::vector<std::uint64_t> draws;
};

class ButtonMenuTest : public editor_test::EditorScreenTest {
 protected:
  void SetUp() override {
    EditorScreenTest::SetUp();
    PixelWorld(3);
  }
};

TEST_F(ButtonMenuTest, HitFlashesEveryButtonUnderThePointAndRedrawsAfterEach) {
  struct Case {
    const char* name;
    double x, y;
    int command;
    std::vector<std::uint64_t> draws;  // clock at each redraw
  };
  // A: 10..30 by 10..20; B: 25..45 by 10..20 overlaps A; C: 100..120 by 50..60.
  const Case cases[] = {
      {"inside A only", 15, 15, 1, {100}},
      {"inside both: both flash, B wins", 27, 15, 2, {100, 200}},
      {"inside C", 110, 55, 3, {100}},
      {"on A's left edge", 10, 15, editor::kNoCommand, {}},
      {"on B's right bevel", 47, 15, editor::kNoCommand, {}},
      {"between the buttons", 60, 30, editor::kNoCommand, {}},
  };
  // Resetting the script for each case lets the expected times count from 0. For x = 27, inside A
  // (10..30) and B (25..45), A's redraw comes at 100 and B's at 200, and the later button's
  // command is returned. Edges do not count as hits: x = 10 gives kNoCommand.
  for (const Case& c : cases) {
    script::Reset();
    WatchedMenu menu(15);
    menu.AddButton(10, 10, 20, 10, "A", 1);
    menu.AddButton(25, 10, 20, 10, "B", 2);
    menu.AddButton(100, 50, 20, 10, "C", 3);
    menu.PickX = c.x;
    menu.PickY = c.y;
    EXPECT_EQ(menu.Hit(), c.command) << c.name;
    EXPECT_EQ(menu.draws, c.draws) << c.name;
  }
}

TEST_F(ButtonMenuTest, MenuWithoutButtonsHitsNothing) {
  WatchedMenu menu(15);
  EXPECT_EQ(menu.Hit(), editor::kNoCommand);
  EXPECT_TRUE(menu.draws.empty());
  EXPECT_EQ(script::ClockMs(), 0u);
  ButtonMenu never_built;
  EXPECT_EQ(never_built.Hit(), editor::kNoCommand);
}

TEST_F(ButtonMenuTest, InitStartsEmptyAtTheOriginWithTheCursorColour) {
  ButtonMenu menu(120);
  menu.AddButton(10, 10, 20, 10, "A", 1);
  menu.PickX = 50;
  menu.PickY = 60;
  // Moves the pen off the origin, so the position checks below show that Init moves it back.
  bgi::MoveTo(7, 7);
  menu.Init(15);
  EXPECT_EQ(menu.Buttons->Count(), 0);
  EXPECT_EQ(menu.PickX, 0);
  EXPECT_EQ(menu.PickY, 0);
  EXPECT_EQ(menu.CursorColor, 15);
  EXPECT_EQ(g2d::GraphList().Count(), 0) << "the first button's elements were freed";
  // The pen is at world (0, 0): the bottom-left pixel of this world.
  EXPECT_EQ(bgi::GetX(), 0);
  EXPECT_EQ(bgi::GetY(), 599);
}

TEST_F(ButtonMenuTest, DrawShowsEveryButtonAndDoneErasesThemFromTheActiveWindow) {
  // Taken before any button is drawn, as the reference for Done. The buttons' faces span world y
  // 10 to 140, which is rows 589 to 459, inside this area.
  const std::string empty = Screen().Picture(0, 440, 200, 592);
  ButtonMenu menu(15);
  menu.AddButton(10, 10, 20, 16, "A", 1);
  menu.AddButton(100, 50, 60, 16, "Bc", 2);
  menu.AddButton(10, 130, 20, 10, "", 3);
  menu.Draw();
  // Each face's middle and each label.
  EXPECT_EQ(Pixel(28, 581), 120);
  // World y counts up from row 599: this face spans 50 to 66, and row 540 is y = 59. x = 150 keeps
  // clear of the label, which starts at 103.
  EXPECT_EQ(Pixel(150, 540), 120);
  EXPECT_EQ(Pixel(20, 464), 120);
  EXPECT_TRUE(editor_test::ShowsText("A", 13, 13));
  EXPECT_TRUE(editor_test::ShowsText("Bc", 103, 53));
  EXPECT_EQ(g2d::GraphList().Count(), 18);

  menu.Done();
  EXPECT_EQ(Screen().Picture(0, 440, 200, 592), empty);
  EXPECT_EQ(menu.Buttons, nullptr);
  EXPECT_EQ(g2d::GraphList().Count(), 0);
  menu.Done();  // nothing left to erase
}

}  // namespace
