// The shadow pass on the two families of scenes of growing size: the
// editor's three crossing solids made finer, and four crossing tori, at
// about 1,000, 2,000, 4,000 and 8,000 facets (the argument is the family's
// fineness, see tests/support/ShadowScenes.h). From about 4,000 facets on
// the shadows fill the point list, and the rest are dropped.
#include <benchmark/benchmark.h>

#include "bench/BenchScreen.h"
#include "graphics2d/WorldGraph.h"
#include "platform/bgi/Graph.h"
#include "tests/support/ShadowScenes.h"

namespace {

using testsupport::ShadowScene;

void Run(benchmark::State& state, ShadowScene s) {
  for (auto _ : state) s.scene->Shadows();
  state.counters["facets"] = s.scene->Facets.Count();
  state.counters["shadow_points"] = s.scene->Points.Count() - s.scene->OwnPointCount;
}

void Open() {
  bench::OpenScreen();
  g2d::SetWorldViewport(0, 0, bgi::GetMaxX(), bgi::GetMaxY(), true);
  g2d::SetWorldWindow(-400, -300, 399, 299);
}

void BM_ShadowsCrossingSolids(benchmark::State& state) {
  Open();
  Run(state, ShadowScene::CrossingSolids(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_ShadowsCrossingSolids)->Arg(27)->Arg(39)->Arg(56)->Arg(80)->Unit(benchmark::kMillisecond);

void BM_ShadowsCrossingTori(benchmark::State& state) {
  Open();
  Run(state, ShadowScene::CrossingTori(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_ShadowsCrossingTori)->Arg(20)->Arg(29)->Arg(41)->Arg(58)->Unit(benchmark::kMillisecond);

}  // namespace
