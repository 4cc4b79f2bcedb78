/*
 * Checks how a demonstration program starts and changes graphics mode, above all where its 256
 * colours come from. The source is one of three: ramps built in memory, a palette file whose
 * errors end the program, or a palette file that may be missing. Tests write a palette file, start
 * a program description and compare the DAC with the palettes in memory. Expected program ends run
 * in a child process, whose changes to memory do not reach the test but whose files stay on disk.
 */
#include "demos/DemoStart.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "core3d/BuildPalette.h"
#include "demos/XmsCheck.h"
#include "platform/input/Input.h"
#include "graphics2d/WorldGraph.h"
#include "platform/dos/Files.h"
#include "tests/core3d/GraphicsFixture.h"

namespace demos {
namespace {

using core3d::CurrentPalette;
using core3d::Palette256;
using core3d::PaletteEntry;
using core3d::SavedPalette;

// Adds to the graphics fixture what a start leaves behind: an open graphics mode, the global
// rounding rule for halves and injected file errors. All are reset in TearDown, or later tests
// would inherit them.
class DemoStartTest : public core3d::GraphicsFixture {
 protected:
  void SetUp() override {
    GraphicsFixture::SetUp();
    g2d::SetHalves(Halves::ToEven);
  }
  void TearDown() override {
    if (started_) bgi::CloseGraph();
    dos::ClearInjectedFailures();
    g2d::SetHalves(Halves::ToEven);
    GraphicsFixture::TearDown();
  }

  void Start(const DemoProgram& program) {
    StartDemoGraphics(program);
    // Tells TearDown that there is a graphics mode to close.
    started_ = true;
  }

  static void WritePalette(const std::string& name, const Palette256& p, std::size_t size = sizeof(Palette256)) {
    std::string bytes(reinterpret_cast<const char*>(p.data()), sizeof(Palette256));
    // A full record is 768 bytes. A smaller size cuts it off, and a larger one pads it with
    // filler: 800 adds 32 bytes that a loader must not take for colours.
    bytes.resize(size, '\x11');
    WriteFile(name, bytes.data(), bytes.size());
  }

