/*
 * Runs SavePicture and LoadPicture from screen to imploded .O3D file and back, over the chipsets,
 * names, modes, damaged files and disk failures they may meet. A test usually puts a synthetic
 * picture on the screen with ShowOnScreen, makes the call, then compares video memory, palette,
 * DAC, directory and file bytes with what it expects. Calls that must refuse go through
 * ExpectOnlyMessage, which allows no change but the text on the status line. The card,
 * CurrentPalette and the injected failures are shared state, so the order of set-up, call and
 * check matters in each test.
 */
#include "core3d/Picture.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core3d/GraphicsStart.h"
#include "graphics2d/StatusLine.h"
#include "platform/bgi/Graph.h"
#include "platform/text/Cp437.h"
#include "tests/core3d/PictureFixture.h"
#include "tests/support/DclPipe.h"
#include "tests/support/SyntheticPicture.h"

namespace core3d {
namespace {

using picture_test::Bytes;
using picture_test::DirectoryEntries;
using picture_test::kPageBytes;
using picture_test::kStripRows;
using picture_test::ReadBytes;

// These texts are compared as drawn pixels, so they must match the shown message to the letter.
// They are plain ASCII; the messages with an umlaut further down carry the _cp suffix.
const std::string kCannotWrite = "Error -> File kann nicht geschrieben werden !";
const std::string kBadPicture = "Error -> Fehler in der Bilddatei !";
const std::string kNotFound = "Error -> File nicht gefunden !";

// -1 when equal, else the first offset at which they differ.
long FirstDifference(const Bytes& a, const Bytes& b) {
  // With unequal sizes the contents are not looked at: 3 bytes against 5 give 3, whatever the
  // bytes are.
  if (a.size() != b.size()) return static_cast<long>(std::min(a.size(), b.size()));
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i] != b[i]) return static_cast<long>(i);
  return -1;
}

// The helpers reach the card's memory directly instead of through its banks, so an error in the
// bank switching under test cannot cancel itself out in the check.
class PictureTest : public picture_test::PictureFixture {
 protected:

  // A copy of both pages, needed because Memory() points at the live bytes, which the next call
  // may change.
  static Bytes VideoMemory() {
    const std::uint8_t* memory = video::Card().Memory();
    return Bytes(memory, memory + video::kMemoryBytes);
  }

  // A picture's palette into CurrentPalette and the DAC, its banks into
  // page 0; page 1 gets a pattern of its own.
  static void ShowOnScreen(const Bytes& picture) {
    // A picture is the palette's 768 bytes followed by the 512 KB of page 0; a shorter one would
    // be read past its end here.
    std::memcpy(CurrentPalette.data(), picture.data(), sizeof(Palette256));
    DacTransfer(true);
    std::uint8_t* memory = video::Card().Memory();
    std::memcpy(memory, picture.data() + sizeof(Palette256), kPageBytes);
    // The pattern starts 170, 173, 175 at the first byte of page 1, so a stray write into that
    // page or a wrongly selected bank shows up in a comparison.
    for (std::size_t i = kPageBytes; i < video::kMemoryBytes; ++i) {
      memory[i] = static_cast<std::uint8_t>(i * 7 / 3);
    }
  }

  // The status strip of the active page, row by row.
  static Bytes StatusStrip() {
    bgi::ViewPortType view;
    bgi::GetViewSettings(view);
    // GetPixel counts from the viewport's corner, so the whole screen is made the viewport while
    // reading. The old one is put back afterwards, or later drawing would land elsewhere.
    bgi::SetViewPort(0, 0, bgi::GetMaxX(), bgi::GetMaxY(), true);
    Bytes strip;
    // On a screen 600 rows high these are rows 589 to 599.
    for (int y = bgi::GetMaxY() - (kStripRows - 1); y <= bgi::GetMaxY(); ++y)
      for (int x = 0; x <= bgi::GetMaxX(); ++x) {
        strip.push_back(static_cast<std::uint8_t>(bgi::GetPixel(x, y)));
      }
    bgi::SetViewPort(view.x1, view.y1, view.x2, view.y2, view.clip);
    return strip;
  }

