// convexdemo: the box, the Platonic solids and the coordinate planes, a
// function surface and a space curve, all driven through one group and
// each placed on the screen by itself, with the axes at the centre.
#include <optional>

#include "demos/DemoSolids.h"
#include "demos/DemoStart.h"
#include "demos/Flaeche.h"
#include "demos/GraphGroup.h"
#include "demos/Kurve.h"
#include "graphics2d/StatusLine.h"
#include "solids/CSystem.h"

namespace {

std::optional<demos::GraphGroup> group;
std::optional<demos::DemoBox> box;
std::optional<demos::DemoWuerfel> cube;
std::optional<demos::DemoTetraeder> tetrahedron;
std::optional<demos::DemoOktaeder> octahedron;
std::optional<demos::DemoDodekaeder> dodecahedron;
std::optional<demos::DemoIkosaeder> icosahedron;
std::optional<demos::DemoXPlane> x_plane;
std::optional<demos::DemoYPlane> y_plane;
std::optional<demos::DemoZPlane> z_plane;
std::optional<demos::Flaeche> surface;
std::optional<demos::BspKurve> curve;
std::optional<solids::CSystem> axes;

// Constructed (a member of the group from here on), scaled and filled.
template <class T>
T& Build(std::optional<T>& solid, core3d::Real scale, int fill) {
  solid.emplace();
  solid->ScaleBody(scale, scale, scale);
  solid->SetFillAll(fill, 1);
  return *solid;
}

}  // namespace

int main() {
  demos::StartDemo(demos::kConvexDemo);
  g2d::ShowMessage("Moment bitte !", g2d::kMessageCaption);
  group.emplace();
  box.emplace();
  box->ScaleBody(10, 10, 7);
  box->SetFillAll(1, 1);
  Build(cube, 10, 2);
  Build(tetrahedron, 10, 3);
  Build(octahedron, 12, 4);
  Build(dodecahedron, 8, 5);
  Build(icosahedron, 7, 14);
  Build(x_plane, 2, 5).RotateBody(0, 0, -40);
  Build(y_plane, 2, 1);
  Build(z_plane, 2, 3);
  surface.emplace(25, -100, -100, 100, 100);
  surface->SetFillAll(4, 1);
  surface->ScaleBody(0.6, 0.6, 0.2);
  surface->RotateBody(20, 0, 0);
  curve.emplace(120, -20, 20);
  curve->ScaleBody(15, 15, 15);
  solids::DefaultCSystem(axes);
  axes->ScaleBody(0.5, 0.5, 0.5);

  group->SetLightAll(-90, 65, 1000);
  group->RotateAll(0, 0, 20);
  group->ProjectParallelAll(-90, 80);
  group->CullAll();
  group->SortAll();
  group->CShadeAll();
  group->SetLineAllMembers(0, 0, 1);
  axes->SetLineAll(15, 0, 1);
  curve->SetLineAll(12, 0, 1);

  // Each body is drawn where it is placed, so the sort of the members
  // changes no picture.
  box->SetPosition(100, 500);
  cube->SetPosition(250, 500);
  tetrahedron->SetPosition(400, 500);
  octahedron->SetPosition(550, 500);
  dodecahedron->SetPosition(700, 500);
  curve->SetPosition(400, 250);
  icosahedron->SetPosition(100, 150);
  x_plane->SetPosition(250, 150);
  y_plane->SetPosition(400, 150);
  z_plane->SetPosition(550, 150);
  surface->SetPosition(700, 150);
  g2d::ShowMessage("Darstellung konvexer Koerper,Bsp.Kurve,Flaeche", g2d::kMessageCaption);
  axes->Show();
  g2d::WaitKeyOrMouse();
  demos::EndDemo();
}
