#pragma once
// shadowdemo's body: a blue triangle in the plane z = 60 over a green
// rectangle in the plane z = -60, so that light 0 shadows the one on the
// other. Facet 1 is the triangle (points 5, 6, 7; body number 1), facet 2
// the rectangle (points 1 to 4; body number 0, so it is drawn from both
// sides), until a sort reorders them.
#include "core3d/Body.h"

namespace demos {

class PlanePair : public core3d::Body {
 public:
  // The reference point stays at the origin.
  PlanePair();

  static constexpr int kTriangleColour = 1, kRectangleColour = 2;
};

}  // namespace demos
