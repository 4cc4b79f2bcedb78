/*
 * Drives SuperVga against modelled video cards and compares what it reports with what the card
 * itself then holds. Open builds a fresh card from a Factory, opens one mode on it and returns the
 * card, the SuperVga object, the result and the console text together. The Detections table feeds
 * the tests that walk all chipsets, while the SuperVgaDraw fixture stays on one 800 x 600 mode for
 * the drawing routines. Pixels are judged by reading video memory at linear addresses, past the
 * bank window, so a missed bank switch shows as bytes 64 KiB away from their place.
 */
#include "paledit/SuperVga.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/video/Chipsets.h"
#include "platform/video/VideoCard.h"
#include "tests/paledit/StdoutCapture.h"

namespace paledit {
namespace {

using video::VideoCard;
using Factory = std::function<std::unique_ptr<video::Chipset>()>;

// The lambda keeps the pointer, not a copy of the text, so the name must outlive the factory; the
// callers here pass string literals. The chipset is built when the factory is called, which gives
// a new one for each Open.
Factory Named(const char* name) {
  return [name] { return video::MakeChipset(name); };
}

struct Size {
  int width, height;
};
// Indexed by the mode index that SuperVga::Open takes, in step with Detection::modes.
constexpr Size kSizes[5] = {{320, 200}, {640, 400}, {640, 480}, {800, 600}, {1024, 768}};

// A detection: the card's name (empty: unrecognised), its ChipKind and the
// BIOS mode of each mode index (0: refused).
struct Detection {
  std::string label;
  Factory make;
  std::string name;
  std::uint8_t kind;
  std::array<std::uint8_t, 5> modes;
};

// Built once, on the first call. An empty name expects Unrecognized for all five indices; a name
// with five zero modes, such as the 82c451, expects the card to be named yet each mode refused.
// The label only serves failure messages: a Genoa board with an ET3000 is labelled by its board
// but expected under the Tseng name and kind.
const std::vector<Detection>& Detections() {
  static const std::vector<Detection> table = {
      {"ahead-a", Named("ahead-a"), "Ahead A", kAheadA, {0x13, 0, 0, 0, 0}},
      {"ahead-b", Named("ahead-b"), "Ahead B", kAheadB, {0x13, 0, 0, 0, 0}},
      {"ati", Named("ati"), "ATI Super VGA Revision 2/3", kAti, {0x13, 0x61, 0x62, 0x63, 0}},
      {"ati-1", Named("ati-1"), "ATI Super VGA Revision 1", kAti, {0x13, 0x61, 0x62, 0x63, 0}},
      {"chips-451", Named("chips-451"), "Chips & Technologies 82c451", 0, {0, 0, 0, 0, 0}},
      {"chips-452", Named("chips-452"), "Chips & Technologies 82c452", kChips, {0x13, 0x78, 0x79, 0, 0}},
      {"chips-453", Named("chips-453"), "Chips & Technologies 82c453", kChips, {0x13, 0x78, 0x79, 0x7C, 0}},
      {"chips-455", Named("chips-455"), "Chips & Technologies 82c455", 0, {0, 0, 0, 0, 0}},
      {"chips-456", Named("chips-456"), "Chips & Technologies 82c456", 0, {0, 0, 0, 0, 0}},
      {"chips 4xh", [] { return video::MakeChips(0x40, false); }, "Chips & Technologies", 0, {0, 0, 0, 0, 0}},
      {"everex-678", Named("everex-678"), "Everex Ev678", kTrident, {0x13, 0x14, 0x30, 0x31, 0x32}},
      {"everex-236", Named("everex-236"), "Everex Ev236", kTrident, {0x13, 0x14, 0x30, 0x31, 0x32}},
      {"everex-620", Named("everex-620"), "Everex Ev1568", kEverex, {0x13, 0, 0, 0, 0}},
      {"genoa-6200", Named("genoa-6200"), "Genoa 6200/6300", kGenoa, {0x13, 0x7E, 0x5C, 0x6C, 0}},
      {"genoa-6400", Named("genoa-6400"), "Genoa 6400/6600", kGenoa, {0x13, 0x7E, 0x5C, 0x6C, 0}},
      {"genoa-6100", Named("genoa-6100"), "Genoa 6100", kGenoa, {0x13, 0x7E, 0x5C, 0x6C, 0}},
      {"genoa-et3000", Named("genoa-et3000"), "Tseng ET3000", kEt3000, {0x13, 0x2F, 0x2E, 0x30, 0}},
      {"genoa 55h", [] { return video::MakeGenoa(0x55); }, "Tseng ET3000", kEt3000, {0x13, 0x2F, 0x2E, 0x30, 0}},
      {"genoa 44h", [] { return video::MakeGenoa(0x44); }, "", 0, {}},
      {"paradise-pvga1a", Named("paradise-pvga1a"), "Paradise PVGA1A", kParadise, {0x13, 0x5E, 0x5F, 0, 0}},
      {"paradise-wd90c00", Named("paradise-wd90c00"), "Paradise WD90C00", kParadise, {0x13, 0x5E, 0x5F, 0, 0}},
      {"paradise-wd90c10", Named("paradise-wd90c10"), "Paradise WD90C10", kParadise, {0x13, 0x5E, 0x5F, 0, 0}},
      {"paradise-wd90c11", Named("paradise-wd90c11"), "Paradise WD90C11", kParadise, {0x13, 0x5E, 0x5F, 0x5C, 0}},
      {"trident-9000", Named("trident-9000"), "Trident 9000", kTrident, {0x13, 0x5C, 0x5D, 0x5E, 0x62}},
      {"trident-8900", Named("trident-8900"), "Trident 8900", kTrident, {0x13, 0x5C, 0x5D, 0x5E, 0x62}},
      {"trident-8800cs", Named("trident-8800cs"), "Trident 8800CS", kTrident, {0x13, 0x5C, 0x5D, 0, 0}},
      {"trident-8800br", Named("trident-8800br"), "Trident 8800BR", kTrident, {0x13, 0x5C, 0x5D, 0x5E, 0x62}},
      {"trident 04h", [] { return video::MakeTrident(0x04); }, "Trident", kTrident, {0x13, 0x5C, 0x5D, 0x5E, 0x62}},
      {"et3000", Named("et3000"), "Tseng ET3000", kEt3000, {0x13, 0x2F, 0x2E, 0x30, 0}},
      {"et4000", Named("et4000"), "Tseng ET4000", kEt4000, {0x13, 0x2F, 0x2E, 0x30, 0x38}},
      {"video7-vega", Named("video7-vega"), "Video7 VEGA VGA", kVideo7, {0x13, 0x66, 0x67, 0x69, 0}},
      {"video7 FFh", [] { return video::MakeVideo7(0xFF); }, "Video7 VEGA VGA", kVideo7, {0x13, 0x66, 0x67, 0x69, 0}},
      {"video7-vram", Named("video7-vram"), "Video7 V7VGA FASTWRITE/VRAM", kVideo7, {0x13, 0x66, 0x67, 0x69, 0}},
      {"video7 7Fh", [] { return video::MakeVideo7(0x7F); }, "Video7 V7VGA FASTWRITE/VRAM", kVideo7, {0x13, 0x66, 0x67, 0x69, 0}},
      {"video7-v5", Named("video7-v5"), "Video7 V7VGA Version 5", kVideo7, {0x13, 0x66, 0x67, 0x69, 0}},
      {"video7 59h", [] { return video::MakeVideo7(0x59); }, "Video7 V7VGA Version 5", kVideo7, {0x13, 0x66, 0x67, 0x69, 0}},
      {"video7-1024i", Named("video7-1024i"), "Video7 1024i", kVideo7, {0x13, 0x66, 0x67, 0x69, 0}},
      {"video7 49h", [] { return video::MakeVideo7(0x49); }, "Video7 1024i", kVideo7, {0x13, 0x66, 0x67, 0x69, 0}},
      {"video7 5Ah", [] { return video::MakeVideo7(0x5A); }, "Video7", kVideo7, {0x13, 0x66, 0x67, 0x69, 0}},
      {"video7 40h", [] { return video::MakeVideo7(0x40); }, "Video7", kVideo7, {0x13, 0x66, 0x67, 0x69, 0}},
      {"vga", Named("vga"), "", 0, {}},
  };
  return table;
}

// The card sits behind a pointer, so its address, on which vga was constructed, stays the same
// when an Opened is returned or moved. On destruction vga goes before card, since members die in
// reverse order of declaration.
struct Opened {
  std::unique_ptr<VideoCard> card;
  std::unique_ptr<SuperVga> vga;
  OpenResult result;
  std::string console;
};

// The capture starts after both objects are built, so console holds only what SuperVga::Open
// prints. Text() also puts standard output back, so later test messages reach the real console.
Opened Open(const Factory& make, int mode_index) {
  Opened o;
  o.card = std::make_unique<VideoCard>(make());
  o.vga = std::make_unique<SuperVga>(*o.card);
  paledit_test::StdoutCapture capture;
  o.result = o.vga->Open(mode_index);
  o.console = capture.Text();
  return o;
}

TEST(SuperVgaOpen, EveryChipsetIsNamedAndGetsItsModeOrRefusesIt) {
  for (const Detection& d : Detections()) {
    for (int index = 0; index < 5; ++index) {
      SCOPED_TRACE(d.label + " mode index " + std::to_string(index));
      Opened o = Open(d.make, index);
      // Nothing is expected of CardName or ChipKind for an unrecognised card, so the loop moves on
      // before those checks.
      if (d.name.empty()) {
        EXPECT_EQ(o.result, OpenResult::Unrecognized);
        EXPECT_EQ(o.console, "\n\nGraphics card Unrecognizable......");
        EXPECT_TRUE(o.card->Layout().text);
        continue;
      }
      // Checked ahead of the mode, because the name has to be set even when the mode is then
      // refused.
      EXPECT_EQ(o.vga->CardName, d.name);
      if (d.modes[index] == 0) {
        EXPECT_EQ(o.result, OpenResult::ModeNotSupported);
        EXPECT_EQ(o.console, "\n\n\n Mode not supported.");
        EXPECT_TRUE(o.card->Layout().text);
        // Mode 3 is the VGA's 80-column colour text mode: a refused open must leave the screen in
        // text.
        EXPECT_EQ(o.card->BiosMode(), 3);
        continue;
      }
      ASSERT_EQ(o.result, OpenResult::Opened);
      EXPECT_EQ(o.console, "\n\n" + d.name + " Card Detected");
      EXPECT_EQ(o.vga->ChipKind, d.kind);
      EXPECT_EQ(o.card->BiosMode(), d.modes[index]);
      const video::ScanOut& layout = o.card->Layout();
      EXPECT_FALSE(layout.text);
      EXPECT_EQ(layout.width, kSizes[index].width);
      EXPECT_EQ(layout.height, kSizes[index].height);
      // One byte a pixel and no padding between rows, so pixel (x, y) lies at y * width + x. The
      // bank tables and the memory checks below rest on this.
      EXPECT_EQ(layout.line_bytes, static_cast<std::uint32_t>(kSizes[index].width));
      EXPECT_EQ(o.vga->VgaWidth, kSizes[index].width);
      EXPECT_EQ(o.vga->VgaMaxX, kSizes[index].width - 1);
      EXPECT_EQ(o.vga->VgaMaxY, kSizes[index].height - 1);
      // The bank that SuperVga remembers and the one the card decodes are separate state; both
      // must start at 0 or the first drawing would go to the wrong bank.
      EXPECT_EQ(o.vga->CurrentBank, 0);
      EXPECT_EQ(o.card->WriteBank(), 0u);
    }
  }
}

// Every bank switch of every chipset and mode: the screen filled, then the
// last pixel before each bank boundary and the first after it set; video
// memory must show exactly that at the linear addresses.
TEST(SuperVgaOpen, EveryOpenedModeDrawsAcrossEveryBankBoundary) {
  for (const Detection& d : Detections()) {
    // Index 0 is left out: 320 x 200 takes 64000 bytes, less than one 65536-byte bank, so it has
    // no boundary to cross.
    for (int index = 1; index < 5; ++index) {
      if (d.name.empty() || d.modes[index] == 0) continue;
      SCOPED_TRACE(d.label + " mode index " + std::to_string(index));
      Opened o = Open(d.make, index);
      ASSERT_EQ(o.result, OpenResult::Opened);
      SuperVga& vga = *o.vga;
      const int w = kSizes[index].width, h = kSizes[index].height;
      std::vector<std::uint8_t> expected(static_cast<std::size_t>(w) * h, 7);
      vga.Bar256(0, 0, w - 1, h - 1, 7);
      // 1024 x 768 is exactly 12 banks and so has 11 boundaries inside the screen. Smaller modes
      // leave the loop early: 800 x 600 has 480000 bytes, so k = 7 (458752) is its last.
      for (int k = 1; k <= 11; ++k) {
        const long first = static_cast<long>(k) * 65536;
        if (first >= static_cast<long>(w) * h) break;
        const int x = vga.BankCol[k], y = vga.BankRow[k];
        EXPECT_EQ(static_cast<long>(y) * w + x, first);
        // A boundary at column 0 has its preceding pixel at the end of the row above. This is the
        // case in the 1024-wide mode, where bank 1 starts at (0, 64) and the pixel before it is
        // (1023, 63).
        const int before_x = x == 0 ? w - 1 : x - 1, before_y = x == 0 ? y - 1 : y;
        // The two writes fall in banks k - 1 and k, so the second needs a switch. The values run
        // 101 to 111 and 201 to 211, all different from each other and from the fill of 7, so a
        // pixel in the wrong bank can't pass for another.
        vga.PutPixel256(before_x, before_y, static_cast<std::uint8_t>(100 + k));
        vga.PutPixel256(x, y, static_cast<std::uint8_t>(200 + k));
        expected[first - 1] = static_cast<std::uint8_t>(100 + k);
        expected[first] = static_cast<std::uint8_t>(200 + k);
      }
      const std::uint8_t* memory = o.card->Memory();
      std::size_t wrong = 0, first_wrong = 0;
      for (std::size_t i = 0; i < expected.size(); ++i) {
        // wrong is raised only on a mismatch, and its old value 0 marks the first one. Counting
        // gives a single failure message in place of one for each bad byte.
        if (memory[i] != expected[i] && wrong++ == 0) first_wrong = i;
      }
      EXPECT_EQ(wrong, 0u) << "first at byte " << first_wrong;
    }
  }
}

TEST(SuperVgaOpen, BankTablesOfTheModes) {
  // Row and column where bank k starts at 800 pixels a row: 65536 = 81 * 800 + 736 for k = 1.
  // Entry 0 only keeps the index equal to k and isn't compared. From k = 8 the rows lie below the
  // 600-line screen, yet the table must still hold them.
  const std::array<std::pair<int, int>, 12> at_800 = {{{0, 0},
                                                       {81, 736},
                                                       {163, 672},
                                                       {245, 608},
                                                       {327, 544},
                                                       {409, 480},
                                                       {491, 416},
                                                       {573, 352},
                                                       {655, 288},
                                                       {737, 224},
                                                       {819, 160},
                                                       {901, 96}}};
  Opened o = Open(Named("et4000"), 3);
  for (int k = 1; k <= 11; ++k) {
    EXPECT_EQ(o.vga->BankRow[k], at_800[k].first) << k;
    EXPECT_EQ(o.vga->BankCol[k], at_800[k].second) << k;
  }
  o = Open(Named("et4000"), 4);
  for (int k = 1; k <= 11; ++k) {
    // 65536 / 1024 is exactly 64 rows, so banks start at column 0.
    EXPECT_EQ(o.vga->BankRow[k], 64 * k) << k;
    EXPECT_EQ(o.vga->BankCol[k], 0) << k;
  }
  o = Open(Named("et4000"), 2);
  // 7 * 65536 = 458752 = 716 * 640 + 512, again a row beyond the visible 480.
  EXPECT_EQ(o.vga->BankRow[7], 716);
  EXPECT_EQ(o.vga->BankCol[7], 512);
}

TEST(SuperVgaOpen, CardsWithoutBankSwitchOnlyRecordTheBank) {
  for (const char* name : {"ahead-a", "ahead-b", "everex-620"}) {
    Opened o = Open(Named(name), 0);
    ASSERT_EQ(o.result, OpenResult::Opened) << name;
    // These cards open only the 320 x 200 mode, which fits in bank 0. SelectBank must still update
    // CurrentBank while the card's window stays where it was.
    o.vga->SelectBank(3);
    EXPECT_EQ(o.vga->CurrentBank, 3) << name;
    EXPECT_EQ(o.card->WriteBank(), 0u) << name;
  }
}

// The drawing routines on the 800 x 600 mode of the ET4000.
class SuperVgaDraw : public ::testing::Test {
 protected:
  void SetUp() override {
    opened_ = Open(Named("et4000"), 3);
    // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can rely on an
    // open mode.
    ASSERT_EQ(opened_.result, OpenResult::Opened);
  }
  SuperVga& Vga() { return *opened_.vga; }
  VideoCard& Card() { return *opened_.card; }
  std::uint8_t At(int x, int y) { return Card().Memory()[static_cast<std::size_t>(y) * 800 + x]; }
  // The pixels of the screen that are not 0.
  std::set<std::pair<int, int>> Drawn() {
    // Relies on the screen being all 0 before the drawing. The set ignores order, repeated writes
    // and colour: tests must draw with a colour other than 0, and a stray pixel anywhere on the
    // screen breaks the comparison.
    std::set<std::pair<int, int>> drawn;
    for (int y = 0; y < 600; ++y)
      for (int x = 0; x < 800; ++x)
        if (At(x, y) != 0) drawn.insert({x, y});
    return drawn;
  }

