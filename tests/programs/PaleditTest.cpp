// paledit run as a program, headless, driven by input scripts or standard
// input in a directory of its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "tests/support/RunProgram.h"

namespace {

namespace fs = std::filesystem;
using support::RunResult;

// Opened in binary and read through stream buffer iterators, so NUL bytes, blanks and line ends
// arrive unchanged. A file that cannot be opened gives an empty string, not an error.
std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::uint8_t> ReadBytes(const fs::path& path) {
  const std::string text = ReadText(path);
  return {text.begin(), text.end()};
}

// Replaces a file that is already there. The stream closes on return, so the bytes are written out
// before a program started afterwards reads them.
void WriteBytes(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

const fs::path kPal256 = fs::path(TARNO_RUN_DIR) / "pal256.002";

// GoogleTest builds a new fixture for each test and runs SetUp before the body, so dir_ is set
// before the first Paledit call. Runs within one test share the directory, and what one leaves
// there the next one sees.
class PaleditRun : public ::testing::Test {
 protected:
  void SetUp() override { dir_ = support::TempDir(); }

  // copy_file throws if the target exists, so call this at most once in a test. Tests that leave
  // it out run without a start palette.
  void WithStartPalette() { fs::copy_file(kPal256, dir_ / "pal256.002"); }

  // paledit in `cwd` (its own directory unless given), `script` (if any)
  // as TARNO_INPUT, `input` as standard input.
  RunResult Paledit(const std::string& script, const std::string& chipset = "", const std::string& input = "",
                    fs::path cwd = {}) {
    support::RunOptions options;
    options.dir = (cwd.empty() ? dir_ : cwd).string();
    // Left unset for an empty script, so that the keys come from standard input instead.
    if (!script.empty()) options.script = script;
    options.input = input;
    options.env["TARNO_CHIPSET"] = chipset;
    return support::RunProgram("paledit", options);
  }

  fs::path dir_;
};

// Entry `i` of a palette file's bytes.
struct Entry {
  // Plain ints, so that sums such as e.r + 2 can stand in braces without a narrowing error; Set
  // casts them back to bytes.
  int r, g, b;
};
// Entry i takes bytes 3i to 3i + 2: entry 20 is bytes 60, 61 and 62. Nothing checks the index, so
// the vector must already hold 768 bytes for i up to 255.
void Set(std::vector<std::uint8_t>& bytes, int i, Entry e) {
  bytes[3 * i] = static_cast<std::uint8_t>(e.r);
  bytes[3 * i + 1] = static_cast<std::uint8_t>(e.g);
  bytes[3 * i + 2] = static_cast<std::uint8_t>(e.b);
}
Entry Get(const std::vector<std::uint8_t>& bytes, int i) { return {bytes[3 * i], bytes[3 * i + 1], bytes[3 * i + 2]}; }

TEST_F(PaleditRun, TheStartOfANewPaletteIsTheStandardPalette) {
  const std::vector<std::uint8_t> bytes = ReadBytes(kPal256);
  // 256 entries of three bytes. ASSERT leaves the test here on a short or missing file, before Get
  // would read past the end.
  ASSERT_EQ(bytes.size(), 768u);
  // Bits 2, 1 and 0 of the index add 42 to red, green and blue, and bit 3 adds 21 to all three:
  // entry 9 is 21, 21, 63. Entry 6 is the exception, with green 21 instead of 42, which makes it
  // brown.
  const Entry standard[16] = {{0, 0, 0},    {0, 0, 42},   {0, 42, 0},   {0, 42, 42},  {42, 0, 0},   {42, 0, 42},
                              {42, 21, 0},  {42, 42, 42}, {21, 21, 21}, {21, 21, 63}, {21, 63, 21}, {21, 63, 63},
                              {63, 21, 21}, {63, 21, 63}, {63, 63, 21}, {63, 63, 63}};
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(Get(bytes, i).r, standard[i].r) << i;
    EXPECT_EQ(Get(bytes, i).g, standard[i].g) << i;
    EXPECT_EQ(Get(bytes, i).b, standard[i].b) << i;
  }
  // Single entries picked from the rest of the palette. Entry 144 carries on the blue where 31
  // stops, 36 and then 37.
  const std::map<int, Entry> ramps = {{16, {0, 0, 10}},   {31, {0, 0, 36}},  {144, {0, 0, 37}},  {159, {30, 30, 63}},
                                      {48, {0, 6, 5}},    {79, {34, 0, 0}},  {80, {7, 4, 6}},    {223, {63, 49, 62}},
                                      {239, {63, 63, 33}}, {128, {3, 3, 3}}, {143, {22, 22, 22}}, {255, {63, 63, 63}}};
  for (const auto& [i, e] : ramps) {
    EXPECT_EQ(Get(bytes, i).r, e.r) << i;
    EXPECT_EQ(Get(bytes, i).g, e.g) << i;
    EXPECT_EQ(Get(bytes, i).b, e.b) << i;
  }
  // The VGA's colour registers take six bits for each component.
  for (std::uint8_t v : bytes) EXPECT_LE(v, 63);
  EXPECT_EQ(bytes, ReadBytes(fs::path(TARNO_RUN_DIR) / "standard.pal"));
}

// What ./dev run does: the program from the bin directory, started in the
// run directory, finds its start palette there.
TEST_F(PaleditRun, StartsInTheRunDirectory) {
  // Quits without the s key, so no file may appear in this shared directory. Exit code 0 also
  // shows that the start palette was found, since a missing one ends with code 2.
  const RunResult run = Paledit("key y\nline NOSAVE.PAL\nkey q\n", "", "", TARNO_RUN_DIR);
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_FALSE(fs::exists(fs::path(TARNO_RUN_DIR) / "NOSAVE.PAL"));
}

TEST_F(PaleditRun, ANewPaletteStartsAsTheStandardOneAndIsSavedUnderItsName) {
  WithStartPalette();
  // The cursor starts on entry 20. Down moves it by one and Right by 32, hence 22 + 32 = 54. There
  // h raises blue once and n lowers it twice, which leaves -1.
  const RunResult run = Paledit(
      "key y\nline mypal.pal\n"
      "key f\nkey f\n"                   // entry 20: red + 2
      "key Down\nkey Down\nkey G\n"      // entry 22: green + 1
      "key Right\nkey h\nkey n\nkey n\n"  // entry 54: blue - 1
      "key s\nkey q\n");
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.out, "Start New Palette ? Name of New Palette : mypal.pal\n\n\nTseng ET4000 Card Detected");
  EXPECT_EQ(run.err, "");
  // Built from the start palette with three entries changed, so comparing whole files also proves
  // that the other 253 stay as they were.
  std::vector<std::uint8_t> expected = ReadBytes(kPal256);
  Entry e = Get(expected, 20);
  Set(expected, 20, {e.r + 2, e.g, e.b});
  e = Get(expected, 22);
  Set(expected, 22, {e.r, e.g + 1, e.b});
  e = Get(expected, 54);
  Set(expected, 54, {e.r, e.g, e.b - 1});
  // The name was typed in lower case and is echoed that way, but a new palette's file gets it in
  // capitals.
  EXPECT_EQ(ReadBytes(dir_ / "MYPAL.PAL"), expected);
  EXPECT_EQ(ReadBytes(dir_ / "pal256.002"), ReadBytes(kPal256));
}

