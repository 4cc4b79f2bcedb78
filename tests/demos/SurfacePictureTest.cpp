/*
 * Checks saving the screen as two files: a plain dump of palette and video memory, and a
 * compressed copy of that dump. A test puts a synthetic picture on an emulated card, saves it, and
 * compares both files with what the card and palette held. The compressed file is unpacked with a
 * separate decoder first. Failures are injected into chosen file operations; those that end the
 * program are run in a child process, and the parent then inspects the files left behind. Screen,
 * palette, true-colour flag and injected failures are global, so tests set them up or reset them
 * explicitly.
 */
#include "demos/SurfacePicture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "core3d/GraphicsStart.h"
#include "core3d/Picture.h"
#include "graphics2d/StatusLine.h"
#include "platform/bgi/Graph.h"
#include "platform/dos/Files.h"
#include "platform/text/Cp437.h"
#include "tests/core3d/PictureFixture.h"
#include "tests/support/DclPipe.h"
#include "tests/support/SyntheticPicture.h"

namespace demos {
namespace {

using core3d::picture_test::Bytes;
using core3d::picture_test::DirectoryEntries;
using core3d::picture_test::kPageBytes;
using core3d::picture_test::kStripRows;
using core3d::picture_test::ReadBytes;
using Names = std::set<std::string>;

// The dump makes the ".puf" in 17 writes: the palette, then 16 halves of banks.
constexpr int kDumpWrites = 17;

class SurfacePictureTest : public core3d::picture_test::PictureFixture {
 protected:
  void TearDown() override {
    // The flag is global; left on, it would make the saves of later tests refuse.
    core3d::TrueColorActive = false;
    PictureFixture::TearDown();
  }

  // A picture's palette into CurrentPalette and the DAC, its banks into page 0.
  static void ShowOnScreen(const Bytes& picture) {
    // CurrentPalette is filled before DacTransfer, which passes it on to the DAC.
    std::memcpy(core3d::CurrentPalette.data(), picture.data(), sizeof(core3d::Palette256));
    core3d::DacTransfer(true);
    std::memcpy(video::Card().Memory(), picture.data() + sizeof(core3d::Palette256), kPageBytes);
  }

  // What page 0 and the palette hold, in the picture layout.
  static Bytes Shown() {
    // This is the layout of the dump as well, palette first, so a file can be compared with it
    // byte for byte.
    Bytes shown(core3d::kPictureBytes);
    std::memcpy(shown.data(), core3d::CurrentPalette.data(), sizeof(core3d::Palette256));
    std::memcpy(shown.data() + sizeof(core3d::Palette256), video::Card().Memory(), kPageBytes);
    return shown;
  }

  static Bytes StatusStrip() {
    const std::uint8_t* memory = video::Card().Memory();
    // A row takes 800 bytes, so the strip is the last kStripRows rows of the 600 on the screen.
    return Bytes(memory + 800 * (600 - kStripRows), memory + 800 * 600);
  }
  static Bytes MessageStrip(const std::string& text, int colour) {
    // Draws the message for real and thereby overwrites the strip on the screen.
    g2d::ShowMessage(text, colour);
    return StatusStrip();
  }

