/*
 * Drives the editor's file chooser with scripted picks in a scratch directory and checks the name
 * it returns, the page, highlight and thumb it draws, and what it leaves on the screen. A case
 * makes its files, loads a script and then calls RunFileDialog, which takes its input from that
 * script; script::Remaining() at 0 shows that no step was left over. Picks are given in the
 * drawing area's world and become pixels when the string is built, so that window has to be active
 * by then. The last three tests call the listing, the row lookup and the box drawing directly.
 */
#include "editor/FileChooser.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "EditorScreen.h"
#include "editor/EditorState.h"
#include "graphics2d/GraphList.h"
#include "platform/input/Script.h"
#include "tests/support/ScratchDirectory.h"

namespace {

using editor_test::MousePick;
using editor_test::ScreenSpot;

// The chooser in the editor's drawing area, on a scratch directory as the
// current directory.
class FileChooserTest : public editor_test::EditorScreenTest {
 protected:
  // SetUpWindows leaves the menu column active, so the drawing window is activated last; otherwise
  // ScreenSpot would place the picks relative to the wrong viewport. If the scratch directory
  // cannot be entered, the assertion ends the set-up and the test body is not run.
  void SetUp() override {
    EditorScreenTest::SetUp();
    ASSERT_TRUE(scratch_.Enter("chooser"));
    editor::SetUpWindows();
    editor::DrawingWindow.Activate();
  }
  void TearDown() override {
    scratch_.Leave();
    EditorScreenTest::TearDown();
  }

  // Deletes whatever the current directory holds, subdirectories included, so it may run only once
  // SetUp has entered the scratch directory.
  static void EmptyDirectory() {
    for (const auto& entry : std::filesystem::directory_iterator(".")) std::filesystem::remove_all(entry.path());
  }
  static void Touch(const std::string& name) { std::ofstream(name) << "x"; }
  // F01.DAT, F02.DAT ... (four digits from 100 files on).
  static std::string Numbered(int i, int files) {
    // The zero padding makes name order and number order agree, so that file i is also the i-th
    // match: 7 of 40 files gives F07.DAT.
    char name[16];
    std::snprintf(name, sizeof name, files < 100 ? "F%02d.DAT" : "F%04d.DAT", i);
    return name;
  }
  static void MakeFiles(int n) {
    for (int i = 1; i <= n; ++i) Touch(Numbered(i, n));
  }

  // Picks of the chooser's pieces, in the drawing area's world.
  static std::string Up() { return MousePick(ScreenSpot(87.5, 128.5)); }
  static std::string Down() { return MousePick(ScreenSpot(87.5, -129.5)); }
  static std::string Ok() { return MousePick(ScreenSpot(-32.75, -151.5)); }
  static std::string Cancel() { return MousePick(ScreenSpot(55.75, -151.5)); }
  // The middle of row n: row 1 gives y 128.5 in the band from 121 to 136, row 18 gives -126.5 in
  // the band from -134 to -119.
  static std::string Row(int n) { return MousePick(ScreenSpot(0, 143.5 - 15 * n)); }

  int At(double x, double y) const {
    const auto s = ScreenSpot(x, y);
    return Pixel(s.x, s.y);
  }
  // Pixels of a colour inside a world rectangle of the drawing area.
  int CountIn(int colour, double x1, double y1, double x2, double y2) const {
    // World y grows upward and screen y downward, so the upper left pixel comes from (x1, y2) and
    // the lower right one from (x2, y1).
    const auto a = ScreenSpot(x1, y2), b = ScreenSpot(x2, y1);
    return Screen().Count(colour, a.x, a.y, b.x, b.y);
  }

