/*
 * Drives the editor's point picking with scripted keys and mouse steps and checks where a pick
 * ends, what it shows meanwhile and what it leaves on the screen. A typical test activates the
 * menu window, sets the start with PlaceCursor, queues a script and calls Pick, which uses up
 * steps until one ends it. Expected points are worked out in viewport pixels and turned into world
 * points by World, so both sides carry the same rounding. The state in editor::pick and
 * g2d::press_taken outlives a pick, so some loops reset it for each case.
 */
#include "editor/CrossHair.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "EditorScreen.h"
#include "editor/EditorState.h"
#include "graphics2d/StatusLine.h"
#include "graphics2d/TextWindow.h"
#include "platform/input/Input.h"
#include "platform/input/Script.h"

namespace {

using editor_test::ScreenSpot;
using editor_test::Spot;

// Picks in the editor's menu column: viewport columns 669 to 799 and rows
// 0 to 579, the drawing area's world (-399.5 .. 399.5 by -299.5 .. 299.5)
// squeezed into it.
class CrossHairTest : public editor_test::EditorScreenTest {
 protected:
  void SetUp() override {
    EditorScreenTest::SetUp();
    editor::SetUpWindows();
  }

  // The world point of a viewport pixel of the active window.
  static g2d::WorldPoint World(int sx, int sy) {
    g2d::WorldPoint p;
    g2d::ScreenToWorld(sx, sy, p.X, p.Y);
    return p;
  }
  // The way back from World, counted from the viewport's left edge. A world point need not fall on
  // a pixel, hence picks are compared with World of a pixel and not with the point given to
  // PlaceCursor.
  static Spot Pixel0(double x, double y) {
    Spot s;
    g2d::WorldToScreen(x, y, s.x, s.y);
    return s;
  }

  // Keys, then Enter; a pick spends its first three mouse reads before it
  // reads a key, so fewer keys are padded with waits.
  static std::string Keys(const std::vector<std::string>& keys) {
    std::string text;
    for (const std::string& key : keys) text += "key " + key + "\n";
    text += "key Enter\n";
    // Enter counts as an event too: no keys at all give Enter and "idle 2", while F3, Up and Enter
    // make three and need no idle.
    const int events = static_cast<int>(keys.size()) + 1;
    if (events < 3) text += "idle " + std::to_string(3 - events) + "\n";
    return text;
  }

