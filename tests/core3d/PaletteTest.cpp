/*
 * Checks how the palette travels between file, CurrentPalette and the card's DAC, and the colour
 * distance taken from it. Palette files are written before OpenGraphics, which reads standard.pal.
 * CurrentPalette is a global, so each expectation rests on what earlier steps left there;
 * DacTransfer(true) sends it to the DAC, DacTransfer(false) reads it back.
 */
#include "core3d/Palette.h"

#include <gtest/gtest.h>

#include <cstring>

#include "tests/core3d/GraphicsFixture.h"

namespace core3d {
namespace {

class PaletteTest : public GraphicsFixture {};

TEST_F(PaletteTest, StandardPaletteRoundTripsThroughTheDac) {
  const Palette256 file = Distinct(7);
  WriteFile("standard.pal", file.data(), sizeof file);
  OpenGraphics();
  EXPECT_EQ(CurrentPalette, file);
  EXPECT_EQ(SavedPalette, file);
  EXPECT_EQ(DacContents(), file);

  // Emptied first, so that the equality below can come only from reading the DAC.
  CurrentPalette = {};
  DacTransfer(false);
  EXPECT_EQ(CurrentPalette, file);
}

TEST_F(PaletteTest, BackupLoadAndRestore) {
  const Palette256 first = Distinct(1), second = Distinct(2);
  WriteFile("standard.pal", first.data(), sizeof first);
  WriteFile("OTHER.PAL", second.data(), sizeof second);
  OpenGraphics();
  BackupPalette();
  LoadPaletteFile("other.pal");
  EXPECT_EQ(CurrentPalette, second);
  EXPECT_EQ(DacContents(), second);
  RestorePalette();
  EXPECT_EQ(CurrentPalette, first);
  EXPECT_EQ(DacContents(), first);
}

// Neither a missing nor a short file is reported; the DAC is written all
// the same from what CurrentPalette then holds.
TEST_F(PaletteTest, MissingAndShortFilesKeepWhatTheyCannotReplace) {
  OpenGraphics();  // no standard.pal: every colour black
  EXPECT_EQ(CurrentPalette, Palette256{});
  EXPECT_EQ(DacContents(), Palette256{});

  const Palette256 before = Distinct(3);
  // Set without a DacTransfer, so the DAC is still black; the load of the missing file has to
  // bring these colours there.
  CurrentPalette = before;
  LoadPaletteFile("nothere.pal");
  EXPECT_EQ(CurrentPalette, before);
  EXPECT_EQ(DacContents(), before);

  // Seven bytes are two whole entries and the R of a third; G and B of entry 2 stay as they were.
  const std::uint8_t head[7] = {1, 2, 3, 4, 5, 6, 7};
  WriteFile("short.pal", head, sizeof head);
  LoadPaletteFile("short.pal");
  Palette256 expected = before;
  expected[0] = {1, 2, 3};
  expected[1] = {4, 5, 6};
  expected[2].R = 7;
  EXPECT_EQ(CurrentPalette, expected);
  EXPECT_EQ(DacContents(), expected);

  // Bytes past the first 768 are ignored.
  std::uint8_t longer[800];
  for (int i = 0; i < 800; ++i) longer[i] = std::uint8_t(i % 60);
  WriteFile("long.pal", longer, sizeof longer);
  LoadPaletteFile("long.pal");
  EXPECT_EQ(std::memcmp(CurrentPalette.data(), longer, 768), 0);
}

TEST_F(PaletteTest, TheDacKeepsSixBitsOfEachValue) {
  std::uint8_t bytes[768] = {};
  bytes[0] = 0xFF;
  bytes[1] = 64;
  bytes[2] = 0x80 | 5;
  WriteFile("standard.pal", bytes, sizeof bytes);
  OpenGraphics();
  // The top two bits are cut off, not scaled: 0xFF gives 63, 64 gives 0 and 0x85 gives 5.
  EXPECT_EQ(CurrentPalette[0], (PaletteEntry{0xFF, 64, 0x85}));  // as the file holds it
  EXPECT_EQ(DacContents()[0], (PaletteEntry{63, 0, 5}));
  DacTransfer(false);
  EXPECT_EQ(CurrentPalette[0], (PaletteEntry{63, 0, 5}));
}

TEST_F(PaletteTest, ASixteenColourModeMovesSixteenEntries) {
  OpenGraphics();
  int driver = bgi::VGA, mode = bgi::VGAHi;
  bgi::InitGraph(driver, mode, "");
  ASSERT_EQ(bgi::GetMaxColor(), 15);
  // Taken after InitGraph, since entries 16 to 255 must keep what the mode left there.
  const Palette256 mode_dac = DacContents();

  const Palette256 mine = Distinct(5);
  CurrentPalette = mine;
  DacTransfer(true);
  Palette256 dac = DacContents();
  for (int i = 0; i < 256; ++i) EXPECT_EQ(dac[i], i < 16 ? mine[i] : mode_dac[i]) << i;

  // Entry 3 lies within the sixteen and comes back; entry 20 does not, so CurrentPalette keeps its
  // own value there.
  video::Card().SetDacEntry(3, {9, 9, 9});
  video::Card().SetDacEntry(20, {9, 9, 9});
  DacTransfer(false);
  Palette256 expected = mine;
  expected[3] = {9, 9, 9};
  EXPECT_EQ(CurrentPalette, expected);
}

TEST(ColorDistance, SumsTheChannelDifferences) {
  CurrentPalette = {};
  CurrentPalette[9] = {21, 21, 63};
  const struct { int index, r, g, b, distance; } cases[] = {
      {9, 21, 21, 63, 0}, {0, 63, 63, 63, 189}, {9, 0, 30, 60, 21 + 9 + 3},
      {0, 0, 0, 0, 0},    {9 + 256, 21, 21, 63, 0},  // an index wraps to the palette
  };
  // Absolute differences are added: for {0, 30, 60} against {21, 21, 63} that is 21 + 9 + 3 = 33.
  // Index 265 wraps to 9.
  for (const auto& c : cases) EXPECT_EQ(ColorDistance(c.index, c.r, c.g, c.b), c.distance) << c.index;
  CurrentPalette = {};
}

}  // namespace
}  // namespace core3d
