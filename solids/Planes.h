#pragma once
// The three coordinate planes: one quadrilateral each, centred on the
// origin. Its vertices run clockwise seen from +x (XPlane), -y (YPlane)
// and +z (ZPlane), the plane's front.
#include "core3d/Body.h"
#include "solids/Shape.h"

namespace solids {

Shape XPlaneShape(Real y_length, Real z_length, int pn);
Shape YPlaneShape(Real x_length, Real z_length, int pn);
Shape ZPlaneShape(Real x_length, Real y_length, int pn);

// Refused, with a message in colour 4 and nothing built, when a length is
// not finite.
class XPlane : public core3d::Body {
 public:
  XPlane(Real y_length, Real z_length, int pn);
};

class YPlane : public core3d::Body {
 public:
  YPlane(Real x_length, Real z_length, int pn);
};

class ZPlane : public core3d::Body {
 public:
  ZPlane(Real x_length, Real y_length, int pn);
};

}  // namespace solids
