/*
 * These tests draw with the BGI library on a simulated video card and read the result back from
 * the card's pixels, memory and palette. Most open a mode through a Screen object, set colours,
 * styles or viewport, draw, and compare a text picture, a pixel count or a digest; a few install a
 * card and start the library themselves. In the pictures a point stands for colour 0 and a
 * hexadecimal digit for other colours, with a newline after each row. Library settings and the
 * current card are global, so a setting made in a test holds for its later calls. GraphResult
 * clears the error it returns, so it is read right after the call it belongs to.
 */
#include "platform/bgi/Graph.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/video/ScanOut.h"
#include "tests/support/Fnv1a.h"
#include "tests/support/Screen.h"

namespace {

using testsupport::Screen;

// Fills the rectangle with a pattern of many colours, for tests that must
// show that something was restored exactly.
void Noise(int x1, int y1, int x2, int y2) {
  // The product term keeps rows from being shifted copies of one another, so a picture put back in
  // the wrong place shows. XorTwiceRestores computes the same formula for its comparisons; change
  // both together.
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) bgi::PutPixel(x, y, (x * 7 + y * 13 + x * y) & 0xFF);
}

// ---- Start, drivers and modes ----

int AnswerNoMode() { return bgi::grError; }
// A detection callback returns the mode to open, or an error when its driver finds no hardware.
// InitGraph acts on the answer when it is asked to detect.
int AnswerMode3() { return 3; }

TEST(GraphStart, DetectCallbackOpensTheModeWithTheLibraryDefaults) {
  Screen screen(3);
  // GetMaxX and GetMaxY give the last coordinate, one less than the size of the mode.
  EXPECT_EQ(bgi::GetMaxX(), 799);
  EXPECT_EQ(bgi::GetMaxY(), 599);
  EXPECT_EQ(bgi::GetMaxColor(), 255);
  EXPECT_EQ(bgi::GetGraphMode(), 3);
  EXPECT_EQ(bgi::GetColor(), 255);
  EXPECT_EQ(bgi::GetBkColor(), 0);
  EXPECT_TRUE(testsupport::ViewPortIs(0, 0, 799, 599, true));
  bgi::LineSettingsType line;
  bgi::GetLineSettings(line);
  EXPECT_EQ(line.line_style, bgi::SolidLn);
  EXPECT_EQ(line.thickness, bgi::NormWidth);
  bgi::FillSettingsType fill;
  bgi::GetFillSettings(fill);
  EXPECT_EQ(fill.pattern, bgi::SolidFill);
  EXPECT_EQ(fill.color, 255);
  bgi::TextSettingsType text;
  bgi::GetTextSettings(text);
  EXPECT_EQ(text.font, bgi::DefaultFont);
  EXPECT_EQ(text.direction, bgi::HorizDir);
  EXPECT_EQ(text.char_size, 1);
  EXPECT_EQ(text.horiz, bgi::LeftText);
  EXPECT_EQ(text.vert, bgi::TopText);
  EXPECT_EQ(bgi::GetX(), 0);
  EXPECT_EQ(bgi::GetY(), 0);
  // The card shows the mode, with the standard colours in the DAC.
  EXPECT_EQ(screen.Card().Layout().width, 800);
  EXPECT_EQ(screen.Card().Layout().height, 600);
  EXPECT_EQ(screen.Card().Layout().bits_per_pixel, 8);
  // A DAC component has six bits, so 63 is full intensity and entry 14 is yellow.
  EXPECT_EQ(screen.Card().DacEntry(14), (video::Rgb666{63, 63, 21}));
}

// Starts the library by hand, without a Screen, to control what detection answers. The steps build
// on one another, from the fallback to VGA through all modes of the user driver to the state after
// CloseGraph.
TEST(GraphStart, DetectionFallsBackToVgaAndModesOfTheDriver) {
  video::SetCard(std::make_unique<video::VideoCard>(video::MakeChipset("et4000")));
  int driver = bgi::InstallUserDriver("SVGA256", AnswerNoMode);
  EXPECT_GE(driver, 11);
  // Names are compared without regard to case. A second installation keeps the driver's number and
  // replaces its callback, which the change to AnswerMode3 below relies on.
  EXPECT_EQ(bgi::InstallUserDriver("svga256", AnswerNoMode), driver) << "one driver a name";
  // InitGraph takes both by reference and writes back the driver and mode it chose.
  int d = bgi::Detect, m = 0;
  bgi::InitGraph(d, m, "c:\\tp\\bgi");
  EXPECT_EQ(bgi::GraphResult(), bgi::grOk);
  EXPECT_EQ(d, bgi::VGA);
  EXPECT_EQ(m, bgi::VGAHi);
  EXPECT_EQ(bgi::GetMaxColor(), 15);
  EXPECT_EQ(bgi::GetMaxX(), 639);

  bgi::InstallUserDriver("svga256", AnswerMode3);
  // The last start left VGA in d, so detection has to be asked for again.
  d = bgi::Detect;
  bgi::InitGraph(d, m, "");
  EXPECT_EQ(d, driver);
  EXPECT_EQ(m, 3);

  struct Case { int mode, width, height; };
  // The modes are not in order of size: mode 5, with 350 rows, comes after 1024 x 768.
  for (const Case c : {Case{0, 320, 200}, Case{1, 640, 400}, Case{2, 640, 480}, Case{3, 800, 600},
                       Case{4, 1024, 768}, Case{5, 640, 350}, Case{6, 1280, 1024}}) {
    bgi::SetGraphMode(c.mode);
    EXPECT_EQ(bgi::GraphResult(), bgi::grOk);
    EXPECT_EQ(bgi::GetGraphMode(), c.mode);
    EXPECT_EQ(bgi::GetMaxX() + 1, c.width);
    EXPECT_EQ(bgi::GetMaxY() + 1, c.height);
    EXPECT_EQ(bgi::GetMaxColor(), 255);
  }
  // Mode 7 is one past the last. The refused call leaves mode 6 in force.
  bgi::SetGraphMode(7);
  EXPECT_EQ(bgi::GraphResult(), bgi::grInvalidMode);
  EXPECT_EQ(bgi::GetGraphMode(), 6);
  // Page 1 is selected so that the difference shows: GraphDefaults keeps it, while a mode set goes
  // back to page 0 and start address 0.
  bgi::SetActivePage(1);
  bgi::SetVisualPage(1);
  bgi::GraphDefaults();
  EXPECT_EQ(bgi::GetVisualPage(), 1) << "defaults leave the pages";
  bgi::SetGraphMode(3);
  EXPECT_EQ(bgi::GetActivePage(), 0);
  EXPECT_EQ(bgi::GetVisualPage(), 0);
  EXPECT_EQ(video::Card().Layout().start, 0u);
  bgi::CloseGraph();
  EXPECT_TRUE(video::Card().Layout().text);
  // After CloseGraph a mode set is an error and must leave the card in text mode.
  bgi::SetGraphMode(3);
  EXPECT_EQ(bgi::GraphResult(), bgi::grNoInitGraph);
  EXPECT_TRUE(video::Card().Layout().text);
}

TEST(GraphStart, UnknownDriversAndModesAreErrors) {
  video::SetCard(std::make_unique<video::VideoCard>(video::MakeChipset("et4000")));
  // This driver is registered, but the library has nothing to run for it, hence grFileNotFound.
  // The number 99 below was never given out and is grInvalidDriver instead.
  const int other = bgi::InstallUserDriver("nodriver", nullptr);
  int d = other, m = 0;
  bgi::InitGraph(d, m, "");
  EXPECT_EQ(bgi::GraphResult(), bgi::grFileNotFound);
  d = 99;
  bgi::InitGraph(d, m, "");
  EXPECT_EQ(bgi::GraphResult(), bgi::grInvalidDriver);
  d = bgi::VGA;
  m = 0;
  bgi::InitGraph(d, m, "");
  EXPECT_EQ(bgi::GraphResult(), bgi::grInvalidMode);
  EXPECT_EQ(bgi::GraphResult(), bgi::grOk) << "reading the result resets it";
  // A full driver table refuses further drivers.
  int last = 0;
  // Twelve different names are more than the table can take, so the last one is refused however
  // many entries were in use before.
  for (int i = 0; i < 12; ++i) last = bgi::InstallUserDriver("drv" + std::to_string(i), nullptr);
  EXPECT_EQ(last, bgi::grError);
}

TEST(GraphStart, NothingIsDrawnWithoutAGraphicsMode) {
  { Screen screen; }  // opened and closed again
  video::SetCard(std::make_unique<video::VideoCard>(video::MakeChipset("et4000")));
  // The card counts its changes, so an equal count at the end proves that none of these calls
  // touched it, not even with the colour already there.
  const std::uint64_t before = video::Card().ChangeCount();
  bgi::PutPixel(1, 1, 5);
  bgi::Line(0, 0, 100, 100);
  bgi::Bar(0, 0, 10, 10);
  bgi::FloodFill(1, 1, 3);
  bgi::OutTextXY(0, 0, "x");
  bgi::Image image;
  bgi::GetImage(0, 0, 3, 3, image);
  EXPECT_TRUE(image.empty());
  EXPECT_EQ(bgi::GetPixel(1, 1), 0);
  EXPECT_EQ(video::Card().ChangeCount(), before);
}

// ---- Pixels, colours, viewport ----

