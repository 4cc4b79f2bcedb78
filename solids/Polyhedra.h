#pragma once
// The catalogue's polyhedra: box, cube and the Platonic solids. Each is a
// Body with a constructor only; the order of points, facets and vertices is
// fixed (object files and facet numbers depend on it), and every facet runs
// clockwise seen from outside for positive lengths.
#include "core3d/Body.h"
#include "solids/Shape.h"

namespace solids {

// The shapes the constructors build. The Platonic solids stand about
// (x, y, z), which is added to every point.
Shape BoxShape(Real x_length, Real y_length, Real z_length, int pn);
Shape TetraederShape(Real length, Real x, Real y, Real z, int pn);
Shape OktaederShape(Real length, Real x, Real y, Real z, int pn);
Shape DodekaederShape(Real length, Real x, Real y, Real z, int pn);
Shape IkosaederShape(Real length, Real x, Real y, Real z, int pn);

// Refused, with a message in colour 4 and nothing built, when a length or
// the place is not finite.
class Box : public core3d::Body {
 public:
  Box(Real x_length, Real y_length, Real z_length, int pn);
};

// A box of three equal lengths.
class Wuerfel : public Box {
 public:
  Wuerfel(Real length, int pn);
};

class Tetraeder : public core3d::Body {
 public:
  Tetraeder(Real length, Real x, Real y, Real z, int pn);
};

class Oktaeder : public core3d::Body {
 public:
  Oktaeder(Real length, Real x, Real y, Real z, int pn);
};

class Dodekaeder : public core3d::Body {
 public:
  Dodekaeder(Real length, Real x, Real y, Real z, int pn);
};

class Ikosaeder : public core3d::Body {
 public:
  Ikosaeder(Real length, Real x, Real y, Real z, int pn);
};

}  // namespace solids