TEST_F(PaleditRun, AnExistingPaletteIsBlendedAndSavedInPlace) {
  std::vector<std::uint8_t> bytes(768);
  for (int i = 0; i < 768; ++i) bytes[i] = static_cast<std::uint8_t>((i * 5) % 64);
  Set(bytes, 16, {0, 0, 0});
  Set(bytes, 31, {63, 63, 63});
  WriteBytes(dir_ / "old.pal", bytes);
  // Four Ups take the cursor from entry 20 to 16 for the second p, and fifteen Downs from there to
  // 31 for the third. PgDn does not move it.
  const RunResult run = Paledit(
      "key n\nline old.pal\n"
      "key P\nkey Up\nkey Up\nkey Up\nkey Up\nkey p\n"
      "key PgDn\nkey Down\nkey Down\nkey Down\nkey Down\nkey Down\nkey Down\nkey Down\nkey Down\n"
      "key Down\nkey Down\nkey Down\nkey Down\nkey Down\nkey Down\nkey Down\nkey p\n"
      "key S\nkey Q\n");
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.out,
            "Start New Palette ? Name of Existing Palette to work with : old.pal\n\n\nTseng ET4000 Card Detected");
  // The blend from 0 at entry 16 to 63 at entry 31 has 15 steps of 63 / 15 = 4.2, rounded to the
  // nearest: k = 3 gives 12.6 and so 13, k = 14 gives 58.8 and so 59. Entry 31 keeps the 63 set
  // above.
  for (int k = 0; k <= 14; ++k) {
    const int v = static_cast<int>(4.2 * k + 0.5);
    Set(bytes, 16 + k, {v, v, v});
  }
  // The new palette takes the very entry of the old one.
  EXPECT_EQ(ReadBytes(dir_ / "old.pal"), bytes);
  // An existing palette keeps the spelling of its name, unlike a new one. The check needs a file
  // system that tells upper from lower case.
  EXPECT_FALSE(fs::exists(dir_ / "OLD.PAL"));
}

