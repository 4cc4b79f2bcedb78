/*
 * Runs the palette editor on an emulated video card with keys from a list and compares the outcome
 * with independently computed results. The fixture builds card, SuperVga and editor; Show puts a
 * palette in place and draws the first screen, Keys and Extended queue input, and RunKeys lets the
 * key loop consume it up to the closing q. Afterwards the tests compare the palette, the card's
 * DAC, the files on disk and, through Picture, the screen memory. File tests first move into a
 * directory of their own, because the editor resolves names against the current one. Injected
 * failures and scripts outlive a fixture, so TearDown clears them.
 */
#include "paledit/PaletteEditor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/dos/Files.h"
#include "platform/input/Keyboard.h"
#include "platform/input/Script.h"
#include "platform/video/VideoCard.h"
#include "tests/paledit/StdoutCapture.h"

namespace paledit {
namespace {

namespace fs = std::filesystem;
using video::VideoCard;

// One byte a pixel, rows one after another: pixel (x, y) is byte y * 800 + x in the picture and in
// the card's memory alike.
constexpr int kWidth = 800, kHeight = 600;

// The screen the editor should show, drawn independently of it.
class Picture {
 public:
  Picture() : pixels_(static_cast<std::size_t>(kWidth) * kHeight, 0) {}

  // Both corners are included. Nothing is clipped, so the coordinates must lie on the screen.
  void Box(int x1, int y1, int x2, int y2, std::uint8_t colour) {
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x) At(x, y) = colour;
  }
  void Frame(int x1, int y1, int x2, int y2, std::uint8_t colour) {
    for (int x = x1; x <= x2; ++x) At(x, y1) = At(x, y2) = colour;
    for (int y = y1; y <= y2; ++y) At(x1, y) = At(x2, y) = colour;
  }
  // Eight columns of 32 cells, 50 by 15 pixels each, every cell filled with the colour of its own
  // number. Entry 245 is column 7, row 21, and covers x 500 to 549 and y 315 to 329.
  void Grid() {
    for (int c = 0; c < 8; ++c)
      for (int r = 0; r < 32; ++r) Box(150 + 50 * c, 15 * r, 199 + 50 * c, 15 * r + 14, static_cast<std::uint8_t>(32 * c + r));
  }
  // column_base is the number of the column's first entry, a multiple of 32, so column_base + row
  // is the entry itself. Base 96 and row 20 give the cell at x = 150 + 50 * 3 = 300, y = 300.
  void Cursor(int column_base, int row) {
    const int x = 150 + 50 * (column_base / 32), y = 15 * row;
    Frame(x, y, x + 49, y + 14, 252);
    Frame(x + 1, y + 1, x + 48, y + 13, 255);
  }
  // The bars of an entry and the swatch in the colour under the cursor.
  void Bars(RGBEntry e, std::uint8_t cursor_entry) {
    const int values[3] = {e.r, e.g, e.b};
    const int xs[3] = {51, 58, 65};
    for (int i = 0; i < 3; ++i) {
      // Two rows a step, growing up from row 150: 63 reaches row 24, and 0 still leaves row 150
      // lit. Larger values are drawn like 63, so a bar cannot leave its band of rows 20 to 150.
      const int top = 150 - 2 * std::min(values[i], 63);
      for (int x = xs[i]; x <= xs[i] + 1; ++x) {
        for (int y = 20; y <= 150; ++y) At(x, y) = 0;
        for (int y = top; y <= 150; ++y) At(x, y) = static_cast<std::uint8_t>(252 + i);
      }
    }
    Box(30, 260, 90, 290, cursor_entry);
  }
  // The mark of a blend end lies inside both cursor frames, so the cursor and the mark stay
  // visible together in one cell.
  void Mark(int column_base, int row) {
    const int mx = 50 * (column_base / 32) + 170, my = 15 * row + 3;
    Box(mx, my, mx + 9, my + 8, 252);
    Box(mx + 2, my + 1, mx + 7, my + 7, 255);
  }
  // The first screen with the cursor on an entry and its bars.
  static Picture Editor(int column_base, int row, RGBEntry e) {
    Picture p;
    // The grid has to come first: drawn later it would paint over the cursor's frames.
    p.Grid();
    p.Cursor(column_base, row);
    p.Bars(e, static_cast<std::uint8_t>(column_base + row));
    return p;
  }

