#include "graphics2d/TextWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstdint>
#include <string>
#include <vector>

#include "TextScreen.h"
#include "graphics2d/GraphList.h"
#include "graphics2d/WorldGraph.h"
#include "platform/bgi/Graph.h"
#include "platform/input/Script.h"
#include "platform/video/VideoCard.h"

namespace {

using text_test::ScreenPixel;

struct FitCase {
  int col1, line1, col2, line2;
  bool fits;
};

TEST(TextWindowSizeTest, AcceptsOnlyWindowsOfFewerThan1500CellsInsideTheScreen) {
  // Screen of 83 x 50 cells (the editor's drawing area) unless noted.
  const FitCase cases[] = {
      {1, 1, 82, 18, true},    // 82 x 18 = 1476 cells
      {1, 1, 50, 30, false},   // 1500 cells exactly
      {1, 1, 75, 20, false},   // 1500 cells exactly
      {2, 1, 50, 30, true},    // 49 x 30 = 1470
      {32, 21, 51, 30, true},  // the centred 20 x 10
      {1, 1, 83, 1, false},    // last column on the screen's column count
      {1, 1, 82, 1, true},
      {1, 1, 10, 50, false},   // last line on the screen's line count
      {1, 1, 10, 49, true},
      {0, 1, 10, 10, false},
      {1, 0, 10, 10, false},
      {-5, -5, -1, -1, false},
      {5, 1, 4, 1, false},     // inverted columns
      {1, 5, 1, 4, false},     // inverted lines
      {10, 10, 1, 1, false},   // both inverted: a positive product, still refused
      {7, 7, 7, 7, true},      // one cell
  };
  for (const auto& c : cases)
    EXPECT_EQ(g2d::TextWindowFits(c.col1, c.line1, c.col2, c.line2, 83, 50), c.fits)
        << c.col1 << "," << c.line1 << " .. " << c.col2 << "," << c.line2;
  // 1499 cells in one line of a wide screen are accepted, 1500 are not.
  EXPECT_TRUE(g2d::TextWindowFits(1, 1, 1499, 1, 2000, 5));
  EXPECT_FALSE(g2d::TextWindowFits(1, 1, 1500, 1, 2000, 5));
  // Bounds at the ends of the integer range are refused, not overflowed.
  EXPECT_FALSE(g2d::TextWindowFits(INT_MIN + 5, 1, INT_MAX, 1, 83, 50));
  EXPECT_FALSE(g2d::TextWindowFits(1, INT_MIN + 5, 2, INT_MAX, 83, 50));
}

class TextWindowTest : public text_test::TextScreenTest {};

TEST_F(TextWindowTest, CellIsMeasuredInTheBuiltInFontAtSize1) {
  bgi::SetTextStyle(bgi::DefaultFont, bgi::HorizDir, 3);
  bgi::SetTextJustify(bgi::RightText, bgi::BottomText);
  g2d::TextWindow window;
  window.Init(1, 1, 5, 1, 2);
  EXPECT_EQ(g2d::text_window.CellWidth, 8);
  EXPECT_EQ(g2d::text_window.CellHeight, 10);
  bgi::TextSettingsType text;
  bgi::GetTextSettings(text);
  EXPECT_EQ(text.char_size, 1);
  EXPECT_EQ(text.horiz, bgi::LeftText);
  EXPECT_EQ(text.vert, bgi::TopText);
  // The whole 800 x 600 screen: 799 div 8 and 599 div 10.
  EXPECT_EQ(g2d::ScreenCols(), 99);
  EXPECT_EQ(g2d::ScreenLines(), 59);
}

struct CentredCase {
  int width, height;
  int col1, line1, col2, line2;
};

TEST_F(TextWindowTest, InitCenteredPlacesTheWindowInTheMiddleOfTheViewport) {
  // The editor's drawing area: 669 x 502 pixels, 83 x 50 cells.
  bgi::SetViewPort(0, 0, 668, 501, true);
  const CentredCase cases[] = {
      {20, 10, 32, 21, 51, 30},
      {22, 10, 31, 21, 52, 30},
      {24, 10, 30, 21, 53, 30},
      {1, 1, 42, 25, 42, 25},
      {82, 18, 1, 17, 82, 34},
  };
  for (const auto& c : cases) {
    g2d::TextWindow window;
    window.InitCentered(c.width, c.height, 2);
    EXPECT_EQ(window.Col1, c.col1) << c.width << " x " << c.height;
    EXPECT_EQ(window.Line1, c.line1) << c.width << " x " << c.height;
    EXPECT_EQ(window.Col2, c.col2) << c.width << " x " << c.height;
    EXPECT_EQ(window.Line2, c.line2) << c.width << " x " << c.height;
    EXPECT_EQ(window.Width(), c.width);
  }
}

TEST_F(TextWindowTest, InitEntersGraphListEveryTimeAndDrawsNothing) {
  text_test::FillScreen(5);
  g2d::TextWindow window;
  window.Init(2, 2, 10, 4, 3);
  window.Init(2, 2, 10, 4, 3);
  ASSERT_EQ(g2d::GraphList().Count(), 2);
  EXPECT_EQ(g2d::GraphListAt<g2d::TextWindow>(0), &window);
  EXPECT_EQ(g2d::GraphList().At(0)->Kind(), g2d::ListedKind::TextWindow);
  EXPECT_FALSE(window.Visible);
  EXPECT_FALSE(window.Drawn);
  for (int y = 0; y < 60; y += 3)
    for (int x = 0; x < 120; x += 3) ASSERT_EQ(ScreenPixel(x, y), 5);
}

TEST_F(TextWindowTest, ShowDrawsAWhiteFrameAroundTheWindowColourInTheViewport) {
  text_test::FillScreen(5);
  bgi::SetViewPort(100, 50, 500, 400, true);
  g2d::TextWindow window;
  window.Init(2, 3, 4, 3, 6);
  window.Show();
  // Border 3: the box spans viewport x 8..37, y 20..35; screen 108..137, 70..85.
  EXPECT_EQ(window.BorderWidth, 3);
  EXPECT_EQ(window.FrameColor, g2d::text_window.BorderColor);
  for (int x = 108; x <= 137; ++x) {
    EXPECT_EQ(ScreenPixel(x, 70), 15) << x;
    EXPECT_EQ(ScreenPixel(x, 85), 15) << x;
    EXPECT_EQ(ScreenPixel(x, 69), 5) << x;
    EXPECT_EQ(ScreenPixel(x, 86), 5) << x;
  }
  for (int y = 70; y <= 85; ++y) {
    EXPECT_EQ(ScreenPixel(108, y), 15) << y;
    EXPECT_EQ(ScreenPixel(137, y), 15) << y;
    EXPECT_EQ(ScreenPixel(107, y), 5) << y;
    EXPECT_EQ(ScreenPixel(138, y), 5) << y;
  }
  for (int y = 71; y <= 84; ++y)
    for (int x = 109; x <= 136; ++x) ASSERT_EQ(ScreenPixel(x, y), 6) << x << "," << y;
  EXPECT_TRUE(window.Visible);
  EXPECT_TRUE(window.Drawn);
}

TEST_F(TextWindowTest, FrameColourZeroHidesTheFrameLine) {
  text_test::FillScreen(5);
  g2d::TextWindow window;
  window.Init(2, 2, 4, 2, 6);
  window.SetBorder(1, 0);
  window.Show();
  // Border 1: the box spans x 8..33, y 10..21, all in the window colour.
  for (int y = 10; y <= 21; ++y)
    for (int x = 8; x <= 33; ++x) ASSERT_EQ(ScreenPixel(x, y), 6) << x << "," << y;
  EXPECT_EQ(ScreenPixel(7, 15), 5);
  EXPECT_EQ(ScreenPixel(34, 15), 5);
  EXPECT_EQ(ScreenPixel(20, 9), 5);
  EXPECT_EQ(ScreenPixel(20, 22), 5);
}

TEST_F(TextWindowTest, WriteTextDropsWhatDoesNotFitAndKeepsTheCursorOnTheLastColumn) {
  g2d::TextWindow window;
  window.Init(3, 2, 7, 2, 1);
  window.SetBorder(1, 0);
  window.Show();
  window.GotoXY(3, 1);
  window.WriteText("ABCDEF");
  EXPECT_EQ(window.CurCol, 5);
  const char expected[] = {' ', ' ', 'A', 'B', 'C'};
  for (int col = 1; col <= 5; ++col) {
    const bgi::PointType corner = window.CellCorner(col, 1);
    EXPECT_EQ(text_test::CellAt(corner.x, corner.y, 1), text_test::GlyphOf(expected[col - 1])) << col;
  }
  // Nothing right of the box.
  const g2d::TextWindow::Bounds box = window.OuterBounds();
  for (int y = box.y1; y <= box.y2; ++y)
    for (int x = box.x2 + 1; x < box.x2 + 40; ++x) ASSERT_EQ(ScreenPixel(x, y), 0) << x << "," << y;
  // A letter on the last column, with clearing, replaces what was there.
  window.SetClearCells(true);
  window.WriteText("X");
  const bgi::PointType last = window.CellCorner(5, 1);
  EXPECT_EQ(text_test::CellAt(last.x, last.y, 0), text_test::GlyphOf('X'));
  EXPECT_EQ(window.CurCol, 5);
}

TEST_F(TextWindowTest, WriteTextClearsCellsAndUnderlinesWhenAsked) {
  g2d::TextWindow window;
  window.Init(3, 2, 8, 2, 2);
  window.SetBorder(1, 0);
  window.Show();
  window.WriteText("OO");
  // Without clearing, letters pile up in the window colour's cells.
  window.GotoXY(1, 1);
  window.WriteText("-");
  const bgi::PointType first = window.CellCorner(1, 1);
  EXPECT_NE(text_test::CellAt(first.x, first.y, 2), text_test::GlyphOf('-'));
  window.GotoXY(1, 1);
  window.SetClearCells(true);
  window.WriteText("-");
  EXPECT_EQ(text_test::CellAt(first.x, first.y, 0), text_test::GlyphOf('-'));

  // The underline lies on the lowest glyph row of the cells written.
  bgi::SetColor(14);
  window.GotoXY(2, 1);
  window.SetUnderline(true);
  window.WriteText("ab");
  const bgi::PointType second = window.CellCorner(2, 1);
  const int row = second.y + g2d::text_window.CellHeight - 2;
  for (int x = second.x; x < second.x + 16; ++x) EXPECT_NE(ScreenPixel(x, row), 0) << x;
  EXPECT_EQ(ScreenPixel(second.x + 16, row), 2);
  EXPECT_EQ(ScreenPixel(second.x - 1, row), 0);
}

TEST_F(TextWindowTest, ClearAheadAndClearTextLeaveTheBackgroundColour) {
  g2d::TextWindow window;
  window.Init(3, 2, 8, 3, 2);
  window.SetBorder(2, 0);
  window.Show();
  window.GotoXY(2, 2);
  window.ClearAhead(3);
  const bgi::PointType from = window.CellCorner(2, 2);
  for (int x = from.x - 1; x <= from.x + 24; ++x)
    EXPECT_EQ(ScreenPixel(x, from.y + 4), x >= from.x && x < from.x + 24 ? 0 : 2) << x;
  // Cells past the window's width are not cleared at all.
  window.GotoXY(5, 1);
  window.ClearAhead(3);
  EXPECT_EQ(ScreenPixel(window.CellCorner(5, 1).x + 3, window.CellCorner(5, 1).y + 3), 2);

  // However many cells are asked for, none outside the window are touched.
  const std::vector<std::uint8_t> before = text_test::VideoMemory();
  for (const int n : {INT_MAX, INT_MAX - 1, -1, INT_MIN}) {
    window.GotoXY(3, 1);
    window.ClearAhead(n);
    ASSERT_EQ(text_test::VideoMemory(), before) << n;
  }

  window.GotoXY(4, 2);
  window.ClearText();
  EXPECT_EQ(window.CurCol, 1);
  EXPECT_EQ(window.CurLine, 1);
  const g2d::TextWindow::Bounds box = window.OuterBounds();
  for (int y = box.y1; y <= box.y2; ++y)
    for (int x = box.x1; x <= box.x2; ++x) {
      const bool band = x < box.x1 + 2 || x > box.x2 - 2 || y < box.y1 + 2 || y > box.y2 - 2;
      ASSERT_EQ(ScreenPixel(x, y), band ? 2 : 0) << x << "," << y;
    }
}

struct RoundTripCase {
  int col1, line1, col2, line2;
};

TEST_F(TextWindowTest, ShowHideShowDoneLeavesVideoMemoryAsItWas) {
  // The last window's pictures are larger than 64 KB.
  const RoundTripCase cases[] = {{3, 4, 12, 7}, {1, 1, 1, 1}, {5, 5, 84, 22}};
  for (const auto& c : cases) {
    text_test::FillScreenWithPattern();
    const std::vector<std::uint8_t> before = text_test::VideoMemory();
    g2d::TextWindow window;
    window.Init(c.col1, c.line1, c.col2, c.line2, 4);
    window.Show();
    window.WriteText("Tarno");
    const std::vector<std::uint8_t> shown = text_test::VideoMemory();
    ASSERT_NE(shown, before);
    window.Hide();
    EXPECT_EQ(text_test::VideoMemory(), before) << "after Hide, " << c.col2 << " x " << c.line2;
    EXPECT_FALSE(window.Visible);
    window.Show();
    EXPECT_EQ(text_test::VideoMemory(), shown) << "after the second Show, " << c.col2 << " x " << c.line2;
    window.Done();
    EXPECT_EQ(text_test::VideoMemory(), before) << "after Done, " << c.col2 << " x " << c.line2;
    EXPECT_TRUE(window.Background.empty());
    EXPECT_TRUE(window.OwnImage.empty());
  }
}

TEST_F(TextWindowTest, ASecondShowOrHideNeitherSavesNorRestoresAgain) {
  text_test::FillScreenWithPattern();
  const std::vector<std::uint8_t> before = text_test::VideoMemory();
  g2d::TextWindow window;
  window.Init(3, 4, 12, 7, 4);
  window.Show();
  window.Show();
  const std::vector<std::uint8_t> shown = text_test::VideoMemory();
  window.Hide();
  EXPECT_EQ(text_test::VideoMemory(), before);

  // A mark where the window was; a second Hide must neither take it into
  // the window's own picture nor put anything back over it.
  const bgi::PointType corner = window.CellCorner(2, 2);
  bgi::PutPixel(corner.x, corner.y, 9);
  const std::vector<std::uint8_t> marked = text_test::VideoMemory();
  window.Hide();
  EXPECT_EQ(text_test::VideoMemory(), marked);
  window.Show();
  EXPECT_EQ(text_test::VideoMemory(), shown);
  window.Done();
  EXPECT_EQ(text_test::VideoMemory(), marked);
  window.Done();
  EXPECT_EQ(text_test::VideoMemory(), marked);
}

TEST_F(TextWindowTest, DoneOfAHiddenWindowOnlyDropsItsPicture) {
  text_test::FillScreenWithPattern();
  g2d::TextWindow window;
  window.Init(3, 4, 12, 7, 4);
  window.Show();
  window.Hide();
  const std::vector<std::uint8_t> hidden = text_test::VideoMemory();
  EXPECT_FALSE(window.OwnImage.empty());
  window.Done();
  EXPECT_EQ(text_test::VideoMemory(), hidden);
  EXPECT_TRUE(window.OwnImage.empty());
}

TEST_F(TextWindowTest, ExplanationScreenUsesAWorldOfScreenPixelsWhateverWasSet) {
  text_test::FillScreen(5);
  // A world centred on the origin and mirrored, as a caller might leave it.
  g2d::SetWorldViewport(0, 0, 799, 599, true);
  g2d::SetWorldWindow(400, 300, -400, -300);
  // The key comes with the wait's second mouse read.
  ASSERT_TRUE(script::Load("idle 1\nkey Enter\n"));
  g2d::TextWindow window;
  g2d::ShowTooLargeExplanation(window, 83, 50);
  EXPECT_EQ(script::Remaining(), 0u);

  // The 640 x 480 region at the bottom left is cleared, the rest untouched.
  int title_top = 600, title_bottom = -1, title_left = 800, title_right = -1;
  int text_top = 600;
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x) {
      const int p = ScreenPixel(x, y);
      if (x >= 640 || y < 120) {
        ASSERT_EQ(p, 5) << x << "," << y;
        continue;
      }
      ASSERT_NE(p, 5) << x << "," << y;
      if (p == 13) {
        title_top = std::min(title_top, y);
        title_bottom = std::max(title_bottom, y);
        title_left = std::min(title_left, x);
        title_right = std::max(title_right, x);
      } else if (p == 15 && y < 589) {
        text_top = std::min(text_top, y);
      }
    }
  // The title at world (320, 140), centred: its bottom near screen row 459.
  EXPECT_GE(title_top, 440);
  EXPECT_LE(title_bottom, 460);
  EXPECT_NEAR((title_left + title_right) / 2.0, 320.0, 8.0);
  // The conditions start at world y 90: screen row 509 and below.
  EXPECT_GE(text_top, 495);
  EXPECT_LE(text_top, 509);
}