  g2d::WorldPoint Pick() {
    g2d::WorldPoint p;
    editor::PickPoint(p.X, p.Y);
    return p;
  }
};

TEST_F(CrossHairTest, CrossHairIsTwentyOnePixelsEachWayWithItsCentreDrawnOnce) {
  PixelWorld(0);
  bgi::SetWriteMode(bgi::XORPut);
  editor::DrawCrossHair(50, 50, 6);
  std::string expected;
  for (int y = 38; y <= 62; ++y) {
    for (int x = 38; x <= 62; ++x) {
      // The centre gets one 6. Under XOR a centre drawn by both arms would cancel to 0 and read as
      // a dot.
      const bool on = (y == 50 && x >= 40 && x <= 60) || (x == 50 && y >= 40 && y <= 60);
      expected += on ? '6' : '.';
    }
    expected += '\n';
  }
  EXPECT_EQ(Screen().Picture(38, 38, 62, 62), expected);
  // The same cross-hair drawn again erases itself, since 6 XOR 6 is 0.
  editor::DrawCrossHair(50, 50, 6);
  EXPECT_EQ(Screen().Count(0, 38, 38, 62, 62), 25 * 25);
  bgi::SetWriteMode(bgi::CopyPut);
}

TEST_F(CrossHairTest, KeysMoveTheCrossHairByTheStepInPixels) {
  struct Case {
    const char* name;
    std::vector<std::string> keys;
    int dx, dy;
  };
  // Screen rows grow downwards, so Up is negative. F1 to F4 set steps of 1, 5, 10 and 20 pixels:
  // F4, Right, F1, Right gives 20 + 1 = 21. The plain characters are the second bytes of the DOS
  // extended codes for F4, Down, F3 and Right and act like those keys: 20 down, then 10 right.
  const Case cases[] = {
      {"Enter alone", {}, 0, 0},
      {"step 1 at the start", {"Right", "Right", "Up"}, 2, -1},
      {"F3 then Up", {"F3", "Up"}, 0, -10},
      {"F2, Left, Down", {"F2", "Left", "Down"}, -5, 5},
      {"F4, Right, F1, Right", {"F4", "Right", "F1", "Right"}, 21, 0},
      {"plain characters", {">", "P", "=", "M"}, 10, 20},
      {"F keys alone", {"F1", "F2", "F3", "F4"}, 0, 0},
      {"other keys", {"a", "Esc", "Home", "PgDn"}, 0, 0},
  };
  editor::MenuWindow.Activate();
  const Spot start = Pixel0(0, 0);
  for (const Case& c : cases) {
    editor::PlaceCursor(0, 0, 15, false);
    Script(Keys(c.keys));
    const g2d::WorldPoint got = Pick();
    EXPECT_EQ(script::Remaining(), 0u) << c.name;
    EXPECT_EQ(got, World(start.x + c.dx, start.y + c.dy)) << c.name;
  }
}

TEST_F(CrossHairTest, EveryPickStartsWithStepOneWhereTheLastPlacedOneStarted) {
  editor::MenuWindow.Activate();
  editor::PlaceCursor(100, 100, 15, false);
  const Spot start = Pixel0(100, 100);
  // One script serves both picks, the first ending at the first Enter. The second gives + 1, so
  // neither the step of 20 nor the place reached by the first pick carries over.
  Script(Keys({"F4", "Right"}) + Keys({"Right"}));
  EXPECT_EQ(Pick(), World(start.x + 20, start.y));
  EXPECT_EQ(Pick(), World(start.x + 1, start.y));
  EXPECT_EQ(script::Remaining(), 0u);
}

TEST_F(CrossHairTest, KeysAndMouseStopAtTheWindowEdges) {
  struct Case {
    const char* name;
    std::string script;
    double x, y;  // world; nan for "unchanged"
  };
  const double keep = std::nan("");
  std::string ups, downs, lefts, rights;
  // 40 steps of 20 are 800 pixels, more than the column's 580 rows; the 10 steps sideways are 200,
  // more than its 131 columns.
  for (int i = 0; i < 40; ++i) {
    ups += "key Up\n";
    downs += "key Down\n";
  }
  for (int i = 0; i < 10; ++i) {
    lefts += "key Left\n";
    rights += "key Right\n";
  }
  // The menu column's world is -399.5 .. 399.5 by -299.5 .. 299.5.
  const Case cases[] = {
      {"keys up", "key F4\n" + ups + "key Enter\n", keep, 299.5},
      {"keys down", "key F4\n" + downs + "key Enter\n", keep, -299.5},
      {"keys left", "key F4\n" + lefts + "key Enter\n", -399.5, keep},
      {"keys right", "key F4\n" + rights + "key Enter\n", 399.5, keep},
      {"mouse below left", editor_test::MousePick(10, 590), -399.5, -299.5},
      {"mouse above right", editor_test::MousePick(799, 0), 399.5, 299.5},
  };
  editor::MenuWindow.Activate();
  for (const Case& c : cases) {
    editor::PlaceCursor(0, 0, 15, false);
    Script(c.script);
    const g2d::WorldPoint got = Pick();
    EXPECT_EQ(script::Remaining(), 0u) << c.name;
    // The coordinate that stays is the start pixel's, which need not be 0: the middle of 580 rows
    // lies between rows 289 and 290, about half a world unit from either.
    EXPECT_DOUBLE_EQ(got.X, std::isnan(c.x) ? World(Pixel0(0, 0).x, 0).X : c.x) << c.name;
    EXPECT_DOUBLE_EQ(got.Y, std::isnan(c.y) ? World(0, Pixel0(0, 0).y).Y : c.y) << c.name;
  }
}

TEST_F(CrossHairTest, MouseButtonsEndThePickAtTheCrossHair) {
  struct Case {
    const char* name;
    std::string script;
    int held;      // buttons down before the pick
    bool moved;    // picked at `target` rather than at the start
  };
  editor::MenuWindow.Activate();
  const Spot target = ScreenSpot(-100, 150);
  const Case cases[] = {
      {"move and click", editor_test::MousePick(target), 0, true},
      {"left without moving", "idle 1\npress left\nidle 1\n", 0, false},
      {"right without moving", "idle 1\npress right\nidle 1\n", 0, false},
      // Two buttons at once neither start nor end anything: the idles pass.
      {"chord", "idle 3\nkey Enter\nidle 1\n", 3, false},
      {"middle does nothing", "idle 1\npress middle\nidle 2\nkey Enter\nidle 1\n", 0, false},
  };
  for (const Case& c : cases) {
    editor::pick = editor::PickState{};
    g2d::press_taken = false;  // no press taken by the case before
    editor::PlaceCursor(50, -50, 15, false);
    Script(c.script);
    input::Mouse().buttons = static_cast<std::uint8_t>(c.held);
    const g2d::WorldPoint got = Pick();
    EXPECT_EQ(script::Remaining(), 0u) << c.name;
    // ScreenSpot counts from the screen's left edge and World from the viewport's, so the column's
    // offset of 669 comes off x; the column starts at row 0, so y stays.
    const Spot at = c.moved ? Spot{target.x - 669, target.y} : Pixel0(50, -50);
    EXPECT_EQ(got, World(at.x, at.y)) << c.name;
  }
}

TEST_F(CrossHairTest, APressCountsOnceTheNextPickWaitsUntilItIsLetGo) {
  // Something takes a press, then the button stays down for four waits.
  // The next pick must not end on it: it waits for the release, and only
  // then do F4, Right, Enter move it 20 pixels and end it.
  struct Case {
    const char* name;
    std::string take;  // script steps of what takes the press
    void (*taker)();
    std::string release;
  };
  // Repeats Pick() without the fixture, because a lambda that captured the fixture would not
  // convert to the table's plain function pointer.
  const auto pick = [] {
    g2d::WorldPoint p;
    editor::PickPoint(p.X, p.Y);
  };
  const Case cases[] = {
      {"a pick ended by the left button", "idle 1\npress left\n", pick, "release left"},
      {"a pick ended by the right button", "idle 1\npress right\n", pick, "release right"},
      {"a pick ended by a button in the key phase", "key Right\nidle 1\npress left\n", pick, "release left"},
      {"the right button that stops Animate", "press right\n", [] { EXPECT_TRUE(editor::RightButtonDown()); },
       "release right"},
      {"the key-or-mouse wait", "idle 1\npress middle\n", g2d::WaitKeyOrMouse, "release middle"},
      {"the key-or-mouse wait ended by the left button", "idle 1\npress left\n", g2d::WaitKeyOrMouse, "release left"},
      {"the explanation of a text window too large", "idle 1\npress left\n",
       [] {
         g2d::TextWindow window;
         g2d::ShowTooLargeExplanation(window, 83, 50);
         // Pick and World work in the active window, so the menu column is made active again after
         // the explanation.
         editor::MenuWindow.Activate();
       },
       "release left"},
  };
  editor::MenuWindow.Activate();
  for (const Case& c : cases) {
    // Both outlive a case. Starting with a press already marked as taken would hide a taker that
    // fails to mark its own.
    editor::pick = editor::PickState{};
    g2d::press_taken = false;
    editor::PlaceCursor(0, 0, 15, false);
    const Spot start = Pixel0(0, 0);
    // The taker uses up its own steps up to the press; the pick gets the idles, the release and
    // the keys. Ending on the held button would give start.x, not start.x + 20, and leave steps
    // over.
    Script(c.take + "idle 4\n" + c.release + "\nkey F4\nkey Right\nkey Enter\n");
    c.taker();
    EXPECT_EQ(Pick(), World(start.x + 20, start.y)) << c.name;
    EXPECT_EQ(script::Remaining(), 0u) << c.name;
  }
}

TEST_F(CrossHairTest, KeysTypedWhileTheTakenButtonIsHeldActAfterItsRelease) {
  editor::MenuWindow.Activate();
  editor::PlaceCursor(0, 0, 15, false);
  const Spot start = Pixel0(0, 0);
  // The first pick ends at the press, on the start itself. Right and Enter arrive while the button
  // is still down; the second pick must neither lose them nor act on the held button, and so ends
  // one pixel to the right.
  Script("idle 1\npress left\nidle 1\nkey Right\nkey Enter\nidle 2\nrelease left\nidle 2\n");
  EXPECT_EQ(Pick(), World(start.x, start.y));
  EXPECT_EQ(Pick(), World(start.x + 1, start.y));
  EXPECT_EQ(script::Remaining(), 0u);
}

TEST_F(CrossHairTest, AClickCostsTheNextPickNoExtraStep) {
  // The click's release comes with the next pick's first read, which starts
  // its waiting phase as before.
  editor::MenuWindow.Activate();
  editor::PlaceCursor(0, 0, 15, false);
  const Spot target = ScreenSpot(-100, 150);
  Script("idle 1\nclick left\n" + editor_test::MousePick(target));
  Pick();
  EXPECT_EQ(Pick(), World(target.x - 669, target.y));
  EXPECT_EQ(script::Remaining(), 0u);
}

TEST_F(CrossHairTest, MovingTheMouseDuringKeysPutsThePointerOnTheCrossHairFirst) {
  editor::MenuWindow.Activate();
  editor::PlaceCursor(0, 0, 15, false);
  const Spot start = Pixel0(0, 0);
  // Keys move 20 pixels right; a move hands back to the mouse, which starts
  // from the cross-hair, so the button picks where the keys left it.
  Script("key F4\nkey Right\nidle 1\nmove 700 100\nidle 1\nmove 780 500\npress left\n");
  EXPECT_EQ(Pick(), World(start.x + 20, start.y));
  EXPECT_EQ(script::Remaining(), 0u);
}

TEST_F(CrossHairTest, PickGivesBackThePictureAndTheDrawingState) {
  // A picture with every pixel in a colour of its own neighbourhood.
  for (int y = 0; y < 600; y += 1)
    for (int x = 669; x < 800; ++x) bgi::PutPixel(x - 669, y, (x * 7 + y * 13) & 0xFF);
  // Covers the whole screen, so stray drawing outside the column counts as well. Neighbours in the
  // picture differ by 7 along a row and 13 down a column, so a part put back one pixel off is
  // noticed.
  std::vector<int> before;
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x) before.push_back(Pixel(x, y));

