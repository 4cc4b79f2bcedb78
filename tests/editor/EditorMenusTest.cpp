/*
 * Checks the button menus of the editor's column against one table of labels, positions and
 * command numbers. The table drives the tests of the built buttons, of hits at their middles and
 * of the drawn column, so a changed menu needs its row changed here too. Hit testing works on the
 * pick point stored in a menu, which the tests set by hand or through a scripted mouse. Menus must
 * be initialised before they are built, and the menu window must be active before anything is
 * drawn or converted to pixels.
 */
#include "editor/EditorMenus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EditorScreen.h"
#include "editor/CrossHair.h"
#include "editor/EditorState.h"
#include "platform/input/Script.h"

namespace {

using editor::ButtonMenu;
using editor_test::ScreenSpot;

// One expected button. `y` is the lower edge of its face in world units, and the face reaches up
// to y + 16.
struct Button {
  std::string label;
  double y;
  int command;
};
// Holds a reference to the editor's global menu, so a test that sets the pick point or rebuilds
// through it changes the real one.
struct Menu {
  const char* name;
  ButtonMenu& menu;
  void (*build)();
  std::vector<Button> buttons;  // in insertion order
};

// The order of the buttons matters, as they are compared by index. Command numbers are unique
// within a menu only: 1 is File in the main menu and BOX in the object menu.
std::vector<Menu> AllMenus() {
  return {
      {"main", editor::MainMenu, editor::BuildMainMenu,
       {{" File ", 275, 1}, {" Object", 221, 2}, {" Edit", 203, 3}, {" Form", 185, 4},
        {" Options", 113, 6}, {" CSystem", 149, 19}, {" Wire", 23, 10}, {" Hidden", 5, 11},
        {" Solid", -13, 12}, {" Flat", -31, 13}, {" Gouraud", -49, 14}, {" Phong", -67, 15},
        {"   EXIT ", -265, 100}, {" Animate", 77, 16}}},
      {"view", editor::ViewMenu, editor::BuildViewMenu,
       {{" 3DVIEW", -121, 20}, {" YXVIEW", -139, 21}, {" ZXVIEW", -157, 22}, {" ZYVIEW", -175, 23}}},
      {"file", editor::FileMenu, editor::BuildFileMenu,
       {{" New", 239, 1}, {" OpenDat", 221, 2}, {" SaveDat", 203, 3}, {" OpenPic", 167, 4},
        {" SavePic", 149, 5}, {" ShowPic", 131, 6}, {" About", 95, 7}, {"   DONE", 41, 100}}},
      {"object", editor::ObjectMenu, editor::BuildObjectMenu,
       {{" BOX", 275, 1},       {" CUBE", 257, 2},     {" TETRAH.", 239, 3},  {" OCTAH.", 221, 4},
        {" DODEKAH.", 203, 5},  {" ICOSAH.", 185, 6},  {" XPLANE", 167, 7},   {" YPLANE", 149, 8},
        {" ZPLANE", 131, 9},    {" PYRSTUMP", 113, 12}, {" PYRAMID", 95, 15}, {" CYLINDER", 77, 13},
        {" CONE", 59, 14},      {" DISC", 41, 16},     {" SPHERE", 23, 10},   {" TORUS", 5, 11},
        {" FUNCTION", -13, 17}, {" NEW", -49, 26},     {" EDIT", -67, 24},    {" FORM", -85, 25},
        {" CSYSTEM", -229, 19}, {"   DONE", -265, 100}}},
      {"edit", editor::EditMenu, editor::BuildEditMenu,
       {{" SELECT", 239, 1}, {" DELETE", 203, 2}, {" TRIANG", 185, 3}, {" INVERT", 167, 7},
        {" FORM", 131, 4}, {" PROPERTY", 77, 5}, {" Colors", 59, 6}, {"   DONE", -265, 100}}},
      {"form", editor::FormMenu, editor::BuildFormMenu,
       {{"  SCALE", 203, 1}, {"  ROT", 185, 2}, {"  TRANS", 167, 3}, {"  SELECT", 239, 4},
        {"  CSYSTEM", 131, 5}, {"   DONE", -265, 100}}},
      {"options", editor::OptionsMenu, editor::BuildOptionsMenu,
       {{" OffsLight", 239, 1}, {" OffsObs", 221, 2}, {" OffsObj", 203, 3}, {" Distance", 167, 4},
        {" View3D", 131, 5}, {" LightPos", 113, 6}, {" AddLight", 77, 7}, {" VisLight", 5, 8},
        {" SetMat", 59, 9}, {" Misc", 41, 10}, {" CutObj", -13, 11}, {" INT-RGB", -31, 12},
        {"   DONE", -265, 100}}},
  };
}

// The menus in the editor's menu column, as at the start.
class EditorMenusTest : public editor_test::EditorScreenTest {
 protected:
  void SetUp() override {
    EditorScreenTest::SetUp();
    editor::SetUpWindows();
    editor::SetUpMenus();
    // The object menu isn't among the menus that SetUpMenus builds, so it gets its own Init and
    // build here, in that order.
    editor::ObjectMenu.Init(editor::kMenuCursorColor);
    editor::BuildObjectMenu();
  }
};

TEST_F(EditorMenusTest, EveryButtonHasItsLabelPlaceAndCommand) {
  for (const Menu& m : AllMenus()) {
    ASSERT_NE(m.menu.Buttons, nullptr) << m.name;
    // Stops on a wrong count, since the loop below uses the table's indices to reach into the
    // menu.
    ASSERT_EQ(m.menu.Buttons->Count(), static_cast<int>(m.buttons.size())) << m.name;
    EXPECT_EQ(m.menu.CursorColor, 15) << m.name;
    for (std::size_t i = 0; i < m.buttons.size(); ++i) {
      const Button& want = m.buttons[i];
      const editor::MenuButton& got = *m.menu.Buttons->At(static_cast<int>(i));
      EXPECT_EQ(got.Label.Text, want.label) << m.name << " " << i;
      EXPECT_EQ(got.Command(), want.command) << m.name << want.label;
      EXPECT_EQ(got.X1, -250) << m.name << want.label;
      EXPECT_EQ(got.X2, 250) << m.name << want.label;
      EXPECT_EQ(got.Y1, want.y) << m.name << want.label;
      EXPECT_EQ(got.Y2, want.y + 16) << m.name << want.label;
    }
  }
}

TEST_F(EditorMenusTest, PickingTheMiddleOfAButtonHitsItsCommand) {
  editor::MenuWindow.Activate();
  for (const Menu& m : AllMenus()) {
    for (const Button& b : m.buttons) {
      // Hit reads the point from the menu itself, so no input and no drawing are needed. For File
      // the point is (0, 283), in the middle of 275 to 291.
      m.menu.PickX = 0;
      m.menu.PickY = b.y + 8;
      EXPECT_EQ(m.menu.Hit(), b.command) << m.name << b.label;
    }
  }
}

TEST_F(EditorMenusTest, GapsAndEmptySlotsHitNothingInTheirOwnMenu) {
  struct Case {
    const char* name;
    ButtonMenu& menu;
    double y;
    int command;
  };
  // Buttons stand 18 apart and are 16 high, which leaves a gap of 2: Edit ends at 219 and Object
  // begins at 221, so 220 hits neither. The upper edge is outside the face, as DONE from 41 to 57
  // shows at 57. The point at y = -113 is a miss in the main menu and command 20 in the view menu,
  // so the two can share the column.
  const Case cases[] = {
      {"main: between Object and Edit", editor::MainMenu, 220, -1},
      {"main: empty slot under File", editor::MainMenu, 257 + 8, -1},
      {"main: View slot", editor::MainMenu, -121 + 8, -1},
      {"view: the same point", editor::ViewMenu, -121 + 8, 20},
      {"main: empty slot above EXIT", editor::MainMenu, -247 + 8, -1},
      {"view: between its buttons", editor::ViewMenu, -140, -1},
      {"object: slot between FUNCTION and NEW", editor::ObjectMenu, -31 + 8, -1},
      {"object: CSYSTEM alone", editor::ObjectMenu, -229 + 8, 19},
      {"object: slot above CSYSTEM", editor::ObjectMenu, -211 + 8, -1},
      {"form: empty slot", editor::FormMenu, 221 + 8, -1},
      {"file: DONE's top edge", editor::FileMenu, 57, -1},
      {"left of the buttons", editor::MainMenu, 275 + 8, -1},
  };
  for (const Case& c : cases) {
    // -260 is 10 units left of the faces, at a height where File would be hit.
    c.menu.PickX = std::string(c.name) == "left of the buttons" ? -260 : 0;
    c.menu.PickY = c.y;
    EXPECT_EQ(c.menu.Hit(), c.command) << c.name;
  }
}

TEST_F(EditorMenusTest, MainAndViewMenusFillTheColumnSlotBySlot) {
  editor::MenuWindow.Activate();
  editor::MainMenu.Draw();
  editor::ViewMenu.Draw();
  // Slots from 275 down to -265, 18 units apart; each either holds a face
  // (120) or shows the column (112).
  std::vector<double> faces;
  for (const Menu& m : AllMenus())
    if (std::string(m.name) == "main" || std::string(m.name) == "view")
      for (const Button& b : m.buttons) faces.push_back(b.y);
  // This makes 31 slots, 14 of them with main buttons and 4 with view buttons. The positions are
  // whole numbers, so finding y by exact comparison is reliable.
  for (double y = 275; y >= -265; y -= 18) {
    const bool face = std::find(faces.begin(), faces.end(), y) != faces.end();
    // x = 230 is near the right end of a face, away from the label that starts at -247, so the
    // pixel shows the bare face or the column.
    const auto spot = ScreenSpot(230, y + 8);
    EXPECT_EQ(Pixel(spot.x, spot.y), face ? 120 : 112) << y;
  }
  // Each face is about 81 x 15 pixels with its label at its lower left.
  for (const Menu& m : AllMenus()) {
    if (std::string(m.name) != "main") continue;
    for (const Button& b : m.buttons) EXPECT_TRUE(editor_test::ShowsText(b.label, -247, b.y + 3)) << b.label;
  }
}

TEST_F(EditorMenusTest, ButtonSizesAreReadAsEachButtonIsAdded) {
  editor::settings.ButtonWidth = 300;
  editor::settings.ButtonHeight = 10;
  // Init starts the menu afresh, so At(0) is the newly added New button and not the one built in
  // SetUp with the old size.
  editor::FileMenu.Init(15);
  editor::BuildFileMenu();
  const editor::MenuButton& first = *editor::FileMenu.Buttons->At(0);
  // The left edge stays at -250, so -250 + 300 = 50, and the height gives 239 + 10 = 249.
  EXPECT_EQ(first.X2, 50);
  EXPECT_EQ(first.Y2, 249);
}

TEST_F(EditorMenusTest, ScriptedMousePickInTheColumnChoosesAMainMenuCommand) {
  editor::MenuWindow.Activate();
  editor::MainMenu.Draw();
  editor::ViewMenu.Draw();
  const auto object = ScreenSpot(0, 221 + 8);
  const auto zx = ScreenSpot(-100, -157 + 8);
  // Both picks are queued at once, and each pass of the loop below consumes one.
  Script(editor_test::MousePick(object) + editor_test::MousePick(zx));
  std::vector<int> commands;
  for (int pass = 0; pass < 2; ++pass) {
    editor::PlaceCursor(editor::MainMenu.PickX, editor::MainMenu.PickY, editor::MainMenu.CursorColor, false);
    // Writes the chosen point back into the main menu's PickX and PickY, which is where Hit looks
    // and where the next pass places the cursor.
    editor::PickPoint(editor::MainMenu.PickX, editor::MainMenu.PickY);
    int command = editor::MainMenu.Hit();
    // The view menu is asked only after a miss in the main menu, and it needs the point copied
    // first. The first pick gives 2 directly; the second, at y = -149, misses the main menu and
    // gives 22 here.
    if (command == -1) {
      editor::ViewMenu.PickX = editor::MainMenu.PickX;
      editor::ViewMenu.PickY = editor::MainMenu.PickY;
      command = editor::ViewMenu.Hit();
    }
    commands.push_back(command);
  }
  EXPECT_EQ(commands, (std::vector<int>{2, 22}));
  EXPECT_EQ(script::Remaining(), 0u);
}

}  // namespace
