/*
 * Constructs the plain cube in the caller's optional, destroying any cube already held there.
 */
#include "demos/DemoSolids.h"

namespace demos {

void DefaultWuerfel(std::optional<solids::Wuerfel>& cube) { cube.emplace(10, 2); }

}  // namespace demos
