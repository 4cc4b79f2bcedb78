#pragma once
// How the demonstration programs and the slideshow start and end, and the
// display-mode switches of lightdemo and truecolordemo. The programs differ
// only in their palette step, their rounding of exact halves and, in
// lathedemo, the extended-memory check; each names its entry of the table
// below and calls StartDemo with it.
#include <string_view>

#include "core3d/GraphicsStart.h"
#include "graphics2d/Rounding.h"

namespace demos {

inline constexpr std::string_view kBgiDirectory = "c:\\tp\\bgi";

// What puts the palette into the DAC once the mode is open.
enum class PaletteSource {
  Built,           // BuildPalette; no file is read
  StandardOrHalt,  // "standard.pal", every file error a run-time error
  Standard,        // "standard.pal" as the editor reads it: errors go unseen
};

enum class XmsCheck { Skip, Run };

struct DemoProgram {
  std::string_view name;
  PaletteSource palette;
  // The programs that compute in software round exact halves away from zero.
  g2d::Halves halves;
  XmsCheck xms = XmsCheck::Skip;
};

using g2d::Halves;
inline constexpr DemoProgram kConvexDemo{"convexdemo", PaletteSource::Built, Halves::AwayFromZero};
inline constexpr DemoProgram kSurfaceDemo{"surfacedemo", PaletteSource::Standard, Halves::ToEven};
inline constexpr DemoProgram kPierceDemo{"piercedemo", PaletteSource::StandardOrHalt, Halves::ToEven};
inline constexpr DemoProgram kTrueColorDemo{"truecolordemo", PaletteSource::Standard, Halves::ToEven};
inline constexpr DemoProgram kLightDemo{"lightdemo", PaletteSource::StandardOrHalt, Halves::AwayFromZero};
inline constexpr DemoProgram kLatheDemo{"lathedemo", PaletteSource::StandardOrHalt, Halves::ToEven, XmsCheck::Run};
inline constexpr DemoProgram kShadowDemo{"shadowdemo", PaletteSource::Built, Halves::AwayFromZero};
inline constexpr DemoProgram kGouraudDemo{"gourauddemo", PaletteSource::StandardOrHalt, Halves::ToEven};
inline constexpr DemoProgram kGobletDemo{"gobletdemo", PaletteSource::Built, Halves::AwayFromZero};
inline constexpr DemoProgram kSlideshow{"slideshow", PaletteSource::Standard, Halves::ToEven};

// The whole start: StartDemoUnits, then StartDemoGraphics.
void StartDemo(const DemoProgram& program);
// The program's halves and platform::Start with its name, then the unit
// starts in order: the heap guard, the mouse driver reset with the pointer
// at (0, 0) and the video mode read, GraphWin (a new GraphList), and the
// extended-memory check where the program has one.
void StartDemoUnits(const DemoProgram& program);
// InitGraphics(kBgiDirectory) with the program's palette step, which is
// kept for SelectGraphMode.
void StartDemoGraphics(const DemoProgram& program);
// CloseGraph; exit code 0.
[[noreturn]] void EndDemo();

core3d::PaletteStep PaletteStepOf(PaletteSource source);

// CurrentPalette := the first 768 bytes of the file, then to the DAC. The
// open, the read of the whole record and the close are each tested: a
// failure ends the program with a run-time error whose code is the DOS
// error number (2 for a missing file, 100 for one shorter than 768 bytes),
// and neither CurrentPalette nor the DAC is changed.
void LoadPaletteFileOrHalt(std::string_view name);
// "standard.pal" through LoadPaletteFileOrHalt, then SavedPalette :=
// CurrentPalette.
void LoadStandardPaletteOrHalt();

// The BGI mode `mode` with the world window, viewport and scales of a fresh
// graphics start; the result of the mode set is not tested.
void SetGraphModeWorld(int mode);
// SetGraphModeWorld, then the palette step of the start again when the
// mode has more than 16 colours; TrueColorActive off. RampStride stays.
void SelectGraphMode(int mode);

}  // namespace demos