  bgi::SetColor(9);
  bgi::SetTextJustify(bgi::CenterText, bgi::BottomText);
  bgi::SetTextStyle(bgi::DefaultFont, bgi::VertDir, 2);
  bgi::SetLineStyle(bgi::DashedLn, 0, bgi::ThickWidth);
  // No read-out here: its text is drawn over in the background colour at the end, which would
  // leave changed pixels in this picture.
  editor::PlaceCursor(0, 0, 14, false);
  Script("key F3\nkey Right\nkey Up\nidle 1\nmove 700 100\nidle 1\nmove 720 300\nmove 760 400\nclick left\n");
  Pick();
  EXPECT_EQ(script::Remaining(), 0u);

  int differences = 0;
  for (int y = 0, i = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x, ++i) differences += Pixel(x, y) != before[static_cast<std::size_t>(i)];
  EXPECT_EQ(differences, 0);

  EXPECT_EQ(bgi::GetColor(), 9);
  bgi::TextSettingsType text;
  bgi::GetTextSettings(text);
  EXPECT_EQ(text.horiz, bgi::CenterText);
  EXPECT_EQ(text.vert, bgi::BottomText);
  EXPECT_EQ(text.direction, bgi::VertDir);
  EXPECT_EQ(text.char_size, 2);
  bgi::LineSettingsType line;
  bgi::GetLineSettings(line);
  EXPECT_EQ(line.line_style, bgi::DashedLn);
  EXPECT_EQ(line.thickness, bgi::ThickWidth);
  // Lines copy again.
  bgi::SetLineStyle(bgi::SolidLn, 0, bgi::NormWidth);
  // A line still drawn in XOR mode would give 0x55 XOR 0x0F = 0x5A. Viewport column 5 is screen
  // column 674.
  bgi::PutPixel(5, 5, 0x55);
  bgi::SetColor(0x0F);
  bgi::Line(5, 5, 5, 5);
  EXPECT_EQ(Pixel(674, 5), 0x0F);
}