// Down, Del and PgDn are #0 with the codes of P, S and Q: the editor moves
// and goes on; typed from standard input, as a NUL byte and the code.
TEST_F(PaleditRun, ExtendedKeysFromStandardInput) {
  WithStartPalette();
  // The NULs are added as single characters, because a string literal converted to std::string
  // ends at its first NUL. Were the codes taken for the letters, Q would quit before f; as it is,
  // f raises the red of entry 21, one Down from 20.
  const std::string input = std::string("yKEYS.PAL\n") + '\0' + "P" + '\0' + "S" + '\0' + "Q" + "fsq";
  const RunResult run = Paledit("", "", input);
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.out, "Start New Palette ? Name of New Palette : KEYS.PAL\n\n\nTseng ET4000 Card Detected");
  std::vector<std::uint8_t> expected = ReadBytes(kPal256);
  const Entry e = Get(expected, 21);
  Set(expected, 21, {e.r + 1, e.g, e.b});
  EXPECT_EQ(ReadBytes(dir_ / "KEYS.PAL"), expected);
}

TEST_F(PaleditRun, AnEmptyNameOrOneWithControlCharactersIsAskedAgain) {
  WithStartPalette();
  // Three answers are refused: empty, blanks only, and one with a tab. Only the name is asked
  // again, not the first question. The blanks after ok.pal are echoed but do not become part of
  // the file name.
  const RunResult run = Paledit("key y\nline \nline    \nline a\tb\nline ok.pal  \nkey s\nkey q\n");
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.out,
            "Start New Palette ? Name of New Palette : \nName of New Palette :    \nName of New Palette : a\tb\n"
            "Name of New Palette : ok.pal  \n\n\nTseng ET4000 Card Detected");
  EXPECT_EQ(ReadBytes(dir_ / "OK.PAL"), ReadBytes(kPal256));
}

TEST_F(PaleditRun, TheEndOfStandardInputWhileAskingEndsTheProgram) {
  const RunResult run = Paledit("", "", "y\n");
  EXPECT_EQ(run.exit_code, 3);
  EXPECT_NE(run.err.find("standard input has ended"), std::string::npos) << run.err;
}

TEST_F(PaleditRun, AnUnrecognisedCardEndsBeforeAnyPaletteIsRead) {
  // The directory is empty here. An attempt to read the start palette would end with code 2 and a
  // runtime error, so code 1 with nothing on standard error shows that the card is checked first.
  const RunResult run = Paledit("key y\nline X.PAL\n", "vga");
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_EQ(run.out, "Start New Palette ? Name of New Palette : X.PAL\n\n\nGraphics card Unrecognizable......");
  EXPECT_EQ(run.err, "");
}

// The cards that do not offer 800 x 600 with 256 colours, or offer it
// without a bank switch the editor knows.
TEST_F(PaleditRun, CardsWithout800x600AreRefused) {
  for (const char* chipset : {"ahead-a", "ahead-b", "everex-620", "chips-451", "chips-452", "chips-455", "chips-456",
                              "paradise-pvga1a", "paradise-wd90c00", "paradise-wd90c10", "trident-8800cs"}) {
    const RunResult run = Paledit("key y\nline X.PAL\n", chipset);
    // The same exit code as for an unrecognised card; only the text tells the two apart.
    EXPECT_EQ(run.exit_code, 1) << chipset;
    EXPECT_EQ(run.out, "Start New Palette ? Name of New Palette : X.PAL\n\n\n\n Mode not supported.") << chipset;
  }
}

