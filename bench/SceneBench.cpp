// The Scene's passes over three crossing catalogue solids (a sphere, a
// torus and a cylinder about the origin) as the editor draws them: at the
// dialogs' default sizes (about 570 facets), and with finer steps (about
// 2,300 and 5,100 facets). The argument is the fineness: the solids' step
// angles are divided by it, their profile point counts multiplied.
#include <benchmark/benchmark.h>

#include "bench/EditorScenes.h"

namespace core3d {
namespace {

using bench::kDistance;
using bench::kLatitude;
using bench::kLongitude;

// The solids at the dialogs' default sizes made `fineness` times finer.
struct CrossingSolids : bench::CrossingScene {
  explicit CrossingSolids(int fineness) : CrossingScene(bench::Family::Solids, fineness) {}
};

void Counters(benchmark::State& state, const CrossingSolids& s) {
  state.counters["facets"] = s.facets;
  state.counters["after"] = s.scene->Facets.Count();
}

void BM_PriorList(benchmark::State& state) {
  CrossingSolids s(static_cast<int>(state.range(0)));
  bench::TimePriorList(state, s);
}
BENCHMARK(BM_PriorList)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

void BM_Shadows(benchmark::State& state) {
  CrossingSolids s(static_cast<int>(state.range(0)));
  s.scene->SetCutMode(0);
  for (auto _ : state) s.scene->Shadows();
  Counters(state, s);
  state.counters["shadow points"] = s.scene->Points.Count() - s.scene->OwnPointCount;
}
BENCHMARK(BM_Shadows)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

// The editor's redraw in Phong: everything from the merge to the last pixel.
void BM_RedrawPhong(benchmark::State& state) {
  CrossingSolids s(static_cast<int>(state.range(0)));
  s.scene->SetShadeMode(2);
  for (auto _ : state) {
    s.scene->CollectAll();
    s.scene->Project(kLongitude, kLatitude, kDistance);
    s.scene->SetLineAll(0, 0, 1);
    s.scene->PriorList();
    s.scene->CShade();
    s.scene->FillShow();
  }
  Counters(state, s);
}
BENCHMARK(BM_RedrawPhong)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

// The same without cutting but with shadows, as with the cut option off.
void BM_RedrawPhongWithShadows(benchmark::State& state) {
  CrossingSolids s(static_cast<int>(state.range(0)));
  s.scene->SetShadeMode(2);
  s.scene->SetCutMode(0);
  for (auto _ : state) {
    s.scene->CollectAll();
    s.scene->Shadows();
    s.scene->Project(kLongitude, kLatitude, kDistance);
    s.scene->SetLineAll(0, 0, 1);
    s.scene->PriorList();
    s.scene->CShade();
    s.scene->FillShow();
  }
  Counters(state, s);
}
BENCHMARK(BM_RedrawPhongWithShadows)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace core3d
