#include "editor/Dialog.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "EditorScreen.h"
#include "editor/EditorState.h"
#include "graphics2d/GraphList.h"

namespace {

class DialogTest : public editor_test::EditorScreenTest {
 protected:
  void SetUp() override {
    EditorScreenTest::SetUp();
    editor::SetUpWindows();
    editor::DrawingWindow.Activate();
  }
  // The drawing area's pixels, row after row.
  std::vector<int> Drawing() const {
    std::vector<int> pixels;
    for (int y = 0; y <= 501; ++y)
      for (int x = 0; x <= 668; ++x) pixels.push_back(Pixel(x, y));
    return pixels;
  }
};

TEST_F(DialogTest, WindowStandsCentredInTheDrawingAreaAndGoesWithoutATrace) {
  // Something under the window that must come back.
  bgi::SetColor(9);
  bgi::Line(0, 0, 668, 501);
  const std::vector<int> before = Drawing();

  double value = 50.0;
  std::int16_t pn = 13;
  editor::Dialog dialog(22, 10, 2);
  // 83 x 50 cells of 8 x 10 pixels: a 22 x 10 window starts at column 31,
  // line 21, that is at pixel (240, 200); its inside is the window colour.
  EXPECT_EQ(editor::DialogWindow.Col1, 31);
  EXPECT_EQ(editor::DialogWindow.Line1, 21);
  EXPECT_EQ(editor::DialogWindow.Col2, 52);
  EXPECT_EQ(editor::DialogWindow.Line2, 30);
  EXPECT_EQ(Pixel(300, 210), 2);
  EXPECT_EQ(Pixel(330, 290), 2);
  dialog.Text(7, 1, "Zylinder");
  // The title in window column 7 (pixel 288) on line 1 (rows 200 to 209).
  EXPECT_GT(Screen().Count(15, 288, 200, 288 + 8 * 8 - 1, 209), 20);
  EXPECT_EQ(Screen().Count(15, 244, 202, 287, 209), 0);
  EXPECT_EQ(Screen().Count(15, 288 + 8 * 8 + 8, 202, 414, 209), 0);
  dialog.Real(45, 24, value);
  dialog.Integer(45, 25, pn);
  EXPECT_EQ(g2d::GraphList().Count(), 3) << "the window and the two fields";

  Script("key Enter\nkey Enter\n");
  dialog.Edit();
  // Fields at absolute cells (45, 24) and (45, 25) show their values in
  // white on the window colour, without a visible frame.
  EXPECT_GT(Screen().Count(15, 352, 230, 391, 239), 0);
  EXPECT_GT(Screen().Count(15, 352, 240, 391, 249), 0);
  EXPECT_EQ(Screen().Count(15, 352, 250, 391, 259), 0);
  dialog.Close();
  EXPECT_EQ(g2d::GraphList().Count(), 0);
  EXPECT_EQ(Drawing(), before) << "the screen under the dialog is back";
  EXPECT_EQ(value, 50.0);
  EXPECT_EQ(pn, 13);
  EXPECT_EQ(script::Remaining(), 0u);
}

TEST_F(DialogTest, FieldsAreEditedTopDownInTheOrderTheyWereAdded) {
  double a = 1.0, b = 2.0;
  std::int16_t c = 3;
  std::string name = "*       .dat";
  {
    editor::Dialog dialog(30, 15, 2);
    dialog.Real(45, 21, a);
    dialog.Real(45, 22, b);
    dialog.Integer(45, 23, c);
    dialog.String(40, 24, name, 12);
    // Typing overwrites from the first cell; the rest of the field stays.
    Script("text 7.5\nkey Enter\nkey Enter\ntext -42\nkey Enter\ntext cyl\nkey Enter\n");
    dialog.Edit();
  }  // closed on leaving
  EXPECT_EQ(a, 7.5);
  EXPECT_EQ(b, 2.0) << "Enter alone keeps the value";
  EXPECT_EQ(c, -42);
  EXPECT_EQ(name, "cyl     .dat");
  EXPECT_EQ(g2d::GraphList().Count(), 0);
}

TEST_F(DialogTest, WideIntegersAreEditedAsSixteenBits) {
  struct Case {
    int start;
    const char* typed;
    int result;
  } cases[] = {
      {20, "", 20},
      {20, "64   ", 64},
      {100000, "", std::numeric_limits<std::int16_t>::max()},  // shown clamped, stored as shown
      {-5, "-7   ", -7},
  };
  for (const Case& c : cases) {
    int value = c.start;
    editor::Dialog dialog(34, 10, 2);
    dialog.Integer(44, 25, value);
    Script(std::string(*c.typed ? std::string("text ") + c.typed + "\n" : "") + "key Enter\n");
    dialog.Edit();
    dialog.Close();
    EXPECT_EQ(value, c.result) << c.start << " " << c.typed;
  }
}

TEST_F(DialogTest, ClosingWithoutEditingPutsTheScreenBack) {
  const std::vector<int> before = Drawing();
  std::string name;
  editor::Dialog dialog(20, 10, 112);
  dialog.Text(7, 1, "SaveAs");
  dialog.String(40, 24, name, 12);  // made but neither shown nor edited
  dialog.Close();
  dialog.Close();  // a second close does nothing
  EXPECT_EQ(Drawing(), before);
  EXPECT_EQ(g2d::GraphList().Count(), 0);
}

}  // namespace
