// PriorList as the scenes grow: the editor's three crossing solids (a
// sphere, a torus and a cylinder about the origin) and four crossing tori,
// each made finer until it holds about 1,000, 2,000, 4,000 and 8,000
// facets (the argument, in thousands); and an Animate frame of the
// editor's three solids at the dialogs' default sizes in Flat with cut.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "bench/BenchScreen.h"
#include "core3d/BuildPalette.h"
#include "core3d/GraphicsStart.h"
#include "core3d/Scene.h"
#include "graphics2d/GraphList.h"
#include "graphics2d/WorldGraph.h"
#include "platform/bgi/Graph.h"
#include "solids/Frustum.h"
#include "solids/Sphere.h"
#include "solids/Torus.h"

namespace core3d {
namespace {

void OpenEditorScreen() {
  static bool open = false;
  if (open) return;
  bench::OpenScreen();
  g2d::SetWorldViewport(0, 0, bgi::GetMaxX(), bgi::GetMaxY(), true);
  g2d::SetWorldWindow(-400, -300, 399, 299);
  RampStride = 16;
  BuildPalette();
  open = true;
}

// The editor's observer.
constexpr Real kLongitude = -45, kLatitude = 45, kDistance = 3000;

enum class Family { Solids, Tori };

struct CrossingScene {
  // fineness 1 is the dialogs' default sizes (about 570 facets for the
  // solids, 1,000 for the tori); the facet count grows with its square.
  CrossingScene(Family family, Real fineness) {
    OpenEditorScreen();
    scene = std::make_unique<Scene>();  // empties GraphList
    scene->SetScreenCenter(0, 0);
    scene->SetLightPosition(-10, 35, 10000);
    const Real k = fineness;
    const int ecken = static_cast<int>(std::lround(12 * k));
    if (family == Family::Solids) {
      bodies.push_back(std::make_unique<solids::Kugel>(ecken, 18 / k, 100, 10));
      bodies.push_back(std::make_unique<solids::Torus>(ecken, 18 / k, 30, 100, 11));
      bodies.push_back(std::make_unique<solids::Zylinder>(50, 100, 10 / k, 13));
    } else {
      for (int t = 0; t < 4; ++t) {
        auto torus = std::make_unique<solids::Torus>(static_cast<int>(std::lround(10 * k)), 14.4 / k, 30, 100, 10 + t);
        torus->RotateBody(40.0 * t, 25.0 * t, 10.0 * t);
        torus->TranslateBody(20.0 * t, -15.0 * t, 10.0 * t);
        bodies.push_back(std::move(torus));
      }
    }
    for (auto& b : bodies) b->SetScreenCenter(0, 0);
    scene->CollectAll();
    facets = scene->Facets.Count();
  }
  ~CrossingScene() {
    scene.reset();
    g2d::GraphList().DeleteAll();
  }

  std::unique_ptr<Scene> scene;
  std::vector<std::unique_ptr<Body>> bodies;
  int facets = 0;
};

// The fineness that gives about `thousands` thousand facets.
Real FinenessFor(Family family, int thousands) {
  return std::sqrt(1000.0 * thousands / (family == Family::Solids ? 535.0 : 1000.0));
}

void PriorListOf(benchmark::State& state, Family family) {
  CrossingScene s(family, FinenessFor(family, static_cast<int>(state.range(0))));
  for (auto _ : state) {
    state.PauseTiming();
    s.scene->CollectAll();
    s.scene->Project(kLongitude, kLatitude, kDistance);
    state.ResumeTiming();
    s.scene->PriorList();
  }
  state.counters["facets"] = s.facets;
  state.counters["after"] = s.scene->Facets.Count();
}

void BM_PriorListSolids(benchmark::State& state) { PriorListOf(state, Family::Solids); }
void BM_PriorListTori(benchmark::State& state) { PriorListOf(state, Family::Tori); }
BENCHMARK(BM_PriorListSolids)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PriorListTori)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond);

// The same at the largest RekDepth the editor's field takes.
void BM_PriorListDeepest(benchmark::State& state) {
  const int before = RekDepth;
  RekDepth = 32767;
  PriorListOf(state, state.range(1) == 0 ? Family::Solids : Family::Tori);
  RekDepth = before;
}
BENCHMARK(BM_PriorListDeepest)
    ->Args({1, 0})
    ->Args({4, 0})
    ->Args({1, 1})
    ->Args({4, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// One frame of Animate in Flat with cut: the Scene rebuilt, the objects
// turned, the drawing area cleared, then projected, ordered, shaded and
// filled.
void BM_AnimateFrameFlat(benchmark::State& state) {
  CrossingScene s(Family::Solids, 1);
  s.scene->SetShadeMode(0);
  for (auto _ : state) {
    s.scene->CollectAll();
    s.scene->RotateBody(0, 0, 5);
    s.scene->RotateLights(0, 0, 0, 0, 0, 0);
    bgi::ClearViewPort();
    s.scene->Project(kLongitude, kLatitude, kDistance);
    s.scene->SetLineAll(0, 0, 1);
    s.scene->PriorList();
    s.scene->CShade();
    s.scene->FillShow();
  }
  state.counters["facets"] = s.facets;
}
BENCHMARK(BM_AnimateFrameFlat)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace core3d
