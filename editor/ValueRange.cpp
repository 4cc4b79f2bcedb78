/*
 * Tests typed distances and whole bodies against the drawing limit and reports refusals on the
 * status line.
 */
#include "editor/ValueRange.h"

#include <cmath>

#include "core3d/Facet.h"
#include "graphics2d/StatusLine.h"
#include "solids/Shape.h"

namespace editor {

// A NaN compares false with <=, so it needs no test of its own.
bool WithinReach(double v) { return std::fabs(v) <= core3d::kFarthestDrawn; }

bool WithinReach(const core3d::Body& body) {
  for (const core3d::Point3D* p : body.Points)
    if (!core3d::WithinReach(p->GetXYZ())) return false;
  return true;
}

void ShowRefusedValue() { g2d::ShowMessage(solids::kNotFinite, g2d::kMessageError); }

}  // namespace editor