  testsupport::ScratchDirectory scratch_;
};

TEST_F(FileChooserTest, ListsEighteenNamesAPageWithTheThumbAtThePage) {
  struct Case {
    int files;
    int downs;
    int page;  // shown after the downs
  };
  // 40 files make pages of 18, 18 and 4 names, so page 2 is the last; 18 files still fit on page
  // 0, and the 19th opens page 1.
  const Case cases[] = {
      {40, 0, 0}, {40, 1, 1}, {40, 2, 2}, {40, 3, 2},  // down on the last page only redraws
      {18, 1, 0}, {19, 1, 1},
  };
  for (const Case& c : cases) {
    // Files of the case before would be listed too: 18 files after a case of 40 would still show
    // three pages.
    EmptyDirectory();
    MakeFiles(c.files);
    editor::ClearDrawing(15);
    std::string text;
    for (int i = 0; i < c.downs; ++i) text += Down();
    Script(text + Cancel());
    std::string name = "unchanged";
    EXPECT_FALSE(editor::RunFileDialog(".DAT", name, false));
    EXPECT_EQ(name, "unchanged");
    EXPECT_EQ(script::Remaining(), 0u);

    // Without clearing, the page stays on the screen; only the buttons go.
    const std::string where = std::to_string(c.files) + " files, " + std::to_string(c.downs) + " downs";
    for (int row = 1; row <= editor::kFileRows; ++row) {
      // On page 2 of 40 files, row 4 is match 40 and shows a name; row 5 would be match 41 and has
      // to be free of text.
      const int match = 18 * c.page + row;
      if (match <= c.files) {
        EXPECT_TRUE(editor_test::ShowsText(Numbered(match, c.files), -60, 137 - 15 * row)) << where << " row " << row;
      } else {
        EXPECT_EQ(CountIn(15, -70, 137 - 15 * row, 70, 146 - 15 * row), 0) << where << " row " << row;
      }
    }
    EXPECT_EQ(At(-74, 128.5), 7) << where << ": row 1 highlighted";
    EXPECT_EQ(At(-74, 113.5), 0) << where;
    EXPECT_EQ(CountIn(120, -74, -160, 98, -143), 0) << where << ": OK and CANCEL erased";

    // The thumb: the whole bar for one page, else 18/files of it, resting
    // on the bottom on the last page.
    const int last_page = (c.files - 1) / 18;
    // For 40 files the thumb is 237 x 18 / 40 = 106.65 units high.
    const double thumb = c.files <= 18 ? 237 : 237.0 * 18 / c.files;
    // Pages before the last step down by one thumb height from 118. With 40 files the tops are
    // 118, 11.35 and, on the last page, 106.65 - 119 = -12.35, which puts the lower end at -119.
    // For a single page the second form gives 118 as well.
    const double top = c.page < last_page ? 118 - c.page * thumb : thumb - 119;
    EXPECT_EQ(At(86.5, top - thumb / 2), 8) << where;
    EXPECT_EQ(At(86.5, top - 3), 8) << where;
    EXPECT_EQ(At(86.5, top - thumb + 3), 8) << where;
    // The bar is probed above the thumb only when there is room for it; a thumb at the very top
    // has no free bar there. The check below it works the same way at the other end.
    if (top < 114) {
      EXPECT_EQ(At(86.5, top + 4), 0) << where;
    }
    if (top - thumb > -115) {
      EXPECT_EQ(At(86.5, top - thumb - 4), 0) << where;
    }
  }
}

TEST_F(FileChooserTest, OkReturnsTheNameInTheHighlightedRow) {
  struct Case {
    const char* name;
    int files;
    std::string picks;
    const char* chosen;
  };
  // An empty row leaves the highlight where it was: on the last page of 40 files row 5 has no
  // name, so OK returns row 1 of that page, match 37. A page change puts the highlight back on row
  // 1, so a row picked earlier has no effect on the new page.
  const Case cases[] = {
      {"first row at the start", 40, "", "F01.DAT"},
      {"row 18", 40, Row(18), "F18.DAT"},
      {"second page", 40, Down() + Row(1), "F19.DAT"},
      {"second page, row 18", 40, Down() + Row(18), "F36.DAT"},
      {"last page, its last name", 40, Down() + Down() + Row(4), "F40.DAT"},
      {"last page, an empty row", 40, Down() + Down() + Row(5), "F37.DAT"},
      {"a page change goes back to row 1", 40, Row(7) + Down(), "F19.DAT"},
      {"up again", 40, Down() + Up() + Row(2), "F02.DAT"},
      {"up on the first page", 40, Up() + Row(3), "F03.DAT"},
      {"one page of 18", 18, Down() + Row(18), "F18.DAT"},
      {"19: the last page holds one", 19, Down() + Row(2), "F19.DAT"},
      {"rows picked in turn", 40, Row(3) + Row(9) + Row(5), "F05.DAT"},
      {"a miss keeps the row", 40, Row(6) + MousePick(ScreenSpot(-200, 0)), "F06.DAT"},
  };
  for (const Case& c : cases) {
    EmptyDirectory();
    MakeFiles(c.files);
    Script(c.picks + Ok());
    std::string name = "unchanged";
    EXPECT_TRUE(editor::RunFileDialog(".DAT", name, true)) << c.name;
    EXPECT_EQ(name, c.chosen) << c.name;
    EXPECT_EQ(script::Remaining(), 0u) << c.name;
    // Cleared after, with the drawing area's frame in 15.
    EXPECT_EQ(Screen().Count(0, 1, 1, 667, 500), 667 * 500) << c.name;
    EXPECT_EQ(Screen().Count(15, 0, 0, 668, 0), 669) << c.name;
    EXPECT_EQ(g2d::GraphList().Count(), 0) << c.name;
    // The settings are global and reset only in SetUp, so a bevel width changed by the dialog
    // would carry over into the next case.
    EXPECT_EQ(editor::settings.BevelWidth, 6) << c.name;
  }
}

TEST_F(FileChooserTest, CrossHairStartsOnOkAndEachPickWhereTheLastEnded) {
  MakeFiles(5);
  // Enter at the start picks OK; after a row, Enter picks that row again.
  Script("key Enter\nidle 2\n");
  std::string name;
  EXPECT_TRUE(editor::RunFileDialog(".DAT", name, true));
  EXPECT_EQ(name, "F01.DAT");

  Script(Row(4) + "key Enter\nidle 2\n" + Ok());
  EXPECT_TRUE(editor::RunFileDialog(".DAT", name, true));
  EXPECT_EQ(name, "F04.DAT");
  EXPECT_EQ(script::Remaining(), 0u);
}

// Row 2 is picked before CANCEL, so the test also shows that highlighting a row alone does not
// touch the caller's name.
TEST_F(FileChooserTest, CancelLeavesTheNameAndClearsWhenAsked) {
  MakeFiles(3);
  Script(Row(2) + Cancel());
  std::string name = "KEEP.DAT";
  EXPECT_FALSE(editor::RunFileDialog(".DAT", name, true));
  EXPECT_EQ(name, "KEEP.DAT");
  EXPECT_EQ(Screen().Count(0, 1, 1, 667, 500), 667 * 500);
  EXPECT_EQ(g2d::GraphList().Count(), 0);
}

TEST_F(FileChooserTest, PickOnAnArrowButtonsBevelHitsNothing) {
  MakeFiles(19);
  // The down button's face ends at x 96, its right bevel is one unit wide.
  const auto bevel = ScreenSpot(96.6, -129.5);
  // ScreenSpot adds the viewport's origin, while ScreenToWorld expects a pixel relative to it, so
  // the origin is taken off again. The two assertions make sure that rounding to a whole pixel has
  // not moved the pick off the bevel; a hit on the button would turn the page and OK would return
  // F19.DAT.
  double x = 0, y = 0;
  g2d::ScreenToWorld(bevel.x - g2d::world.viewport.VX1, bevel.y - g2d::world.viewport.VY1, x, y);
  ASSERT_GE(x, 96);
  ASSERT_LT(x, 98);
  Script(MousePick(bevel) + Ok());
  std::string name;
  EXPECT_TRUE(editor::RunFileDialog(".DAT", name, true));
  EXPECT_EQ(name, "F01.DAT") << "still on the first page";
}

TEST_F(FileChooserTest, EmptyDirectorySaysSoAndOkChoosesNothing) {
  Touch("OTHER.TXT");
  // A row and the down button are picked first, so that both are tried on an empty list before OK
  // is refused.
  Script(Row(1) + Down() + Ok());
  std::string name = "unchanged";
  EXPECT_FALSE(editor::RunFileDialog(".DAT", name, false));
  EXPECT_EQ(name, "unchanged");
  EXPECT_EQ(script::Remaining(), 0u);
  // The message in the status line's error colour, once per listing.
  EXPECT_GT(Screen().Count(4, 0, 589, 400, 599), 20);
  EXPECT_EQ(CountIn(15, -70, 100, 70, 135), 0);
}

TEST_F(FileChooserTest, OnlyValidDosNamesOfTheExtensionAreListed) {
  for (const char* file : {"GOOD.DAT", "lower.dat", "Mixed.Dat", "toolongname.dat", "a b.dat", "x.y.dat",
                           "NOEXT", "PIC.O3D", ".DAT"})
    Touch(file);
  // A directory does not count as a file even when its name fits. Of the others, three match .DAT;
  // they are numbered from 1 and returned in upper case, and a number outside the list gives an
  // empty name.
  std::filesystem::create_directory("SUB.DAT");
  EXPECT_EQ(editor::ListFiles(".DAT", 1), 3);
  EXPECT_EQ(editor::NthFile(".DAT", 1), "GOOD.DAT");
  EXPECT_EQ(editor::NthFile(".DAT", 2), "LOWER.DAT");
  EXPECT_EQ(editor::NthFile(".DAT", 3), "MIXED.DAT");
  EXPECT_EQ(editor::NthFile(".DAT", 4), "");
  EXPECT_EQ(editor::NthFile(".O3D", 1), "PIC.O3D");
  EXPECT_EQ(editor::NthFile(".DAT", 0), "");
}

TEST_F(FileChooserTest, RowsUnderWorldPoints) {
  struct Case {
    double x, y;
    int row;
  };
  // Rows are 15 units high from 136 down to -134, for x from -74 to 74 inclusive. A border between
  // two rows belongs to the upper one: 121 is still row 1 and 120.9 is row 2. Outside the list the
  // result is -1.
  const Case cases[] = {
      {0, 136, 1},    {0, 121, 1},    {0, 120.9, 2}, {-74, 130, 1}, {74, 130, 1},
      {0, -134, 18},  {0, -119.1, 18}, {0, -119, 17}, {0, 50, 6},
      {-74.1, 130, -1}, {74.1, 130, -1}, {0, 136.1, -1}, {0, -134.1, -1}, {87, 128, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(editor::RowAt(c.x, c.y), c.row) << c.x << ", " << c.y;
}

TEST_F(FileChooserTest, FilledBoxesStayInsideTheirOutline) {
  // Many files make a thumb of a pixel or two (237 x 18 / 2000 is about 2
  // units): its fill must not start outside it and flood the window.
  struct Case {
    double height;
  };
  const Case cases[] = {{0}, {0.5}, {1}, {1.5}, {2}, {2.2}, {2.5}, {3}, {5}, {50}};
  for (const Case& c : cases) {
    editor::ClearDrawing(15);
    editor::DrawFileFrame();
    editor::FilledBox(76, 10, 21, c.height, 8);
    // The four counts look left, right, above and below the box for grey that has leaked out of
    // it.
    EXPECT_EQ(CountIn(8, -399, -299, 75, 299), 0) << c.height;
    EXPECT_EQ(CountIn(8, 99, -299, 399, 299), 0) << c.height;
    EXPECT_EQ(CountIn(8, 76, 12, 97, 118), 0) << c.height;
    EXPECT_EQ(CountIn(8, 76, -119, 97, 8 - c.height), 0) << c.height;
    // The outline always; every pixel when the fill starts inside.
    const auto a = ScreenSpot(76, 10), b = ScreenSpot(97, 10 - c.height);
    const int grey = Screen().Count(8, a.x, a.y, b.x, b.y);
    // Below 3 units the inside may be too thin for a fill, so only one full row of the outline is
    // required there.
    if (c.height >= 3) {
      EXPECT_EQ(grey, (b.x - a.x + 1) * (b.y - a.y + 1)) << c.height;
    } else {
      EXPECT_GE(grey, b.x - a.x + 1) << c.height;
    }
  }
}

}  // namespace
