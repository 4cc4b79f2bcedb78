/*
 * Converts polar placement to stored Cartesian coordinates; the view rotation is built separately,
 * from the caller's angles alone.
 */
#include "core3d/Observer.h"

#include "platform/bgi/Graph.h"

namespace core3d {

// During construction the virtual call reaches Observer::SetPolar, never a descendant's override.
void Observer::Init() { SetPolar(-60, 60, bgi::GetMaxX() * 3); }

void Observer::SetPolar(Real longitude, Real latitude, Real distance) {
  const Vector3 p = VecScale(distance, AnglesToDir(longitude, latitude));
  X = p.x;
  Y = p.y;
  Z = p.z;
}

Real Observer::GetDistance() const { return VecLength(GetXYZ()); }

Matrix3 Observer::ViewMatrix(Real longitude, Real latitude) {
  const Real lon = DegToRad(longitude), lat = DegToRad(latitude);
  const Real sin_lon = std::sin(lon), cos_lon = std::cos(lon);
  const Real sin_lat = std::sin(lat), cos_lat = std::cos(lat);
  // Latitude counts from the z axis: angles 0, 0 give rows (0,1,0), (-1,0,0), (0,0,1).
  return Matrix3{{{-sin_lon, cos_lon, 0},
                  {-cos_lat * cos_lon, -cos_lat * sin_lon, sin_lat},
                  {sin_lat * cos_lon, sin_lat * sin_lon, cos_lat}}};
}

}  // namespace core3d
