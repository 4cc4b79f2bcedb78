/*
 * Keeps the rectangle as a closed five-point outline around its anchor, which ComputeCorners
 * scales, then turns, then moves to (X, Y). Show recomputes those world corners before filling.
 * Hide reuses the stored ones, so a move or turn in between still erases the old place.
 */
#include "graphics2d/RectElement.h"

#include <cmath>

namespace g2d {

void RectElement::Init(double x, double y, double w, double h) {
  GraphElement::Init(x, y);
  ModelCorners = {{{0.0, 0.0}, {w, 0.0}, {w, h}, {0.0, h}, {0.0, 0.0}}};
  ResetStyle();
  SetScaleRotation(1.0, 1.0, 0.0);
  ComputeCorners();
}

void RectElement::ComputeCorners() {
  const double cos_a = std::cos(AngleRad), sin_a = std::sin(AngleRad);
  for (std::size_t i = 0; i < ModelCorners.size(); ++i) {
    const double x = XScale * ModelCorners[i].X, y = YScale * ModelCorners[i].Y;
    WorldCorners[i] = {X + x * cos_a - y * sin_a, Y + y * cos_a + x * sin_a};
  }
}

void RectElement::Show() {
  Visible = true;
  ApplyStyle();
  ComputeCorners();
  WFillPoly5(WorldCorners);
}

// The erase covers exactly what the last Show drew.
void RectElement::Hide() {
  Visible = false;
  ApplyEraseStyle();
  WFillPoly5(WorldCorners);
  WDrawPoly5(WorldCorners);
}

}  // namespace g2d