TEST_F(TextWindowTest, WindowThatDoesNotFitEndsTheProgramWithAFailureCode) {
  const auto refuse = [](int col1, int line1, int col2, int line2) {
    script::Load("idle 1\nkey Enter\n");
    g2d::TextWindow window;
    window.Init(col1, line1, col2, line2, 2);
    std::exit(0);  // not reached
  };
  EXPECT_EXIT(refuse(1, 1, 50, 30), ::testing::ExitedWithCode(g2d::kTextWindowTooLargeExitCode), "");
  EXPECT_EXIT(refuse(10, 5, 3, 5), ::testing::ExitedWithCode(g2d::kTextWindowTooLargeExitCode), "");
  EXPECT_EXIT(refuse(1, 1, 99, 1), ::testing::ExitedWithCode(g2d::kTextWindowTooLargeExitCode), "");
  const auto refuse_centred = [](int width, int height) {
    script::Load("idle 1\nkey Enter\n");
    g2d::TextWindow window;
    window.InitCentered(width, height, 2);
    std::exit(0);  // not reached
  };
  for (const auto& [width, height] : {std::pair{INT_MAX, 5}, {5, INT_MIN}, {INT_MIN, INT_MAX}})
    EXPECT_EXIT(refuse_centred(width, height), ::testing::ExitedWithCode(g2d::kTextWindowTooLargeExitCode), "")
        << width << " x " << height;
}

}  // namespace
