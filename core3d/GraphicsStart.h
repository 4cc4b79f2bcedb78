#pragma once
// The start of the graphics mode (the svga256 driver, 800 x 600 x 256, the
// palette in the DAC), the two display pages and the 24-bit pixel write.
#include <cstdint>
#include <string_view>

#include "core3d/Palette.h"

namespace core3d {

extern int ActivePage;                  // page drawn on after the last FlipPage; 0 at start
extern int RampStride;                  // 16 with more than 16 colours, else 0
extern bool TrueColorActive;            // the 24-bit mode (3 bytes a pixel) is on
extern std::int32_t TrueColorLineBytes; // bytes a scan line in the 24-bit mode

// What puts the palette into the DAC once the mode is open: the editor's
// LoadStandardPalette, BuildPalette, or a loader of a program's own.
using PaletteStep = void (*)();

// Installs the user driver "svga256" (a failure ends the program with exit
// code 1, nothing written), opens the graphics mode with the BGI directory
// `path`, runs the palette step, then sets TrueColorActive off and
// RampStride for the mode.
void InitGraphics(std::string_view path, PaletteStep palette_step = LoadStandardPalette);
// RampStride for the current mode: 16 with more than 16 colours, else 0.
int ModeRampStride();
// The driver's detect routine: mode 3 (800 x 600 x 256) on EGA or VGA,
// otherwise grError so that the library goes on detecting.
int Svga256Detect();

void FlipPage();  // the other display page becomes active
void ShowPage();  // the active page becomes visible

// One pixel of the 24-bit screen: bank to port 3CDh, then B, G, R in the
// window at A000h. Not clipped.
void PutPixelRGB(int x, int y, std::uint8_t r, std::uint8_t g, std::uint8_t b);

}  // namespace core3d
