/*
 * Changes a point in place; work about a centre shifts that centre to the origin, scales or turns
 * there, then shifts back.
 */
#include "core3d/Point3D.h"

namespace core3d {

namespace {

void Turn(Point3D& p, const Matrix3& m) {
  // The whole product is taken before X is overwritten, so Y and Z still come from the old X.
  const Vector3 v = MatVec(m, p.GetXYZ());
  p.X = v.x;
  p.Y = v.y;
  p.Z = v.z;
}

}  // namespace

void Point3D::Move(Real dx, Real dy, Real dz) {
  X += dx;
  Y += dy;
  Z += dz;
}

void Point3D::ScaleAbout(Real cx, Real cy, Real cz, Real sx, Real sy, Real sz) {
  Move(-cx, -cy, -cz);
  // With cx = 10 and sx = 2, X = 13 goes to 3, 6 and then 16.
  X *= sx;
  Y *= sy;
  Z *= sz;
  Move(cx, cy, cz);
}

void Point3D::RotateAbout(Real cx, Real cy, Real cz, Real ax, Real ay, Real az) {
  Move(-cx, -cy, -cz);
  // Turns do not commute: with az = ax = 90 about the origin, (1, 0, 0) goes to (0, 1, 0), then
  // (0, 0, 1); x first would end at (0, 1, 0).
  if (az != 0.0) RotZ(az);
  if (ay != 0.0) RotY(ay);
  if (ax != 0.0) RotX(ax);
  Move(cx, cy, cz);
}

void Point3D::RotX(Real a) {
  const Real c = std::cos(DegToRad(a)), s = std::sin(DegToRad(a));
  Turn(*this, Matrix3{{{1, 0, 0}, {0, c, -s}, {0, s, c}}});
}

void Point3D::RotY(Real a) {
  const Real c = std::cos(DegToRad(a)), s = std::sin(DegToRad(a));
  Turn(*this, Matrix3{{{c, 0, s}, {0, 1, 0}, {-s, 0, c}}});
}

void Point3D::RotZ(Real a) {
  const Real c = std::cos(DegToRad(a)), s = std::sin(DegToRad(a));
  Turn(*this, Matrix3{{{c, -s, 0}, {s, c, 0}, {0, 0, 1}}});
}

}  // namespace core3d
