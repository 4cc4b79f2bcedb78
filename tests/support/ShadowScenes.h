#pragma once
// Scenes for the shadow pass at growing sizes, built from catalogue solids
// about the origin and merged into one Scene with the editor's light 0:
// - the editor's three crossing solids (a sphere, a torus, a cylinder),
//   their steps divided by fineness / 20 (20 gives the dialogs' defaults,
//   568 facets; 27, 39, 56 and 80 give 984, 1,965, 4,055 and 8,032);
// - four tori crossing at the origin, each turned another way, with
//   `steps` steps about their axis and 0.6 * steps around the tube (20, 29,
//   41 and 58 give 960, 1,972, 4,100 and 8,120 facets).
#include <cmath>
#include <memory>
#include <vector>

#include "core3d/Scene.h"
#include "graphics2d/GraphList.h"
#include "solids/Frustum.h"
#include "solids/Sphere.h"
#include "solids/Torus.h"

namespace testsupport {

struct ShadowScene {
  std::unique_ptr<core3d::Scene> scene;
  std::vector<std::unique_ptr<core3d::PlainBody>> bodies;

  ShadowScene() = default;
  ShadowScene(ShadowScene&&) = default;
  ~ShadowScene() {
    scene.reset();
    bodies.clear();
    g2d::GraphList().DeleteAll();
  }

  static ShadowScene CrossingSolids(int fineness) {
    ShadowScene s = Start();
    const int around = static_cast<int>(std::lround(0.6 * fineness));
    const core3d::Real step = 360.0 / fineness;
    s.bodies.push_back(std::make_unique<solids::Kugel>(around, step, 100, 10));
    s.bodies.push_back(std::make_unique<solids::Torus>(around, step, 30, 100, 11));
    s.bodies.push_back(std::make_unique<solids::Zylinder>(50, 100, 360.0 / std::lround(1.8 * fineness), 13));
    return s.Collect();
  }

  static ShadowScene CrossingTori(int steps) {
    ShadowScene s = Start();
    const int around = static_cast<int>(std::lround(0.6 * steps));
    const core3d::Real turns[4][3] = {{0, 0, 0}, {90, 0, 0}, {0, 90, 0}, {45, 0, 45}};
    for (int k = 0; k < 4; ++k) {
      auto torus = std::make_unique<solids::Torus>(around, 360.0 / steps, 30, 100, 11 + k);
      torus->RotateBody(turns[k][0], turns[k][1], turns[k][2]);
      s.bodies.push_back(std::move(torus));
    }
    return s.Collect();
  }

 private:
  static ShadowScene Start() {
    ShadowScene s;
    s.scene = std::make_unique<core3d::Scene>();  // empties GraphList
    s.scene->SetScreenCenter(0, 0);
    s.scene->SetLightPosition(-10, 35, 10000);
    s.scene->SetCutMode(0);
    return s;
  }
  ShadowScene Collect() {
    for (auto& b : bodies) b->SetScreenCenter(0, 0);
    scene->CollectAll();
    return std::move(*this);
  }
};

}  // namespace testsupport
