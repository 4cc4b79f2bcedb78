#include "demos/PlanePair.h"

namespace demos {

PlanePair::PlanePair() {
  struct Corner {
    core3d::Real x, y, z;
  };
  static constexpr Corner kCorners[] = {
      {-100, -200, -60}, {-100, 200, -60}, {200, 200, -60}, {200, -200, -60},  // the rectangle
      {-150, 70, 60},    {150, 70, 60},    {0, -100, 60},                      // the triangle
  };
  for (const Corner& c : kCorners) AddPoint(c.x, c.y, c.z);
  AddFacet(5, 6, 7, 0, 0, 3, 1, kTriangleColour);
  AddFacet(1, 2, 3, 4, 0, 4, 0, kRectangleColour);
}

}  // namespace demos
