#pragma once
// Vectors, 3 x 3 matrices, polar angles and the small numeric helpers that
// every geometric step of the 3D core goes through. Angles are degrees at
// every interface; only these routines and the rotations see radians.
// Inputs are taken by value, so an output may be the same variable as an
// input (MatVec(m, v, v) rotates v in place).
#include <cmath>
#include <numbers>

namespace core3d {

using Real = double;

struct Vector3 {
  Real x = 0, y = 0, z = 0;
  constexpr bool operator==(const Vector3&) const = default;
};

// Row by row; M(row, column) counts both from 1.
struct Matrix3 {
  Real m[3][3] = {};
  constexpr Real& operator()(int row, int column) { return m[row - 1][column - 1]; }
  constexpr Real operator()(int row, int column) const { return m[row - 1][column - 1]; }
  constexpr Vector3 Row(int row) const { return {m[row - 1][0], m[row - 1][1], m[row - 1][2]}; }
  constexpr bool operator==(const Matrix3&) const = default;
};

constexpr Real DegToRad(Real x) { return x / 180 * std::numbers::pi; }
constexpr Real RadToDeg(Real x) { return x * 180 / std::numbers::pi; }

constexpr Vector3 VecAdd(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr Vector3 VecSub(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr Vector3 VecScale(Real s, Vector3 v) { return {s * v.x, s * v.y, s * v.z}; }
// Summed from 0 in x, y, z order.
constexpr Real Dot(Vector3 a, Vector3 b) { return 0.0 + a.x * b.x + a.y * b.y + a.z * b.z; }
constexpr Vector3 Cross(Vector3 a, Vector3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline Real VecLength(Vector3 a) { return std::sqrt(Dot(a, a)); }
constexpr Vector3 MatVec(const Matrix3& m, Vector3 v) {
  return {Dot(m.Row(1), v), Dot(m.Row(2), v), Dot(m.Row(3), v)};
}

// The out-argument forms of the routines above.
constexpr void VecAdd(Vector3 a, Vector3 b, Vector3& r) { r = VecAdd(a, b); }
constexpr void VecSub(Vector3 a, Vector3 b, Vector3& r) { r = VecSub(a, b); }
constexpr void VecScale(Real s, Vector3 v, Vector3& w) { w = VecScale(s, v); }
constexpr void Cross(Vector3 a, Vector3 b, Vector3& r) { r = Cross(a, b); }
constexpr void MatVec(Matrix3 m, Vector3 v, Vector3& w) { w = MatVec(m, v); }

// V divided by its length; a zero vector stays zero.
inline void Normalize(Vector3& v) {
  const Real len = VecLength(v);
  if (len == 0.0) return;
  v.x /= len;
  v.y /= len;
  v.z /= len;
}
inline Vector3 Normalized(Vector3 v) {
  Normalize(v);
  return v;
}

// True and inv = m inverted; false, inv untouched, when the determinant is
// exactly 0 (a nearly singular matrix is inverted).
bool MatInverse(Matrix3 m, Matrix3& inv);

// Radians, 0 to pi. The argument is clamped to [-1, 1] first: a cosine made
// from the dot product of two unit vectors can overshoot by rounding.
Real ArcCos(Real x);

// Polar angles of v's direction in degrees: longitude -180 to 180 from +x
// towards +y, latitude 0 to 180 from +z. Along the z axis, and for the zero
// vector, the longitude is 0.
void VecToAngles(Vector3 v, Real& longitude, Real& latitude);
// The unit vector of the polar angles (degrees).
Vector3 AnglesToDir(Real longitude, Real latitude);
inline void AnglesToDir(Real longitude, Real latitude, Vector3& d) { d = AnglesToDir(longitude, latitude); }

// The line through the x-y projections of p1 and p2: every point on it
// satisfies b x - a y + c = 0, and (a, b) is the direction from p1 to p2.
constexpr void Line2D(Vector3 p1, Vector3 p2, Real& a, Real& b, Real& c) {
  a = p2.x - p1.x;
  b = p2.y - p1.y;
  c = p1.y * a - p1.x * b;
}

constexpr int IntMax(int a, int b) { return a < b ? b : a; }
constexpr int IntMin(int a, int b) { return a > b ? b : a; }

// x multiplied n times into 1.0; no negative exponents (n < 1 gives 1.0).
constexpr Real Power(Real x, int n) {
  Real r = 1.0;
  for (int k = 1; k <= n; ++k) r *= x;
  return r;
}

}  // namespace core3d
