/*
 * Computes the colour ramps of the 256-entry palette in CurrentPalette and exchanges that table
 * with the DAC. BuildPalette reads the DAC, has BuildPaletteRamps overwrite entries 16 to 255, and
 * writes the table back. Everything works on the shared CurrentPalette, so the read has to come
 * first: it supplies entries 0 to 15, which the ramps leave alone.
 */
#include "core3d/BuildPalette.h"

#include "core3d/Rounding.h"

namespace core3d {

namespace {

// This palette rounds halves away from zero in every program.
std::uint8_t Level(double v) { return static_cast<std::uint8_t>(RoundHalfAway(v)); }

struct Pair {
  int dark;  // standard colour 1-6; its light partner is dark + 8
  int base;
};
constexpr Pair kPairs[] = {{1, 8}, {2, 3}, {3, 4}, {4, 4}, {5, 5}, {6, 3}};

void PairRamps(const Pair& pair) {
  // The first shade is one step above base and the 32nd reaches 63: for base 8 the step is
  // 1.71875, so the ramp starts at 9.71875, rounded to 10.
  const double step = (63.0 - pair.base) / 32;
  double v = pair.base;
  for (int k = 1; k <= 32; ++k) {
    v += step;  // accumulated, as the values are specified
    const bool light = k > 16;
    // For dark colour 1, k = 1 to 16 fills entries 16 to 31 and k = 17 to 32 fills 144 to 159, the
    // ramp of colour 9.
    const int entry = light ? 16 * (pair.dark + 8) + k - 17 : 16 * pair.dark + k - 1;
    const std::uint8_t r = Level(v);
    const auto a = static_cast<std::uint8_t>(light ? 2 * (k - 17) : 0);
    const auto m = static_cast<std::uint8_t>(light ? 19 + 2 * (k - 17) : k + 3);
    const auto index = static_cast<std::uint8_t>(entry);
    switch (pair.dark) {
      case 1: SetPaletteEntry(index, a, a, r); break;
      case 2: SetPaletteEntry(index, a, r, a); break;
      case 3: SetPaletteEntry(index, 0, r, r - 1); break;
      case 4: SetPaletteEntry(index, r, a, a); break;
      case 5: SetPaletteEntry(index, r, m, r - 1); break;
      default: SetPaletteEntry(index, r, r, light ? Level(v - 30) : 0); break;
    }
  }
}

}  // namespace

void SetPaletteEntry(std::uint8_t index, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  CurrentPalette[index] = {r, g, b};
}

void BuildPaletteRamps() {
  for (const Pair& pair : kPairs) PairRamps(pair);
  // Dark grey (8), light grey (7), white (15): one run of 48 shades.
  constexpr int kGreyEntries[] = {128, 112, 240};
  const double step = 61.0 / 48;
  double v = 2;
  for (int k = 1; k <= 48; ++k) {
    v += step;
    const std::uint8_t level = Level(v);
    // Runs through 128 to 143, then 112 to 127, then 240 to 255.
    SetPaletteEntry(static_cast<std::uint8_t>(kGreyEntries[(k - 1) / 16] + (k - 1) % 16), level, level, level);
  }
}

void BuildPalette() {
  DacTransfer(false);
  BuildPaletteRamps();
  DacTransfer(true);
}

}  // namespace core3d
