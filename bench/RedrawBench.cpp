// The editor's redraw of one large torus on the 800 x 600 x 256 screen:
// ClearDevice, CollectAll, Project, PriorList in cut mode, CShade and
// FillShow, in each filled model. The torus has 864 quadrilaterals (1,728
// triangles when triangulated) and covers about 292,000 pixels. Counters:
// ms a frame, ns a filled pixel, and the pixels filled.
#include <benchmark/benchmark.h>

#include <memory>

#include "core3d/BuildPalette.h"
#include "core3d/GraphicsStart.h"
#include "core3d/Scene.h"
#include "graphics2d/GraphList.h"
#include "graphics2d/WorldGraph.h"
#include "platform/bgi/Graph.h"
#include "bench/EditorScenes.h"
#include "platform/video/VideoCard.h"
#include "solids/Torus.h"

namespace core3d {
namespace {

enum Model { kFlat, kGouraud, kPhongRamp, kPhongRGB };

struct BigTorus {
  BigTorus(bool triangles, Model model) {
    bench::OpenEditorScreen();
    scene = std::make_unique<Scene>();  // empties GraphList
    scene->SetScreenCenter(0, 0);
    scene->SetLightPosition(-10, 35, 10000);
    torus = std::make_unique<solids::Torus>(24, 10, 108, 248, 11);
    torus->SetScreenCenter(0, 0);
    if (triangles) torus->Triangulate();
    if (model == kPhongRGB) scene->SetRGBMode(1);
    scene->SetShadeMode(model == kFlat ? 0 : (model == kGouraud ? 1 : 2));
  }
  ~BigTorus() {
    scene.reset();
    g2d::GraphList().DeleteAll();
  }
  // Out of line, so that a profile can count it.
  [[gnu::noinline]] void Redraw() {
    bgi::ClearDevice();
    scene->CollectAll();
    scene->Project(-45, 45, 3000);
    scene->SetLineAll(0, 0, 1);
    scene->PriorList();
    scene->CShade();
    scene->FillShow();
  }
  // Pixels of the page that are not the background.
  static double Filled() {
    const std::uint8_t* page = video::Card().Memory();
    const std::size_t n = static_cast<std::size_t>(bgi::GetMaxX() + 1) * (bgi::GetMaxY() + 1);
    double filled = 0;
    for (std::size_t i = 0; i < n; ++i) filled += page[i] != 0;
    return filled;
  }

  std::unique_ptr<Scene> scene;
  std::unique_ptr<solids::Torus> torus;
};

void BM_RedrawTorus(benchmark::State& state) {
  const bool triangles = state.range(0) != 0;
  BigTorus t(triangles, static_cast<Model>(state.range(1)));
  for (auto _ : state) t.Redraw();
  const double filled = BigTorus::Filled();
  state.counters["pixels"] = filled;
  state.counters["facets"] = t.scene->Facets.Count();
  state.counters["ms_frame"] =
      benchmark::Counter(1e-3, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["ns_pixel"] =
      benchmark::Counter(filled * 1e-9, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RedrawTorus)
    ->ArgNames({"triangles", "model"})
    ->ArgsProduct({{0, 1}, {kFlat, kGouraud, kPhongRamp, kPhongRGB}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace core3d
