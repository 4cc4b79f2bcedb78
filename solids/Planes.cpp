/*
 * Builds one flat quadrilateral per body. The public shape functions choose the corners and Quad
 * wraps them as four points and one facet. BuildPlane, shared by the constructors, checks the
 * lengths before it sets the place and adds the shape.
 */
#include "solids/Planes.h"

#include "solids/BuildShape.h"

namespace solids {

namespace {

Shape Quad(Vector3 p1, Vector3 p2, Vector3 p3, Vector3 p4, int pn, int colour) {
  // Vertex numbers count from 1; the 0 fills the unused fifth slot, and the 4 after it is the
  // number in use.
  return Shape{{p1, p2, p3, p4}, {{1, 2, 3, 4, 0, 4, pn, colour}}};
}

}  // namespace

Shape XPlaneShape(Real y_length, Real z_length, int pn) {
  const Real a = y_length / 2.0, b = z_length / 2.0;
  return Quad({0, -a, -b}, {0, -a, b}, {0, a, b}, {0, a, -b}, pn, 2);
}

Shape YPlaneShape(Real x_length, Real z_length, int pn) {
  const Real a = x_length / 2.0, b = z_length / 2.0;
  return Quad({-a, 0, -b}, {-a, 0, b}, {a, 0, b}, {a, 0, -b}, pn, 4);
}

Shape ZPlaneShape(Real x_length, Real y_length, int pn) {
  const Real a = x_length / 2.0, b = y_length / 2.0;
  return Quad({-a, -b, 0}, {-a, b, 0}, {a, b, 0}, {a, -b, 0}, pn, 1);
}

namespace {

void BuildPlane(core3d::Body& body, Shape (*shape)(Real, Real, int), Real a, Real b, int pn) {
  // Half of a finite length is finite, so this one test covers every coordinate of the shape.
  if (!Accept(AllFinite({a, b}) ? "" : kNotFinite)) return;
  body.SetPlace(0.0, 0.0, 0.0);
  AddShape(body, shape(a, b, pn));
}

}  // namespace

XPlane::XPlane(Real y_length, Real z_length, int pn) {
  BuildPlane(*this, XPlaneShape, y_length, z_length, pn);
}
YPlane::YPlane(Real x_length, Real z_length, int pn) {
  BuildPlane(*this, YPlaneShape, x_length, z_length, pn);
}
ZPlane::ZPlane(Real x_length, Real y_length, int pn) {
  BuildPlane(*this, ZPlaneShape, x_length, y_length, pn);
}

}  // namespace solids
