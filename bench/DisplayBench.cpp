// A full-screen present of the 800 x 600 x 256 mode: the scan-out through
// the DAC to RGB, and in a window (when a display is there) the upload.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

#include "platform/display/Display.h"
#include "platform/video/ScanOut.h"
#include "platform/video/VideoCard.h"

namespace {

// Times how a full 800 x 600 screen gets from video memory to RGB pixels, and from there into a
// window. SetUpScreen switches the mode and fills memory and DAC with a fixed pattern, and both
// benchmarks call it before their loops.
void SetUpScreen() {
  video::Regs regs;
  regs.ax = 0x0030;  // 800 x 600 x 256
  video::Card().Int10(regs);
  std::uint8_t* memory = video::Card().Memory();
  // The cast keeps the low eight bits, so the colours wrap: row 0 starts with 0 and row 1 with
  // 5601 mod 256 = 225.
  for (int i = 0; i < 800 * 600; ++i) memory[i] = static_cast<std::uint8_t>(i * 7 + i / 800);
  for (int i = 0; i < 256; ++i) {
    // DAC components run from 0 to 63; entry 200 becomes 8, 50, 55.
    video::Card().SetDacEntry(i, {static_cast<std::uint8_t>(i & 63), static_cast<std::uint8_t>((i >> 2) & 63),
                                  static_cast<std::uint8_t>(63 - (i & 63))});
  }
}

void BM_ScanOutToRgb(benchmark::State& state) {
  SetUpScreen();
  std::vector<std::uint32_t> rgb;
  int width = 0, height = 0;
  for (auto _ : state) {
    video::RenderVisible(video::Card(), rgb, width, height);
    benchmark::DoNotOptimize(rgb.data());
  }
  state.SetItemsProcessed(state.iterations() * width * height);
}
BENCHMARK(BM_ScanOutToRgb);

void BM_PresentInWindow(benchmark::State& state) {
  const char* x = std::getenv("DISPLAY");
  // An unset or empty DISPLAY ends the test before Open is tried.
  if (!x || !*x || !display::Open("DisplayBench", display::Backend::Window, 1)) {
    state.SkipWithError("no display for a window");
    for (auto _ : state) {}
    return;
  }
  SetUpScreen();
  for (auto _ : state) {
    // Marks the picture as changed, so that each Present has a new frame to show.
    video::Card().NoteChange();
    display::Present();
  }
  display::Close();
  display::Open("DisplayBench", display::Backend::Headless, 1);
  state.SetItemsProcessed(state.iterations() * 800 * 600);
}
BENCHMARK(BM_PresentInWindow)->Unit(benchmark::kMillisecond);

}  // namespace
