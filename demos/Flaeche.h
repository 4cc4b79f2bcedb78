#pragma once
// A function surface: X(u, v), Y(u, v), Z(u, v) sampled on an N x N grid
// of the (u, v) plane and joined by quadrilaterals. The formulas are virtual
// functions that a demonstration overrides. The surface draws itself
// filled.
//
// C++ calls a base's own functions while the base is constructed, so the
// grid is built by Build, which a descendant calls from its constructor's
// body once its formulas are in place (see SincFlaeche).
#include "core3d/Body.h"

namespace demos {

using core3d::Real;

class Flaeche : public core3d::Body {
 public:
  // An n x n grid over the rectangle from (x1, y1) to (x2, y2), with the
  // formulas of this type.
  Flaeche(int n, Real x1, Real y1, Real x2, Real y2);

  // Filled by shade mode / erased filled.
  void Show() override { FillShow(); }
  void Hide() override { HideFilled(); }

  // x = u, y = v, z = 200 cos(r / 10) / (sqrt(r) + 1) with
  // r = sqrt(u^2 + v^2 + 0.1) (radians).
  virtual Real SurfX(Real u, Real v);
  virtual Real SurfY(Real u, Real v);
  virtual Real SurfZ(Real u, Real v);

  static constexpr int kPn = 17;
  static constexpr int kColour = 7;

 protected:
  struct Unbuilt {};
  // Placed at the origin, no points yet.
  explicit Flaeche(Unbuilt);
  // The grid: rows from v = y2 towards y1, columns from u = x1 towards x2,
  // both accumulated by repeated addition; point (i, j) is number
  // n(i - 1) + j, and quadrilateral (i, j) runs through points h, h + 1,
  // h + 1 + n, h + n (h = n(i - 1) + j), row by row. A grid of one sample
  // has its point and no facet; none for n below 1. A grid that does not
  // fit the point list stops at the refused point and gets no facets.
  void Build(int n, Real x1, Real y1, Real x2, Real y2);
};

// 3 sin(t) / t with t = sqrt(u^2 + v^2) + 0.1.
class SincFlaeche : public Flaeche {
 public:
  SincFlaeche(int n, Real x1, Real y1, Real x2, Real y2) : Flaeche(Unbuilt{}) { Build(n, x1, y1, x2, y2); }

  Real SurfZ(Real u, Real v) override;
};

}  // namespace demos