  std::uint8_t& At(int x, int y) { return pixels_[static_cast<std::size_t>(y) * kWidth + x]; }
  const std::vector<std::uint8_t>& Pixels() const { return pixels_; }

 private:
  std::vector<std::uint8_t> pixels_;
};

// Where the screen differs from the picture, for a readable failure.
std::string Differences(const VideoCard& card, const Picture& picture) {
  // Equal screens give an empty string, so tests compare with "" and a failure prints the number
  // of wrong pixels and the position of the first.
  std::size_t count = 0;
  std::string first;
  for (std::size_t i = 0; i < picture.Pixels().size(); ++i) {
    if (card.Memory()[i] == picture.Pixels()[i]) continue;
    if (count++ == 0) {
      first = " first at (" + std::to_string(i % kWidth) + ", " + std::to_string(i / kWidth) + "): " +
              std::to_string(card.Memory()[i]) + " instead of " + std::to_string(picture.Pixels()[i]);
    }
  }
  return count == 0 ? std::string() : std::to_string(count) + " pixels differ;" + first;
}

// A palette with a value in every channel that tells the entries apart.
Palette256 TestPalette() {
  Palette256 p;
  // Every value stays within 0 to 63, and no two entries are equal, since 61 and 64 have no common
  // factor and 61 * 64 exceeds 256. Entry 20 is {20, 140 % 64, 265 % 64} = {20, 12, 9}. Red never
  // passes 60, so tests can step it up without meeting the limit.
  for (int i = 0; i < 256; ++i) {
    p[i] = {static_cast<std::uint8_t>(i % 61), static_cast<std::uint8_t>((i * 7) % 64),
            static_cast<std::uint8_t>((i * 13 + 5) % 64)};
  }
  return p;
}

// The layout of a palette file: red, green and blue of each entry in turn, 768 bytes without a
// header.
std::vector<std::uint8_t> Bytes(const Palette256& p) {
  std::vector<std::uint8_t> bytes;
  for (const RGBEntry& e : p) bytes.insert(bytes.end(), {e.r, e.g, e.b});
  return bytes;
}

// A file that cannot be opened reads as empty, so a comparison with the expected bytes fails
// instead of throwing.
std::vector<std::uint8_t> ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::string> FilesIn(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
  // Directory iteration has no specified order; sorting makes the lists comparable.
  std::sort(names.begin(), names.end());
  return names;
}

// Thrown by the key source when the list runs dry, so a key loop that misses its q fails the test
// instead of waiting forever.
struct OutOfKeys : std::runtime_error {
  OutOfKeys() : std::runtime_error("the editor wants more keys than the test gave") {}
};

// The editor on the 800 x 600 mode of a card, in a directory of its own,
// its keys from a list.
class PaletteEditorTest : public ::testing::Test {
 protected:
  void SetUp() override { Start("et4000"); }

  // Builds a fresh card, SuperVga and editor. Tests call it again to change the chipset, and
  // whatever was drawn before is gone with the old card.
  void Start(const std::string& chipset) {
    card_ = std::make_unique<VideoCard>(video::MakeChipset(chipset));
    vga_ = std::make_unique<SuperVga>(*card_);
    // The key source reads keys_ through the fixture at each call, so keys queued after the editor
    // was built still reach it.
    editor_ = std::make_unique<PaletteEditor>(*vga_, [this] {
      if (keys_.empty()) throw OutOfKeys();
      const char key = keys_.front();
      keys_.pop_front();
      return key;
    });
    paledit_test::StdoutCapture quiet;
    // A failed ASSERT leaves only this function; a test body that called Start would carry on.
    ASSERT_EQ(vga_->Open(3), OpenResult::Opened) << chipset;
  }