TEST(GraphPixels, ViewportRelativeColoursModuloTheModeAndTheBankIgnored) {
  Screen screen;
  screen.Card().Out(0x3CD, 0x55);  // drawing does not go through the window
  // From here on (0, 0) means screen pixel (100, 50), which in an 800-pixel mode is byte 50 * 800
  // + 100 = 40100 of video memory.
  bgi::SetViewPort(100, 50, 199, 149, true);
  bgi::PutPixel(0, 0, 7);
  // Only the low eight bits of a colour count: 265 becomes 9, and -1 becomes 255.
  bgi::PutPixel(99, 99, 256 + 9);
  bgi::PutPixel(5, 5, -1);
  EXPECT_EQ(screen.Pixel(100, 50), 7);
  EXPECT_EQ(screen.Card().Memory()[50 * 800 + 100], 7);
  EXPECT_EQ(screen.Pixel(199, 149), 9);
  EXPECT_EQ(screen.Pixel(105, 55), 255);
  EXPECT_EQ(bgi::GetPixel(5, 5), 255);
  // Clipped to the viewport; off screen never written.
  bgi::PutPixel(100, 0, 3);
  bgi::PutPixel(-1, 0, 3);
  EXPECT_EQ(screen.Pixel(200, 50), 0);
  EXPECT_EQ(screen.Pixel(99, 50), 0);
  // Without clipping the viewport still shifts the origin, but its edges no longer cut: (100, 0)
  // now reaches screen pixel (200, 50).
  bgi::SetViewPort(100, 50, 199, 149, false);
  bgi::PutPixel(100, 0, 3);
  EXPECT_EQ(screen.Pixel(200, 50), 3);
  // Adding the viewport's origin to INT_MAX does not fit an int, so the sum must not wrap round to
  // a pixel on the screen.
  bgi::PutPixel(INT_MAX, INT_MAX, 3);
  bgi::PutPixel(INT_MIN, -50, 3);
  EXPECT_EQ(bgi::GetPixel(INT_MAX, 0), 0);

  bgi::SetColor(300);
  EXPECT_EQ(bgi::GetColor(), 300 - 256);
  bgi::SetFillStyle(bgi::SolidFill, -2);
  bgi::FillSettingsType fill;
  bgi::GetFillSettings(fill);
  EXPECT_EQ(fill.color, 254);
}

TEST(GraphPixels, SixteenColourModeTakesColoursModulo16) {
  Screen screen = Screen::Vga16();
  EXPECT_EQ(bgi::GetMaxColor(), 15);
  EXPECT_EQ(screen.Card().Layout().bits_per_pixel, 4);
  // With sixteen colours the low four bits are kept, so 17 becomes 1 and 31 becomes 15.
  bgi::PutPixel(3, 3, 17);
  EXPECT_EQ(screen.Pixel(3, 3), 1);
  bgi::SetColor(31);
  EXPECT_EQ(bgi::GetColor(), 15);
  // An image starts with width - 1 and height - 1, two bytes each, low byte first, followed by one
  // byte a pixel. This one is a single pixel, and its 0xFF is cut to 15 when it is put.
  bgi::Image image = {0, 0, 0, 0, 0xFF};
  bgi::PutImage(4, 4, image, bgi::CopyPut);
  EXPECT_EQ(screen.Pixel(4, 4), 15);
}

TEST(GraphPixels, ViewportsOutsideTheScreenAreRefused) {
  Screen screen;
  bgi::SetViewPort(10, 10, 20, 20, true);
  // Marks the current position: a viewport that is accepted moves it to (0, 0), so finding 5
  // afterwards shows that the refused ones had no effect.
  bgi::MoveTo(5, 5);
  struct Case { int x1, y1, x2, y2; };
  // The cases are a negative corner, one pixel too far right, one too far down, each pair of
  // corners swapped, and the extremes.
  for (const Case c : {Case{-1, 0, 10, 10}, Case{0, 0, 800, 10}, Case{0, 0, 10, 600}, Case{20, 0, 10, 10},
                       Case{0, 20, 10, 10}, Case{INT_MIN, INT_MIN, INT_MAX, INT_MAX}}) {
    // Clipping is passed as false while the viewport in force has it on, so a refused call that
    // took over just this flag would be noticed.
    bgi::SetViewPort(c.x1, c.y1, c.x2, c.y2, false);
    EXPECT_EQ(bgi::GraphResult(), bgi::grError);
    bgi::ViewPortType view;
    bgi::GetViewSettings(view);
    EXPECT_EQ(view.x1, 10);
    EXPECT_EQ(view.x2, 20);
    EXPECT_TRUE(view.clip);
  }
  EXPECT_EQ(bgi::GetX(), 5) << "a refused viewport keeps the current position";
  bgi::SetViewPort(0, 0, 799, 599, true);
  EXPECT_EQ(bgi::GetX(), 0);
}

TEST(GraphPixels, ClearViewPortAndClearDevice) {
  Screen screen;
  bgi::SetFillStyle(bgi::SolidFill, 4);
  // The screen is filled with 4 first, so that counting zeros measures what was cleared. Columns
  // 10 to 29 and rows 20 to 39 make 400 pixels; finding the same number on the whole screen rules
  // out clearing beyond them.
  bgi::Bar(0, 0, 799, 599);
  bgi::SetViewPort(10, 20, 29, 39, true);
  bgi::MoveTo(3, 3);
  bgi::ClearViewPort();
  EXPECT_EQ(screen.Count(0, 0, 0, 799, 599), 20 * 20);
  EXPECT_EQ(screen.Count(0, 10, 20, 29, 39), 20 * 20);
  EXPECT_EQ(bgi::GetX(), 0);
  EXPECT_EQ(bgi::GetY(), 0);
  // The viewport is still 20 x 20 here, so this also shows that ClearDevice does not keep to it.
  bgi::ClearDevice();
  EXPECT_EQ(screen.Count(0, 0, 0, 799, 599), 800 * 600);
}

// ---- Lines ----

TEST(GraphLines, PixelsOfLinesInEveryDirection) {
  Screen screen;
  struct Case { int x1, y1, x2, y2; const char* picture; };
  // Each pixel is the nearest one on the minor axis. From (0, 0) to (10, 3) the row is 0.3 * x: x
  // = 1 stays in row 0, x = 2 gives 0.6 and row 1, and the tie at x = 5, 1.5, goes to row 2. Steep
  // lines do the same with x and y exchanged.
  const Case cases[] = {
      {0, 0, 10, 3,
       "11.........\n"
       "..111......\n"
       ".....1111..\n"
       ".........11\n"},
      {0, 3, 3, 0,
       "...1.......\n"
       "..1........\n"
       ".1.........\n"
       "1..........\n"},
      {2, 0, 2, 3,
       "..1........\n"
       "..1........\n"
       "..1........\n"
       "..1........\n"},
      {7, 2, 3, 2,
       "...........\n"
       "...........\n"
       "...11111...\n"
       "...........\n"},
      {5, 1, 5, 1,
       "...........\n"
       ".....1.....\n"
       "...........\n"
       "...........\n"},
      {0, 0, 2, 3,
       "1..........\n"
       ".1.........\n"
       ".1.........\n"
       "..1........\n"},
  };
  for (const Case& c : cases) {
    bgi::ClearDevice();
    bgi::SetColor(1);
    bgi::Line(c.x1 + 100, c.y1 + 100, c.x2 + 100, c.y2 + 100);
    EXPECT_EQ(screen.Picture(100, 100, 110, 103), c.picture) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
    // The reverse covers the same pixels, so it erases the line in XOR.
    bgi::SetWriteMode(bgi::XORPut);
    // Walking from the other end must settle ties the same way, such as the one at x = 5 in the
    // first case. One pixel of difference would leave two pixels set, and the window of 11 x 4
    // would not count 44 zeros.
    bgi::Line(c.x2 + 100, c.y2 + 100, c.x1 + 100, c.y1 + 100);
    bgi::SetWriteMode(bgi::CopyPut);
    EXPECT_EQ(screen.Count(0, 100, 100, 110, 103), 44) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
  }
}

TEST(GraphLines, ClippingOnOffAndFarCoordinates) {
  Screen screen;
  bgi::SetColor(2);
  bgi::SetViewPort(100, 100, 199, 199, true);
  // Relative to the viewport this runs from screen column 50 to 250. Clipping leaves columns 100
  // to 199, or 100 pixels; without it the second line shows its full 201.
  bgi::Line(-50, 50, 150, 50);
  EXPECT_EQ(screen.Count(2, 0, 150, 799, 150), 100);
  EXPECT_EQ(screen.Pixel(99, 150), 0);
  EXPECT_EQ(screen.Pixel(200, 150), 0);
  bgi::SetViewPort(100, 100, 199, 199, false);
  bgi::Line(-50, 60, 150, 60);
  EXPECT_EQ(screen.Count(2, 0, 160, 799, 160), 201);

  // Far end points: only what lies on the screen is walked and drawn.
  bgi::SetViewPort(0, 0, 799, 599, true);
  bgi::ClearDevice();
  // Visiting each pixel of this line would take about four thousand million steps, so the visible
  // part has to be computed before the walk, without changing the line's course.
  bgi::Line(INT_MIN, 10, INT_MAX, 10);
  EXPECT_EQ(screen.Count(2, 0, 10, 799, 10), 800);
  bgi::Line(0, 0, INT_MAX, INT_MAX);
  for (int k = 0; k < 600; ++k) ASSERT_EQ(screen.Pixel(k, k), 2) << k;
  bgi::Line(700, INT_MIN, 701, INT_MAX);  // steep: x steps half-way, at row 0
  // The middle between INT_MIN and INT_MAX is -0.5, so every visible row lies past the step to
  // column 701.
  EXPECT_EQ(screen.Count(2, 701, 0, 701, 599), 600);
  EXPECT_EQ(screen.Count(2, 700, 0, 700, 599), 1) << "only the earlier horizontal line";
  // The remaining lines have no picture to compare; the calls have to return. In the last one the
  // origin (799, 599) is added to INT_MAX, which needs a type wider than int.
  bgi::Line(INT_MAX, INT_MIN, INT_MIN, INT_MAX);
  bgi::Line(INT_MIN, INT_MIN, INT_MIN + 1, INT_MIN);
  bgi::SetViewPort(799, 599, 799, 599, false);
  bgi::Line(INT_MAX, INT_MAX, INT_MIN, INT_MIN);  // offsets added to the extremes stay exact
  SUCCEED();
}

