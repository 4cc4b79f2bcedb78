#pragma once
// The points of a body: world points (and shadow points) are Point3D, the
// projected and light-projected points ProjectedPoint.
#include "core3d/Vector.h"

namespace core3d {

class Point3D {
 public:
  Point3D() = default;
  Point3D(Real x, Real y, Real z) : X(x), Y(y), Z(z) {}
  virtual ~Point3D() = default;

  // Sets the coordinates again; nothing else about the point changes.
  void Init(Real x, Real y, Real z) {
    X = x;
    Y = y;
    Z = z;
  }
  virtual void Move(Real dx, Real dy, Real dz);
  void GetXYZ(Vector3& v) const { v = {X, Y, Z}; }
  Vector3 GetXYZ() const { return {X, Y, Z}; }

  // Scaling and turning about a centre go there and back through Move.
  void ScaleAbout(Real cx, Real cy, Real cz, Real sx, Real sy, Real sz);
  // Degrees; z first, then y, then x; an angle of exactly 0 is skipped.
  void RotateAbout(Real cx, Real cy, Real cz, Real ax, Real ay, Real az);
  // About the axis through the origin, counter-clockwise when the axis
  // points at the viewer; degrees.
  void RotX(Real a);
  void RotY(Real a);
  void RotZ(Real a);

  Real X = 0, Y = 0, Z = 0;
};

class ProjectedPoint final : public Point3D {
 public:
  using Point3D::Point3D;
};

}  // namespace core3d
