// The Scene's passes over three crossing catalogue solids (a sphere, a
// torus and a cylinder about the origin) as the editor draws them: at the
// dialogs' default sizes (about 570 facets), and with finer steps (about
// 2,300 and 5,100 facets). The argument is the fineness: the solids' step
// angles are divided by it, their profile point counts multiplied.
#include <benchmark/benchmark.h>

#include <memory>

#include "core3d/BuildPalette.h"
#include "core3d/GraphicsStart.h"
#include "core3d/Scene.h"
#include "graphics2d/GraphList.h"
#include "graphics2d/WorldGraph.h"
#include "platform/bgi/Graph.h"
#include "bench/BenchScreen.h"
#include "platform/video/VideoCard.h"
#include "solids/Frustum.h"
#include "solids/Sphere.h"
#include "solids/Torus.h"

namespace core3d {
namespace {

// The editor's drawing: a world centred on the origin, the standard ramps.
void OpenScreen() {
  static bool open = false;
  if (open) return;
  bench::OpenScreen();
  g2d::SetWorldViewport(0, 0, bgi::GetMaxX(), bgi::GetMaxY(), true);
  g2d::SetWorldWindow(-400, -300, 399, 299);
  RampStride = 16;
  BuildPalette();
  open = true;
}

// The editor's observer and light 0.
constexpr Real kLongitude = -45, kLatitude = 45, kDistance = 3000;

struct CrossingSolids {
  explicit CrossingSolids(int fineness) {
    OpenScreen();
    scene = std::make_unique<Scene>();  // empties GraphList
    scene->SetScreenCenter(0, 0);
    scene->SetLightPosition(-10, 35, 10000);
    const Real k = fineness;
    sphere = std::make_unique<solids::Kugel>(12 * fineness, 18 / k, 100, 10);
    torus = std::make_unique<solids::Torus>(12 * fineness, 18 / k, 30, 100, 11);
    cylinder = std::make_unique<solids::Zylinder>(50, 100, 10 / k, 13);
    for (PlainBody* b : {static_cast<PlainBody*>(sphere.get()), static_cast<PlainBody*>(torus.get()),
                         static_cast<PlainBody*>(cylinder.get())})
      b->SetScreenCenter(0, 0);
    scene->CollectAll();
    facets = scene->Facets.Count();
  }
  ~CrossingSolids() {
    scene.reset();
    g2d::GraphList().DeleteAll();
  }

  std::unique_ptr<Scene> scene;
  std::unique_ptr<solids::Kugel> sphere;
  std::unique_ptr<solids::Torus> torus;
  std::unique_ptr<solids::Zylinder> cylinder;
  int facets = 0;
};

void Counters(benchmark::State& state, const CrossingSolids& s) {
  state.counters["facets"] = s.facets;
  state.counters["after"] = s.scene->Facets.Count();
}

void BM_PriorList(benchmark::State& state) {
  CrossingSolids s(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    s.scene->CollectAll();
    s.scene->Project(kLongitude, kLatitude, kDistance);
    state.ResumeTiming();
    s.scene->PriorList();
  }
  Counters(state, s);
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