  void InDirectoryOfItsOwn() {
    // The process id keeps test processes running at the same time out of each other's
    // directories; a leftover from an earlier run is removed first.
    dir_ = fs::temp_directory_path() / ("paledit_test_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    previous_dir_ = fs::current_path();
    fs::current_path(dir_);
  }
  void TearDown() override {
    dos::ClearInjectedFailures();
    script::Reset();
    // An empty dir_ means that the test never changed directory. Otherwise the process has to
    // leave the directory before it is deleted.
    if (!dir_.empty()) {
      fs::current_path(previous_dir_);
      fs::remove_all(dir_);
    }
  }

  // The palette in place and the first screen drawn.
  void Show(const Palette256& palette = TestPalette()) {
    // The palette goes first because the bars show the values of the entry under the cursor.
    // Drawing the first screen also puts the cursor back on entry 20, which lets a loop over cases
    // start each one from the same place.
    vga_->SetPalette256(palette);
    editor_->ShowFirstScreen();
  }
  void Keys(std::initializer_list<char> keys) { keys_.insert(keys_.end(), keys); }
  // An extended key takes two reads, a 0 and then the scan code.
  void Extended(char scan, int times = 1) {
    for (int i = 0; i < times; ++i) Keys({0, scan});
  }
  // Runs the key loop over the keys given; they must all be used.
  void RunKeys() {
    // Keys left over mean that the loop ended too early, an exception that it wanted more than it
    // was given.
    EXPECT_NO_THROW(editor_->KeyLoop());
    EXPECT_TRUE(keys_.empty()) << keys_.size() << " keys left";
  }
  // Reads the card's own registers, so a change that reached only the editor's copy of the palette
  // is noticed.
  RGBEntry Dac(int index) const {
    const video::Rgb666 e = card_->DacEntry(index);
    return {e.r, e.g, e.b};
  }

  // Each of these three works on the one before it. Members are destroyed in reverse order, so the
  // editor goes before the SuperVga, and that before the card.
  std::unique_ptr<VideoCard> card_;
  std::unique_ptr<SuperVga> vga_;
  std::unique_ptr<PaletteEditor> editor_;
  std::deque<char> keys_;
  fs::path dir_, previous_dir_;
};

// The first screen on every card that has the 800 x 600 mode: the grid
// crosses the bank boundaries in rows 327 (at x = 544) and 409 (at x = 480).
TEST_F(PaletteEditorTest, FirstScreenIsTheSameOnEveryCardAcrossItsBankBoundaries) {
  for (const char* chipset :
       {"et4000", "et3000", "ati", "ati-1", "chips-453", "everex-678", "everex-236", "genoa-6200", "genoa-6400",
        "genoa-6100", "genoa-et3000", "paradise-wd90c11", "trident-9000", "trident-8900", "trident-8800br",
        "video7-vega", "video7-vram", "video7-v5", "video7-1024i"}) {
    Start(chipset);
    Show();
    EXPECT_EQ(Differences(*card_, Picture::Editor(0, 20, TestPalette()[20])), "") << chipset;
    const std::uint8_t* m = card_->Memory();
    // 327 * 800 + 544 = 262144 = 4 * 65536, so these two pixels are the last byte of one bank and
    // the first of the next. They share a cell and must have its colour; 409 * 800 + 480 = 5 *
    // 65536 is the same case one bank on.
    EXPECT_EQ(m[327 * 800 + 543], 224 + 21) << chipset;
    EXPECT_EQ(m[327 * 800 + 544], 224 + 21) << chipset;
    EXPECT_EQ(m[409 * 800 + 479], 192 + 27) << chipset;
    EXPECT_EQ(m[409 * 800 + 480], 192 + 27) << chipset;
    EXPECT_EQ(editor_->CursorColumn, 0);
    EXPECT_EQ(editor_->CursorRow, 20);
  }
}

TEST_F(PaletteEditorTest, ColourKeysStepTheirChannelWithinTheDacRange) {
  struct Case {
    char key;
    RGBEntry before, after;
  };
  const std::vector<Case> cases = {
      {'f', {10, 20, 30}, {11, 20, 30}}, {'F', {62, 0, 0}, {63, 0, 0}},   {'f', {63, 1, 1}, {63, 1, 1}},
      {'v', {10, 20, 30}, {9, 20, 30}},  {'V', {0, 5, 5}, {0, 5, 5}},     {'g', {10, 20, 30}, {10, 21, 30}},
      {'G', {0, 63, 0}, {0, 63, 0}},     {'b', {10, 20, 30}, {10, 19, 30}}, {'B', {0, 0, 0}, {0, 0, 0}},
      {'h', {10, 20, 30}, {10, 20, 31}}, {'H', {0, 0, 63}, {0, 0, 63}},   {'n', {10, 20, 30}, {10, 20, 29}},
      {'N', {3, 3, 0}, {3, 3, 0}},       {'x', {10, 20, 30}, {10, 20, 30}},
      // Values above 63 come from files: stepping up stops, down goes on.
      {'f', {70, 0, 0}, {70, 0, 0}},     {'v', {70, 0, 0}, {69, 0, 0}},   {'g', {0, 255, 0}, {0, 255, 0}},
      {'B', {0, 255, 0}, {0, 254, 0}},   {'h', {0, 0, 64}, {0, 0, 64}},
  };
  for (const Case& c : cases) {
    Palette256 palette = TestPalette();
    // Entry 20 is the one under the cursor after Show, so the key acts on it.
    palette[20] = c.before;
    Show(palette);
    Keys({c.key, 'q'});
    RunKeys();
    const std::string what = std::string("key ") + c.key + " on " + std::to_string(c.before.r) + "," +
                             std::to_string(c.before.g) + "," + std::to_string(c.before.b);
    EXPECT_EQ(vga_->VgaPalette[20], c.after) << what;
    // The DAC keeps the low six bits while the palette keeps the full byte: 70 stays 70 in
    // VgaPalette but reads back as 70 & 63 = 6.
    EXPECT_EQ(Dac(20), (RGBEntry{static_cast<std::uint8_t>(c.after.r & 63), static_cast<std::uint8_t>(c.after.g & 63),
                                 static_cast<std::uint8_t>(c.after.b & 63)}))
        << what;
    // The bars stay in their band whatever the value.
    EXPECT_EQ(Differences(*card_, Picture::Editor(0, 20, c.after)), "") << what;
  }
}

TEST_F(PaletteEditorTest, CursorKeysMoveAndWrapAround) {
  struct Case {
    const char* what;
    std::vector<std::pair<char, int>> moves;  // scan code, times
    int column, row;
  };
  // Columns are given by their first entry, so one step left from 0 wraps to 256 - 32 = 224. Rows
  // wrap within the same column: 21 steps up from row 20 pass row 0 and end in row 31.
  const std::vector<Case> cases = {
      {"left from the first column to the last", {{crt::scan::Left, 1}}, 224, 20},
      {"right from the last column to the first", {{crt::scan::Left, 1}, {crt::scan::Right, 1}}, 0, 20},
      {"right", {{crt::scan::Right, 3}}, 96, 20},
      {"up", {{crt::scan::Up, 5}}, 0, 15},
      {"up from row 0 to row 31", {{crt::scan::Up, 21}}, 0, 31},
      {"down from row 31 to row 0", {{crt::scan::Down, 11}, {crt::scan::Down, 1}}, 0, 0},
      {"a scan code without a function", {{crt::scan::F1, 1}, {crt::scan::End, 1}}, 0, 20},
  };
  for (const Case& c : cases) {
    Palette256 palette = TestPalette();
    Show(palette);
    for (const auto& [scan, times] : c.moves) Extended(scan, times);
    Keys({'q'});
    RunKeys();
    EXPECT_EQ(editor_->CursorColumn, c.column) << c.what;
    EXPECT_EQ(editor_->CursorRow, c.row) << c.what;
    // Once a move is finished, the previous position has caught up with the cursor.
    EXPECT_EQ(editor_->PreviousColumn, c.column) << c.what;
    EXPECT_EQ(editor_->PreviousRow, c.row) << c.what;
    // The old cell shows its own colour again; the palette is unchanged.
    EXPECT_EQ(Differences(*card_, Picture::Editor(c.column, c.row, palette[c.column + c.row])), "") << c.what;
    EXPECT_EQ(vga_->VgaPalette, palette) << c.what;
  }
}

// Down, Del, PgDn, Home, F8 and Up arrive as #0 and the scan codes of P, S,
// Q, G, B and H: they must not blend, save, quit or change a colour.
TEST_F(PaletteEditorTest, ScanCodesThatEqualLettersAreNoLetterKeys) {
  InDirectoryOfItsOwn();
  editor_->PaletteFileName = "SCAN.PAL";
  const Palette256 palette = TestPalette();
  Show(palette);
  Extended(crt::scan::Down);  // 'P'
  Extended(crt::scan::Del);   // 'S'
  Extended(crt::scan::PgDn);  // 'Q'
  Extended(crt::scan::Home);  // 'G'
  Extended(crt::scan::F8);    // 'B'
  Extended(crt::scan::Up);    // 'H'
  Extended(crt::scan::Down);
  // The f shows that the loop is still in its normal state: a blend begun by the 'P' would swallow
  // it, and a quit by the 'Q' would leave it unread. It acts on entry 21, where Down, Up and Down
  // have led.
  Keys({'f', 'q'});
  RunKeys();
  Palette256 expected = palette;
  expected[21].r = static_cast<std::uint8_t>(expected[21].r + 1);
  EXPECT_EQ(vga_->VgaPalette, expected);
  EXPECT_EQ(editor_->CursorRow, 21);
  EXPECT_EQ(FilesIn(dir_), std::vector<std::string>{});
  EXPECT_EQ(Differences(*card_, Picture::Editor(0, 21, expected[21])), "");
}

class BlendTest : public PaletteEditorTest {
 protected:
  // Negative counts move up, positive ones down, and 0 queues nothing.
  void MoveRows(int rows) {
    const char scan = rows < 0 ? crt::scan::Up : crt::scan::Down;
    Extended(scan, std::abs(rows));
  }
};

TEST_F(BlendTest, BlendsARangeLinearlyAndLeavesItsUpperEnd) {
  for (bool upper_first : {false, true}) {
    Palette256 palette = TestPalette();
    palette[16] = {0, 0, 0};
    palette[31] = {63, 63, 63};
    Show(palette);
    // Either case of the letter opens the blend, but the ends themselves are marked with the
    // lower-case p.
    Keys({upper_first ? 'P' : 'p'});  // the blend begins; each p then marks an end
    if (upper_first) {
      MoveRows(11);  // row 31
      Keys({'p'});
      MoveRows(-15);  // row 16
      Keys({'p'});
    } else {
      MoveRows(-4);  // row 16
      Keys({'p'});
      MoveRows(15);  // row 31
      Keys({'p'});
    }
    Keys({'q'});
    RunKeys();
    Palette256 expected = palette;
    // The step is 63 / (31 - 16) = 4.2, so entry 24 gets 8 * 4.2 = 33.6, rounded to 34. The loop
    // stops at entry 30 because the upper end is not written, and the order of marking must not
    // matter.
    for (int k = 0; k <= 14; ++k) {
      const auto v = static_cast<std::uint8_t>(std::lround(4.2 * k));
      expected[16 + k] = {v, v, v};
    }
    EXPECT_EQ(expected[24], (RGBEntry{34, 34, 34}));
    EXPECT_EQ(vga_->VgaPalette, expected) << (upper_first ? "upper end marked first" : "lower end marked first");
    for (int i = 0; i < 256; ++i) {
      ASSERT_EQ(Dac(i), expected[i]) << i;
    }
    // Both marks are gone again.
    const int row = upper_first ? 16 : 31;
    EXPECT_EQ(Differences(*card_, Picture::Editor(0, row, expected[row])), "");
  }
}

TEST_F(BlendTest, MarkingTheSameEntryTwiceBlendsNothingAndLeavesTheMark) {
  const Palette256 palette = TestPalette();
  Show(palette);
  // The first p opens the blend and the other two mark entry 20 as both ends, a range of zero
  // steps that must not lead to a division.
  Keys({'p', 'p', 'p', 'q'});
  RunKeys();
  EXPECT_EQ(vga_->VgaPalette, palette);
  Picture expected = Picture::Editor(0, 20, palette[20]);
  expected.Mark(0, 20);
  EXPECT_EQ(Differences(*card_, expected), "");
}

// While the ends are marked only a lower-case p and the extended keys act.
TEST_F(BlendTest, OtherKeysDoNothingWhileTheEndsAreMarked) {
  InDirectoryOfItsOwn();
  editor_->PaletteFileName = "BLEND.PAL";
  Palette256 palette = TestPalette();
  palette[60] = {0, 0, 60};
  palette[64] = {40, 0, 20};
  Show(palette);
  Extended(crt::scan::Right);  // column 32
  // P opens the blend and p marks entry 52; the seven keys after that must be ignored. If one of
  // the quit keys worked, RunKeys would find keys left over, and a save would show up in the
  // directory.
  Keys({'P', 'p', 'P', 'f', 's', 'S', 'q', 'Q', 'v'});
  Extended(crt::scan::Right);  // column 64
  Extended(crt::scan::Up, 20);  // row 0: entry 64
  Keys({'p'});
  // Moving on before quitting shows that the second mark has ended the blend, since this q has to
  // be obeyed.
  Extended(crt::scan::Left);  // entry 32 is under the cursor
  Keys({'q'});
  RunKeys();
  EXPECT_EQ(FilesIn(dir_), std::vector<std::string>{});
  // 52 (row 20 of column 32) to 64: twelve steps from palette[52].
  Palette256 expected = palette;
  for (int i = 52; i < 64; ++i) {
    const int k = i - 52;
    // Rounding is half away from zero, and the blue channel needs it: from 41 to 20 in twelve
    // steps, entry 54 is 41 - 3.5 = 37.5, which becomes 38.
    auto blend = [&](int a, int b) { return static_cast<std::uint8_t>(std::lround(a + k * (b - a) / 12.0)); };
    expected[i] = {blend(palette[52].r, 40), blend(palette[52].g, 0), blend(palette[52].b, 20)};
  }
  EXPECT_EQ(vga_->VgaPalette, expected);
}

TEST_F(BlendTest, BlendedValuesAboveTheDacRangeBecome63) {
  Palette256 palette = TestPalette();
  palette[20] = {200, 0, 10};
  palette[24] = {0, 0, 10};
  Show(palette);
  Keys({'p', 'p'});
  MoveRows(4);
  Keys({'p', 'q'});
  RunKeys();
  // The line runs 200, 150, 100, 50 and each result is then limited to 63. Limiting the end first
  // would give 47 instead of 63 in entry 21. Entry 20 changes too, as the lower end is written.
  EXPECT_EQ(vga_->VgaPalette[20], (RGBEntry{63, 0, 10}));
  EXPECT_EQ(vga_->VgaPalette[21], (RGBEntry{63, 0, 10}));
  EXPECT_EQ(vga_->VgaPalette[22], (RGBEntry{63, 0, 10}));
  EXPECT_EQ(vga_->VgaPalette[23], (RGBEntry{50, 0, 10}));
  EXPECT_EQ(vga_->VgaPalette[24], (RGBEntry{0, 0, 10}));
}

TEST_F(PaletteEditorTest, SavesThePaletteByteForByteInPlaceOfTheOldFile) {
  InDirectoryOfItsOwn();
  WriteFile(dir_ / "mine.pal", std::vector<std::uint8_t>(768, 9));
  // Trailing blanks are not part of the name that is opened.
  editor_->PaletteFileName = "mine.pal  ";
  Palette256 palette = TestPalette();
  palette[0] = {63, 62, 61};
  palette[255] = {1, 2, 3};
  Show(palette);
  // The second save, after the step, has to replace the file written by the first.
  Keys({'s', 'f', 'S', 'q'});
  RunKeys();
  palette[20].r = static_cast<std::uint8_t>(palette[20].r + 1);
  // The new file takes the very entry of the old one, its host name kept.
  EXPECT_EQ(FilesIn(dir_), std::vector<std::string>{"mine.pal"});
  EXPECT_EQ(ReadFile(dir_ / "mine.pal"), Bytes(palette));

  // Loading it again shows the same grid.
  auto reloaded = std::make_unique<PaletteEditor>(*vga_, [] { return 'q'; });
  // Clearing the palette first means that the comparison below can pass only through the load.
  vga_->SetPalette256(Palette256{});
  ASSERT_EQ(reloaded->LoadPalette256("Mine.Pal"), dos::kOk);
  EXPECT_EQ(vga_->VgaPalette, palette);
  EXPECT_EQ(Dac(255), palette[255]);
}

TEST_F(PaletteEditorTest, AFailedSaveLeavesTheOldFile) {
  InDirectoryOfItsOwn();
  const std::vector<std::uint8_t> old(768, 9);
  struct Case {
    const char* what;
    std::string name;
    std::function<void()> prepare;
    SaveResult::Outcome outcome;
    int error;
  };
  const std::vector<Case> cases = {
      {"cannot be created", "OLD.PAL", [] { dos::InjectFailure(dos::Op::Create, dos::kAccessDenied); },
       SaveResult::NotCreated, dos::kAccessDenied},
      {"disk full", "OLD.PAL", [] { dos::InjectFailure(dos::Op::Write, dos::kDiskWriteError); },
       SaveResult::WriteFailed, dos::kDiskWriteError},
      {"a name outside the directory", "../OLD.PAL", [] {}, SaveResult::NotCreated, dos::kPathNotFound},
      {"a directory of that name", "SUB", [this] { fs::create_directory(dir_ / "SUB"); }, SaveResult::NotCreated,
       dos::kAccessDenied},
      // Last: a read-only file stays so.
      {"a read-only file", "old.pal", [this] { fs::permissions(dir_ / "OLD.PAL", fs::perms::owner_read); },
       SaveResult::NotCreated, dos::kAccessDenied},
  };
  for (const Case& c : cases) {
    // Every case starts from the same old file, written before prepare runs; the read-only case
    // depends on that order.
    WriteFile(dir_ / "OLD.PAL", old);
    Show();
    c.prepare();
    editor_->PaletteFileName = c.name;
    const SaveResult result = editor_->WritePalette();
    EXPECT_EQ(result.outcome, c.outcome) << c.what;
    EXPECT_EQ(result.error, c.error) << c.what;
    EXPECT_EQ(ReadFile(dir_ / "OLD.PAL"), old) << c.what;
    std::vector<std::string> files = FilesIn(dir_);
    // The directory made by the fourth case is still there in the fifth. Without it, only the old
    // file may remain, which also rules out a temporary file left behind.
    std::erase(files, "SUB");
    EXPECT_EQ(files, std::vector<std::string>{"OLD.PAL"}) << c.what;
    // A failure that the save did not use up must not reach the next case.
    dos::ClearInjectedFailures();
  }
  EXPECT_EQ(fs::status(dir_ / "OLD.PAL").permissions(), fs::perms::owner_read);
}

TEST_F(PaletteEditorTest, AFileThatCannotBeCreatedIsReportedAndTheEditorGoesOn) {
  InDirectoryOfItsOwn();
  editor_->PaletteFileName = "NEW.PAL";
  Show();
  // The failure strikes only the first create: the first s is refused, f still changes the colour,
  // and the second s writes the file with that change.
  dos::InjectFailure(dos::Op::Create, dos::kAccessDenied);
  Keys({'s', 'f', 's', 'q'});
  // Capturing starts after the first screen, so the text holds just what the key loop prints.
  paledit_test::StdoutCapture console;
  RunKeys();
  EXPECT_EQ(console.Text(), "\nPalette NEW.PAL cannot be created: not saved.");
  Palette256 expected = TestPalette();
  expected[20].r = static_cast<std::uint8_t>(expected[20].r + 1);
  EXPECT_EQ(ReadFile(dir_ / "NEW.PAL"), Bytes(expected));
}

// A write error ends the program with its run-time error, the old file
// kept and no temporary file left behind.
TEST_F(PaletteEditorTest, AWriteErrorEndsTheProgramAndKeepsTheOldFile) {
  InDirectoryOfItsOwn();
  const std::vector<std::uint8_t> old(768, 7);
  WriteFile(dir_ / "KEEP.PAL", old);
  editor_->PaletteFileName = "KEEP.PAL";
  Show();
  auto save = [this] {
    dos::InjectFailure(dos::Op::Write, dos::kDiskWriteError);
    // There is no q here: if the write error did not end the program, the loop would run out of
    // keys and throw, which fails the exit check.
    Keys({'f', 's'});
    editor_->KeyLoop();
  };
  // The statement runs in a child process, so its keys and injected failure do not touch this
  // fixture, while its effect on the directory can be checked below.
  EXPECT_EXIT(save(), ::testing::ExitedWithCode(dos::kDiskWriteError), "Runtime error 101");
  EXPECT_EQ(FilesIn(dir_), std::vector<std::string>{"KEEP.PAL"});
  EXPECT_EQ(ReadFile(dir_ / "KEEP.PAL"), old);
}

TEST_F(PaletteEditorTest, LoadsTheFirst768BytesAndReportsWhatStopsIt) {
  InDirectoryOfItsOwn();
  std::vector<std::uint8_t> longer = Bytes(TestPalette());
  // The 32 extra bytes must be ignored, while SHORT.PAL lacks a single byte and must be refused.
  longer.resize(800, 0xEE);
  WriteFile(dir_ / "LONG.PAL", longer);
  WriteFile(dir_ / "SHORT.PAL", std::vector<std::uint8_t>(767, 1));
  fs::create_directory(dir_ / "DIR.PAL");
  struct Case {
    const char* name;
    int error;
  };
  for (const Case& c : std::vector<Case>{{"long.pal", dos::kOk},
                                         {"SHORT.PAL", dos::kDiskReadError},
                                         {"MISSING.PAL", dos::kFileNotFound},
                                         {"DIR.PAL", dos::kAccessDenied},
                                         {"../LONG.PAL", dos::kPathNotFound}}) {
    // Starting from an all-zero palette shows that a failed load changes nothing, not even the
    // entries read before the error.
    vga_->SetPalette256(Palette256{});
    EXPECT_EQ(editor_->LoadPalette256(c.name), c.error) << c.name;
    EXPECT_EQ(vga_->VgaPalette, c.error == dos::kOk ? TestPalette() : Palette256{}) << c.name;
    EXPECT_EQ(Dac(100), vga_->VgaPalette[100]) << c.name;
  }
}

// The dialogue: a file name comes without line ends and trailing blanks,
// at most 255 characters; empty names and control characters ask again.
TEST_F(PaletteEditorTest, TheDialogueAsksUntilItHasAName) {
  // This editor takes its keys from crt::ReadKey, which the script feeds, instead of the fixture's
  // list.
  editor_ = std::make_unique<PaletteEditor>(*vga_, crt::ReadKey);
  struct Case {
    std::string script;
    bool is_new;
    std::string name;
    std::string console;
  };
  const std::string long_name(300, 'A');
  // Enter counts as yes. Only trailing blanks are dropped, so " old.pal" keeps its leading one.
  // The 300 letters are echoed in full although the name is cut to 255.
  const std::vector<Case> cases = {
      {"key y\nline MY.PAL\n", true, "MY.PAL", "Start New Palette ? Name of New Palette : MY.PAL\n"},
      {"key n\nline \nline bad\tname\nline  old.pal  \n", false, " old.pal",
       "Start New Palette ? Name of Existing Palette to work with : \n"
       "Name of Existing Palette to work with : bad\tname\n"
       "Name of Existing Palette to work with :  old.pal  \n"},
      {"key N\nline x.pal\n", false, "x.pal", "Start New Palette ? Name of Existing Palette to work with : x.pal\n"},
      {"key Enter\nline " + long_name + "\n", true, std::string(255, 'A'),
       "Start New Palette ? Name of New Palette : " + long_name + "\n"},
  };
  for (const Case& c : cases) {
    std::string error;
    ASSERT_TRUE(script::Load(c.script, &error)) << error;
    paledit_test::StdoutCapture console;
    EXPECT_EQ(editor_->AskPalette(), c.is_new) << c.script;
    EXPECT_EQ(editor_->PaletteFileName, c.name) << c.script;
    EXPECT_EQ(console.Text(), c.console) << c.script;
    // Nothing may be left in the script, so each case has read exactly the lines meant for it.
    EXPECT_EQ(script::Remaining(), 0u) << c.script;
  }
}

// A save replaces the one entry its name opens: a case twin and a file that
// shares the old one's bytes under another name (a hard link) keep theirs.
TEST_F(PaletteEditorTest, SavingKeepsCaseTwinsAndFilesWithOtherNames) {
  InDirectoryOfItsOwn();
  const std::vector<std::uint8_t> old(768, 9), twin(768, 3);
  WriteFile(dir_ / "OLD.PAL", old);
  WriteFile(dir_ / "Old.Pal", twin);
  fs::create_hard_link(dir_ / "OLD.PAL", dir_ / "LINKED.PAL");
  Show();
  // This spelling matches neither twin exactly; the save must settle on OLD.PAL and leave Old.Pal
  // alone.
  editor_->PaletteFileName = "old.pal";
  const SaveResult result = editor_->WritePalette();
  EXPECT_EQ(result.outcome, SaveResult::Saved);
  EXPECT_EQ(ReadFile(dir_ / "OLD.PAL"), Bytes(TestPalette()));
  EXPECT_EQ(ReadFile(dir_ / "Old.Pal"), twin);
  // The link still has the old bytes, so the save put a new file in place of the entry and did not
  // write into the shared one.
  EXPECT_EQ(ReadFile(dir_ / "LINKED.PAL"), old);
  EXPECT_EQ(FilesIn(dir_), (std::vector<std::string>{"LINKED.PAL", "OLD.PAL", "Old.Pal"}));
}

}  // namespace
}  // namespace paledit
