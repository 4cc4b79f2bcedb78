// The row writes of the shading fills, PutPixels and PixelRows: the same
// pixels as PutPixel one by one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/bgi/Graph.h"
#include "tests/support/Screen.h"

namespace {

// The rows drawn one way, then the screen read back.
std::vector<int> Drawn(const testsupport::Screen& screen, const std::function<void()>& draw) {
  std::vector<int> pixels;
  for (int page : {0, 1}) {
    bgi::SetActivePage(page);
    bgi::SetViewPort(0, 0, bgi::GetMaxX(), bgi::GetMaxY(), true);
    bgi::ClearDevice();
  }
  bgi::SetActivePage(screen.Width() == 800 ? 1 : 0);
  draw();
  for (int y = 0; y < screen.Height(); ++y)
    for (int x = 0; x < screen.Width(); ++x)
      for (int page : {0, 1}) pixels.push_back(screen.PagePixel(page, x, y));
  bgi::SetActivePage(0);
  return pixels;
}

TEST(PutPixelsTest, RowsDrawWhatPutPixelDrawsPixelByPixel) {
  std::vector<std::uint8_t> colours(300);
  for (std::size_t i = 0; i < colours.size(); ++i) colours[i] = static_cast<std::uint8_t>(i * 7 + 1);
  const struct {
    int x1, y1, x2, y2;
    bool clip;
    int x, y, count;
  } cases[] = {
      {100, 100, 199, 149, true, -20, 10, 300},   // cut at both viewport edges
      {100, 100, 199, 149, true, 5, -1, 50},      // a row above the viewport
      {100, 100, 199, 149, false, -150, 3, 300},  // clipping off: the screen's edges
      {0, 0, 799, 599, true, 700, 599, 300},      // past the screen's right edge
      {100, 100, 199, 149, true, 0, 0, 100},      // the whole viewport row
      {0, 0, 799, 599, true, 10, 20, 0},
      {0, 0, 799, 599, true, 10, 20, -5},
  };
  // The 800 x 600 mode on its second page, and the 16-colour mode, whose
  // colours are taken modulo 16.
  for (bool sixteen : {false, true}) {
    testsupport::Screen screen = sixteen ? testsupport::Screen::Vga16() : testsupport::Screen();
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << sixteen << " " << c.x << "," << c.y << " " << c.count);
      const auto view = [&] { bgi::SetViewPort(c.x1, c.y1, c.x2, c.y2, c.clip); };
      const std::vector<int> expected = Drawn(screen, [&] {
        view();
        for (int i = 0; i < c.count; ++i) bgi::PutPixel(c.x + i, c.y, colours[static_cast<std::size_t>(i)]);
      });
      EXPECT_EQ(Drawn(screen, [&] {
                  view();
                  bgi::PutPixels(c.x, c.y, c.count, colours.data());
                }),
                expected);
      EXPECT_EQ(Drawn(screen, [&] {
                  view();
                  bgi::PixelRows rows;
                  // Split in two calls, the second on another row.
                  const int first = c.count / 3;
                  rows.Put(c.x, c.y, first, colours.data());
                  rows.Put(c.x + first, c.y, c.count - first, colours.data() + first);
                  rows.Put(c.x, c.y + 200, c.count, colours.data());
                }),
                Drawn(screen, [&] {
                  view();
                  for (int i = 0; i < c.count; ++i) bgi::PutPixel(c.x + i, c.y, colours[static_cast<std::size_t>(i)]);
                  for (int i = 0; i < c.count; ++i)
                    bgi::PutPixel(c.x + i, c.y + 200, colours[static_cast<std::size_t>(i)]);
                }));
      // Straight into the page where it takes the row as it is, else Put.
      bool direct = false;
      EXPECT_EQ(Drawn(screen, [&] {
                  view();
                  bgi::PixelRows rows;
                  if (std::uint8_t* to = rows.Into(c.x, c.y, c.count)) {
                    direct = true;
                    std::copy(colours.begin(), colours.begin() + c.count, to);
                    rows.Wrote(c.count);
                  } else {
                    rows.Put(c.x, c.y, c.count, colours.data());
                  }
                }),
                expected);
      EXPECT_EQ(direct, !sixteen && c.count == 100);
    }
  }
}

TEST(PutPixelsTest, RowsNoteTheChangeOnceDrawnAndNothingWithoutAGraphicsMode) {
  static constexpr std::uint8_t kColours[3] = {1, 2, 3};
  {
    testsupport::Screen screen;
    const auto before = screen.Card().ChangeCount();
    {
      bgi::PixelRows rows;
      rows.Put(5, 5, 3, kColours);
    }
    EXPECT_GT(screen.Card().ChangeCount(), before);
    const auto drawn = screen.Card().ChangeCount();
    { bgi::PixelRows nothing; }
    EXPECT_EQ(screen.Card().ChangeCount(), drawn);
    {
      bgi::PixelRows rows;
      std::uint8_t* to = rows.Into(5, 5, 3);
      ASSERT_NE(to, nullptr);
      std::copy(kColours, kColours + 3, to);
      rows.Wrote(3);
    }
    EXPECT_GT(screen.Card().ChangeCount(), drawn);
  }
  // After CloseGraph: no page to draw on.
  bgi::PixelRows rows;
  rows.Put(5, 5, 3, kColours);
  EXPECT_EQ(rows.Into(5, 5, 3), nullptr);
}

}  // namespace