  // The strip as ShowMessage draws the text; changes the screen.
  static Bytes MessageStrip(const std::string& text, int colour) {
    // Drawing the expected text with the same routine spares the tests a stored image of the font.
    // It overwrites the status line, so the strip to be checked must be read beforehand.
    g2d::ShowMessage(text, colour);
    return StatusStrip();
  }

  // Runs `call` and expects it to leave video memory and the palette as
  // they were, apart from `message` in colour 4 on the status line.
  template <typename Call>
  static void ExpectOnlyMessage(const std::string& message, Call call, const std::string& what) {
    // The status line is blanked before the snapshot and again after the call, which takes the
    // message out of the memory comparison. All other bytes, page 1 included, must then be equal.
    g2d::ShowMessage("", 0);
    const Bytes memory = VideoMemory();
    const Palette256 palette = CurrentPalette, dac = DacContents();
    call();
    // Read before the line is blanked again, or the message would be lost.
    const Bytes shown = StatusStrip();
    g2d::ShowMessage("", 0);
    EXPECT_EQ(FirstDifference(VideoMemory(), memory), -1) << what;
    EXPECT_EQ(CurrentPalette, palette) << what;
    EXPECT_EQ(DacContents(), dac) << what;
    // Comes last because MessageStrip draws on the screen; the memory comparison above would
    // otherwise see the expected text.
    EXPECT_EQ(shown, MessageStrip(message, 4)) << what << ": not " << cp437::ToUtf8(message);
  }

  // Saves the picture shown by ShowOnScreen; the file it leaves.
  static Bytes SaveShown(const Bytes& picture, const std::string& name = "bild") {
    ShowOnScreen(picture);
    SavePicture(name);
    return ReadBytes("BILD.O3D");
  }
};

TEST_F(PictureTest, SaveThenLoadRestoresPageZeroAndThePalette) {
  const Bytes picture = synthetic::Picture(3, 2);
  // A .puf of the same name must neither stop the save nor survive it.
  WriteFile("BILD.PUF", "left from an interrupted run", 28);
  ShowOnScreen(picture);
  SavePicture("bild");
  EXPECT_EQ(video::Card().In(0x3CD), 0x77);
  EXPECT_EQ(DirectoryEntries(), std::set<std::string>{"BILD.O3D"});
  EXPECT_EQ(FirstDifference(MessageStrip("", 0), StatusStrip()), -1) << "the status line is cleared";

  // The file is the implode stream of exactly the palette and page 0.
  const Bytes file = ReadBytes("BILD.O3D");
  // An assertion that ends the test, as the next lines index the first two bytes.
  ASSERT_GE(file.size(), 2u);
  // Literal mode 0 and dictionary size 6, a window of 4096 bytes. Explode would accept other
  // headers too, so the round trip alone does not pin these down.
  EXPECT_EQ(file[0], 0);
  EXPECT_EQ(file[1], 6);
  Bytes expanded;
  EXPECT_EQ(dcl_test::Explode(file, expanded), dcl::kOk);
  EXPECT_EQ(FirstDifference(expanded, picture), -1);

  // Another screen and palette, then the picture again.
  ShowOnScreen(synthetic::Picture(9));
  const Bytes page1_before(video::Card().Memory() + kPageBytes, video::Card().Memory() + video::kMemoryBytes);
  // Set to another value first, so that the 0x77 expected below must have been written by the load
  // and is no remnant of the save.
  video::Card().Out(0x3CD, 0);
  // This stale .puf is 5000 bytes longer than a picture: written over without being cut, it would
  // keep a tail of 0xEE bytes behind the new data.
  WriteFile("BILD.PUF", Bytes(kPictureBytes + 5000, 0xEE).data(), kPictureBytes + 5000);
  LoadPicture("bild");
  EXPECT_EQ(video::Card().In(0x3CD), 0x77);
  EXPECT_EQ(DirectoryEntries(), std::set<std::string>{"BILD.O3D"});

  Palette256 palette;
  std::memcpy(palette.data(), picture.data(), sizeof palette);
  EXPECT_EQ(CurrentPalette, palette);
  EXPECT_EQ(DacContents(), palette);
  // Page 0 is the picture, except the status line, which the load clears.
  Bytes expected(picture.begin() + sizeof(Palette256), picture.end());
  // One byte per pixel puts the strip at offsets 800 * 589 = 471200 up to 480000. The bytes from
  // there to 524288 lie below the visible rows, yet must still come from the picture.
  std::fill(expected.begin() + 800 * (600 - kStripRows), expected.begin() + 800 * 600, std::uint8_t{0});
  const std::uint8_t* memory = video::Card().Memory();
  EXPECT_EQ(FirstDifference(Bytes(memory, memory + kPageBytes), expected), -1);
  EXPECT_EQ(FirstDifference(Bytes(memory + kPageBytes, memory + video::kMemoryBytes), page1_before), -1)
      << "page 1 untouched";
}