  static Bytes Expanded(const Bytes& stream) {
    Bytes plain;
    EXPECT_EQ(dcl_test::Explode(stream, plain), dcl::kOk);
    return plain;
  }
};

TEST_F(SurfacePictureTest, SavesTheBanksOfEveryCardThatReachesThemAndRefusesTheOthers) {
  const struct {
    const char* chipset;
    bool reaches;
  } cases[] = {{"trident", true}, {"paradise", true}, {"video7", true}, {"vga", false}, {"everex-620", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.chipset);
    // Graphics are closed before the card is replaced and opened again on the new one. The picture
    // is drawn after that, since it has to be in the new card's memory.
    bgi::CloseGraph();
    video::SetCard(std::make_unique<video::VideoCard>(video::MakeChipset(c.chipset)));
    OpenGraphics();
    ShowOnScreen(synthetic::Picture(31, 2));
    g2d::ShowMessage("", 0);
    // Taken before saving, because a successful save clears the status line afterwards.
    const Bytes shown = Shown();
    SavePictureKeep("f2phong");
    if (c.reaches) {
      EXPECT_EQ(DirectoryEntries(), (Names{"F2PHONG.O3D", "F2PHONG.PUF"}));
      EXPECT_TRUE(ReadBytes("F2PHONG.PUF") == shown) << "banks 0 to 7, not copies of one";
      EXPECT_TRUE(Expanded(ReadBytes("F2PHONG.O3D")) == shown);
    } else {
      EXPECT_EQ(DirectoryEntries(), Names{});
      EXPECT_EQ(StatusStrip(), MessageStrip("Error -> File kann nicht geschrieben werden !", 4));
    }
    // Leaves the directory empty, so that the next card's list of files shows its own save alone.
    for (const std::string& name : DirectoryEntries()) std::filesystem::remove(name);
  }
}

TEST_F(SurfacePictureTest, KeepsTheUncompressedPictureBesideTheCompressedOne) {
  const Bytes picture = synthetic::Picture(21, 2);
  // An older dump that is 999 bytes too long: comparing the whole file below shows that no tail of
  // it survives.
  WriteFile("F2PHONG.PUF", Bytes(core3d::kPictureBytes + 999, 0xEE).data(), core3d::kPictureBytes + 999);
  ShowOnScreen(picture);
  // Drawn before the screen is recorded, so the message belongs to the saved picture although the
  // save clears it from the screen.
  g2d::ShowMessage("Funktion mittels RGB-Phong-Shading", 12);
  const Bytes shown = Shown();
  SavePictureKeep("f2phong");
  EXPECT_EQ(DirectoryEntries(), (Names{"F2PHONG.O3D", "F2PHONG.PUF"}));
  EXPECT_EQ(video::Card().In(0x3CD), 0x77);
  EXPECT_EQ(StatusStrip(), MessageStrip(" ", 0)) << "the status line is cleared";

  // The ".puf" is the dump, the ".O3D" its implode stream with binary
  // literals and a 4096-byte dictionary.
  EXPECT_TRUE(ReadBytes("F2PHONG.PUF") == shown);
  const Bytes o3d = ReadBytes("F2PHONG.O3D");
  // Guards the two index reads below. In this format a second byte of 6 means a dictionary of 64
  // << 6 = 4096 bytes.
  ASSERT_GE(o3d.size(), 2u);
  EXPECT_EQ(o3d[0], 0);
  EXPECT_EQ(o3d[1], 6);
  EXPECT_TRUE(Expanded(o3d) == shown);

  // The library's reader takes it like any picture.
  ShowOnScreen(synthetic::Picture(22));
  // Another picture is on the screen by now, so a load that did nothing would be noticed.
  core3d::LoadPicture("f2phong");
  Bytes expected = shown;
  // Loading leaves the status strip black, so its rows are zeroed in the expected picture. The 768
  // skips the palette at the front.
  std::fill_n(expected.begin() + 768 + 800 * (600 - kStripRows), 800 * kStripRows, std::uint8_t{0});
  EXPECT_TRUE(Shown() == expected);
}

TEST_F(SurfacePictureTest, ASecondSaveOverwritesBothFiles) {
  ShowOnScreen(synthetic::Picture(23));
  SavePictureKeep("f2phong");
  const Bytes second = synthetic::Picture(24);
  ShowOnScreen(second);
  SavePictureKeep("f2phong");
  EXPECT_EQ(DirectoryEntries(), (Names{"F2PHONG.O3D", "F2PHONG.PUF"}));
  EXPECT_TRUE(ReadBytes("F2PHONG.PUF") == second);
  EXPECT_TRUE(Expanded(ReadBytes("F2PHONG.O3D")) == second);
}

// Failures before anything is written only show a message: the screen, the
// palette and the older picture stay as they were.
TEST_F(SurfacePictureTest, WhatCannotStartOnlyShowsItsMessage) {
  ShowOnScreen(synthetic::Picture(25));
  SavePictureKeep("f2phong");
  // With the dump gone, any ".puf" that turns up later must come from a save that should have
  // stopped earlier.
  std::filesystem::remove("F2PHONG.PUF");
  const Bytes older = ReadBytes("F2PHONG.O3D");
  const struct {
    const char* what;
    std::string name;
    void (*prepare)();
    std::string message;
  } cases[] = {
      {"the true-colour mode", "f2phong", [] { core3d::TrueColorActive = true; },
       "Error -> Dieser Modus wird zur Bildspeicherung nicht unterstützt !"_cp},
      {"a .puf that cannot be created", "f2phong",
       [] { dos::InjectFailure(dos::Op::Create, dos::kAccessDenied); },
       "Error -> File kann nicht geschrieben werden !"},
      {"no name of this directory", "../f2phong", [] {}, "Error -> File kann nicht geschrieben werden !"},
  };
  // Differs from the saved picture, so an overwritten ".O3D" could not pass for the older one.
  ShowOnScreen(synthetic::Picture(26));
  for (const auto& c : cases) {
    g2d::ShowMessage("", 0);
    const Bytes before = Shown();
    c.prepare();
    SavePictureKeep(c.name);
    // Both kinds of preparation act on global state and are undone here, so that they do not reach
    // the next case.
    dos::ClearInjectedFailures();
    core3d::TrueColorActive = false;
    // The strip is copied before the next message overwrites it. Clearing the line then gives the
    // screen the same state as when before was taken.
    const Bytes strip = StatusStrip();
    g2d::ShowMessage("", 0);
    EXPECT_TRUE(Shown() == before) << c.what;
    EXPECT_EQ(strip, MessageStrip(c.message, 4)) << c.what;
    g2d::ShowMessage("", 0);
    EXPECT_EQ(DirectoryEntries(), Names{"F2PHONG.O3D"}) << c.what;
    EXPECT_TRUE(ReadBytes("F2PHONG.O3D") == older) << c.what;
  }
}

// Every later file step that fails ends the program with its error number;
// the ".puf" stays as far as it got, and the older picture is still whole.
TEST_F(SurfacePictureTest, AFailedFileStepIsARunTimeErrorAndKeepsTheOlderPicture) {
  ShowOnScreen(synthetic::Picture(27));
  SavePictureKeep("f2phong");
  const Bytes older = ReadBytes("F2PHONG.O3D");
  const Bytes newer = synthetic::Picture(28, 2);
  // nth counts operations of one kind within the save. Write 1 is the palette and writes 2 to 17
  // are half banks, so write 12 is the first half of bank 5, and 768 + 5 * 65536 = 328448 bytes
  // are already on disk. The second Create belongs to the compressed file, since the dump was
  // created first.
  const struct {
    const char* what;
    dos::Op op;
    int nth;
    int error;
    std::size_t puf_bytes;
  } cases[] = {
      {"writing the palette", dos::Op::Write, 1, dos::kDiskWriteError, 0},
      {"writing bank 5", dos::Op::Write, 12, dos::kDiskWriteError, 768 + 5 * 65536},
      {"creating the .O3D", dos::Op::Create, 2, dos::kAccessDenied, core3d::kPictureBytes},
      {"reading the .puf back", dos::Op::Read, 2, dos::kInvalidHandle, core3d::kPictureBytes},
      {"writing the .O3D", dos::Op::Write, kDumpWrites + 1, dos::kDiskWriteError, core3d::kPictureBytes},
  };
  for (const auto& c : cases) {
    // The previous case left its dump behind; without it, the size below measures this run alone.
    std::filesystem::remove("F2PHONG.PUF");
    ShowOnScreen(newer);
    // The save runs in a child process, so the injected failure does not reach the parent, while
    // the files do. Should the save return, _Exit(0) gives a code that does not match the expected
    // error.
    EXPECT_EXIT(
        {
          dos::InjectFailure(c.op, c.error, c.nth);
          SavePictureKeep("f2phong");
          std::_Exit(0);
        },
        ::testing::ExitedWithCode(c.error), "Runtime error " + std::to_string(c.error))
        << c.what;
    // No "F2PHONG.O3$" may be left here: a compressed file that was not finished is gone again.
    EXPECT_EQ(DirectoryEntries(), (Names{"F2PHONG.O3D", "F2PHONG.PUF"})) << c.what;
    EXPECT_TRUE(ReadBytes("F2PHONG.O3D") == older) << c.what;
    const Bytes puf = ReadBytes("F2PHONG.PUF");
    EXPECT_EQ(puf.size(), c.puf_bytes) << c.what;
    // The part written must be the beginning of the new picture, not merely have the right length.
    EXPECT_TRUE(std::equal(puf.begin(), puf.end(), newer.begin())) << c.what;
  }
}

// A read-only picture is not replaced: the run-time error of the refused
// step, the older picture whole and still read-only, the new one complete
// under its temporary name. A ".puf" with other names is not written into.
TEST_F(SurfacePictureTest, AReadOnlyPictureStaysAndLinkedFilesKeepTheirBytes) {
  namespace fs = std::filesystem;
  ShowOnScreen(synthetic::Picture(29));
  SavePictureKeep("f2phong");
  const Bytes older = ReadBytes("F2PHONG.O3D");
  const Bytes linked(100, 0x55);
  WriteFile("OTHER.DAT", linked.data(), linked.size());
  // The old dump has to go first, as create_hard_link fails on an existing name. Afterwards
  // F2PHONG.PUF and OTHER.DAT are two names for the same 100 bytes.
  fs::remove("F2PHONG.PUF");
  fs::create_hard_link("OTHER.DAT", "F2PHONG.PUF");
  fs::permissions("F2PHONG.O3D", fs::perms::owner_read);
  const Bytes newer = synthetic::Picture(30);
  ShowOnScreen(newer);
  EXPECT_EXIT(
      {
        SavePictureKeep("f2phong");
        std::_Exit(0);
      },
      ::testing::ExitedWithCode(dos::kAccessDenied), "Runtime error 5");
  EXPECT_EQ(DirectoryEntries(), (Names{"F2PHONG.O3$", "F2PHONG.O3D", "F2PHONG.PUF", "OTHER.DAT"}));
  EXPECT_TRUE(ReadBytes("F2PHONG.O3D") == older);
  EXPECT_EQ(fs::status("F2PHONG.O3D").permissions(), fs::perms::owner_read);
  EXPECT_TRUE(Expanded(ReadBytes("F2PHONG.O3$")) == newer);
  // The dump now holds the new picture while OTHER.DAT keeps its 100 bytes: the save gave the name
  // a new file instead of writing through the link.
  EXPECT_TRUE(ReadBytes("F2PHONG.PUF") == newer);
  EXPECT_TRUE(ReadBytes("OTHER.DAT") == linked);
}

}  // namespace
}  // namespace demos
