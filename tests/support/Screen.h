#pragma once
// In-process screen for tests: a fresh ET4000 card as the program's card,
// a graphics mode opened through the graphics library (headless), and the
// pixels of its pages read back from video memory.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/video/VideoCard.h"

namespace testsupport {

class Screen {
 public:
  // svga256 mode (3: 800 x 600 x 256, 2: 640 x 480 x 256 ...), installed
  // as the programs install it and found by its detect callback.
  explicit Screen(int svga_mode = 3);
  // The VGA driver's 16-colour mode VGAHi (640 x 480).
  static Screen Vga16();
  ~Screen();  // CloseGraph
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;
  Screen(Screen&&) noexcept;

  video::VideoCard& Card() const { return video::Card(); }
  int Width() const;
  int Height() const;
  // Pixels in absolute screen coordinates; 0 outside the screen.
  int Pixel(int x, int y) const;         // the active page
  int VisiblePixel(int x, int y) const;  // the page the scan-out shows
  int PagePixel(int page, int x, int y) const;
  // How many pixels of the active page in the rectangle have `colour`.
  int Count(int colour, int x1, int y1, int x2, int y2) const;
  // The rectangle of the active page as text, one line a row: '.' for
  // colour 0, 1-9 and A-F for colours 1-15, '*' for any higher colour.
  std::string Picture(int x1, int y1, int x2, int y2) const;

 private:
  struct Vga16Tag {};
  explicit Screen(Vga16Tag);
  bool open_ = true;
};

// Whether the graphics library's viewport is this one, with the viewport
// it has when not.
::testing::AssertionResult ViewPortIs(int x1, int y1, int x2, int y2, bool clip);

}  // namespace testsupport