TEST_F(PictureTest, EveryCardSwitchesItsOwnBanksOrRefuses) {
  // The cards without a bank register that reaches 512 KB; every other one
  // must give back exactly the screen it saved.
  const std::set<std::string> unreachable = {"vga", "ahead", "ahead-a", "ahead-b", "everex-620"};
  // A picture made on the Tseng card, for the loads that must be refused.
  SaveShown(synthetic::Picture(12));
  const Bytes tseng_file = ReadBytes("BILD.O3D");
  std::filesystem::remove("BILD.O3D");

  for (const std::string& chipset : video::ChipsetNames()) {
    SCOPED_TRACE(chipset);
    // Graphics are closed on the old card before it is replaced, then started again, so that save
    // and load meet the new chipset from the beginning.
    bgi::CloseGraph();
    video::SetCard(std::make_unique<video::VideoCard>(video::MakeChipset(chipset)));
    OpenGraphics();
    // Each bank of page 0 different from the others, and page 1 too.
    const Bytes picture = synthetic::Picture(20 + static_cast<std::uint32_t>(chipset.size()), 3);

    if (unreachable.contains(chipset)) {
      ShowOnScreen(picture);
      ExpectOnlyMessage(kCannotWrite, [] { SavePicture("bild"); }, chipset + " save");
      EXPECT_TRUE(DirectoryEntries().empty()) << "no file, not even a .puf";
      // A valid file is laid down so that the refusal must come from the card, not from a missing
      // or damaged picture.
      WriteFile("BILD.O3D", tseng_file.data(), tseng_file.size());
      ExpectOnlyMessage("Error -> Dieser Modus wird zum Bildladen nicht unterstützt !"_cp,
                        [] { LoadPicture("bild"); }, chipset + " load");
      EXPECT_EQ(DirectoryEntries(), std::set<std::string>{"BILD.O3D"});
      // The next chipset has to start with an empty directory, since a refused save is checked
      // against one.
      std::filesystem::remove("BILD.O3D");
      continue;
    }

    ShowOnScreen(picture);
    SavePicture("bild");
    Bytes expanded;
    EXPECT_EQ(dcl_test::Explode(ReadBytes("BILD.O3D"), expanded), dcl::kOk);
    EXPECT_EQ(FirstDifference(expanded, picture), -1) << "the file holds banks 0 to 7 in order";

    // Overwrites screen and palette, so that the comparison after the load cannot succeed on what
    // the save left standing.
    ShowOnScreen(synthetic::Picture(9));
    EXPECT_EQ(LoadPicture("bild"), PictureLoad::Loaded);
    Bytes expected(picture.begin() + sizeof(Palette256), picture.end());
    std::fill(expected.begin() + 800 * (600 - kStripRows), expected.begin() + 800 * 600, std::uint8_t{0});
    const std::uint8_t* memory = video::Card().Memory();
    EXPECT_EQ(FirstDifference(Bytes(memory, memory + kPageBytes), expected), -1) << "the same screen again";
    EXPECT_EQ(DirectoryEntries(), std::set<std::string>{"BILD.O3D"});
    std::filesystem::remove("BILD.O3D");
  }
}