TEST(GraphLines, StylesAndThickness) {
  Screen screen;
  bgi::SetColor(3);
  struct Case { int style; std::uint16_t pattern; const char* row; };
  // The 16 bits of a style repeat along the line: 0x8001 has its first and last bit set, so pixels
  // 0, 15 and 16 of the 21 show. The pattern argument counts for UserBitLn alone; solid, dotted
  // and dashed lines pass 0 and still draw. An unknown style, 17, draws solid.
  for (const Case c : {Case{bgi::DottedLn, 0, "33..33..33..33..33..3"},
                       Case{bgi::DashedLn, 0, "33333...33333...33333"},
                       Case{bgi::UserBitLn, 0x8001, "3..............33...."},
                       Case{bgi::SolidLn, 0x0000, "333333333333333333333"},
                       Case{17, 0x0000, "333333333333333333333"}}) {
    bgi::ClearDevice();
    bgi::SetLineStyle(c.style, c.pattern, bgi::NormWidth);
    bgi::Line(10, 10, 30, 10);
    std::string row = screen.Picture(10, 10, 30, 10);
    // Picture ends each row with a newline, which the expected strings leave out.
    row.pop_back();
    EXPECT_EQ(row, c.row) << "style " << c.style;
  }
  bgi::ClearDevice();
  bgi::SetLineStyle(bgi::SolidLn, 0, bgi::ThickWidth);
  // Thickness adds a pixel on both sides across the line and nothing at its ends: the horizontal
  // line covers rows 9 to 11 but still columns 10 to 14, the vertical one columns 19 to 21 and
  // rows 10 to 12.
  bgi::Line(10, 10, 14, 10);
  bgi::Line(20, 10, 20, 12);
  EXPECT_EQ(screen.Picture(9, 8, 22, 14),
            "..............\n"
            ".33333........\n"
            ".33333....333.\n"
            ".33333....333.\n"
            "..........333.\n"
            "..............\n"
            "..............\n");
  bgi::SetLineStyle(bgi::SolidLn, 0, 2);  // only 1 and 3 exist
  bgi::LineSettingsType line;
  bgi::GetLineSettings(line);
  EXPECT_EQ(line.thickness, bgi::NormWidth);
}

TEST(GraphLines, CurrentPosition) {
  Screen screen;
  bgi::SetColor(5);
  bgi::MoveTo(10, 10);
  bgi::LineTo(20, 10);
  EXPECT_EQ(bgi::GetX(), 20);
  bgi::LineRel(0, 5);
  EXPECT_EQ(bgi::GetY(), 15);
  EXPECT_EQ(screen.Pixel(20, 15), 5);
  bgi::MoveRel(-20, -15);
  EXPECT_EQ(bgi::GetX(), 0);
  EXPECT_EQ(bgi::GetY(), 0);
  bgi::Line(50, 50, 60, 60);
  bgi::Rectangle(1, 1, 5, 5);
  EXPECT_EQ(bgi::GetX(), 0) << "Line and Rectangle leave the current position";
  // The sum stops at INT_MAX instead of wrapping to a negative position.
  bgi::MoveTo(INT_MAX, 0);
  bgi::MoveRel(INT_MAX, 0);
  EXPECT_EQ(bgi::GetX(), INT_MAX);
  // Setting the viewport moves the origin to (100, 100), so this line covers screen columns 100 to
  // 110, both ends included.
  bgi::SetViewPort(100, 100, 300, 300, true);
  bgi::MoveTo(0, 0);
  bgi::LineTo(10, 0);
  EXPECT_EQ(screen.Count(5, 100, 100, 110, 100), 11) << "relative to the viewport";
}

TEST(GraphLines, RectangleAndDrawPoly) {
  Screen screen;
  bgi::SetColor(6);
  // The corners are given in reverse, and the same outline must come out.
  bgi::Rectangle(4, 3, 1, 1);
  bgi::PointType zigzag[] = {{7, 1}, {9, 3}, {11, 1}};
  // DrawPoly joins the points in order and does not close the figure: three points give two lines,
  // and the top of the V stays open.
  bgi::DrawPoly(3, zigzag);
  EXPECT_EQ(screen.Picture(0, 0, 12, 4),
            ".............\n"
            ".6666..6...6.\n"
            ".6..6...6.6..\n"
            ".6666....6...\n"
            ".............\n");
  // Fewer than two points make no line. Zero and negative counts must return without reading the
  // array, which is null in one call.
  bgi::DrawPoly(1, zigzag);
  bgi::DrawPoly(0, nullptr);
  bgi::DrawPoly(-5, zigzag);
}

TEST(GraphLines, XorTwiceRestores) {
  Screen screen;
  Noise(0, 0, 99, 99);
  const std::string before = screen.Picture(0, 0, 99, 99);
  bgi::SetWriteMode(bgi::XORPut);
  bgi::SetColor(0x5A);
  // In XOR a pixel drawn twice is back at its old colour. The upright of the cross therefore comes
  // in two pieces that leave out (50, 50), which the horizontal line has already changed. The
  // polygon repeats its first point to close itself.
  const auto cross = [] {
    bgi::Line(40, 50, 60, 50);
    bgi::Line(50, 40, 50, 49);
    bgi::Line(50, 51, 50, 60);
    bgi::Rectangle(5, 5, 30, 20);
    bgi::PointType poly[] = {{70, 70}, {90, 75}, {80, 95}, {70, 70}};
    bgi::DrawPoly(4, poly);
  };
  cross();
  EXPECT_NE(screen.Picture(0, 0, 99, 99), before);
  // The cross-hair is 21 x 21 pixels, each changed once.
  int changed = 0;
  // Compares with the Noise formula. The horizontal line changes 21 pixels and the two upright
  // pieces 10 each, which makes 41.
  for (int y = 40; y <= 60; ++y)
    for (int x = 40; x <= 60; ++x) changed += screen.Pixel(x, y) != ((x * 7 + y * 13 + x * y) & 0xFF);
  EXPECT_EQ(changed, 41);
  // Every pixel of the rectangle's outline changed, corners included.
  for (int x = 5; x <= 30; ++x) EXPECT_EQ(screen.Pixel(x, 5), ((x * 7 + 5 * 13 + x * 5) & 0xFF) ^ 0x5A);
  EXPECT_EQ(screen.Pixel(5, 20), ((5 * 7 + 20 * 13 + 100) & 0xFF) ^ 0x5A);
  cross();
  EXPECT_EQ(screen.Picture(0, 0, 99, 99), before);
  // Write modes other than copy and XOR are not taken.
  bgi::SetWriteMode(bgi::OrPut);
  // XOR is still in force after the refused mode, so the second line undoes the first. Had OR been
  // accepted, the row would keep added bits.
  bgi::Line(0, 0, 99, 0);
  bgi::Line(0, 0, 99, 0);
  EXPECT_EQ(screen.Picture(0, 0, 99, 99), before);
  bgi::SetWriteMode(bgi::CopyPut);
  // Copy mode sets the plain colour whatever was there, so the whole row now reads 0x5A.
  bgi::Line(0, 0, 99, 0);
  EXPECT_EQ(screen.Count(0x5A, 0, 0, 99, 0), 100);
}

// ---- Fills ----

TEST(GraphFills, BarAndFillPatterns) {
  Screen screen;
  bgi::SetFillStyle(bgi::SolidFill, 7);
  // Swapped corners are put in order, giving columns 1 to 5 and rows 2 to 4. Bar uses the fill
  // colour and draws no outline.
  bgi::Bar(5, 4, 1, 2);
  EXPECT_EQ(screen.Picture(0, 1, 6, 5),
            ".......\n"
            ".77777.\n"
            ".77777.\n"
            ".77777.\n"
            ".......\n");
  EXPECT_EQ(bgi::GetX(), 0);

  // Patterns are aligned to the screen: row y uses pattern row y mod 8,
  // pixel x bit 7 - x mod 8; clear bits take the background colour.
  bgi::SetFillStyle(bgi::LtSlashFill, 9);
  // Column 16 and row 8 are multiples of 8, so the picture shows the pattern from its own first
  // row and bit.
  bgi::Bar(16, 8, 23, 15);
  EXPECT_EQ(screen.Picture(16, 8, 23, 11),
            ".......9\n"
            "......9.\n"
            ".....9..\n"
            "....9...\n");
  bgi::SetFillStyle(bgi::SolidFill, 9);
  // The left half of this solid bar is filled over with EmptyFill. The 64 zeros show that an empty
  // fill paints the background colour and does not merely skip pixels.
  bgi::Bar(0, 20, 15, 27);
  bgi::SetFillStyle(bgi::EmptyFill, 9);
  bgi::Bar(0, 20, 7, 27);
  EXPECT_EQ(screen.Count(0, 0, 20, 7, 27), 64);
  bgi::SetFillStyle(99, 9);  // unknown patterns fill solid
  bgi::Bar(0, 30, 7, 37);
  EXPECT_EQ(screen.Count(9, 0, 30, 7, 37), 64);
  bgi::SetFillStyle(-3, 9);
  bgi::Bar(8, 30, 15, 37);
  EXPECT_EQ(screen.Count(9, 8, 30, 15, 37), 64);

  // 0xAA is 10101010 in binary: at row 40, pattern row 0, columns 40 and 42 are set, and 0x55 sets
  // the other two in row 41. Colour 12 appears as C in the picture.
  const bgi::FillPatternType checker = {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55};
  bgi::SetFillPattern(checker, 12);
  bgi::FillSettingsType fill;
  bgi::GetFillSettings(fill);
  EXPECT_EQ(fill.pattern, bgi::UserFill);
  bgi::Bar(40, 40, 43, 41);
  EXPECT_EQ(screen.Picture(40, 40, 43, 41), "C.C.\n.C.C\n");
  // Going through another style keeps the stored user pattern, so only the colour changes, to 13
  // or D.
  bgi::SetFillStyle(bgi::SolidFill, 1);
  bgi::SetFillStyle(bgi::UserFill, 13);  // the user pattern again
  bgi::Bar(40, 40, 43, 41);
  EXPECT_EQ(screen.Picture(40, 40, 43, 41), "D.D.\n.D.D\n");
  bgi::FillPatternType back;
  bgi::GetFillPattern(back);
  EXPECT_EQ(back[1], 0x55);
}

