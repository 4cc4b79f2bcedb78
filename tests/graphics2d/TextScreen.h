#pragma once
// The 800 x 600 x 256 screen for the tests of text windows, fields and the
// line editor; character cells read back from the visible page, and the
// look a glyph should have there, drawn by the library on the hidden page.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "graphics2d/GraphList.h"
#include "graphics2d/GraphWin.h"
#include "graphics2d/KeyStack.h"
#include "platform/bgi/Graph.h"
#include "platform/input/Script.h"
#include "platform/video/VideoCard.h"
#include "tests/support/Screen.h"

namespace text_test {

// A fresh screen, an empty GraphList and key stack, and no input script.
class TextScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    script::Reset();
    screen_ = std::make_unique<testsupport::Screen>();
    g2d::GraphWinInit();
    g2d::KeyStackInit();
  }
  void TearDown() override {
    script::Reset();
    g2d::KeyStackInit();
    g2d::GraphList().DeleteAll();
    screen_.reset();
  }

 private:
  std::unique_ptr<testsupport::Screen> screen_;
};

constexpr int kCellWidth = 8, kCellHeight = 10;

inline std::uint8_t PagePixel(int page, int x, int y) {
  const video::VideoCard& card = video::Card();
  const std::uint32_t start = page == 0 ? card.Layout().start : card.Layout().start + (1u << 19);
  return card.Memory()[start + static_cast<std::uint32_t>(y) * card.Layout().line_bytes +
                       static_cast<std::uint32_t>(x)];
}

// The 8 x 10 pixels from the top-left corner (x, y) of the screen: '#' for
// white, '.' for `background`, '?' for anything else.
inline std::string CellAt(int x, int y, int background) {
  std::string rows;
  for (int dy = 0; dy < kCellHeight; ++dy) {
    for (int dx = 0; dx < kCellWidth; ++dx) {
      const int p = PagePixel(0, x + dx, y + dy);
      rows += p == 15 ? '#' : p == background ? '.' : '?';
    }
    rows += '\n';
  }
  return rows;
}

// What CellAt shows for `ch` written white one pixel below the cell's top
// ('.' for the cell's own colour).
inline std::string GlyphOf(char ch) {
  bgi::ViewPortType view;
  bgi::GetViewSettings(view);
  bgi::TextSettingsType text;
  bgi::GetTextSettings(text);
  const int colour = bgi::GetColor();
  bgi::SetActivePage(1);
  bgi::SetViewPort(0, 0, bgi::GetMaxX(), bgi::GetMaxY(), true);
  bgi::SetFillStyle(bgi::SolidFill, 0);
  bgi::Bar(0, 0, kCellWidth, kCellHeight);
  bgi::SetColor(15);
  bgi::SetTextStyle(bgi::DefaultFont, bgi::HorizDir, 1);
  bgi::SetTextJustify(bgi::LeftText, bgi::TopText);
  bgi::OutTextXY(0, 1, std::string(1, ch));
  std::string rows;
  for (int dy = 0; dy < kCellHeight; ++dy) {
    for (int dx = 0; dx < kCellWidth; ++dx) rows += PagePixel(1, dx, dy) == 15 ? '#' : '.';
    rows += '\n';
  }
  bgi::SetActivePage(0);
  bgi::SetViewPort(view.x1, view.y1, view.x2, view.y2, view.clip);
  bgi::SetTextStyle(text.font, text.direction, text.char_size);
  bgi::SetTextJustify(text.horiz, text.vert);
  bgi::SetColor(colour);
  return rows;
}

// The visible page of the 800 x 600 screen.
inline std::vector<std::uint8_t> VideoMemory() {
  const video::VideoCard& card = video::Card();
  const std::uint8_t* first = card.Memory() + card.Layout().start;
  return {first, first + static_cast<std::size_t>(card.Layout().line_bytes) * card.Layout().height};
}

// Every pixel of the visible page in a colour of its own neighbourhood, so
// that a picture put back one pixel off shows.
inline void FillScreenWithPattern() {
  video::VideoCard& card = video::Card();
  std::uint8_t* first = card.Memory() + card.Layout().start;
  for (int y = 0; y < card.Layout().height; ++y)
    for (int x = 0; x < card.Layout().width; ++x)
      first[static_cast<std::size_t>(y) * card.Layout().line_bytes + static_cast<std::size_t>(x)] =
          static_cast<std::uint8_t>(x * 7 + y * 13);
  card.NoteChange();
}

// Absolute pixel of the visible page.
inline int ScreenPixel(int x, int y) { return PagePixel(0, x, y); }

// Every pixel of the visible page in one colour.
inline void FillScreen(int colour) {
  video::VideoCard& card = video::Card();
  std::fill_n(card.Memory() + card.Layout().start,
              static_cast<std::size_t>(card.Layout().line_bytes) * card.Layout().height,
              static_cast<std::uint8_t>(colour));
  card.NoteChange();
}

}  // namespace text_test