TEST_F(PictureTest, NamesAreDosNamesOfTheCurrentDirectory) {
  const Bytes picture = synthetic::Picture(4);
  // The editor's fields hand over names padded with blanks.
  ShowOnScreen(picture);
  // Trailing blanks are dropped and the rest is put in upper case: "Bild    " becomes BILD.O3D.
  SavePicture("Bild    ");
  EXPECT_EQ(DirectoryEntries(), std::set<std::string>{"BILD.O3D"});
  ShowOnScreen(synthetic::Picture(5));
  LoadPicture("bild    ");
  Palette256 palette;
  std::memcpy(palette.data(), picture.data(), sizeof palette);
  EXPECT_EQ(CurrentPalette, palette);
  std::filesystem::remove("BILD.O3D");

  // Names that are no DOS name here, or would leave the directory.
  std::filesystem::create_directory("inner");
  // One level down, a file written for "../bild" would land in the scratch directory, where the
  // last expectation of this test would find it.
  std::filesystem::current_path("inner");
  // "neunzehn9" has nine characters, one more than a DOS name allows, and the eight blanks leave
  // an empty name once trimmed. A save answers such names as unwritable, a load as not found.
  for (const std::string name :
       {"../bild", "/tmp/bild", "a/b", "", "        ", "neunzehn9", "a.b", "c:bild", "bi*d"}) {
    ExpectOnlyMessage(kCannotWrite, [&] { SavePicture(name); }, "save " + name);
    ExpectOnlyMessage(kNotFound, [&] { LoadPicture(name); }, "load " + name);
  }
  EXPECT_TRUE(DirectoryEntries().empty());
  std::filesystem::current_path("..");
  EXPECT_EQ(DirectoryEntries(), std::set<std::string>{"inner"});
}

TEST_F(PictureTest, ModesWithoutAPictureOnlyRefuse) {
  // A good picture is in place before the modes change, so a refused load cannot be blamed on the
  // file, and a refused save can be shown not to have touched it.
  SaveShown(synthetic::Picture(6));
  const Bytes file = ReadBytes("BILD.O3D");
  const int svga256 = bgi::InstallUserDriver("svga256", Svga256Detect);
  const struct { const char* what; int driver, mode; bool true_colour; } cases[] = {
      {"24-bit", svga256, 2, true}, {"16 colours", bgi::VGA, bgi::VGAHi, false},
      {"svga256 mode 0", svga256, 0, false}, {"svga256 mode 4", svga256, 4, false},
      {"svga256 mode 6", svga256, 6, false},
  };
  for (const auto& c : cases) {
    // InitGraph takes both by reference and may change them, hence copies of the constant table's
    // values.
    int driver = c.driver, mode = c.mode;
    bgi::InitGraph(driver, mode, "");
    ASSERT_EQ(bgi::GraphResult(), bgi::grOk) << c.what;
    // InitGraph is called directly here instead of through OpenGraphics, so the test sets this
    // global itself for each mode.
    TrueColorActive = c.true_colour;
    CurrentPalette = Distinct(c.mode);
    DacTransfer(true);
    std::fill_n(video::Card().Memory(), kPageBytes, std::uint8_t{9});
    ExpectOnlyMessage("Error -> Dieser Modus wird zur Bildspeicherung nicht unterstützt !"_cp,
                      [] { SavePicture("bild"); }, c.what);
    ExpectOnlyMessage("Error -> Dieser Modus wird zum Bildladen nicht unterstützt !"_cp,
                      [] { LoadPicture("bild"); }, c.what);
    EXPECT_EQ(DirectoryEntries(), std::set<std::string>{"BILD.O3D"}) << c.what;
    EXPECT_EQ(ReadBytes("BILD.O3D"), file) << c.what;
  }
  // The flag is global and would otherwise be carried into whatever runs next.
  TrueColorActive = false;
}

TEST_F(PictureTest, AMissingPictureIsReportedAndLeavesNoPuf) {
  ShowOnScreen(synthetic::Picture(7));
  ExpectOnlyMessage(kNotFound, [] { LoadPicture("fehlt"); }, "missing");
  EXPECT_TRUE(DirectoryEntries().empty());
}