TEST(GraphFills, FillPolyFillsThenDrawsTheBorder) {
  Screen screen;
  bgi::SetColor(1);
  bgi::SetFillStyle(bgi::SolidFill, 2);
  bgi::PointType triangle[] = {{0, 0}, {6, 0}, {0, 6}};
  // FillPoly closes the figure itself, without a repeated first point. The border comes last and
  // covers the fill along the edges, in the drawing colour.
  bgi::FillPoly(3, triangle);
  EXPECT_EQ(screen.Picture(0, 0, 7, 7),
            "1111111.\n"
            "122221..\n"
            "12221...\n"
            "1221....\n"
            "121.....\n"
            "11......\n"
            "1.......\n"
            "........\n");
  // A concave polygon: the notch stays empty.
  bgi::ClearDevice();
  // Rows 13 to 15 cross four upright edges and are filled between the first and second and between
  // the third and fourth, so column 13 in the notch stays 0.
  bgi::PointType u[] = {{10, 10}, {16, 10}, {16, 16}, {14, 16}, {14, 12}, {12, 12}, {12, 16}, {10, 16}};
  bgi::FillPoly(8, u);
  EXPECT_EQ(screen.Picture(10, 10, 16, 16),
            "1111111\n"
            "1222221\n"
            "1211121\n"
            "121.121\n"
            "121.121\n"
            "121.121\n"
            "111.111\n");
  EXPECT_EQ(bgi::GetX(), 0);
}

TEST(GraphFills, DegeneratePolygons) {
  Screen screen;
  bgi::SetColor(1);
  bgi::SetFillStyle(bgi::SolidFill, 2);
  struct Case { std::vector<bgi::PointType> points; const char* picture; };
  // A polygon without an inside still gets its border: a single or repeated point gives one pixel,
  // and points on one line give that line. No points at all draw nothing.
  const Case cases[] = {
      {{{2, 2}}, ".....\n.....\n..1..\n.....\n"},
      {{{2, 2}, {2, 2}, {2, 2}}, ".....\n.....\n..1..\n.....\n"},
      {{{0, 1}, {4, 1}}, ".....\n11111\n.....\n.....\n"},
      {{{0, 0}, {2, 1}, {4, 2}}, "1....\n.11..\n...11\n.....\n"},  // collinear
      {{{0, 3}, {4, 3}, {4, 3}, {0, 3}}, ".....\n.....\n.....\n11111\n"},
      {{}, ".....\n.....\n.....\n.....\n"},
  };
  for (const Case& c : cases) {
    bgi::ClearDevice();
    // A null pointer is passed on purpose for the empty case, since data() of an empty vector need
    // not be null.
    bgi::FillPoly(static_cast<int>(c.points.size()), c.points.empty() ? nullptr : c.points.data());
    EXPECT_EQ(screen.Picture(0, 0, 4, 3), c.picture) << c.points.size() << " points";
  }
  bgi::FillPoly(-1, nullptr);
}

TEST(GraphFills, FarPolygonsAreClipped) {
  Screen screen;
  bgi::SetColor(1);
  bgi::SetFillStyle(bgi::SolidFill, 2);
  // All edges lie far off the screen, so no border pixel shows and the whole screen must have the
  // fill colour.
  bgi::PointType huge[] = {{INT_MIN, INT_MIN}, {INT_MAX, INT_MIN}, {INT_MAX, INT_MAX}, {INT_MIN, INT_MAX}};
  bgi::FillPoly(4, huge);
  EXPECT_EQ(screen.Count(2, 0, 0, 799, 599), 800 * 600);
  bgi::SetViewPort(100, 100, 199, 199, true);
  bgi::SetFillStyle(bgi::SolidFill, 3);
  // The triangle stands on its tip, with its top edge in row 0 of the viewport. That row shows the
  // border, and the other 99 rows lie well between the far sides and are filled across the full
  // width.
  bgi::PointType wedge[] = {{-1000000000, 0}, {1000000000, 0}, {0, 1000000000}};
  bgi::FillPoly(3, wedge);
  EXPECT_EQ(screen.Count(3, 100, 101, 199, 199), 100 * 99) << "the viewport below the top edge";
  EXPECT_EQ(screen.Count(1, 100, 100, 199, 100), 100) << "the top edge";
  // The rest of the screen keeps the 2 of the first polygon, which shows that the wedge did not
  // leave its viewport.
  EXPECT_EQ(screen.Count(2, 0, 0, 799, 599), 800 * 600 - 100 * 100);
}

// The fill of polygons whose rows cross edges at the same place
// (self-intersecting, self-touching, an edge walked twice, combs with more
// crossings than a row usually has), far ones, and ones clipped to a
// viewport or drawn beyond it, compared by a digest with what it gave when
// the digest was taken. The border is left out, so that every filled pixel
// counts. A faster fill must leave all of it as it was.
TEST(GraphFills, FillPolyGivesThePixelsItGaveBefore) {
  Screen screen;
  struct Case {
    const char* name;
    std::vector<bgi::PointType> points;
    std::array<int, 4> viewport;
    bool clip;
    int pattern;
    std::uint64_t digest;
  };
  // The first comb runs right from x = 10 to 330 with y alternating between 200 and 260. The
  // second runs back over the same columns with the heights exchanged, so the two cross half-way,
  // at y = 230, between neighbouring teeth.
  std::vector<bgi::PointType> combs;  // two combs crossing at every tooth
  for (int k = 0; k <= 32; ++k) combs.push_back({10 + 10 * k, k % 2 == 0 ? 200 : 260});
  for (int k = 0; k <= 32; ++k) combs.push_back({330 - 10 * k, k % 2 == 0 ? 260 : 200});
  const std::array<int, 4> all{0, 0, 799, 599}, part{400, 300, 499, 399};
  // The star's points are relative to its viewport of 100 x 100 and stick out on all four sides,
  // from -26 to 126 across and -40 to 130 down. It is used once clipped and once not.
  const std::vector<bgi::PointType> star{{50, -40}, {97, 130}, {-26, 35}, {126, 35}, {3, 130}};
  const Case cases[] = {
      {"pentagram", {{100, 20}, {147, 165}, {24, 75}, {176, 75}, {53, 165}}, all, true, bgi::SolidFill,
       9116332167805282012ull},
      {"bow tie", {{200, 10}, {260, 70}, {260, 10}, {200, 70}}, all, true, bgi::SolidFill, 1768687298998521271ull},
      {"touching itself", {{300, 10}, {360, 10}, {330, 40}, {360, 70}, {300, 70}, {330, 40}}, all, true,
       bgi::SolidFill, 13062942142535799745ull},
      {"an edge twice", {{400, 10}, {440, 60}, {400, 10}, {460, 30}, {420, 70}}, all, true, bgi::SolidFill,
       2862444281682805889ull},
      {"combs", combs, all, true, bgi::SolidFill, 8406743857467167205ull},
      {"far bow tie",
       {{-999999850, -699999900}, {1000000150, 700000100}, {1000000150, -299999900}, {-999999850, 300000100}},
       {50, 320, 349, 519}, true, bgi::SolidFill, 16331007508119067541ull},
      {"clipped star", star, part, true, bgi::SolidFill, 3463945324801383069ull},
      {"star beyond its viewport", star, part, false, bgi::SolidFill, 16067221707047931597ull},
      {"patterned", {{600, 10}, {797, 33}, {611, 211}}, all, true, bgi::LtSlashFill, 5905458924854538604ull},
      {"off the screen's sides", {{-50, 400}, {850, 420}, {790, 590}, {-30, 599}, {400, 500}}, all, true,
       bgi::SolidFill, 2349358733761847749ull},
  };
  // A user line pattern without a set bit draws nothing, and so the border disappears.
  bgi::SetLineStyle(bgi::UserBitLn, 0, bgi::NormWidth);
  // The colour goes up by one with each case and enters its digest. Adding, removing or moving a
  // case therefore changes the digests of those after it; new cases belong at the end.
  int colour = 1;
  for (const Case& c : cases) {
    bgi::SetViewPort(0, 0, 799, 599, true);
    bgi::ClearDevice();
    bgi::SetViewPort(c.viewport[0], c.viewport[1], c.viewport[2], c.viewport[3], c.clip);
    bgi::SetFillStyle(c.pattern, colour++);
    bgi::FillPoly(static_cast<int>(c.points.size()), c.points.data());
    // The digest runs over the whole screen row by row, so a pixel outside the viewport changes it
    // as well as a missing one inside.
    support::Fnv1a d;
    for (int y = 0; y < 600; ++y)
      for (int x = 0; x < 800; ++x) d.Add(static_cast<std::uint8_t>(screen.Pixel(x, y)));
    EXPECT_EQ(d.value, c.digest) << c.name;
  }
}

