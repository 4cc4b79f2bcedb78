#pragma once
// The palette computed in code: the same 16-ramp layout as "standard.pal",
// for the programs that read no palette file.
#include <cstdint>

#include "core3d/Palette.h"

namespace core3d {

// CurrentPalette entry `index` := (r, g, b); the DAC is not touched.
void SetPaletteEntry(std::uint8_t index, std::uint8_t r, std::uint8_t g, std::uint8_t b);
// Entries 16 to 255 of CurrentPalette: six colour pairs of 32 shades each
// (the dark colour's ramp, then its light partner's) and the three greys as
// one run of 48. Entries 0 to 15 are left alone.
void BuildPaletteRamps();
// The DAC into CurrentPalette (the mode's 16 standard colours), the ramps,
// and CurrentPalette back to the DAC.
void BuildPalette();

}  // namespace core3d
