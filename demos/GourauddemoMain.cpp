// gourauddemo: the surface 3 sin(t) / t, first plain, then flat-shaded,
// then Gouraud-shaded.
#include <optional>

#include "demos/DemoStart.h"
#include "demos/Flaeche.h"
#include "demos/ParallelProjection.h"
#include "graphics2d/StatusLine.h"
#include "graphics2d/WorldGraph.h"
#include "platform/bgi/Graph.h"

namespace {

std::optional<demos::SincFlaeche> surface;

}  // namespace

int main() {
  demos::StartDemo(demos::kGouraudDemo);
  g2d::ShowMessage("Funktion 3SIN(t)/t  t=SQRT(x*x+y*y), skaliert mit je 24", g2d::kMessageCaption);
  surface.emplace(25, -10, -10, 10, 10);
  surface->SetFillAll(0, 1);
  surface->ScaleBody(24, 24, 24);
  surface->SetLightPosition(0, 50, 3000);
  demos::ProjectParallel(*surface, -55, 65);
  // Before any shading: black facets with their white borders.
  surface->Show();
  surface->SetFillAll(2, 1);
  surface->SetLineAll(0, 0, 1);
  surface->CShade();
  g2d::WaitKeyOrMouse();

  g2d::ClearScreen();
  g2d::ShowMessage("Funktion mittels Flat-Shading", g2d::kMessageCaption);
  surface->Show();
  surface->SetShadeMode(1);
  surface->CShade();
  g2d::WaitKeyOrMouse();

  bgi::ClearViewPort();
  g2d::ShowMessage("Funktion mittels Gouraud-Shading", g2d::kMessageCaption);
  surface->Show();
  g2d::WaitKeyOrMouse();
  demos::EndDemo();
}
