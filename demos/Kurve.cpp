#include "demos/Kurve.h"

#include <cmath>

namespace demos {

Kurve::Kurve() { SetPlace(0, 0, 0); }

void Kurve::Build(int n, Real t0, Real t1) {
  if (n < 1) return;
  const Real dt = (t1 - t0) / (n > 1 ? n - 1 : 1);
  Real t = t0;
  for (int i = 1; i <= n; ++i) {
    if (!AddPoint(CurveX(t), CurveY(t), CurveZ(t))) return;
    t = t + dt;
  }
  for (int i = 1; i < n; ++i) {
    if (!AddFacet(i, i + 1, 0, 0, 0, 2, kPn, kColour)) return;
  }
}

namespace {
// sin(arctan(e1)) / sqrt(e2 + 1) and cos(arctan(e1)) / sqrt(e2 + 1), with
// e1 = exp(0.2 t) and e2 = exp(0.4 t), as the formulas are written.
Real Radial(Real t) { return std::sin(std::atan(std::exp(0.2 * t))) / std::sqrt(std::exp(0.4 * t) + 1); }
Real Axial(Real t) { return std::cos(std::atan(std::exp(0.2 * t))) / std::sqrt(std::exp(0.4 * t) + 1); }
}  // namespace

Real BspKurve::CurveX(Real t) { return 10 * std::cos(t) * Radial(t); }
Real BspKurve::CurveY(Real t) { return 10 * std::sin(t) * Radial(t); }
Real BspKurve::CurveZ(Real t) { return 10 * Axial(t); }

}  // namespace demos
