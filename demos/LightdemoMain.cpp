// lightdemo: a torus under the white light 0, shaded with the RGB model in
// 640 x 480 with 256 colours.
#include <optional>

#include "core3d/Scene.h"
#include "demos/DemoSolids.h"
#include "demos/DemoStart.h"
#include "demos/ParallelProjection.h"
#include "graphics2d/StatusLine.h"

namespace {

std::optional<core3d::Scene> scene;
std::optional<demos::DemoTorus> torus;

}  // namespace

int main() {
  demos::StartDemo(demos::kLightDemo);
  demos::SelectGraphMode(2);
  scene.emplace();
  torus.emplace();
  torus->ScaleBody(0.5, 0.5, 0.5);

  scene->CollectAll();
  scene->SetFillAll(2, 1);
  scene->SetLightPosition(70, 40, 1000);
  scene->SetLineAll(0, 0, 1);
  demos::ProjectParallel(*scene, 0, 60);
  scene->CullBackFaces();
  scene->SortFacets();
  g2d::ShowMessage("Beleuchtung mit weisser Lichtquelle, RGB-Modell", g2d::kMessageNotice);
  // Light 0 keeps its default colour 15, white.
  scene->SetRGBMode(1);
  scene->SetMaterial(1.0, 0.2, 0.6, 8);
  scene->CShade();
  scene->FillShow();
  g2d::WaitKeyOrMouse();
  demos::EndDemo();
}
