#pragma once
// The viewer: a point placed by polar angles and a distance, looking at the
// world origin. Only the position is kept, not the angles.
#include "core3d/Point3D.h"

namespace core3d {

class Observer : public Point3D {
 public:
  // At longitude -60, latitude 60, three screen widths from the origin.
  Observer() { Init(); }
  using Point3D::Init;
  void Init();

  virtual void SetPolar(Real longitude, Real latitude, Real distance);
  virtual Real GetDistance() const;

  // The eye axes of the angles (degrees), rows: screen x, screen y upward,
  // towards the viewer. Times a world point it gives the point in the
  // viewer's frame, z growing towards the viewer.
  static Matrix3 ViewMatrix(Real longitude, Real latitude);
  static void ViewMatrix(Real longitude, Real latitude, Matrix3& m) { m = ViewMatrix(longitude, latitude); }

 protected:
  // For descendants that place themselves.
  struct Unplaced {};
  explicit Observer(Unplaced) {}
};

}  // namespace core3d
