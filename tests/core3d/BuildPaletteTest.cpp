/*
 * Checks the 256-entry palette in which entries 0 to 15 are the standard colours and the rest are
 * brightness ramps of 16 entries. The first tests compute ramps in the global CurrentPalette
 * alone, without the card. The fixture tests open a graphics mode and compare the card's DAC, or
 * the palette file made at build time, with ramps computed from that mode's own colours.
 */
#include "core3d/BuildPalette.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "tests/core3d/GraphicsFixture.h"

namespace core3d {
namespace {

// Overwrites the global CurrentPalette and returns a copy of it, so a caller that needs the old
// contents must save them first.
Palette256 Ramps(const Palette256& start) {
  CurrentPalette = start;
  BuildPaletteRamps();
  return CurrentPalette;
}

TEST(BuildPalette, CheckedEntries) {
  const Palette256 p = Ramps({});
  // The ramp of colour c starts at 16 * c. Dark blue, colour 1, runs from 16 to 31 and light blue,
  // colour 9, carries on at 144: blue goes from 36 to 37 across the gap.
  const struct { int entry; PaletteEntry rgb; } cases[] = {
      {16, {0, 0, 10}},   {31, {0, 0, 36}},    {144, {0, 0, 37}},  {159, {30, 30, 63}},
      {48, {0, 6, 5}},    {79, {34, 0, 0}},    {80, {7, 4, 6}},    {223, {63, 49, 62}},
      {239, {63, 63, 33}}, {128, {3, 3, 3}},   {143, {22, 22, 22}}, {255, {63, 63, 63}},
      // One of each pair's light halves and the other formulas.
      {32, {0, 5, 0}},    {175, {30, 63, 30}}, {207, {63, 30, 30}}, {96, {5, 5, 0}},
      {224, {35, 35, 5}}, {191, {0, 63, 62}},
  };
  for (const auto& c : cases) {
    const PaletteEntry& e = p[c.entry];
    // The casts print the levels as numbers; byte-sized values would be written as characters.
    EXPECT_EQ(e, c.rgb) << "entry " << c.entry << ": " << int(e.R) << " " << int(e.G) << " " << int(e.B);
  }
}

TEST(BuildPalette, LeavesTheStandardColoursAndRepeatsItself) {
  Palette256 start{};
  // The blue levels of 70 and up exceed the DAC's limit of 63 on purpose, so clamping or masking
  // the standard colours would show.
  for (int i = 0; i < 16; ++i) start[i] = {std::uint8_t(i), std::uint8_t(2 * i), std::uint8_t(70 + i)};
  const Palette256 once = Ramps(start);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(once[i], start[i]) << i;
  // The second run starts with ramps already in place and the first with zeros there, so equal
  // results mean old ramp entries have no influence.
  EXPECT_EQ(Ramps(once), once);
}

TEST(BuildPalette, GreysRunDarkGreyLightGreyWhite) {
  const Palette256 p = Ramps({});
  // The order of brightness is not the order of entries: dark grey is ramp 8, light grey ramp 7
  // and white ramp 15. The strict comparison also covers the joins, such as 143 to 112.
  const int run[] = {128, 129, 130, 131, 132, 133, 134, 135, 136, 137, 138, 139, 140, 141, 142, 143,
                     112, 113, 114, 115, 116, 117, 118, 119, 120, 121, 122, 123, 124, 125, 126, 127,
                     240, 241, 242, 243, 244, 245, 246, 247, 248, 249, 250, 251, 252, 253, 254, 255};
  int previous = 0;
  for (int entry : run) {
    const PaletteEntry& e = p[entry];
    EXPECT_EQ(e.R, e.G) << entry;
    EXPECT_EQ(e.R, e.B) << entry;
    EXPECT_GT(e.R, previous) << entry;
    previous = e.R;
  }
}

TEST(BuildPalette, EveryLevelIsInTheDacsRange) {
  for (const PaletteEntry& e : Ramps({})) {
    EXPECT_LE(e.R, 63);
    EXPECT_LE(e.G, 63);
    EXPECT_LE(e.B, 63);
  }
}

class BuildPaletteOnTheCard : public GraphicsFixture {
 protected:
  // The DAC as the mode set leaves it: the 16 standard colours.
  Palette256 ModeColours() {
    // An empty palette step leaves the DAC just as the mode set filled it.
    OpenGraphics([] {});
    return DacContents();
  }
};

// The palette step of the programs that read no palette file.
TEST_F(BuildPaletteOnTheCard, ReadsTheModesStandardColoursAndWritesEveryEntry) {
  const Palette256 expected = Ramps(ModeColours());
  EXPECT_EQ(expected[1], (PaletteEntry{0, 0, 42}));
  EXPECT_EQ(expected[15], (PaletteEntry{63, 63, 63}));
  // Ramps has left the expected result in CurrentPalette, so it must be cleared, or the comparison
  // below could pass without BuildPalette doing anything.
  CurrentPalette = {};
  OpenGraphics(BuildPalette);
  EXPECT_EQ(CurrentPalette, expected);
  EXPECT_EQ(DacContents(), expected);
  EXPECT_EQ(RampStride, 16);
}

TEST_F(BuildPaletteOnTheCard, InASixteenColourModeOnlyTheFirstSixteenEntriesMove) {
  const Palette256 standard = ModeColours();
  int driver = bgi::VGA, mode = bgi::VGAHi;
  bgi::InitGraph(driver, mode, "");
  ASSERT_EQ(bgi::GetMaxColor(), 15);
  // A marker in the upper DAC entries shows later whether any of them was written, since this mode
  // uses only 16 colours.
  for (int i = 16; i < 256; ++i) video::Card().SetDacEntry(i, {1, 2, 3});
  Palette256 start{};
  for (PaletteEntry& e : start) e = {60, 61, 62};
  CurrentPalette = start;
  BuildPalette();
  const Palette256 built = Ramps(standard);
  EXPECT_EQ(CurrentPalette, built);  // entries 16-255 still computed
  const Palette256 dac = DacContents();
  for (int i = 0; i < 16; ++i) EXPECT_EQ(dac[i], standard[i]) << i;
  for (int i = 16; i < 256; ++i) EXPECT_EQ(dac[i], (PaletteEntry{1, 2, 3})) << i;
}

// The generator's file: the mode's standard colours, then the ramps.
TEST_F(BuildPaletteOnTheCard, TheStandardPaletteFileIsTheBuiltPalette) {
  // Binary mode matters because the palette is raw bytes, and newline translation on some
  // platforms would alter them.
  std::ifstream in(std::string(TARNO_RUN_DIR) + "/standard.pal", std::ios::binary);
  ASSERT_TRUE(in) << "standard.pal is made at build time";
  const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // The size must match before the copy below: a longer file would write past the palette, and a
  // shorter one would leave entries unset.
  ASSERT_EQ(bytes.size(), sizeof(Palette256));
  Palette256 file;
  std::memcpy(file.data(), bytes.data(), bytes.size());
  EXPECT_EQ(file, Ramps(ModeColours()));
}

}  // namespace
}  // namespace core3d