TEST(GraphFills, FloodFillIsFourConnectedAndBoundedByBorderAndViewport) {
  Screen screen;
  bgi::SetColor(5);
  // The outline leaves 9 x 9 = 81 pixels inside. Counting the same 81 on the whole screen shows
  // that nothing leaked out.
  bgi::Rectangle(10, 10, 20, 20);
  bgi::SetFillStyle(bgi::SolidFill, 7);
  bgi::FloodFill(15, 15, 5);
  EXPECT_EQ(screen.Count(7, 11, 11, 19, 19), 81);
  EXPECT_EQ(screen.Count(7, 0, 0, 799, 599), 81);

  // A diagonal wall holds a 4-connected fill.
  bgi::ClearDevice();
  // The wall's pixels touch only at their corners, and a fill that also stepped diagonally would
  // slip through. The upper left side holds 9 + 8 + ... + 1 = 45 pixels, the lower right side as
  // many.
  for (int k = 0; k < 10; ++k) bgi::PutPixel(30 + k, 30 + 9 - k, 5);
  bgi::SetViewPort(30, 30, 39, 39, true);
  bgi::FloodFill(0, 0, 5);
  EXPECT_EQ(screen.Picture(30, 30, 39, 33),
            "7777777775\n"
            "777777775.\n"
            "77777775..\n"
            "7777775...\n");
  EXPECT_EQ(screen.Count(7, 0, 0, 799, 599), 45) << "bounded by the viewport";

  // Clipping off: still bounded by the viewport. A seed on the border or
  // outside the viewport fills nothing.
  bgi::SetViewPort(30, 30, 39, 39, false);
  bgi::SetFillStyle(bgi::SolidFill, 8);
  bgi::FloodFill(9, 9, 5);
  EXPECT_EQ(screen.Count(8, 0, 0, 799, 599), 45);
  bgi::SetFillStyle(bgi::SolidFill, 9);
  // Relative to the viewport (9, 0) is the wall's top right pixel, so this seed lies on the border
  // itself. The next two lie outside the viewport, the last at the extremes.
  bgi::FloodFill(9, 0, 5);
  bgi::FloodFill(20, 20, 5);
  bgi::FloodFill(INT_MIN, INT_MAX, 5);
  EXPECT_EQ(screen.Count(9, 0, 0, 799, 599), 0);
}

TEST(GraphFills, FloodFillWithTheBorderColourAndWithPatterns) {
  Screen screen;
  // The frame of a text window: a white outline filled with white.
  bgi::SetColor(15);
  bgi::Rectangle(0, 0, 9, 9);
  bgi::SetFillStyle(bgi::SolidFill, 15);
  // Each filled pixel at once looks like the border. The fill must still reach all 64 inside,
  // which with the 36 of the outline makes 100.
  bgi::FloodFill(5, 5, 15);
  EXPECT_EQ(screen.Count(15, 0, 0, 9, 9), 100);
  EXPECT_EQ(screen.Count(15, 0, 0, 799, 599), 100);

  // A pattern that leaves pixels in the background colour still ends.
  bgi::ClearDevice();
  bgi::SetColor(5);
  bgi::Rectangle(100, 100, 200, 200);
  // The hatch leaves some pixels at 0, as they were before, so the fill cannot tell by colour
  // alone which pixels it has done. The count must lie strictly between none and all 99 * 99.
  bgi::SetFillStyle(bgi::XHatchFill, 5);
  bgi::FloodFill(150, 150, 5);
  const int hatch = screen.Count(5, 101, 101, 199, 199);
  EXPECT_GT(hatch, 0);
  EXPECT_LT(hatch, 99 * 99);
  EXPECT_EQ(screen.Count(5, 0, 0, 799, 99), 0);

  // The whole screen, as a window is cleared.
  bgi::ClearDevice();
  bgi::SetFillStyle(bgi::SolidFill, 112);
  // No pixel has the border colour 112 yet, so the viewport, here the whole screen, is the limit.
  bgi::FloodFill(400, 300, 112);
  EXPECT_EQ(screen.Count(112, 0, 0, 799, 599), 800 * 600);
  // A window whose colour is the background colour is not filled at all.
  bgi::ClearDevice();
  bgi::SetFillStyle(bgi::SolidFill, 0);
  // Here the seed already has the border colour, so the fill ends before it starts.
  bgi::FloodFill(400, 300, 0);
  EXPECT_EQ(screen.Count(0, 0, 0, 799, 599), 800 * 600);
}

// ---- Ellipses ----

TEST(GraphEllipses, FilledCircleIsSymmetricWithItsBorderInTheDrawingColour) {
  Screen screen;
  bgi::SetColor(4);
  bgi::SetFillStyle(bgi::SolidFill, 6);
  bgi::FillEllipse(100, 100, 10, 10);
  // The outline's top row spans -3..3, as a midpoint circle has it.
  EXPECT_EQ(screen.Picture(90, 90, 110, 90), ".......4444444.......\n");
  // Walks both axes through the centre, which must be covered without a gap from one end to the
  // other.
  for (int d = -10; d <= 10; ++d) {
    EXPECT_EQ(screen.Pixel(100 + d, 100) != 0, true);
    EXPECT_EQ(screen.Pixel(100, 100 + d) != 0, true);
  }
  EXPECT_EQ(screen.Pixel(110, 100), 4);
  EXPECT_EQ(screen.Pixel(111, 100), 0);
  EXPECT_EQ(screen.Pixel(100, 89), 0);
  EXPECT_EQ(screen.Pixel(100, 100), 6);
  for (int y = 88; y <= 112; ++y)
    for (int x = 88; x <= 112; ++x) {
      // The centre has equal coordinates, so exchanging x and y mirrors the circle on its
      // diagonal. Together with the left-right mirror this compares all eight octants.
      ASSERT_EQ(screen.Pixel(x, y), screen.Pixel(200 - x, y)) << x << "," << y;
      ASSERT_EQ(screen.Pixel(x, y), screen.Pixel(y, x)) << x << "," << y;
      const int dx = x - 100, dy = y - 100;
      // Up to radius 9 a pixel must be fill and beyond radius 11 background. The ring between is
      // left to the outline, whose exact pixels depend on rounding.
      if (dx * dx + dy * dy <= 81) { ASSERT_EQ(screen.Pixel(x, y), 6); }
      if (dx * dx + dy * dy > 121) { ASSERT_EQ(screen.Pixel(x, y), 0); }
    }
}

TEST(GraphEllipses, DegenerateAndFarEllipses) {
  Screen screen;
  bgi::SetColor(4);
  bgi::SetFillStyle(bgi::SolidFill, 6);
  // With both radii 0 one pixel is left, and with one radius 0 a straight line of 2 * 3 + 1 = 7
  // pixels. A negative radius counts by its size: -2 gives 5 pixels.
  bgi::FillEllipse(10, 10, 0, 0);
  bgi::FillEllipse(20, 10, 3, 0);
  bgi::FillEllipse(30, 10, 0, -2);
  EXPECT_EQ(screen.Picture(9, 8, 31, 12),
            ".....................4.\n"
            ".....................4.\n"
            ".4......4444444......4.\n"
            ".....................4.\n"
            ".....................4.\n");
  // A circle larger than the screen around its middle covers it all.
  bgi::FillEllipse(400, 300, INT_MAX, INT_MAX);
  EXPECT_EQ(screen.Count(6, 0, 0, 799, 599), 800 * 600);
  // These two only have to return; centre plus radius lies far beyond what an int holds.
  bgi::FillEllipse(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
  bgi::Ellipse(INT_MAX, 0, 0, 360, INT_MAX, INT_MAX);
  // The true radius when the centre is inside and the top outside the viewport.
  bgi::ClearDevice();
  bgi::SetViewPort(0, 100, 799, 599, true);
  // On the screen the centre is (50, 105), so with radius 20 the right end is at column 70 and the
  // bottom at row 125. The top would be row 85, above the viewport, and must be cut off without
  // making the ellipse smaller.
  bgi::FillEllipse(50, 5, 20, 20);
  EXPECT_EQ(screen.Pixel(70, 105), 4);
  EXPECT_EQ(screen.Pixel(50, 125), 4);
  EXPECT_EQ(screen.Count(0, 0, 0, 799, 99), 800 * 100);
}

TEST(GraphEllipses, CircleAndArcsOutlineOnly) {
  Screen screen;
  bgi::SetColor(3);
  bgi::Circle(50, 50, 10);
  EXPECT_EQ(screen.Pixel(50, 50), 0);
  EXPECT_EQ(screen.Pixel(60, 50), 3);
  EXPECT_EQ(screen.Pixel(50, 40), 3);
  // The upper half including the middle row, taken twice, counts the middle row once too often.
  // Subtracting it gives the full outline if the circle is symmetric.
  EXPECT_EQ(screen.Count(3, 0, 0, 99, 99), screen.Count(3, 0, 0, 99, 50) * 2 - screen.Count(3, 0, 50, 99, 50));
  bgi::ClearDevice();
  // Angles run counter-clockwise from the right, in degrees. Both ends belong to the arc, so the
  // pixels at 0 and at 90 degrees are set.
  bgi::Ellipse(50, 50, 0, 90, 20, 10);  // upper right quarter
  EXPECT_EQ(screen.Pixel(70, 50), 3);
  EXPECT_EQ(screen.Pixel(50, 40), 3);
  EXPECT_EQ(screen.Count(3, 0, 51, 99, 99), 0);
  EXPECT_EQ(screen.Count(3, 0, 0, 49, 99), 0);
  bgi::ClearDevice();
  // The end angle may go past 360: from 270 to 450 the arc runs from the bottom through the right
  // to the top.
  bgi::Ellipse(50, 50, 270, 360 + 90, 20, 10);  // the right half, across 0 degrees
  EXPECT_EQ(screen.Pixel(50, 60), 3);
  EXPECT_EQ(screen.Pixel(50, 40), 3);
  EXPECT_EQ(screen.Count(3, 0, 0, 49, 99), 0);
}

// ---- Text ----

// Bounding box of the pixels of colour c in the rectangle.
struct Box { int x1 = INT_MAX, y1 = INT_MAX, x2 = INT_MIN, y2 = INT_MIN; };
// If no pixel has the colour, the box keeps its start values with x1 above x2. Callers take
// differences of its sides, so they must be sure that something was drawn.
Box BoxOf(const Screen& screen, int c, int x1, int y1, int x2, int y2) {
  Box b;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x)
      if (screen.Pixel(x, y) == c) {
        b.x1 = std::min(b.x1, x); b.y1 = std::min(b.y1, y);
        b.x2 = std::max(b.x2, x); b.y2 = std::max(b.y2, y);
      }
  return b;
}