// Whatever a file holds, it is loaded only when it expands to exactly one
// picture; anything else leaves screen and palette alone.
TEST_F(PictureTest, AFileThatIsNotAWholePictureChangesNothing) {
  const Bytes good = SaveShown(synthetic::Picture(8));
  auto imploded = [](Bytes plain) {
    Bytes stream;
    dcl_test::Implode(plain, stream);
    return stream;
  };
  Bytes bad_mode = good, bad_dictionary = good;
  // Each of the two streams differs from a good one in a single header byte, so nothing else can
  // cause the refusal.
  bad_mode[0] = 2;
  bad_dictionary[1] = 7;
  Bytes shorter = synthetic::Picture(8), longer = shorter;
  // Both edges of the size check: a valid stream whose contents miss one byte, and one whose
  // contents have one too many.
  shorter.pop_back();
  longer.push_back(0);
  const struct { const char* what; Bytes file; } cases[] = {
      {"empty", {}},
      {"foreign", Bytes{'G', 'I', 'F', '8', '9', 'a', 1, 2, 3, 4, 5, 6, 7, 8}},
      {"bad literal mode", bad_mode},
      {"bad dictionary size", bad_dictionary},
      {"truncated", Bytes(good.begin(), good.begin() + static_cast<long>(good.size() / 2))},
      {"without its end code", Bytes(good.begin(), good.end() - 2)},
      {"a palette only", imploded(Bytes(768, 5))},
      {"one byte short", imploded(shorter)},
      {"one byte over", imploded(longer)},
      {"far too large", imploded(Bytes(8 * kPictureBytes, 0))},
  };
  // Not the picture the damaged files were made from, so even a partly loaded one would be
  // noticed. It stays on the screen for all cases, since none may change it.
  ShowOnScreen(synthetic::Picture(10));
  for (const auto& c : cases) {
    WriteFile("BILD.O3D", c.file.data(), c.file.size());
    ExpectOnlyMessage(kBadPicture, [] { LoadPicture("bild"); }, c.what);
    EXPECT_EQ(DirectoryEntries(), std::set<std::string>{"BILD.O3D"}) << c.what;
    EXPECT_EQ(ReadBytes("BILD.O3D"), c.file) << c.what;
  }
}

// The dump makes the ".puf" in 17 writes: the palette, then 16 halves of banks.
constexpr int kDumpWrites = 17;

TEST_F(PictureTest, ASaveThatFailsIsReportedAndKeepsTheOlderPicture) {
  const Bytes older = SaveShown(synthetic::Picture(11));
  // The number counts calls of that operation from the injection on. Write 1 is the palette and
  // bank b takes writes 2 + 2b and 3 + 2b, so write 12 is the first half of bank 5. Create 1 is
  // the .puf and create 2 the new picture; write 18 is the first after the dump.
  const struct { const char* what; dos::Op op; int nth; } cases[] = {
      {"creating the .puf", dos::Op::Create, 1},
      {"writing the palette", dos::Op::Write, 1},
      {"writing bank 5", dos::Op::Write, 12},
      {"reading the .puf back", dos::Op::Read, 3},
      {"creating the new .O3D", dos::Op::Create, 2},
      {"writing the new .O3D", dos::Op::Write, kDumpWrites + 1},
  };
  for (const auto& c : cases) {
    ShowOnScreen(synthetic::Picture(12));
    // Armed only after the screen is prepared, and cleared right after the call, so that a failure
    // that was not reached cannot strike in the next case.
    dos::InjectFailure(c.op, dos::kDiskWriteError, c.nth);
    ExpectOnlyMessage(kCannotWrite, [] { SavePicture("bild"); }, c.what);
    dos::ClearInjectedFailures();
    EXPECT_EQ(DirectoryEntries(), std::set<std::string>{"BILD.O3D"}) << c.what;
    // The old file must match byte for byte even when writing the new one has already begun.
    EXPECT_EQ(ReadBytes("BILD.O3D"), older) << c.what;
  }
  // Without a failure the new picture replaces the older one.
  const Bytes newer = SaveShown(synthetic::Picture(12));
  // Guards the comparisons above: if both pictures gave the same file, an overwritten one would go
  // unnoticed.
  EXPECT_NE(newer, older);
  Bytes expanded;
  EXPECT_EQ(dcl_test::Explode(newer, expanded), dcl::kOk);
  EXPECT_EQ(FirstDifference(expanded, synthetic::Picture(12)), -1);
}

