/*
 * Installs a fresh emulated card, opens a graphics mode on it and reads pixels straight from the
 * card's memory, not through the library's drawing calls. The card and graphics state are global,
 * so the object holds only the duty to close the graph. Count and Picture go through Pixel, which
 * reads the active page.
 */
#include "tests/support/Screen.h"

#include "platform/bgi/Graph.h"

namespace testsupport {

namespace {
// The detect callback takes no arguments, so the constructor passes the mode through this variable
// and must set it before InitGraph.
int requested_mode = 3;
int DetectRequested() { return requested_mode; }
constexpr std::uint32_t kPageBytes = 512 * 1024;
}  // namespace

Screen::Screen(int svga_mode) {
  video::SetCard(std::make_unique<video::VideoCard>(video::MakeChipset("et4000")));
  requested_mode = svga_mode;
  bgi::InstallUserDriver("svga256", DetectRequested);
  int driver = bgi::Detect, mode = 0;
  bgi::InitGraph(driver, mode, "c:\\tp\\bgi");
  bgi::GraphResult();
}

Screen::Screen(Vga16Tag) {
  video::SetCard(std::make_unique<video::VideoCard>(video::MakeChipset("et4000")));
  int driver = bgi::VGA, mode = bgi::VGAHi;
  bgi::InitGraph(driver, mode, "");
  bgi::GraphResult();
}

Screen Screen::Vga16() { return Screen(Vga16Tag{}); }

// The moved-from screen gives up that duty, so the graph is closed once.
Screen::Screen(Screen&& other) noexcept : open_(other.open_) { other.open_ = false; }

Screen::~Screen() {
  if (open_) bgi::CloseGraph();
}

int Screen::Width() const { return bgi::GetMaxX() + 1; }
int Screen::Height() const { return bgi::GetMaxY() + 1; }

int Screen::PagePixel(int page, int x, int y) const {
  if (x < 0 || y < 0 || x >= Width() || y >= Height()) return 0;
  // Pages start 512 KB apart with one byte a pixel: at width 800, page 1, x 5, y 2 is 524288 +
  // 1600 + 5 = 525893.
  const std::size_t at = page * std::size_t{kPageBytes} + static_cast<std::size_t>(y) * Width() + x;
  return at < video::kMemoryBytes ? Card().Memory()[at] : 0;
}

int Screen::Pixel(int x, int y) const { return PagePixel(bgi::GetActivePage(), x, y); }
int Screen::VisiblePixel(int x, int y) const { return PagePixel(bgi::GetVisualPage(), x, y); }

int Screen::Count(int colour, int x1, int y1, int x2, int y2) const {
  int n = 0;
  // Both corners are included, so 0, 589 to 799, 599 covers 800 * 11 pixels.
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) n += Pixel(x, y) == colour;
  return n;
}

std::string Screen::Picture(int x1, int y1, int x2, int y2) const {
  std::string out;
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) {
      const int c = Pixel(x, y);
      // Colour 10 indexes 'A'; 16 and above would run past the digits and become '*'.
      out += c == 0 ? '.' : c < 16 ? "0123456789ABCDEF"[c] : '*';
    }
    out += '\n';
  }
  return out;
}

::testing::AssertionResult ViewPortIs(int x1, int y1, int x2, int y2, bool clip) {
  bgi::ViewPortType view;
  bgi::GetViewSettings(view);
  if (view.x1 == x1 && view.y1 == y1 && view.x2 == x2 && view.y2 == y2 && view.clip == clip)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "the viewport is " << view.x1 << ", " << view.y1 << " .. " << view.x2
                                       << ", " << view.y2 << (view.clip ? " clipped" : " unclipped");
}

}  // namespace testsupport