TEST(GraphText, GlyphsOfCodePage437InTheBitmapFont) {
  Screen screen;
  bgi::SetColor(15);
  bgi::OutTextXY(0, 0, "A");
  EXPECT_EQ(screen.Picture(0, 0, 7, 7),
            "..FFF...\n"
            ".FF.FF..\n"
            "FF...FF.\n"
            "FFFFFFF.\n"
            "FF...FF.\n"
            "FF...FF.\n"
            "FF...FF.\n"
            "........\n");
  // Umlauts and the sharp s have glyphs of their own.
  const auto glyph = [&](const std::string& text) {
    // Text leaves its background alone, so without clearing, the glyphs would pile up in the cell.
    bgi::ClearDevice();
    bgi::OutTextXY(0, 0, text);
    return screen.Picture(0, 0, 7, 7);
  };
  EXPECT_NE(glyph("\x84"), glyph("a"));  // ä
  EXPECT_NE(glyph("\x9A"), glyph("U"));  // Ü
  EXPECT_NE(glyph("\xE1"), glyph("B"));  // ß
  EXPECT_NE(glyph("\xE1"), glyph(" "));
  // Character 0 has to be built with a length, because a literal would end before it. It draws
  // blank, like the space.
  EXPECT_EQ(glyph(" "), glyph(std::string(1, '\0')));
  // The blank characters, space and 0xFF, are left out. Every other code must show some ink, which
  // catches gaps in the font.
  for (int ch = 1; ch < 256; ++ch)
    if (ch != ' ' && ch != 0xFF) {
      EXPECT_NE(glyph(std::string(1, static_cast<char>(ch))), glyph(" ")) << ch;
    }
}

// The page buttons of the chooser show code page 437's solid triangles, not
// the arrows of 18h and 19h: each row one unbroken run, centred, widening
// from a one-pixel tip to the base; 1Fh is 1Eh upside down.
TEST(GraphText, TheSolidTrianglesPointUpAndDown) {
  Screen screen;
  bgi::SetColor(15);
  const auto rows = [&](char ch) {
    bgi::ClearDevice();
    bgi::OutTextXY(0, 0, std::string(1, ch));
    std::vector<std::string> lines;
    std::string picture = screen.Picture(0, 0, 7, 7);
    // A row of the picture is eight characters and a newline, hence the step of nine.
    for (std::size_t at = 0; at < picture.size(); at += 9) lines.push_back(picture.substr(at, 8));
    return lines;
  };
  const std::vector<std::string> up = rows('\x1E'), down = rows('\x1F');
  ASSERT_EQ(up.size(), 8u);
  std::vector<int> widths;
  for (const std::string& row : up) {
    const std::size_t first = row.find('F'), last = row.rfind('F');
    if (first == std::string::npos) continue;
    EXPECT_EQ(row.substr(first, last - first + 1).find('.'), std::string::npos) << row;  // solid
    // The columns of the first and last pixel add up to 6 when the run is centred on column 3. A
    // full base thus covers columns 0 to 6, seven pixels, and column 7 stays free.
    EXPECT_EQ(first + last, 6u) << row;  // centred on the glyph's middle column
    widths.push_back(static_cast<int>(last - first + 1));
  }
  ASSERT_GE(widths.size(), 5u);
  EXPECT_EQ(widths.front(), 1);
  EXPECT_EQ(widths.back(), 7);
  // Equal neighbours are allowed here, so the triangle may keep a width for two rows.
  EXPECT_TRUE(std::is_sorted(widths.begin(), widths.end()));
  // Upside down: the inked rows of 1Fh are those of 1Eh in reverse order.
  const auto inked = [](std::vector<std::string> lines) {
    // Blank rows are dropped before comparing, so the two triangles need not sit at the same
    // height in their cells.
    std::erase(lines, std::string("........"));
    return lines;
  };
  std::vector<std::string> up_reversed = inked(up);
  std::reverse(up_reversed.begin(), up_reversed.end());
  EXPECT_EQ(inked(down), up_reversed);
  EXPECT_NE(up, rows('\x18'));
  EXPECT_NE(down, rows('\x19'));
}

TEST(GraphText, SizesWidthsAndTransparentBackground) {
  Screen screen;
  bgi::SetFillStyle(bgi::SolidFill, 1);
  bgi::Bar(0, 0, 99, 99);
  bgi::SetColor(15);
  // The string has 18 characters, and each cell is 8 pixels wide at size 1.
  EXPECT_EQ(bgi::TextWidth("Weiter: Taste/Maus"), 18 * 8);
  EXPECT_EQ(bgi::TextHeight("A"), 8);
  bgi::OutTextXY(10, 10, "I");
  // Each of the 64 pixels is either the bar's 1 or the text's 15; a 0 would mean that the glyph's
  // background was painted.
  EXPECT_EQ(screen.Count(1, 10, 10, 17, 17) + screen.Count(15, 10, 10, 17, 17), 64);
  bgi::SetTextStyle(bgi::DefaultFont, bgi::HorizDir, 3);
  EXPECT_EQ(bgi::TextWidth("abc"), 72);
  EXPECT_EQ(bgi::TextHeight("abc"), 24);
  bgi::ClearDevice();
  bgi::OutTextXY(30, 30, "A");
  const Box box = BoxOf(screen, 15, 0, 0, 99, 99);
  EXPECT_EQ(box.x1, 30);
  EXPECT_EQ(box.y1, 30);
  // The A covers 7 columns and 7 rows of its cell, as the picture in the first text test shows, so
  // at size 3 its ink spans 21 pixels each way.
  EXPECT_EQ(box.x2, 30 + 21 - 1);  // the glyph is 7 pixels wide
  EXPECT_EQ(box.y2, 30 + 21 - 1);
  for (int y = 30; y < 54; y += 3)
    for (int x = 30; x < 54; x += 3)
      for (int k = 0; k < 9; ++k) ASSERT_EQ(screen.Pixel(x + k % 3, y + k / 3), screen.Pixel(x, y));
  struct Case { int size, height; };
  // Sizes are held between 1 and 10: 0 and -4 give the height of 8, 99 and INT_MAX that of 80.
  for (const Case c : {Case{0, 8}, Case{10, 80}, Case{99, 80}, Case{-4, 8}, Case{INT_MAX, 80}}) {
    bgi::SetTextStyle(bgi::DefaultFont, bgi::HorizDir, c.size);
    EXPECT_EQ(bgi::TextHeight("x"), c.height) << c.size;
  }
  bgi::SetTextStyle(bgi::DefaultFont, bgi::HorizDir, 10);
  // 100000 characters of 80 pixels each: the width must not be cut to 16 bits.
  EXPECT_EQ(bgi::TextWidth(std::string(100000, 'x')), 8000000);
}

TEST(GraphText, JustificationAndTheCurrentPosition) {
  Screen screen;
  bgi::SetColor(15);
  struct Case { int horiz, vert; int x1, y1; };
  // The text is 16 x 8 pixels. Centred it starts half its size before the point, at 100 - 8 and
  // 100 - 4. Right and bottom text ends on the point itself, so it starts at 100 - 15 and 100 - 7.
  for (const Case c : {Case{bgi::LeftText, bgi::TopText, 100, 100}, Case{bgi::CenterText, bgi::CenterText, 92, 96},
                       Case{bgi::RightText, bgi::BottomText, 85, 93}}) {
    bgi::ClearDevice();
    bgi::SetTextJustify(c.horiz, c.vert);
    bgi::OutTextXY(100, 100, "\xDB\xDB");  // two full blocks: the box is the text's cell
    const Box box = BoxOf(screen, 15, 0, 0, 199, 199);
    EXPECT_EQ(box.x1, c.x1) << c.horiz << c.vert;
    EXPECT_EQ(box.y1, c.y1) << c.horiz << c.vert;
    EXPECT_EQ(box.x2 - box.x1, 15);
    EXPECT_EQ(box.y2 - box.y1, 7);
  }
  // There is no horizontal setting 7. The call is refused as a whole, and RightText from the last
  // case stays.
  bgi::SetTextJustify(7, 0);
  EXPECT_EQ(bgi::GraphResult(), bgi::grError);
  bgi::TextSettingsType text;
  bgi::GetTextSettings(text);
  EXPECT_EQ(text.horiz, bgi::RightText);

  bgi::SetTextJustify(bgi::LeftText, bgi::TopText);
  bgi::MoveTo(10, 10);
  // OutText moves the current position by the width, 3 * 8 = 24, but only for left-justified text;
  // centred text below leaves it at 34. OutTextXY does not move it at all.
  bgi::OutText("abc");
  EXPECT_EQ(bgi::GetX(), 34);
  bgi::OutTextXY(0, 0, "abc");
  EXPECT_EQ(bgi::GetX(), 34);
  bgi::SetTextJustify(bgi::CenterText, bgi::TopText);
  bgi::OutText("abc");
  EXPECT_EQ(bgi::GetX(), 34);
}