TEST_F(PictureTest, ALoadThatCannotWriteItsPufChangesNothing) {
  SaveShown(synthetic::Picture(13, 2));  // a file of several reads
  ShowOnScreen(synthetic::Picture(14));
  // The message is held by reference, which is sound because the strings at the top of the file
  // outlive the table. A failed read of the picture counts as a damaged file, while trouble with
  // the .puf counts as a failure to write.
  const struct { const char* what; dos::Op op; int nth; const std::string& message; } cases[] = {
      {"creating the .puf", dos::Op::Create, 1, kCannotWrite},
      {"writing the .puf", dos::Op::Write, 1, kCannotWrite},
      {"reading the .O3D", dos::Op::Read, 2, kBadPicture},
  };
  for (const auto& c : cases) {
    dos::InjectFailure(c.op, dos::kDiskWriteError, c.nth);
    ExpectOnlyMessage(c.message, [] { LoadPicture("bild"); }, c.what);
    dos::ClearInjectedFailures();
    EXPECT_EQ(DirectoryEntries(), std::set<std::string>{"BILD.O3D"}) << c.what;
  }
}

// The states a save may meet: no older picture is lost, nothing is written
// into a file with other names (the .puf, the temporary, the target), and a
// save that cannot be done says so.
TEST_F(PictureTest, SavingNeverLosesAPictureNorWritesThroughALink) {
  namespace fs = std::filesystem;
  // Lies outside the scratch directory, so DirectoryEntries does not list it. The process number
  // keeps parallel runs apart. Hard links cannot cross file systems, so both directories must be
  // on the same one.
  const fs::path outside = fs::temp_directory_path() / ("tarno-outside-" + std::to_string(getpid()));
  const Bytes older = SaveShown(synthetic::Picture(21));
  const Bytes junk(100, 7);
  // `prepare` runs when the older picture is already in place and may replace it. `saved` tells
  // which of the two pictures BILD.O3D must hold afterwards, and `after` is the complete directory
  // listing then, so a leftover .puf or temporary fails the case.
  struct Case {
    const char* what;
    std::function<void()> prepare;
    bool saved;
    std::set<std::string> after;
  };
  // In the link cases `outside` and a name in this directory are one file. Writing into that name
  // would change the bytes of `outside`; removing or replacing the name leaves them alone.
  const Case cases[] = {
      {"case twins: the exact name is replaced", [&] { WriteFile("Bild.O3d", junk.data(), junk.size()); }, true,
       {"BILD.O3D", "Bild.O3d"}},
      {"a read-only picture", [] { fs::permissions("BILD.O3D", fs::perms::owner_read); }, false, {"BILD.O3D"}},
      {"a hard link as the picture", [&] { fs::remove("BILD.O3D"); WriteFile(outside.string(), junk.data(), junk.size());
                                           fs::create_hard_link(outside, "BILD.O3D"); }, true, {"BILD.O3D"}},
      {"a hard link as the .puf", [&] { WriteFile(outside.string(), junk.data(), junk.size()); fs::create_hard_link(outside, "BILD.puf"); },
       true, {"BILD.O3D"}},
      {"a hard link as the temporary", [&] { WriteFile(outside.string(), junk.data(), junk.size()); fs::create_hard_link(outside, "BILD.O3$"); },
       true, {"BILD.O3D"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from the older picture alone; links, twins and permissions of the case
    // before must not carry over.
    for (const auto& entry : fs::directory_iterator(".")) fs::remove_all(entry.path());
    fs::remove(outside);
    WriteFile("BILD.O3D", older.data(), older.size());
    c.prepare();
    ShowOnScreen(synthetic::Picture(22));
    if (c.saved) {
      SavePicture("bild");
    } else {
      // The refusal is checked twice: as the text SavePicture returns and as the message it draws.
      ExpectOnlyMessage(kCannotWrite, [] { EXPECT_EQ(SavePicture("bild"), kCannotWrite); }, c.what);
    }
    EXPECT_EQ(DirectoryEntries(), c.after);
    Bytes expanded;
    ASSERT_EQ(dcl_test::Explode(ReadBytes("BILD.O3D"), expanded), dcl::kOk);
    EXPECT_EQ(FirstDifference(expanded, c.saved ? synthetic::Picture(22) : synthetic::Picture(21)), -1);
    // Present only in the link cases. The 100 bytes must be unchanged, which shows that the save
    // went to a file of its own.
    if (fs::exists(outside)) {
      EXPECT_EQ(ReadBytes(outside.string()), junk);
    }
    if (fs::exists("Bild.O3d")) {
      EXPECT_EQ(ReadBytes("Bild.O3d"), junk);
    }
  }
  // Removed by hand, because it does not lie in the scratch directory.
  fs::remove(outside);
}

}  // namespace
}  // namespace core3d
