#pragma once
// The catalogue's polyhedra: box, cube and the Platonic solids. Each is a
// Body with a constructor only; the order of points, facets and vertices is
// fixed (object files and facet numbers depend on it), and every facet runs
// clockwise seen from outside for positive lengths.
#include "solids/Shape.h"

namespace solids {

// The shapes the constructors build. The Platonic solids stand about
// (x, y, z), which is added to every point.
Shape BoxShape(Real x_length, Real y_length, Real z_length, int pn);
Shape TetraederShape(Real length, Real x, Real y, Real z, int pn);
Shape OktaederShape(Real length, Real x, Real y, Real z, int pn);
Shape DodekaederShape(Real length, Real x, Real y, Real z, int pn);
Shape IkosaederShape(Real length, Real x, Real y, Real z, int pn);

}  // namespace solids