TEST(GraphText, ClippedPixelByPixelAndTurnedUpward) {
  Screen screen;
  bgi::SetColor(15);
  bgi::SetViewPort(0, 0, 99, 99, true);
  // The block starts at column 96 and the viewport ends at 99, so 4 of its 8 columns remain.
  bgi::OutTextXY(96, 0, "\xDB");
  EXPECT_EQ(screen.Count(15, 0, 0, 799, 599), 4 * 8) << "half a block";
  bgi::OutTextXY(INT_MAX, INT_MAX, "abc");
  bgi::OutTextXY(INT_MIN, INT_MIN, std::string(1000, 'x'));

  bgi::ClearDevice();
  bgi::OutTextXY(10, 10, "F");
  bgi::SetTextStyle(bgi::DefaultFont, bgi::VertDir, 1);
  bgi::OutTextXY(50, 60, "F");  // cell from (50, 53) to (57, 60)
  for (int v = 0; v < 8; ++v)
    for (int u = 0; u < 8; ++u)
      ASSERT_EQ(screen.Pixel(10 + u, 10 + v), screen.Pixel(50 + v, 60 - u)) << u << "," << v;
  bgi::ClearDevice();
  // Two characters need 16 rows going up from 60, hence 45 to 60, while the width stays that of
  // one cell.
  bgi::OutTextXY(50, 60, "\xDB\xDB");
  const Box box = BoxOf(screen, 15, 0, 0, 99, 99);
  EXPECT_EQ(box.x1, 50);
  EXPECT_EQ(box.x2, 57);
  EXPECT_EQ(box.y1, 45);
  EXPECT_EQ(box.y2, 60);
}

TEST(GraphText, StrokedFontsTakeUserSizes) {
  Screen screen;
  bgi::SetTextStyle(bgi::TriplexFont, bgi::HorizDir, 4);
  EXPECT_EQ(bgi::TextHeight("A"), 24);
  // The pairs are multiplier and divisor, first across and then down. The 24-pixel cell becomes 24
  // * 2 / 1 = 48 wide and 24 * 1 / 2 = 12 high, so "AB" measures 96.
  bgi::SetUserCharSize(2, 1, 1, 2);
  bgi::TextSettingsType text;
  bgi::GetTextSettings(text);
  EXPECT_EQ(text.char_size, bgi::UserCharSize);
  EXPECT_EQ(bgi::TextWidth("AB"), 96);
  EXPECT_EQ(bgi::TextHeight("A"), 12);
  bgi::SetColor(2);
  bgi::OutTextXY(0, 0, "\xDB");
  EXPECT_EQ(screen.Count(2, 0, 0, 799, 599), 48 * 12);
  // A style with a size of its own ends the use of the user multipliers.
  bgi::SetTextStyle(bgi::SmallFont, bgi::HorizDir, 4);
  EXPECT_EQ(bgi::TextHeight("A"), 12);
  // Any multipliers: zero divisors, negative and huge values stay bounded.
  bgi::SetTextStyle(bgi::GothicFont, bgi::HorizDir, bgi::UserCharSize);
  // Zero divisors must not be divided by, and results are held within limits: a width of at least
  // 1 and a height of at most 4096.
  bgi::SetUserCharSize(0, 0, INT_MAX, 1);
  EXPECT_GE(bgi::TextWidth("A"), 1);
  EXPECT_LE(bgi::TextHeight("A"), 4096);
  bgi::SetUserCharSize(-3, -1, INT_MIN, 7);
  bgi::OutTextXY(0, 0, "A");
  // An unknown font is an error and selects the default font, not the Gothic one that was set
  // before.
  bgi::SetTextStyle(42, bgi::HorizDir, 1);
  EXPECT_EQ(bgi::GraphResult(), bgi::grError);
  bgi::GetTextSettings(text);
  EXPECT_EQ(text.font, bgi::DefaultFont);
}

// ---- Images ----

TEST(GraphImages, GetAndPutWithEveryOperation) {
  Screen screen;
  // The size is a header of 4 bytes and one byte for each of the 10 x 5 pixels. The corners may
  // come in either order.
  EXPECT_EQ(bgi::ImageSize(0, 0, 9, 4), 4u + 50u);
  EXPECT_EQ(bgi::ImageSize(9, 4, 0, 0), 4u + 50u);
  bgi::PutPixel(0, 0, 0x0F);
  bgi::PutPixel(1, 0, 0x30);
  bgi::PutPixel(0, 1, 0xFF);
  bgi::PutPixel(1, 1, 0x00);
  bgi::Image image;
  bgi::GetImage(0, 0, 1, 1, image);
  ASSERT_EQ(image.size(), bgi::ImageSize(0, 0, 1, 1));
  // The header holds width - 1 and height - 1, low byte first, so a 2 x 2 image starts with 1, 0,
  // 1, 0. The pixels follow row by row.
  EXPECT_EQ(image, (bgi::Image{1, 0, 1, 0, 0x0F, 0x30, 0xFF, 0x00}));

  struct Case { int op; std::uint8_t under; std::vector<int> result; };
  // The screen holds 0x55 under the image. For the first pixel, 0x0F, XOR gives 0x5A, OR 0x5F and
  // AND 0x05. NotPut inverts the image and ignores the screen, giving 0xF0. The unknown operation
  // 77 acts as a copy.
  for (const Case& c : {Case{bgi::CopyPut, 0x55, {0x0F, 0x30, 0xFF, 0x00}},
                        Case{bgi::XORPut, 0x55, {0x5A, 0x65, 0xAA, 0x55}},
                        Case{bgi::OrPut, 0x55, {0x5F, 0x75, 0xFF, 0x55}},
                        Case{bgi::AndPut, 0x55, {0x05, 0x10, 0x55, 0x00}},
                        Case{bgi::NotPut, 0x55, {0xF0, 0xCF, 0x00, 0xFF}},
                        Case{77, 0x55, {0x0F, 0x30, 0xFF, 0x00}}}) {
    bgi::SetFillStyle(bgi::SolidFill, c.under);
    bgi::Bar(10, 10, 11, 11);
    bgi::PutImage(10, 10, image, c.op);
    EXPECT_EQ((std::vector<int>{screen.Pixel(10, 10), screen.Pixel(11, 10), screen.Pixel(10, 11), screen.Pixel(11, 11)}),
              c.result) << "op " << c.op;
  }
}

TEST(GraphImages, SaveAndRestoreABackgroundExactly) {
  Screen screen;
  Noise(0, 0, 299, 199);
  const std::string before = screen.Picture(0, 0, 299, 199);
  bgi::SetViewPort(50, 40, 249, 159, true);
  bgi::Image saved;
  bgi::GetImage(10, 10, 165, 20, saved);
  bgi::ClearViewPort();
  bgi::SetColor(14);
  bgi::OutTextXY(10, 11, "Weiter: Taste/Maus");
  bgi::PutImage(10, 10, saved, bgi::CopyPut);
  bgi::ClearViewPort();
  // Noise draws with PutPixel, which the viewport shifts and clips, so the full screen has to be
  // set before the pattern is laid again.
  bgi::SetViewPort(0, 0, 799, 599, true);
  Noise(0, 0, 299, 199);
  bgi::SetViewPort(50, 40, 249, 159, true);
  bgi::Image twice;
  bgi::GetImage(0, 0, 199, 119, twice);
  // An image put over itself in XOR leaves 0 everywhere, here 200 x 120 pixels. The second put
  // brings the picture back, the third clears it and the fourth brings it back again, so an even
  // number of puts has to restore it exactly.
  bgi::PutImage(0, 0, twice, bgi::XORPut);
  EXPECT_EQ(screen.Count(0, 50, 40, 249, 159), 200 * 120);
  bgi::PutImage(0, 0, twice, bgi::XORPut);
  bgi::PutImage(0, 0, twice, bgi::XORPut);
  bgi::PutImage(0, 0, twice, bgi::XORPut);
  EXPECT_EQ(screen.Picture(0, 0, 299, 199), before);
}

