/*
 * Checks the vector, matrix, angle and line functions against numbers worked by hand. Values that
 * come out exact in floating point are compared with equality, while results of roots, divisions
 * and trigonometry get a small tolerance. Several tests pass one object as both input and output,
 * because the functions write through reference parameters and must not overwrite an operand they
 * still need. Matrices are indexed from 1, and the tests share no mutable state.
 */
#include "core3d/Vector.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace core3d {
namespace {

constexpr double kPi = std::numbers::pi;

void ExpectNear(Vector3 actual, Vector3 expected, double tolerance = 1e-12) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Sums into p with +=, so it depends on a default-constructed Matrix3 holding zeros.
Matrix3 Product(const Matrix3& a, const Matrix3& b) {
  Matrix3 p;
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j)
      for (int k = 1; k <= 3; ++k) p(i, j) += a(i, k) * b(k, j);
  return p;
}

constexpr Matrix3 kIdentity{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

TEST(Vector, ArithmeticAllowsTheOutputToBeAnInput) {
  Vector3 a{1, 2, 3};
  VecSub(a, Vector3{0.5, 4, -1}, a);
  EXPECT_EQ(a, (Vector3{0.5, -2, 4}));
  // The y component needs the old x: 4*0 - 0.5*1 = -0.5. Storing the new x, -2, first would give
  // 2.
  Cross(a, Vector3{0, 0, 1}, a);
  EXPECT_EQ(a, (Vector3{-2, -0.5, 0}));
  VecScale(2, a, a);
  VecAdd(a, a, a);
  EXPECT_EQ(a, (Vector3{-8, -2, 0}));
  EXPECT_EQ(Dot(Vector3{1, 2, 3}, Vector3{4, -5, 6}), 12);
  EXPECT_EQ(VecLength(Vector3{2, 3, 6}), 7);
  // The right-handed frame: x cross y is z.
  static_assert(Cross(Vector3{1, 0, 0}, Vector3{0, 1, 0}) == Vector3{0, 0, 1});
}

TEST(Vector, MatVecRotatesInPlace) {
  const Matrix3 quarter_turn_z{{{0, -1, 0}, {1, 0, 0}, {0, 0, 1}}};
  Vector3 v{1, 2, 3};
  // The second row picks the old x, 1; after an early write of x it would pick -2.
  MatVec(quarter_turn_z, v, v);
  EXPECT_EQ(v, (Vector3{-2, 1, 3}));
}

TEST(Vector, NormalizeKeepsTheZeroVector) {
  Vector3 zero{};
  // Dividing by a length of 0 would give NaN, so the zero vector has to come back unchanged.
  Normalize(zero);
  EXPECT_EQ(zero, (Vector3{0, 0, 0}));
  Vector3 v{3, 0, 4};
  Normalize(v);
  ExpectNear(v, {0.6, 0, 0.8});
}

TEST(Vector, MatInverse) {
  // The determinant is 2*(1*3 - 4*0) - 1*(0*3 - 4*1) = 10, so an inverse exists.
  const Matrix3 m{{{2, 1, 0}, {0, 1, 4}, {1, 0, 3}}};
  Matrix3 inv;
  ASSERT_TRUE(MatInverse(m, inv));
  const Matrix3 p = Product(m, inv);
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) EXPECT_NEAR(p(i, j), kIdentity(i, j), 1e-12) << i << "," << j;

  Matrix3 same = m;
  ASSERT_TRUE(MatInverse(same, same));
  EXPECT_EQ(same, inv);

  Matrix3 out = kIdentity;
  ASSERT_TRUE(MatInverse(kIdentity, out));
  EXPECT_EQ(out, kIdentity);

  const Matrix3 zero_row{{{1, 2, 3}, {0, 0, 0}, {4, 5, 6}}};
  // Preset to m to show that a failed inversion leaves the output untouched.
  out = m;
  EXPECT_FALSE(MatInverse(zero_row, out));
  EXPECT_EQ(out, m);

  // No tolerance: a nearly singular matrix is still inverted.
  EXPECT_TRUE(MatInverse(Matrix3{{{1, 0, 0}, {0, 1e-300, 0}, {0, 0, 1}}}, out));
}