  Opened opened_;
};

TEST_F(SuperVgaDraw, BankOfBothSidesOfABoundary) {
  // 81 * 800 + 735 = 65535 is the last byte of bank 0, and the next column opens bank 1. Likewise
  // (543, 327) is byte 262143, the end of bank 3.
  EXPECT_EQ(Vga().BankOf(735, 81), 0);
  EXPECT_EQ(Vga().BankOf(736, 81), 1);
  EXPECT_EQ(Vga().BankOf(0, 82), 1);
  EXPECT_EQ(Vga().BankOf(799, 80), 0);
  EXPECT_EQ(Vga().BankOf(543, 327), 3);
  EXPECT_EQ(Vga().BankOf(544, 327), 4);
  EXPECT_EQ(Vga().BankOf(799, 599), 7);
}

TEST_F(SuperVgaDraw, BarOverABoundaryRowSwitchesBankAtItsColumn) {
  // Columns 700 to 735 belong to bank 0 and 736 to 799 to bank 1, so the switch has to come in the
  // middle of the row.
  Vga().Bar256(700, 81, 799, 81, 9);
  std::set<std::pair<int, int>> expected;
  for (int x = 700; x <= 799; ++x) expected.insert({x, 81});
  EXPECT_EQ(Drawn(), expected);
  EXPECT_EQ(Vga().CurrentBank, 1);
  EXPECT_EQ(Card().WriteBank(), 1u);
}

TEST_F(SuperVgaDraw, BarWithCornersInReverseOrderFillsTheSameBox) {
  // The box lies wholly inside bank 3, so a failure here points to the ordering of the corners and
  // not to bank switching.
  Vga().Bar256(30, 290, 10, 260, 5);
  std::set<std::pair<int, int>> expected;
  for (int y = 260; y <= 290; ++y)
    for (int x = 10; x <= 30; ++x) expected.insert({x, y});
  EXPECT_EQ(Drawn(), expected);
}

TEST_F(SuperVgaDraw, LinesIncludeBothEndPoints) {
  using Pixels = std::set<std::pair<int, int>>;
  struct Case {
    const char* what;
    int x1, y1, x2, y2;
    Pixels pixels;
  };
  // In the first case the exact y at x = 5 is 5 * 9 / 10 = 4.5; the tie keeps the lower value 4,
  // and y moves again at x = 6. The reversed and one-step cases cover the signs of both
  // directions.
  const std::vector<Case> cases = {
      {"a tie steps y on every x step but the fifth", 0, 0, 10, 9,
       {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 4}, {6, 5}, {7, 6}, {8, 7}, {9, 8}, {10, 9}}},
      {"equal end points", 40, 50, 40, 50, {{40, 50}}},
      {"vertical", 10, 9, 10, 3, {{10, 3}, {10, 4}, {10, 5}, {10, 6}, {10, 7}, {10, 8}, {10, 9}}},
      {"horizontal", 3, 7, 6, 7, {{3, 7}, {4, 7}, {5, 7}, {6, 7}}},
      {"both steps 1, down right", 5, 5, 6, 6, {{5, 5}, {6, 6}}},
      {"both steps 1, up left", 6, 6, 5, 5, {{5, 5}, {6, 6}}},
      {"both steps 1, up right", 5, 6, 6, 5, {{5, 6}, {6, 5}}},
      {"both steps 1, down left", 6, 5, 5, 6, {{5, 6}, {6, 5}}},
      {"diagonal", 0, 0, 3, 3, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
  };
  for (const Case& c : cases) {
    // Drawn() would otherwise still see the line of the case before.
    std::fill(Card().Memory(), Card().Memory() + 800 * 600, 0);
    Vga().Line256(c.x1, c.y1, c.x2, c.y2, 15);
    EXPECT_EQ(Drawn(), c.pixels) << c.what;
  }
}

TEST_F(SuperVgaDraw, RectangleIsItsFourEdges) {
  Vga().Rectangle256(150, 300, 199, 314, 252);
  std::set<std::pair<int, int>> expected;
  // The corners are inserted twice and the set merges them. Pixels inside the frame are absent
  // from the set, so a filled box would fail.
  for (int x = 150; x <= 199; ++x) expected.insert({x, 300}), expected.insert({x, 314});
  for (int y = 300; y <= 314; ++y) expected.insert({150, y}), expected.insert({199, y});
  EXPECT_EQ(Drawn(), expected);
  EXPECT_EQ(At(150, 300), 252);
}

TEST_F(SuperVgaDraw, SetPaletteWritesAllEntriesOfTheDac) {
  Palette256 palette;
  for (int i = 0; i < 256; ++i) {
    // All components stay within the DAC's 6 bits, 0 to 63. Red holds the low six bits of i and
    // green the high six, so no two entries are alike and a shifted entry is noticed: i = 69 gives
    // 5, 17, 58.
    palette[i] = {static_cast<std::uint8_t>(i & 63), static_cast<std::uint8_t>((i >> 2) & 63),
                  static_cast<std::uint8_t>((255 - i) & 63)};
  }
  Vga().SetPalette256(palette);
  EXPECT_EQ(Vga().VgaPalette, palette);
  for (int i = 0; i < 256; ++i) {
    const video::Rgb666 e = Card().DacEntry(i);
    EXPECT_EQ(e.r, palette[i].r) << i;
    EXPECT_EQ(e.g, palette[i].g) << i;
    EXPECT_EQ(e.b, palette[i].b) << i;
  }
}

}  // namespace
}  // namespace paledit