// The read-out box of the menu column: the lower right 131 x 10 pixels.
constexpr int kBoxX1 = 669, kBoxY1 = 570, kBoxX2 = 799, kBoxY2 = 579;

// Which pixels of the read-out box `text` sets, drawn from the box's
// top-left corner on the hidden page 1.
std::string TextMask(const std::string& text) {
  // Page 1 keeps this drawing off page 0, whose pixels callers still check. Only the page and the
  // viewport are put back at the end; colour, fill and text settings stay as set here.
  bgi::SetActivePage(1);
  bgi::ViewPortType view;
  bgi::GetViewSettings(view);
  bgi::SetViewPort(0, 0, 799, 599, true);
  bgi::SetFillStyle(bgi::SolidFill, 0);
  bgi::Bar(kBoxX1, kBoxY1, kBoxX2, kBoxY2);
  bgi::SetTextStyle(bgi::DefaultFont, bgi::HorizDir, 1);
  bgi::SetTextJustify(bgi::LeftText, bgi::TopText);
  bgi::SetColor(15);
  bgi::OutTextXY(kBoxX1, kBoxY1, text);
  const std::string mask = editor_test::WhiteMask(kBoxX1, kBoxY1, kBoxX2, kBoxY2);
  bgi::SetActivePage(0);
  bgi::SetViewPort(view.x1, view.y1, view.x2, view.y2, view.clip);
  return mask;
}

