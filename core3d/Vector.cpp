/*
 * Inverts 3 x 3 matrices and converts directions to polar angles and back. VecToAngles normalizes
 * its copy of the vector first, because ArcCos needs z as a cosine; AnglesToDir reverses the step,
 * giving a unit vector.
 */
#include "core3d/Vector.h"

#include <algorithm>

namespace core3d {

bool MatInverse(Matrix3 m, Matrix3& inv) {
  const Real det = m(1, 1) * (m(2, 2) * m(3, 3) - m(2, 3) * m(3, 2)) +
                   m(1, 2) * (m(2, 3) * m(3, 1) - m(2, 1) * m(3, 3)) +
                   m(1, 3) * (m(2, 1) * m(3, 2) - m(2, 2) * m(3, 1));
  if (det == 0.0) return false;
  // Cyclic indices give each cofactor its sign; storing at (j, i) transposes.
  for (int i = 1; i <= 3; ++i) {
    const int i1 = i % 3 + 1, i2 = i1 % 3 + 1;
    for (int j = 1; j <= 3; ++j) {
      const int j1 = j % 3 + 1, j2 = j1 % 3 + 1;
      inv(j, i) = (m(i1, j1) * m(i2, j2) - m(i1, j2) * m(i2, j1)) / det;
    }
  }
  return true;
}

Real ArcCos(Real x) {
  x = std::clamp(x, -1.0, 1.0);
  if (x > 0) return std::atan(std::sqrt(1 - x * x) / x);
  if (x == 0) return std::numbers::pi / 2;
  // pi - ArcCos(-x), written out so that a NaN cannot recurse.
  return std::numbers::pi - std::atan(std::sqrt(1 - x * x) / -x);
}

void VecToAngles(Vector3 v, Real& longitude, Real& latitude) {
  Normalize(v);
  latitude = RadToDeg(ArcCos(v.z));
  Real q = 0;
  // atan alone covers only -90 to 90 degrees, so directions with negative x are shifted by half a
  // turn: (-1, 1, 0) gives -45 + 180 = 135.
  if (v.x < 0) q = v.y >= 0 ? std::numbers::pi : -std::numbers::pi;
  // Comes after the sign test, so q stays 0; y = 0 then gives longitude 0 instead of 0 / 0.
  if (v.x == 0.0) v.x = 1E-7;
  longitude = RadToDeg(std::atan(v.y / v.x) + q);
}

Vector3 AnglesToDir(Real longitude, Real latitude) {
  const Real lon = DegToRad(longitude), lat = DegToRad(latitude);
  return {std::sin(lat) * std::cos(lon), std::sin(lat) * std::sin(lon), std::cos(lat)};
}

}  // namespace core3d
