#include "solids/CSystem.h"

namespace solids {

Shape CSystemShape(Real length, Real width, Real tip, Real neg_length) {
  const Real l = length, w = width, t = tip, g = neg_length;
  Shape s;
  auto point = [&s](Real x, Real y, Real z) { s.points.push_back({x, y, z}); };
  auto facet = [&s](int n, int colour, int v1, int v2 = 0, int v3 = 0) {
    s.facets.push_back({v1, v2, v3, 0, 0, n, 0, colour});
  };
  point(0, 0, 0);
  point(l, 0, 0);
  point(0, l, 0);
  point(0, 0, l);
  facet(2, 0, 2, 1);
  facet(2, 0, 3, 1);
  facet(2, 0, 4, 1);
  point(l, 0, -w / 2.0);  // x arrow head, in the x-z plane
  point(l, 0, w / 2.0);
  point(l + t, 0, 0);
  facet(3, 15, 5, 6, 7);
  point(w / 2.0, 0, l);  // z arrow head, in the x-z plane
  point(-w / 2.0, 0, l);
  point(0, 0, l + t);
  facet(3, 15, 8, 9, 10);
  point(0, l, w / 2.0);  // y arrow head, in the y-z plane
  point(0, l, -w / 2.0);
  point(0, l + t, 0);
  facet(3, 15, 11, 12, 13);
  facet(1, 0, 7);  // label anchors at the x, y and z tips
  facet(1, 0, 13);
  facet(1, 0, 10);
  if (g > 0.0) {
    point(-g, 0, 0);
    point(0, -g, 0);
    point(0, 0, -g);
    facet(2, 0, 14, 1);
    facet(2, 0, 15, 1);
    facet(2, 0, 16, 1);
  }
  return s;
}

}  // namespace solids
