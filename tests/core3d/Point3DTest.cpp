/*
 * Checks the turns, scaling and moves of Point3D and the coefficients of Material against values
 * worked out by hand. Points are changed in place and then read back, within 1e-12 where sines and
 * cosines round and exactly elsewhere.
 */
#include "core3d/Point3D.h"

#include <gtest/gtest.h>

#include "core3d/Material.h"

namespace core3d {
namespace {

void ExpectAt(const Point3D& p, Vector3 expected) {
  EXPECT_NEAR(p.X, expected.x, 1e-12);
  EXPECT_NEAR(p.Y, expected.y, 1e-12);
  EXPECT_NEAR(p.Z, expected.z, 1e-12);
}

TEST(Point3D, QuarterTurnsAboutEachAxis) {
  // Positive angles carry x to y, y to z and z to x; the last two rows put the point on the axis
  // itself, where it must stay.
  const struct { void (Point3D::*rotate)(Real); Vector3 from, to; } cases[] = {
      {&Point3D::RotZ, {1, 0, 0}, {0, 1, 0}},
      {&Point3D::RotX, {0, 1, 0}, {0, 0, 1}},
      {&Point3D::RotY, {0, 0, 1}, {1, 0, 0}},
      {&Point3D::RotZ, {0, 0, 3}, {0, 0, 3}},
      {&Point3D::RotX, {2, 0, 0}, {2, 0, 0}},
  };
  for (const auto& c : cases) {
    Point3D p(c.from.x, c.from.y, c.from.z);
    (p.*c.rotate)(90);
    ExpectAt(p, c.to);
  }
  Point3D p(1, 0, 0);
  p.RotZ(-90);
  ExpectAt(p, {0, -1, 0});
}

TEST(Point3D, RotateAboutTurnsZThenYThenXAboutTheCentre) {
  Point3D p(1.25, -2, 3.5);
  // Zero angles still move the point to the centre and back, so exact equality needs coordinates
  // like 1.25 that binary holds without rounding.
  p.RotateAbout(10, 20, 30, 0, 0, 0);
  EXPECT_EQ(p.GetXYZ(), (Vector3{1.25, -2, 3.5}));

  // About y first: (0, 0, 1) goes to (1, 0, 0), which x leaves alone; x
  // first would give (0, -1, 0).
  Point3D q(0, 0, 1);
  q.RotateAbout(0, 0, 0, 90, 90, 0);
  ExpectAt(q, {1, 0, 0});

  // A centre off the origin: a quarter turn about z through (1, 1, 0).
  Point3D r(2, 1, 5);
  r.RotateAbout(1, 1, 0, 0, 0, 90);
  ExpectAt(r, {1, 2, 5});
}

TEST(Point3D, ScaleAbout) {
  Point3D p(2, 3, 4);
  p.ScaleAbout(2, 3, 4, 5, 6, 7);
  EXPECT_EQ(p.GetXYZ(), (Vector3{2, 3, 4}));
  // From the centre (1, 1, 1) the offset (1, 2, 3) becomes (2, -2, 1.5), which gives (3, -1, 2.5).
  p.ScaleAbout(1, 1, 1, 2, -1, 0.5);
  EXPECT_EQ(p.GetXYZ(), (Vector3{3, -1, 2.5}));
}

// Scaling goes through the virtual Move, so a descendant sees both moves.
TEST(Point3D, ScaleAboutMovesThroughTheVirtualMove) {
  struct Counting : Point3D {
    using Point3D::Point3D;
    void Move(Real dx, Real dy, Real dz) override {
      ++moves;
      Point3D::Move(dx, dy, dz);
    }
    int moves = 0;
  } p(1, 1, 1);
  p.ScaleAbout(0, 0, 0, 2, 2, 2);
  p.RotateAbout(0, 0, 0, 0, 0, 45);
  // Two moves for each call, to the centre's frame and back.
  EXPECT_EQ(p.moves, 4);
}

TEST(Point3D, InitResetsOnlyTheCoordinates) {
  ProjectedPoint p(1, 2, 3);
  p.Move(1, 1, 1);
  EXPECT_EQ(p.GetXYZ(), (Vector3{2, 3, 4}));
  p.Init(-1, 0, 9);
  Vector3 v;
  p.GetXYZ(v);
  EXPECT_EQ(v, (Vector3{-1, 0, 9}));
}

TEST(Material, DefaultsAndCoefficients) {
  Material m;
  EXPECT_EQ(m.Reflexion, 1.0);
  EXPECT_EQ(m.Umgebungslicht, 0.03);
  EXPECT_EQ(m.Spiegelung, 0.6);
  EXPECT_EQ(m.Glanz, 2);
  // Values are stored as given: neither -1 nor 2.5 is clamped.
  m.SetCoefficients(0.5, -1, 2.5, 0);
  EXPECT_EQ(m.Reflexion, 0.5);
  EXPECT_EQ(m.Umgebungslicht, -1);
  EXPECT_EQ(m.Spiegelung, 2.5);
  EXPECT_EQ(m.Glanz, 0);
}

}  // namespace
}  // namespace core3d
