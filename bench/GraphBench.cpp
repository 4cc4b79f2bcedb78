// The graphics library's drawing primitives on the 800 x 600 x 256 screen.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/bgi/Graph.h"
#include "bench/BenchScreen.h"
#include "platform/video/VideoCard.h"

namespace {

// Deterministic points spread over the screen and a little beyond it.
std::vector<bgi::PointType> Points(std::size_t n) {
  std::vector<bgi::PointType> points(n);
  std::uint32_t seed = 12345;
  for (auto& p : points) {
    seed = seed * 1664525u + 1013904223u;
    // The upper 16 bits are used because the low bits of such a generator repeat after short
    // periods. x falls in -50 to 849 and y in -50 to 649, so some shapes need clipping.
    p.x = static_cast<int>(seed >> 16) % 900 - 50;
    seed = seed * 1664525u + 1013904223u;
    p.y = static_cast<int>(seed >> 16) % 700 - 50;
  }
  return points;
}

void BM_PutPixelFullScreen(benchmark::State& state) {
  bench::OpenScreen();
  int colour = 0;
  for (auto _ : state) {
    for (int y = 0; y < 600; ++y)
      for (int x = 0; x < 800; ++x) bgi::PutPixel(x, y, colour + x);
    // The next pass writes other values to the same pixels.
    ++colour;
  }
  state.SetItemsProcessed(state.iterations() * 800 * 600);
}
BENCHMARK(BM_PutPixelFullScreen);

void BM_Line(benchmark::State& state) {
  bench::OpenScreen();
  const auto points = Points(1024);
  // The pattern 0xF0F0 matters for UserBitLn; a solid line ignores it.
  bgi::SetLineStyle(static_cast<int>(state.range(0)), 0xF0F0, bgi::NormWidth);
  std::size_t i = 0;
  for (auto _ : state) {
    // The mask works because 1,024 is a power of two: at i = 1023 the line runs from the last
    // point back to points[0].
    const auto& a = points[i & 1023];
    const auto& b = points[(i + 1) & 1023];
    bgi::Line(a.x, a.y, b.x, b.y);
    ++i;
  }
  // The line style is state of the graphics library, so it is set back to solid for the benchmarks
  // that follow.
  bgi::SetLineStyle(bgi::SolidLn, 0, bgi::NormWidth);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Line)->Arg(bgi::SolidLn)->Arg(bgi::UserBitLn);

void BM_FillPolyPentagon(benchmark::State& state) {
  bench::OpenScreen();
  // Facet-sized pentagons of about 100 x 100 pixels.
  const auto centres = Points(256);
  const int size = static_cast<int>(state.range(0));
  std::size_t i = 0;
  for (auto _ : state) {
    const auto& c = centres[i & 255];
    // With size 50 the corners reach 50 pixels from the centre each way, the shoulders lie 16
    // above it and the base runs 33 to either side. With size 8 the shape is 16 x 16.
    const bgi::PointType poly[5] = {{c.x, c.y - size},
                                    {c.x + size, c.y - size / 3},
                                    {c.x + size * 2 / 3, c.y + size},
                                    {c.x - size * 2 / 3, c.y + size},
                                    {c.x - size, c.y - size / 3}};
    bgi::SetFillStyle(bgi::SolidFill, static_cast<int>(i));
    bgi::FillPoly(5, poly);
    ++i;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FillPolyPentagon)->Arg(8)->Arg(50);

void BM_FillPolyFullScreen(benchmark::State& state) {
  bench::OpenScreen();
  const bgi::PointType quad[4] = {{0, 0}, {799, 0}, {799, 599}, {0, 599}};
  int colour = 0;
  for (auto _ : state) {
    // A new colour in each pass, with the fill style set inside the timed loop.
    bgi::SetFillStyle(bgi::SolidFill, ++colour);
    bgi::FillPoly(4, quad);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FillPolyFullScreen);

void BM_FloodFillFullScreen(benchmark::State& state) {
  bench::OpenScreen();
  int colour = 0;
  for (auto _ : state) {
    // Wipes the previous fill, so each pass starts from the same empty screen; the clearing is
    // part of the time.
    bgi::ClearDevice();
    // The colour stays within 1 to 200, so it is never the background 0 or the border colour 255.
    bgi::SetFillStyle(bgi::SolidFill, 1 + ++colour % 200);
    bgi::FloodFill(400, 300, 255);  // no border: the whole screen
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FloodFillFullScreen);

void BM_OutTextLine(benchmark::State& state) {
  bench::OpenScreen();
  for (auto _ : state) bgi::OutTextXY(3, 1, "Moment bitte. Ich berechne Schnittpunkte. Weiter: Taste/Maus 0123456789");
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_OutTextLine);

}  // namespace
