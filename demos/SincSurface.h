#pragma once
// The start both surface demonstrations share: the caption and the surface
// 3 sin(t) / t on a 25 x 25 grid over -10 .. 10, scaled by 24, black
// facets lit from (0, 50, 3000), projected parallel from (-55, 65).
// Nothing is drawn but the caption.
#include <optional>

#include "demos/Flaeche.h"

namespace demos {

void StartSincSurface(std::optional<SincFlaeche>& surface);

}  // namespace demos
