// piercedemo: a cube pierced by two cylinders; the Scene's PriorList cuts
// the facets where the solids meet.
#include <optional>

#include "core3d/Scene.h"
#include "demos/DemoSolids.h"
#include "demos/DemoStart.h"
#include "graphics2d/WorldGraph.h"
#include "graphics2d/StatusLine.h"
#include "solids/Frustum.h"
#include "solids/Polyhedra.h"

namespace {

std::optional<core3d::Scene> scene;
std::optional<solids::Wuerfel> cube;
std::optional<solids::Zylinder> cylinder1, cylinder2;

}  // namespace

int main() {
  demos::StartDemo(demos::kPierceDemo);
  scene.emplace();
  demos::DefaultWuerfel(cube);
  cube->ScaleBody(10, 10, 10);
  // Both cylinders carry body number 11, so they cut only the cube.
  cylinder1.emplace(5, 40, 20, 11);
  cylinder1->TranslateBody(0, 0, -20);
  cylinder1->ScaleBody(5, 5, 10);
  cylinder2.emplace(5, 40, 20, 11);
  cylinder2->TranslateBody(0, 0, -20);
  cylinder2->RotateBody(0, 90, 0);
  cylinder2->ScaleBody(5, 5, 10);

  scene->CollectAll();
  scene->SetLightPosition(-50, 80, 400);
  scene->Project(-65, 80, 2000);
  scene->SetShadeMode(0);
  scene->CullBackFaces();
  scene->Show();
  g2d::ShowMessage("Moment bitte ! - Schnittpunkte werden berechnet.", g2d::kMessageCaption);
  scene->PriorList();
  scene->SetLineAll(0, 0, 1);
  g2d::ClearScreen();
  scene->CShade();
  scene->FillShow();
  g2d::ShowMessage("Wuerfel wird von Zylindern durchdrungen", g2d::kMessageCaption);
  g2d::WaitKeyOrMouse();
  demos::EndDemo();
}