  static std::string Slurp(const std::string& name) {
    // A file that cannot be opened yields an empty string, so the caller's comparison fails rather
    // than the read.
    std::ifstream in(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  // The palette BuildPalette makes from the mode's standard colours.
  static Palette256 Built() {
    Palette256 p = DacContents();
    // BuildPaletteRamps works on the global CurrentPalette, so the DAC colours are copied there
    // first. The call leaves CurrentPalette holding the built palette.
    CurrentPalette = p;
    core3d::BuildPaletteRamps();
    p = CurrentPalette;
    return p;
  }

 private:
  bool started_ = false;
};

TEST_F(DemoStartTest, EveryProgramHasItsPaletteStepAndItsHalves) {
  const struct {
    const DemoProgram& program;
    PaletteSource palette;
    Halves halves;
  } cases[] = {
      {kConvexDemo, PaletteSource::Built, Halves::AwayFromZero},
      {kShadowDemo, PaletteSource::Built, Halves::AwayFromZero},
      {kGobletDemo, PaletteSource::Built, Halves::AwayFromZero},
      {kPierceDemo, PaletteSource::StandardOrHalt, Halves::ToEven},
      {kLightDemo, PaletteSource::StandardOrHalt, Halves::AwayFromZero},
      {kLatheDemo, PaletteSource::StandardOrHalt, Halves::ToEven},
      {kGouraudDemo, PaletteSource::StandardOrHalt, Halves::ToEven},
      {kSurfaceDemo, PaletteSource::Standard, Halves::ToEven},
      {kTrueColorDemo, PaletteSource::Standard, Halves::ToEven},
      {kSlideshow, PaletteSource::Standard, Halves::ToEven},
  };
  // Must exist before the loop: the StandardOrHalt programs would otherwise end the whole test
  // process.
  WritePalette("standard.pal", Distinct(3));
  for (const auto& c : cases) {
    EXPECT_EQ(c.program.palette, c.palette) << c.program.name;
    Start(c.program);
    EXPECT_EQ(g2d::program_halves, c.halves) << c.program.name;
    EXPECT_EQ(bgi::GetMaxX(), 799);
    EXPECT_EQ(core3d::RampStride, 16);
    EXPECT_FALSE(core3d::TrueColorActive);
    // Each program has to open the graphics mode itself, not find the previous one's still open.
    bgi::CloseGraph();
  }
  EXPECT_EQ(kLatheDemo.xms, XmsCheck::Run);
  EXPECT_EQ(kConvexDemo.xms, XmsCheck::Skip);
}

TEST_F(DemoStartTest, BuiltPaletteReadsNoFile) {
  // A decoy: if the start read the file, its colours would show up in the DAC.
  WritePalette("standard.pal", Distinct(7));
  Start(kGobletDemo);
  const Palette256 dac = DacContents();
  EXPECT_EQ(dac[1], (PaletteEntry{0, 0, 42}));   // the mode's own blue
  EXPECT_EQ(dac[79], (PaletteEntry{34, 0, 0}));  // a half rounded away from zero
  EXPECT_EQ(dac[255], (PaletteEntry{63, 63, 63}));
  EXPECT_EQ(dac, Built());
}

TEST_F(DemoStartTest, TestedLoaderTakesTheFirstRecordOfTheFile) {
  const Palette256 file = Distinct(5);
  // The record takes the first 768 of these 800 bytes.
  WritePalette("standard.pal", file, 800);  // bytes beyond the record are ignored
  Start(kPierceDemo);
  EXPECT_EQ(CurrentPalette, file);
  EXPECT_EQ(SavedPalette, file);
  EXPECT_EQ(DacContents(), file);
}

TEST_F(DemoStartTest, EditorsLoaderGoesOnWithoutTheFile) {
  // No palette file was written, and the start still has to return. With the StandardOrHalt source
  // the same situation ends the program.
  Start(kSurfaceDemo);
  EXPECT_EQ(DacContents(), Palette256{});  // every colour black
}

// A file error ends the program with the DOS error number before the DAC
// is touched.
TEST_F(DemoStartTest, EveryFileErrorOfTheTestedLoaderIsARunTimeError) {
  const Palette256 file = Distinct(1);
  const struct {
    const char* what;
    int exit_code;
    // Runs inside the child process, so an injected read failure stays there and cannot disturb
    // the next case.
    void (*prepare)(const Palette256&);
  } cases[] = {
      {"missing", dos::kFileNotFound, [](const Palette256&) {}},
      {"one byte short", dos::kDiskReadError, [](const Palette256& p) { WritePalette("standard.pal", p, 767); }},
      {"empty", dos::kDiskReadError, [](const Palette256& p) { WritePalette("standard.pal", p, 0); }},
      {"a directory", dos::kAccessDenied, [](const Palette256&) { std::filesystem::create_directory("standard.pal"); }},
      {"unreadable", dos::kInvalidHandle,
       [](const Palette256& p) {
         WritePalette("standard.pal", p);
         dos::InjectFailure(dos::Op::Read, dos::kInvalidHandle);
       }},
  };
  for (const auto& c : cases) {
    // Files made by the previous child are still on disk. remove_all is used because one case
    // leaves a directory under this name.
    std::filesystem::remove_all("standard.pal");
    // If the loader wrongly returned, the child would end with code 0, which none of the cases
    // expects.
    EXPECT_EXIT(
        {
          c.prepare(file);
          Start(kLatheDemo);
          std::_Exit(0);
        },
        ::testing::ExitedWithCode(c.exit_code), "Runtime error " + std::to_string(c.exit_code))
        << c.what;
  }
  // The loader on its own, with a name of the program's choice.
  WritePalette("GREEN.PAL", file, 100);
  EXPECT_EXIT(LoadPaletteFileOrHalt("green.pal"), ::testing::ExitedWithCode(dos::kDiskReadError), "Runtime error 100");
  WritePalette("GREEN.PAL", file);
  LoadPaletteFileOrHalt("green.pal");
  EXPECT_EQ(CurrentPalette, file);
}

TEST_F(DemoStartTest, FailedLoadLeavesThePaletteAlone) {
  Start(kConvexDemo);
  const Palette256 before = CurrentPalette;
  WritePalette("short.pal", Distinct(2), 500);
  EXPECT_EXIT(
      {
        LoadPaletteFileOrHalt("short.pal");
        std::_Exit(0);
      },
      ::testing::ExitedWithCode(dos::kDiskReadError), "");
  EXPECT_EQ(CurrentPalette, before);  // in this process nothing ran past the test
}

TEST_F(DemoStartTest, SetGraphModeWorldResetsTheWorldWindow) {
  Start(kConvexDemo);
  // Viewport and window are moved away from their defaults so that the mode change has something
  // to reset.
  g2d::SetWorldViewport(10, 10, 200, 100, true);
  g2d::SetWorldWindow(-5, -5, 5, 5);
  SetGraphModeWorld(2);
  EXPECT_EQ(bgi::GetMaxX(), 639);
  EXPECT_EQ(bgi::GetMaxY(), 479);
  // The current position is the world origin, the lower left corner, which on a 480-row screen is
  // pixel row 479.
  EXPECT_EQ(bgi::GetX(), 0);
  EXPECT_EQ(bgi::GetY(), 479);
  EXPECT_EQ(g2d::world.window.WX2, 639.0);
  EXPECT_EQ(g2d::world.window.WY2, 479.0);
  EXPECT_EQ(g2d::world.window.WX1, 0.0);
  EXPECT_EQ(g2d::world.scale.ScaleX, 1.0);
  EXPECT_EQ(g2d::world.scale.ScaleY, 1.0);
  EXPECT_EQ(g2d::world.viewport.VX2, 639);
  EXPECT_EQ(g2d::world.viewport.VY2, 479);
  // The world is the screen with y upward again.
  int sx = 0, sy = 0;
  g2d::WorldToScreen(100, 0, sx, sy);
  EXPECT_EQ(sx, 100);
  EXPECT_EQ(sy, 479);
}

TEST_F(DemoStartTest, SelectGraphModeReadsThePaletteOfTheStartAgain) {
  WritePalette("standard.pal", Distinct(1));
  Start(kLightDemo);
  // Both settings are moved off their start values to show which one the mode change restores:
  // TrueColorActive is, RampStride is not.
  core3d::RampStride = 7;
  core3d::TrueColorActive = true;
  const Palette256 second = Distinct(9);
  WritePalette("standard.pal", second);
  // Only the mode number is passed; the palette source is the one remembered from the last start.
  // The file was replaced in between, so finding the second palette proves that it was read again.
  SelectGraphMode(2);
  EXPECT_EQ(bgi::GetMaxX(), 639);
  EXPECT_EQ(DacContents(), second);
  EXPECT_EQ(SavedPalette, second);
  EXPECT_FALSE(core3d::TrueColorActive);
  EXPECT_EQ(core3d::RampStride, 7);  // left as the start set it

  // lightdemo's loader is the tested one; truecolordemo's is not.
  std::filesystem::remove("standard.pal");
  EXPECT_EXIT(SelectGraphMode(2), ::testing::ExitedWithCode(dos::kFileNotFound), "Runtime error 2");
}

TEST_F(DemoStartTest, SelectGraphModeOfTheUntestedLoaderGoesOnWithoutTheFile) {
  WritePalette("standard.pal", Distinct(4));
  Start(kTrueColorDemo);
  // Removed only after the start, so the palette in memory already holds the file's colours when
  // the mode changes.
  std::filesystem::remove("standard.pal");
  SelectGraphMode(2);
  EXPECT_EQ(DacContents(), Distinct(4));  // the palette in memory, written again
  EXPECT_EQ(bgi::GetMaxY(), 479);
}

TEST_F(DemoStartTest, SelectGraphModeOfTheBuiltPaletteBuildsItAgain) {
  Start(kShadowDemo);
  const Palette256 built = DacContents();
  // Spoils the 240 entries above the first 16. They can match again only if the mode change
  // rewrites them.
  for (int i = 16; i < 256; ++i) video::Card().SetDacEntry(i, {1, 2, 3});
  SelectGraphMode(2);
  EXPECT_EQ(DacContents(), built);
}

}  // namespace
}  // namespace demos

namespace demos {
namespace {

// The whole start and end of lathedemo in a child process: the notice goes
// to the console before the graphics mode opens, and the program ends with
// code 0.
TEST_F(DemoStartTest, LatheDemoChecksExtendedMemoryBeforeTheGraphicsStart) {
  // lathedemo takes its colours from the tested loader, so without this file the child would end
  // with a run-time error.
  WritePalette("standard.pal", Distinct(2));
  // The environment and the redirected stdout change only in the child. The output is flushed
  // before it is read back, as text sent to a file is buffered. Codes 90 to 95 each name one
  // failed step, and code 0 has to come from EndDemo: a child that ran past it would fail the
  // test.
  EXPECT_EXIT(
      {
        setenv("TARNO_VIDEO", "headless", 1);
        setenv("TARNO_XMS", "absent", 1);
        unsetenv("TARNO_INPUT");
        if (!std::freopen("console.txt", "w", stdout)) std::_Exit(90);
        StartDemoUnits(kLatheDemo);
        std::fflush(stdout);
        if (Slurp("console.txt") != "XMS not supported!\n") std::_Exit(91);
        if (!video::Card().Layout().text) std::_Exit(92);  // no graphics yet
        if (input::Mouse().x != 0 || input::Mouse().y != 0) std::_Exit(93);
        StartDemoGraphics(kLatheDemo);
        if (bgi::GetMaxX() != 799 || DacContents() != Distinct(2)) std::_Exit(94);
        if (xms_state.XmsAvailable) std::_Exit(95);
        EndDemo();
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace demos
