#include "demos/SincSurface.h"

#include "demos/ParallelProjection.h"
#include "graphics2d/StatusLine.h"

namespace demos {

void StartSincSurface(std::optional<SincFlaeche>& surface) {
  g2d::ShowMessage("Funktion 3SIN(t)/t  t=SQRT(x*x+y*y), skaliert mit je 24", g2d::kMessageCaption);
  surface.emplace(25, -10, -10, 10, 10);
  surface->SetFillAll(0, 1);
  surface->ScaleBody(24, 24, 24);
  surface->SetLightPosition(0, 50, 3000);
  ProjectParallel(*surface, -55, 65);
}

}  // namespace demos
