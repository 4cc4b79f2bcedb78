#pragma once
// The three coordinate planes: one quadrilateral each, centred on the
// origin. Its vertices run clockwise seen from +x (XPlane), -y (YPlane)
// and +z (ZPlane), the plane's front.
#include "solids/Shape.h"

namespace solids {

Shape XPlaneShape(Real y_length, Real z_length, int pn);
Shape YPlaneShape(Real x_length, Real z_length, int pn);
Shape ZPlaneShape(Real x_length, Real y_length, int pn);

}  // namespace solids