// Every card with the mode shows the same first screen.
TEST_F(PaleditRun, EveryCardWithTheModeShowsTheSamePicture) {
  WithStartPalette();
  const std::map<std::string, std::string> names = {
      {"et4000", "Tseng ET4000"},         {"et3000", "Tseng ET3000"},
      {"ati", "ATI Super VGA Revision 2/3"}, {"ati-1", "ATI Super VGA Revision 1"},
      {"chips-453", "Chips & Technologies 82c453"}, {"everex-678", "Everex Ev678"},
      {"everex-236", "Everex Ev236"},     {"genoa-6200", "Genoa 6200/6300"},
      {"genoa-6400", "Genoa 6400/6600"},  {"genoa-6100", "Genoa 6100"},
      {"genoa-et3000", "Tseng ET3000"},   {"paradise-wd90c11", "Paradise WD90C11"},
      {"trident-9000", "Trident 9000"},   {"trident-8900", "Trident 8900"},
      {"trident-8800br", "Trident 8800BR"}, {"video7-vega", "Video7 VEGA VGA"},
      {"video7-vram", "Video7 V7VGA FASTWRITE/VRAM"}, {"video7-v5", "Video7 V7VGA Version 5"},
      {"video7-1024i", "Video7 1024i"},
  };
  std::string reference;
  for (const auto& [chipset, name] : names) {
    const RunResult run = Paledit("key y\nline X.PAL\nkey Down\nshot first.png\nkey q\n", chipset);
    EXPECT_EQ(run.exit_code, 0) << chipset << ": " << run.err;
    EXPECT_EQ(run.out, "Start New Palette ? Name of New Palette : X.PAL\n\n\n" + name + " Card Detected") << chipset;
    const std::string png = ReadText(dir_ / "first.png");
    // The PNG signature, the chunk's length and type, and the two sizes take 24 bytes. On a
    // shorter file substr could throw, so the test stops here.
    ASSERT_GT(png.size(), 24u) << chipset;
    // IHDR: width and height, big-endian.
    EXPECT_EQ(png.substr(16, 8), std::string("\0\0\x03\x20\0\0\x02\x58", 8)) << chipset;
    // The map runs in key order, so the first card, ati, supplies the picture that the others are
    // compared with.
    if (reference.empty()) reference = png;
    // EXPECT_TRUE rather than EXPECT_EQ keeps two whole PNG files out of a failure message.
    EXPECT_TRUE(png == reference) << chipset << " shows another picture than " << names.begin()->first;
    // Otherwise a later run that took no shot would pass with the picture of the card before it.
    fs::remove(dir_ / "first.png");
  }
}

TEST_F(PaleditRun, APaletteThatCannotBeReadEndsWithItsErrorInTextMode) {
  struct Case {
    const char* what;
    std::string script;
    std::vector<std::uint8_t> start;  // pal256.002, if any
    int code;
    std::string message;
  };
  // The codes are those of Turbo Pascal's runtime errors: 2 for a file not found, 3 for a path not
  // found, 100 for a read past the end, here 700 bytes where 768 are needed.
  const std::vector<Case> cases = {
      {"no start palette", "key y\nline NEW.PAL\n", {}, 2, "Palette pal256.002 cannot be read; back in text mode."},
      {"a short start palette", "key y\nline NEW.PAL\n", std::vector<std::uint8_t>(700, 1), 100,
       "Palette pal256.002 cannot be read; back in text mode."},
      {"no such palette", "key n\nline GONE.PAL\n", {}, 2, "Palette GONE.PAL cannot be read; back in text mode."},
      {"a name outside the directory", "key n\nline ../x.pal\n", {}, 3,
       "Palette ../x.pal cannot be read; back in text mode."},
  };
  for (const Case& c : cases) {
    // Clears what the case before may have left; remove does not fail when there is no such file.
    fs::remove(dir_ / "pal256.002");
    if (!c.start.empty()) WriteBytes(dir_ / "pal256.002", c.start);
    const RunResult run = Paledit(c.script);
    EXPECT_EQ(run.exit_code, c.code) << c.what;
    EXPECT_NE(run.out.find(" Card Detected\n" + c.message + "\n"), std::string::npos) << c.what << ": " << run.out;
    EXPECT_EQ(run.err, "Runtime error " + std::to_string(c.code) + "\n") << c.what;
  }
}

TEST_F(PaleditRun, AFileThatCannotBeCreatedIsReportedAndTheEditorGoesOn) {
  WithStartPalette();
  // The directory has no sub, so s cannot create the file. The f and q after it are still taken
  // and the program ends with 0, whereas a palette that cannot be read ends it with an error.
  const RunResult run = Paledit("key y\nline sub/x.pal\nkey s\nkey f\nkey q\n");
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.out,
            "Start New Palette ? Name of New Palette : sub/x.pal\n\n\nTseng ET4000 Card Detected\n"
            "Palette sub/x.pal cannot be created: not saved.");
  // Listing the directory shows that the failed save left neither a file nor a new sub behind.
  std::vector<std::string> files;
  for (const auto& entry : fs::directory_iterator(dir_)) files.push_back(entry.path().filename().string());
  EXPECT_EQ(files, std::vector<std::string>{"pal256.002"});
}

}  // namespace
