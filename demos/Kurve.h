#pragma once
// A space curve: X(t), Y(t), Z(t) sampled at N values of t and joined by
// line facets. The formulas are virtual functions that a demonstration
// supplies in a descendant; the curve draws in outline.
//
// C++ calls a base's own functions while the base is constructed, so a
// descendant builds the samples from its constructor's body with Build,
// once its formulas are in place (see BspKurve).
#include "core3d/Body.h"

namespace demos {

using core3d::Real;

class Kurve : public core3d::PlainBody {
 public:
  virtual Real CurveX(Real t) = 0;
  virtual Real CurveY(Real t) = 0;
  virtual Real CurveZ(Real t) = 0;

  static constexpr int kPn = 18;
  static constexpr int kColour = 0;

 protected:
  // Placed at the origin, no samples yet.
  Kurve();
  // Samples at t0, t0 + dt, ... (accumulated), dt = (t1 - t0) / (n - 1);
  // line i joins points i and i + 1. One sample has its point and no line;
  // none for n below 1. Stops at a point the list refuses, without lines.
  void Build(int n, Real t0, Real t1);
};

// A curve on the sphere of radius 5 about (0, 0, 5), from near (0, 0, 10)
// for large negative t to near the origin for large positive t, once about
// the z axis for every 2 pi of t.
class BspKurve : public Kurve {
 public:
  // n samples from t = t0 to t = t1.
  BspKurve(int n, Real t0, Real t1) { Build(n, t0, t1); }

  Real CurveX(Real t) override;
  Real CurveY(Real t) override;
  Real CurveZ(Real t) override;
};

}  // namespace demos
