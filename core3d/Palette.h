#pragma once
// The 256-colour palette: the core keeps a copy of the DAC in memory,
// moves it to and from the card in one block, keeps a second copy to
// return to, and loads palette files (768 bytes, R G B per entry, 0-63).
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace core3d {

struct PaletteEntry {
  std::uint8_t R = 0, G = 0, B = 0;
  constexpr bool operator==(const PaletteEntry&) const = default;
};
using Palette256 = std::array<PaletteEntry, 256>;
static_assert(sizeof(Palette256) == 768, "the palette file layout");

// All zero at program start.
extern Palette256 CurrentPalette;  // last loaded or read from the DAC
extern Palette256 SavedPalette;    // a copy to return to

// true: the first GetMaxColor + 1 DAC entries := CurrentPalette;
// false: the same entries of CurrentPalette := the DAC.
void DacTransfer(bool write);

// CurrentPalette := the first 768 bytes of the file, then to the DAC. A file
// that cannot be opened leaves CurrentPalette as it was, a short one
// replaces only the bytes it has; neither is reported, and the DAC is
// written all the same.
void LoadPaletteFile(std::string_view name);
// "standard.pal", then SavedPalette := CurrentPalette.
void LoadStandardPalette();
void BackupPalette();
void RestorePalette();

// Sum of the absolute channel differences to entry i (wrapped to 0-255).
inline int ColorDistance(int i, int r, int g, int b) {
  const PaletteEntry& e = CurrentPalette[static_cast<std::uint8_t>(i)];
  return std::abs(r - e.R) + std::abs(g - e.G) + std::abs(b - e.B);
}

}  // namespace core3d
