// lathedemo: seven solids of revolution through one group, each placed on
// the screen and drawn filled, then all drawn again far to near.
#include <optional>

#include "demos/DemoSolids.h"
#include "demos/DemoStart.h"
#include "demos/GraphGroup.h"
#include "graphics2d/StatusLine.h"

namespace {

std::optional<demos::GraphGroup> group;
std::optional<demos::DemoPyramidenstumpf> frustum;
std::optional<demos::DemoZylinder> cylinder;
std::optional<demos::DemoKegel> cone;
std::optional<demos::DemoKugel> sphere;
std::optional<demos::DemoTorus> torus;
std::optional<demos::DemoPyramide> pyramid;
std::optional<demos::DemoDisc> disc;

}  // namespace

int main() {
  demos::StartDemo(demos::kLatheDemo);
  g2d::ShowMessage("Rotationskoerper: Pyr.-stumpf, Zylinder, Kegel, Kugel, Torus, Pyramide, Disc",
                   g2d::kMessageCaption);
  group.emplace();
  frustum.emplace();
  frustum->ScaleBody(8, 8, 5);
  frustum->SetFillAll(1, 1);
  cylinder.emplace();
  cylinder->ScaleBody(6, 6, 6);
  cylinder->SetFillAll(2, 1);
  cone.emplace();
  cone->ScaleBody(6, 6, 6);
  cone->SetFillAll(3, 1);
  sphere.emplace(10, 20, 70, 1);
  sphere->SetFillAll(4, 1);
  torus.emplace(20, 10, 30, 60, 1);
  torus->SetFillAll(5, 1);
  pyramid.emplace();
  pyramid->ScaleBody(6, 6, 6);
  pyramid->SetFillAll(14, 1);
  // The disc keeps the colour 7 of its facets.
  disc.emplace();
  disc->ScaleBody(4, 5, 10);

  group->SetLightAll(-80, 40, 1000);
  group->ProjectParallelAll(-90, 80);
  group->CullAll();
  group->SortAll();
  group->CShadeAll();
  group->SetLineAllMembers(0, 0, 1);

  cone->SetPosition(700, 400);
  frustum->SetPosition(100, 400);
  cylinder->SetPosition(400, 400);
  sphere->SetPosition(100, 150);
  torus->SetPosition(400, 150);
  pyramid->SetPosition(700, 150);
  // The disc is not placed: it stays about the screen centre, drawn by the
  // group alone.
  group->Show();
  g2d::WaitKeyOrMouse();
  demos::EndDemo();
}