TEST(GraphImages, ClippingOffScreenPartsAndHostileImages) {
  Screen screen;
  bgi::SetFillStyle(bgi::SolidFill, 9);
  bgi::Bar(0, 0, 799, 599);
  bgi::Image image;
  bgi::GetImage(-2, -1, 1, 0, image);  // partly off the screen: those read 0
  // The rectangle is 4 x 2 pixels. Its first row is row -1 and reads 0 throughout; the second is
  // row 0, where columns -2 and -1 read 0 and columns 0 and 1 read the 9 of the bar.
  EXPECT_EQ(image, (bgi::Image{3, 0, 1, 0, 0, 0, 0, 0, 0, 0, 9, 9}));

  bgi::ClearDevice();
  bgi::Image block(4 + 16, 7);  // a 4 x 4 image of colour 7
  block[0] = 3, block[1] = 0, block[2] = 3, block[3] = 0;
  bgi::SetViewPort(10, 10, 11, 11, true);
  // The viewport is 2 x 2 and the block covers it on all sides, so four pixels remain. The put at
  // (798, 598) keeps four as well, cut by the screen's corner.
  bgi::PutImage(-1, -1, block, bgi::CopyPut);
  EXPECT_EQ(screen.Count(7, 0, 0, 799, 599), 4) << "clipped to the viewport";
  bgi::SetViewPort(0, 0, 799, 599, true);
  bgi::PutImage(798, 598, block, bgi::CopyPut);
  EXPECT_EQ(screen.Count(7, 790, 590, 799, 599), 4);
  bgi::PutImage(INT_MAX, INT_MIN, block, bgi::CopyPut);
  bgi::PutImage(INT_MIN, INT_MAX, block, bgi::XORPut);

  // An image shorter than its header says draws nothing.
  bgi::ClearDevice();
  // This header claims 65536 x 65536 pixels, but three bytes follow. The next two images do not
  // even have a full header.
  bgi::Image torn = {0xFF, 0xFF, 0xFF, 0xFF, 1, 2, 3};
  bgi::PutImage(0, 0, torn, bgi::CopyPut);
  bgi::PutImage(0, 0, bgi::Image{1, 0}, bgi::CopyPut);
  bgi::PutImage(0, 0, bgi::Image{}, bgi::CopyPut);
  EXPECT_EQ(screen.Count(0, 0, 0, 799, 599), 800 * 600);

  // A rectangle too large for an image gives none.
  bgi::GetImage(0, 0, 70000, 0, image);
  // Each side is stored as size - 1 in two bytes, so 70001 columns cannot be expressed. The image
  // is emptied, and its earlier content does not survive.
  EXPECT_TRUE(image.empty());
  EXPECT_EQ(bgi::GraphResult(), bgi::grError);
  bgi::GetImage(INT_MIN, INT_MIN, INT_MAX, INT_MAX, image);
  EXPECT_TRUE(image.empty());
  // The full range of int has no size that fits the result, so the largest value is returned in
  // its place.
  EXPECT_EQ(bgi::ImageSize(INT_MIN, INT_MIN, INT_MAX, INT_MAX), 0xFFFFFFFFu);
}

// ---- Pages ----

TEST(GraphPages, DrawingGoesToTheActivePageAndTheScanOutShowsTheVisualOne) {
  Screen screen;
  bgi::SetActivePage(1);
  bgi::PutPixel(0, 0, 21);
  bgi::SetFillStyle(bgi::SolidFill, 22);
  bgi::Bar(0, 599, 799, 599);
  // Page 1 starts 512 KiB into video memory, so its first pixel is found there directly, without
  // asking the library.
  EXPECT_EQ(screen.Card().Memory()[512 * 1024], 21);
  EXPECT_EQ(screen.PagePixel(0, 0, 0), 0);
  // The bar on page 1 covered row 599, the last one. Page 0 must not show it.
  EXPECT_EQ(screen.PagePixel(0, 0, 599), 0);
  EXPECT_EQ(screen.PagePixel(1, 799, 599), 22);
  bgi::ClearDevice();  // clears the active page only
  EXPECT_EQ(screen.PagePixel(1, 0, 0), 0);
  bgi::PutPixel(0, 0, 21);
  bgi::SetActivePage(0);
  bgi::PutPixel(0, 0, 15);
  // A picture of page 0 (its first 512 KiB) never holds page 1.
  for (std::size_t i = 800 * 600; i < 512 * 1024; ++i) ASSERT_EQ(screen.Card().Memory()[i], 0) << i;

  std::vector<std::uint32_t> rgb;
  int w = 0, h = 0;
  video::RenderVisible(screen.Card(), rgb, w, h);
  // Page 0 is visible and its first pixel has colour 15, which the standard palette shows as
  // white.
  EXPECT_EQ(rgb[0], 0xFFFFFFu);
  bgi::SetVisualPage(1);
  EXPECT_EQ(bgi::GetVisualPage(), 1);
  // Showing another page changes the address at which the card starts to read; no pixels are
  // copied.
  EXPECT_EQ(screen.Card().Layout().start, 512u * 1024);
  EXPECT_EQ(screen.VisiblePixel(0, 0), 21);
  video::RenderVisible(screen.Card(), rgb, w, h);
  EXPECT_EQ(rgb[0], 0u) << "entry 21 is black after the mode set";
  // Palette components go up to 63 and are scaled to eight bits in the output, so 63 becomes 0xFF.
  screen.Card().SetDacEntry(21, {63, 0, 0});
  video::RenderVisible(screen.Card(), rgb, w, h);
  EXPECT_EQ(rgb[0], 0xFF0000u);

  // This mode has pages 0 and 1. A refused page number, too high or negative, leaves the page in
  // use as it is.
  bgi::SetActivePage(2);
  EXPECT_EQ(bgi::GraphResult(), bgi::grError);
  EXPECT_EQ(bgi::GetActivePage(), 0);
  bgi::SetVisualPage(-1);
  EXPECT_EQ(bgi::GraphResult(), bgi::grError);
  EXPECT_EQ(bgi::GetVisualPage(), 1);
}

TEST(GraphPages, ModesLargerThanMemoryDrawOnlyWhatFits) {
  {
    Screen screen(4);  // 1024 x 768: page 1 has room for 512 rows
    bgi::SetActivePage(1);
    bgi::SetFillStyle(bgi::SolidFill, 3);
    bgi::Bar(0, 0, 1023, 767);
    // The last byte of memory is pixel (1023, 511) of page 1, so the bar fills to the very end and
    // stops there.
    EXPECT_EQ(screen.Card().Memory()[video::kMemoryBytes - 1], 3);
    EXPECT_EQ(bgi::GetPixel(0, 511), 3);
    EXPECT_EQ(bgi::GetPixel(0, 512), 0);
    bgi::SetColor(4);
    // Line and fill reach into rows that have no memory behind them; they have to cope with it as
    // the bar did.
    bgi::Line(0, 767, 1023, 0);
    bgi::FloodFill(1000, 700, 4);
    bgi::SetVisualPage(1);
    std::vector<std::uint32_t> rgb;
    int w = 0, h = 0;
    video::RenderVisible(screen.Card(), rgb, w, h);
    // The first pixel of row 767 has no memory behind it and is shown black.
    EXPECT_EQ(rgb[767 * 1024], 0u);
  }
  {
    Screen screen(6);  // 1280 x 1024: 819 whole rows fit
    bgi::SetFillStyle(bgi::SolidFill, 5);
    bgi::Bar(0, 0, 1279, 1023);
    // 819 rows of 1280 bytes are 1048320, which leaves 256 bytes of the 1 MiB, too few for another
    // row. Row 818 is thus the last that can be drawn, and row 819 reads 0.
    EXPECT_EQ(bgi::GetPixel(1279, 818), 5);
    EXPECT_EQ(bgi::GetPixel(0, 819), 0);
  }
  {
    Screen screen = Screen::Vga16();  // one page
    bgi::SetActivePage(1);
    EXPECT_EQ(bgi::GraphResult(), bgi::grError);
  }
}

// ---- Every primitive takes any value ----

TEST(GraphRobustness, ExtremeValuesNeverWriteOutsideVideoMemory) {
  Screen screen(6);
  const int values[] = {INT_MIN, INT_MIN + 1, -65536, -1, 0, 1, 599, 799, 65535, INT_MAX - 1, INT_MAX};
  // The viewport's origin is added to every coordinate, and with clipping off nothing is cut at
  // its edges. It also reaches past row 818, the last with memory in this mode, so ordinary values
  // land in the critical area as well.
  bgi::SetViewPort(1000, 800, 1279, 1023, false);
  // Every pair of the eleven values is tried, 121 rounds, and the values also serve as radii,
  // angles, colours and relative moves.
  for (const int a : values)
    for (const int b : values) {
      bgi::SetLineStyle(bgi::UserBitLn, 0xA5A5, bgi::ThickWidth);
      bgi::Line(a, b, b, a);
      bgi::Rectangle(a, a, b, b);
      bgi::Bar(a, b, b, a);
      bgi::PointType poly[] = {{a, b}, {b, a}, {a, a}, {b, b}};
      bgi::FillPoly(4, poly);
      bgi::DrawPoly(4, poly);
      bgi::FillEllipse(a, b, b, a);
      bgi::Ellipse(a, b, a, b, a, b);
      bgi::PutPixel(a, b, a);
      bgi::OutTextXY(a, b, "Tarno");
      bgi::MoveTo(a, b);
      bgi::LineRel(b, a);
      bgi::PutImage(a, b, bgi::Image{3, 0, 3, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}, bgi::XORPut);
    }
  bgi::FloodFill(0, 0, 1);
  // There is no picture to compare; the test passes when all calls have returned.
  SUCCEED();
}

TEST(GraphRobustness, EveryPrimitiveNotesAChange) {
  Screen screen;
  // Runs one drawing call and tells whether the card's change count went up. The exact number does
  // not matter, since a primitive may note several changes.
  const auto changes = [&](auto draw) {
    const std::uint64_t before = screen.Card().ChangeCount();
    draw();
    return screen.Card().ChangeCount() > before;
  };
  EXPECT_TRUE(changes([] { bgi::Line(0, 0, 5, 5); }));
  EXPECT_TRUE(changes([] { bgi::Bar(0, 0, 5, 5); }));
  EXPECT_TRUE(changes([] { bgi::PutPixel(1, 1, 1); }));
  EXPECT_TRUE(changes([] { bgi::OutTextXY(0, 0, "x"); }));
  EXPECT_TRUE(changes([] { bgi::FillEllipse(20, 20, 3, 3); }));
  EXPECT_TRUE(changes([] { bgi::ClearDevice(); }));
  // Switching the visible page writes no pixel, but it changes what the screen shows and must be
  // noted too.
  EXPECT_TRUE(changes([] { bgi::SetVisualPage(1); }));
}

}  // namespace