TEST(Vector, ArcCos) {
  const struct { double x, expected; } cases[] = {
      {1, 0}, {0, kPi / 2}, {-1, kPi}, {-0.5, 2 * kPi / 3}, {0.5, kPi / 3},
      // Rounding can carry a cosine just past the ends.
      {1 + 1e-15, 0}, {-1 - 1e-15, kPi}, {7, 0}, {-7, kPi},
  };
  for (const auto& c : cases) EXPECT_NEAR(ArcCos(c.x), c.expected, 1e-12) << c.x;
  // Out-of-range numbers are clamped to the nearer end, but NaN has to pass through.
  EXPECT_TRUE(std::isnan(ArcCos(std::nan(""))));
}

TEST(Vector, VecToAngles) {
  // Latitude is measured from the +z axis, so the xy plane is at 90. On the y axis the longitude
  // stops about 5.7e-6 degrees short of 90, which the 1e-7 tolerance can tell from 90 itself.
  const struct { Vector3 v; double longitude, latitude; } cases[] = {
      {{-1, 0, 0}, 180, 90},       {{-1, -1, 0}, -135, 90}, {{1, 1, 0}, 45, 90},
      {{0, 0, 5}, 0, 0},           {{0, 0, -2}, 0, 180},    {{0, 1, 0}, 89.9999943, 90},
      {{0, -3, 0}, -89.9999943, 90}, {{1, 0, 1}, 0, 45},    {{0, 0, 0}, 0, 90},
  };
  for (const auto& c : cases) {
    // No case expects -1, so an output left unwritten fails.
    Real longitude = -1, latitude = -1;
    VecToAngles(c.v, longitude, latitude);
    EXPECT_NEAR(longitude, c.longitude, 1e-7) << c.v.x << " " << c.v.y << " " << c.v.z;
    EXPECT_NEAR(latitude, c.latitude, 1e-9) << c.v.x << " " << c.v.y << " " << c.v.z;
  }
}

TEST(Vector, AnglesToDirInvertsVecToAngles) {
  ExpectNear(AnglesToDir(0, 0), {0, 0, 1});
  ExpectNear(AnglesToDir(90, 90), {0, 1, 0});
  ExpectNear(AnglesToDir(-30, 45), {0.6123724356957945, -0.3535533905932737, 0.7071067811865476});
  // The angles lose the length, hence the comparison with the unit vector. None of these has x =
  // 0, where the longitude is slightly off 90 and would exceed the 1e-12 tolerance.
  for (const Vector3 v : {Vector3{3, -4, 12}, Vector3{-1, 2, -2}, Vector3{-5, -1, 0.5}}) {
    Real longitude, latitude;
    VecToAngles(v, longitude, latitude);
    ExpectNear(AnglesToDir(longitude, latitude), Normalized(v));
  }
}

TEST(Vector, Line2D) {
  // a is the step in x, b the step in y, and c = a*y1 - b*x1; z is ignored. Third case: a = 3, b =
  // -6, c = 3*3 - (-6)*(-1) = 3.
  const struct { Vector3 p1, p2; double a, b, c; } cases[] = {
      {{0, 0, 7}, {2, 1, 7}, 2, 1, 0},
      {{1, 1, 0}, {1, 5, 0}, 0, 4, -4},
      {{-1, 3, 0}, {2, -3, 9}, 3, -6, 3},
  };
  for (const auto& c : cases) {
    Real a, b, cc;
    Line2D(c.p1, c.p2, a, b, cc);
    EXPECT_EQ(a, c.a);
    EXPECT_EQ(b, c.b);
    EXPECT_EQ(cc, c.c);
    // Both points lie on the line.
    EXPECT_EQ(b * c.p1.x - a * c.p1.y + cc, 0);
    EXPECT_EQ(b * c.p2.x - a * c.p2.y + cc, 0);
  }
}

TEST(Vector, IntegerHelpersAndPower) {
  static_assert(IntMax(3, 3) == 3 && IntMax(-4, 2) == 2 && IntMax(5, -1) == 5);
  static_assert(IntMin(-1, 2) == -1 && IntMin(7, 3) == 3);
  // A negative exponent gives 1, not a reciprocal: Power(2, -3) is 1.0 and not 0.125.
  static_assert(Power(2, 0) == 1.0 && Power(2, -3) == 1.0 && Power(0.5, 3) == 0.125);
  static_assert(Power(-3, 3) == -27);
}

TEST(Vector, DegreesAndRadians) {
  EXPECT_DOUBLE_EQ(DegToRad(180), kPi);
  EXPECT_DOUBLE_EQ(DegToRad(-90), -kPi / 2);
  EXPECT_DOUBLE_EQ(RadToDeg(kPi / 4), 45);
}

}  // namespace
}  // namespace core3d
