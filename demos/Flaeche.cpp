/*
 * Samples a height function on an n x n grid and joins neighbouring samples with quadrilaterals,
 * points first because facets refer to them by number.
 */
#include "demos/Flaeche.h"

#include <cmath>

namespace demos {

Flaeche::Flaeche(int n, Real x1, Real y1, Real x2, Real y2) : Flaeche(Unbuilt{}) { Build(n, x1, y1, x2, y2); }

Flaeche::Flaeche(Unbuilt) { SetPlace(0, 0, 0); }

Real Flaeche::SurfX(Real u, Real) { return u; }

Real Flaeche::SurfY(Real, Real v) { return v; }

Real Flaeche::SurfZ(Real u, Real v) {
  const Real r = std::sqrt(u * u + v * v + 0.1);
  return 200 * std::cos(r / 10) / (std::sqrt(r) + 1);
}

Real SincFlaeche::SurfZ(Real u, Real v) {
  // The added 0.1 keeps t above zero: at the origin the result is 3 sin(0.1) / 0.1, about 2.995.
  const Real t = std::sqrt(u * u + v * v) + 0.1;
  return 3 * std::sin(t) / t;
}

void Flaeche::Build(int n, Real x1, Real y1, Real x2, Real y2) {
  if (n < 1) return;
  // One sample has no step to take.
  const int steps = n > 1 ? n - 1 : 1;
  const Real du = (x2 - x1) / steps;
  const Real dv = (y1 - y2) / steps;
  Real v = y2;
  for (int i = 1; i <= n; ++i) {
    Real u = x1;
    for (int j = 1; j <= n; ++j) {
      if (!AddPoint(SurfX(u, v), SurfY(u, v), SurfZ(u, v))) return;
      u = u + du;
    }
    v = v + dv;
  }
  for (int i = 1; i < n; ++i) {
    for (int j = 1; j < n; ++j) {
      // With n = 25, i = 2 and j = 1, h is 26 and the corners are 26, 27, 52 and 51.
      const int h = n * (i - 1) + j;
      if (!AddFacet(h, h + 1, h + 1 + n, h + n, 0, 4, kPn, kColour)) return;
    }
  }
}

}  // namespace demos
