// PriorList as the scenes grow: the editor's three crossing solids (a
// sphere, a torus and a cylinder about the origin) and four crossing tori,
// each made finer until it holds about 1,000, 2,000, 4,000 and 8,000
// facets (the argument, in thousands); and an Animate frame of the
// editor's three solids at the dialogs' default sizes in Flat with cut.
#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/EditorScenes.h"

namespace core3d {
namespace {

using bench::CrossingScene;
using bench::Family;
using bench::kDistance;
using bench::kLatitude;
using bench::kLongitude;

// The fineness that gives about `thousands` thousand facets.
Real FinenessFor(Family family, int thousands) {
  return std::sqrt(1000.0 * thousands / (family == Family::Solids ? 535.0 : 1000.0));
}

void PriorListOf(benchmark::State& state, Family family) {
  CrossingScene s(family, FinenessFor(family, static_cast<int>(state.range(0))));
  bench::TimePriorList(state, s);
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
