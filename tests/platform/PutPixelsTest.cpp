// The row write of the shading fills: the same pixels as PutPixel one by one.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/bgi/Graph.h"
#include "tests/support/Screen.h"

namespace {

TEST(PutPixelsTest, DrawsWhatPutPixelDrawsPixelByPixel) {
  testsupport::Screen screen;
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
      {0, 0, 799, 599, true, 10, 20, 0},
  };
  for (const auto& c : cases) {
    bgi::SetViewPort(0, 0, bgi::GetMaxX(), bgi::GetMaxY(), true);
    bgi::ClearDevice();
    bgi::SetViewPort(c.x1, c.y1, c.x2, c.y2, c.clip);
    for (int i = 0; i < c.count; ++i) bgi::PutPixel(c.x + i, c.y, colours[static_cast<std::size_t>(i)]);
    std::vector<int> expected;
    for (int y = 0; y < screen.Height(); ++y)
      for (int x = 0; x < screen.Width(); ++x) expected.push_back(screen.Pixel(x, y));
    bgi::SetViewPort(0, 0, bgi::GetMaxX(), bgi::GetMaxY(), true);
    bgi::ClearDevice();
    bgi::SetViewPort(c.x1, c.y1, c.x2, c.y2, c.clip);
    bgi::PutPixels(c.x, c.y, c.count, colours.data());
    std::size_t k = 0;
    for (int y = 0; y < screen.Height(); ++y)
      for (int x = 0; x < screen.Width(); ++x, ++k) ASSERT_EQ(screen.Pixel(x, y), expected[k]) << x << "," << y;
  }
}

}  // namespace
