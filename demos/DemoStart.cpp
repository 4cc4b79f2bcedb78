/*
 * Takes a demonstration from process start to open graphics and out again, and switches display
 * modes in between. Units start before graphics, and the palette step picked from the program's
 * entry is kept in a file-level variable, so a later mode switch can repeat the same step.
 */
#include "demos/DemoStart.h"

#include <cstring>

#include "core3d/BuildPalette.h"
#include "core3d/Palette.h"
#include "demos/XmsCheck.h"
#include "graphics2d/GraphWin.h"
#include "graphics2d/HeapGuard.h"
#include "graphics2d/WorldGraph.h"
#include "platform/Program.h"
#include "platform/bgi/Graph.h"
#include "platform/dos/Files.h"
#include "platform/tv/Drivers.h"

namespace demos {
namespace {

// The palette step of the start, run again by SelectGraphMode.
core3d::PaletteStep start_palette_step = core3d::LoadStandardPalette;

void HaltOnError(int error) {
  if (error != dos::kOk) platform::RunError(error);
}

}  // namespace

core3d::PaletteStep PaletteStepOf(PaletteSource source) {
  switch (source) {
    case PaletteSource::Built: return core3d::BuildPalette;
    case PaletteSource::StandardOrHalt: return LoadStandardPaletteOrHalt;
    // Standard leaves the switch and shares the final return with a value outside the enumeration.
    case PaletteSource::Standard: break;
  }
  return core3d::LoadStandardPalette;
}

void StartDemoUnits(const DemoProgram& program) {
  g2d::SetHalves(program.halves);
  platform::Start(program.name);
  g2d::WorldGraphInit();
  g2d::HeapGuardInit();
  tv::InitDrivers();
  g2d::GraphWinInit();
  if (program.xms == XmsCheck::Run) XmsInit();
}

void StartDemoGraphics(const DemoProgram& program) {
  // A caller that runs this stage alone still gets the program's rounding.
  g2d::SetHalves(program.halves);
  start_palette_step = PaletteStepOf(program.palette);
  core3d::InitGraphics(kBgiDirectory, start_palette_step);
}

void StartDemo(const DemoProgram& program) {
  StartDemoUnits(program);
  StartDemoGraphics(program);
}

void EndDemo() {
  bgi::CloseGraph();
  platform::Halt(0);
}

void LoadPaletteFileOrHalt(std::string_view name) {
  dos::File file;
  core3d::Palette256 record;
  HaltOnError(file.Reset(name));
  HaltOnError(file.ReadAll(record.data(), sizeof record));
  HaltOnError(file.Close());
  // A failed check has already ended the program, so a partly read record never gets here.
  core3d::CurrentPalette = record;
  core3d::DacTransfer(true);
}

void LoadStandardPaletteOrHalt() {
  LoadPaletteFileOrHalt("standard.pal");
  core3d::BackupPalette();
}

void SetGraphModeWorld(int mode) {
  bgi::SetGraphMode(mode);
  g2d::FitWorldToScreen();
}

void SelectGraphMode(int mode) {
  SetGraphModeWorld(mode);
  // A 16-colour mode reports 15 and skips the step; a 256-colour mode reports 255 and runs it.
  if (bgi::GetMaxColor() > 15 && start_palette_step) start_palette_step();
  core3d::TrueColorActive = false;
}

}  // namespace demos