std::string ShotMask(const editor_test::Shot& shot, int colour) {
  std::string mask;
  for (int y = kBoxY1; y <= kBoxY2; ++y) {
    for (int x = kBoxX1; x <= kBoxX2; ++x) mask += shot.At(x, y) == colour ? '#' : '.';
    mask += '\n';
  }
  return mask;
}

std::string Readout(const g2d::WorldPoint& p) {
  char text[64];
  // Two right-aligned fields of eight make 16 characters, 128 pixels at 8 each, and fit the box's
  // 131. An x of -399.5 prints as -399.50 after one blank.
  std::snprintf(text, sizeof text, "%8.2f%8.2f", p.X, p.Y);
  return text;
}

// No PlaceCursor comes first, so the pick has to choose its start, colour and read-out itself.
TEST_F(CrossHairTest, FirstPickEverStartsInTheMiddleInWhiteWithTheReadout) {
  editor::MenuWindow.Activate();
  editor_test::DistinctDac();
  const std::string path = ::testing::TempDir() + std::to_string(getpid()) + "-first-pick.png";
  // Enter and the two idles make up the three mouse reads; the shot counts as none of them and
  // catches the cross-hair before the pick ends.
  Script("shot " + path + "\nkey Enter\nidle 2\n");
  const g2d::WorldPoint got = Pick();
  EXPECT_EQ(script::Remaining(), 0u);
  // The column is 130 x 579 pixels: its middle is viewport pixel (65, 289).
  EXPECT_EQ(got, World(65, 289));
  EXPECT_EQ(editor::pick.PickCursorColor, 15);

  editor_test::Shot shot;
  ASSERT_TRUE(editor_test::ReadShot(path, shot));
  // White XOR the column's 112.
  for (int d = -10; d <= 10; ++d) {
    // Screen column 734 is 669 + 65. 112 and 15 share no bit, so their XOR is 127. At d = 0 a
    // centre drawn twice would show 112 again.
    EXPECT_EQ(shot.At(734 + d, 289), 127) << d;
    EXPECT_EQ(shot.At(734, 289 + d), 127) << d;
  }
  EXPECT_EQ(shot.At(734 + 11, 289), 112);
  EXPECT_EQ(shot.At(734, 289 - 11), 112);
  const std::string mask = TextMask(Readout(got));
  EXPECT_EQ(ShotMask(shot, 15), mask);
  // At the end the text is drawn over in the background colour.
  EXPECT_EQ(Screen().Count(15, kBoxX1, kBoxY1, kBoxX2, kBoxY2), 0);
  // Runs along the mask in step with the pixels; the outer ++i steps over the newline at the end
  // of each row.
  std::size_t i = 0;
  for (int y = kBoxY1; y <= kBoxY2; ++y, ++i) {
    for (int x = kBoxX1; x <= kBoxX2; ++x, ++i) {
      if (mask[i] == '#') {
        EXPECT_EQ(Pixel(x, y), 0) << x << ", " << y;
      }
    }
  }
}

