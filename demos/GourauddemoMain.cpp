// gourauddemo: the surface 3 sin(t) / t, first plain, then flat-shaded,
// then Gouraud-shaded.
#include <optional>

#include "demos/DemoStart.h"
#include "demos/Flaeche.h"
#include "demos/SincSurface.h"
#include "graphics2d/StatusLine.h"
#include "graphics2d/WorldGraph.h"
#include "platform/bgi/Graph.h"

namespace {

std::optional<demos::SincFlaeche> surface;

}  // namespace

int main() {
  demos::StartDemo(demos::kGouraudDemo);
  demos::StartSincSurface(surface);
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
