#pragma once
// The editor's drawing on the benchmark screen: a world centred on the
// origin, the standard ramps, the editor's observer; and the scenes that
// grow: the editor's three crossing solids (a sphere, a torus and a
// cylinder about the origin) and four crossing tori, made finer.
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

namespace bench {

inline void OpenEditorScreen() {
  static bool open = false;
  if (open) return;
  OpenScreen();
  g2d::SetWorldViewport(0, 0, bgi::GetMaxX(), bgi::GetMaxY(), true);
  g2d::SetWorldWindow(-400, -300, 399, 299);
  core3d::RampStride = 16;
  core3d::BuildPalette();
  open = true;
}

// The editor's observer.
inline constexpr core3d::Real kLongitude = -45, kLatitude = 45, kDistance = 3000;

enum class Family { Solids, Tori };

struct CrossingScene {
  // fineness 1 is the dialogs' default sizes (about 570 facets for the
  // solids, 1,000 for the tori); the facet count grows with its square.
  CrossingScene(Family family, core3d::Real fineness) {
    OpenEditorScreen();
    scene = std::make_unique<core3d::Scene>();  // empties GraphList
    scene->SetScreenCenter(0, 0);
    scene->SetLightPosition(-10, 35, 10000);
    const core3d::Real k = fineness;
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

  std::unique_ptr<core3d::Scene> scene;
  std::vector<std::unique_ptr<core3d::Body>> bodies;
  int facets = 0;
};

// PriorList of the scene seen by the editor's observer, the collection and
// projection before it left out of the time; counts the facets before and
// after.
inline void TimePriorList(benchmark::State& state, CrossingScene& s) {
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

}  // namespace bench