TEST_F(CrossHairTest, KeysRenewTheReadoutInAClearedBox) {
  editor::MenuWindow.Activate();
  editor_test::DistinctDac();
  editor::PlaceCursor(0, 0, 14, true);
  const Spot start = Pixel0(0, 0);
  const std::string path = ::testing::TempDir() + std::to_string(getpid()) + "-key-readout.png";
  Script("key Right\nkey Right\nkey Right\nshot " + path + "\nkey Enter\n");
  const g2d::WorldPoint got = Pick();
  EXPECT_EQ(got, World(start.x + 3, start.y));
  editor_test::Shot shot;
  ASSERT_TRUE(editor_test::ReadShot(path, shot));
  EXPECT_EQ(ShotMask(shot, 14), TextMask(Readout(got)));
  int others = 0;
  // The column's own colour is 112, so an uncleared box would count here. The cross-hair stays
  // near row 289, well away from these rows.
  for (int y = kBoxY1; y <= kBoxY2; ++y)
    for (int x = kBoxX1; x <= kBoxX2; ++x) others += shot.At(x, y) != 14 && shot.At(x, y) != 0;
  EXPECT_EQ(others, 0) << "the box is cleared before the text";
}

TEST_F(CrossHairTest, PlaceCursorSetsTheStartColourAndReadoutAndMovesThePen) {
  editor::MenuWindow.Activate();
  bgi::SetColor(33);
  editor::PlaceCursor(-100, 200, 120, false);
  const Spot at = Pixel0(-100, 200);
  EXPECT_TRUE(editor::pick.PickStartSet);
  EXPECT_FALSE(editor::pick.PickReadout);
  EXPECT_EQ(editor::pick.PickCursorColor, 120);
  EXPECT_EQ(editor::pick.PickSavedColor, 33);
  EXPECT_EQ(editor::pick.PickStartX, at.x);
  EXPECT_EQ(editor::pick.PickStartY, at.y);
  EXPECT_EQ(bgi::GetX(), at.x);
  EXPECT_EQ(bgi::GetY(), at.y);
}

TEST_F(CrossHairTest, RightButtonDownOnlyForTheRightButtonAlone) {
  // 2 is the right button alone; 3 and 6 hold it together with another one and must not count.
  const int states[] = {0, 1, 2, 3, 4, 6};
  for (int buttons : states) {
    Script("idle 1\n");
    input::Mouse().buttons = static_cast<std::uint8_t>(buttons);
    EXPECT_EQ(editor::RightButtonDown(), buttons == 2) << buttons;
  }
}

}  // namespace
