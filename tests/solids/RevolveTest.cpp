/*
 * Tests solids made by turning a profile about the z axis, using shapes as plain data. The number
 * of whole steps in 360 degrees gives the number of strips; there is one ring of points more than
 * that, and the last strip closes back to ring 0, whatever angle remains. Small local builders
 * join a profile function to RevolvedShape, and the tests then check counts, closedness, facet
 * numbering and angles. RevolveRefusal is tested apart from the geometry, since it decides from
 * counts and the step alone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "MeshCheck.h"
#include "core3d/Point3D.h"
#include "solids/Revolve.h"

namespace {

using namespace solids;
using solids_test::ClosedSurface;
using solids_test::FacesOutward;

Shape Kugel(int ecken, Real alpha, Real radius, int pn = 10) {
  return RevolvedShape(SphereProfilePoints(ecken, radius), pn, alpha, Profile::Open);
}
// Closed also joins the last profile point to the first, so each strip has ecken facets where the
// open sphere has ecken - 1.
Shape Torus(int ecken, Real alpha, Real r1, Real r2, int pn = 11) {
  return RevolvedShape(TorusProfilePoints(ecken, r1, r2), pn, alpha, Profile::Closed);
}
Shape Frustum(Real r1, Real r2, Real h, Real alpha, int pn = 12) {
  return RevolvedShape(FrustumProfilePoints(r1, r2, h), pn, alpha, Profile::Open);
}
Shape Disc(Real ri, Real ro, Real h, Real alpha, int pn = 16) {
  return RevolvedShape(DiscProfilePoints(ri, ro, h), pn, alpha, Profile::Closed);
}

// The angle of a point about the z axis, in degrees from 0 to 360.
Real Turn(Vector3 p) {
  const Real a = core3d::RadToDeg(std::atan2(p.y, p.x));
  // atan2 gives -180 to 180, so -10 becomes 350. The small margin keeps a point that rounding put
  // just below 0 from reading as almost 360.
  return a < -1e-9 ? a + 360.0 : a;
}

struct Case {
  const char* name;
  Shape shape;
  std::size_t points, facets;
};

// The table is built on the first call and kept for later ones. The index is not checked and must
// be from 0 to kCases - 1.
const Case& Cases(int i) {
  static const Case cases[] = {
      {"Kugel(12, 18, 100)", Kugel(12, 18, 100), 252, 220},
      {"Torus(12, 18, 30, 100)", Torus(12, 18, 30, 100), 252, 240},
      {"Pyramidenstumpf(50, 25, 100, 90)", Frustum(50, 25, 100, 90), 20, 12},
      {"Zylinder(50, 100, 10)", Frustum(50, 50, 100, 10), 148, 108},
      {"Kegel(50, 100, 10)", Frustum(50, 0, 100, 10), 111, 72},
      {"Pyramide(50, 100)", Frustum(50, 0, 100, 90), 15, 8},
      {"Disc(10, 50, 1, 10)", Disc(10, 50, 1, 10), 148, 144},
      {"Kugel(7, 70, 40)", Kugel(7, 70, 40), 42, 30},  // a wider closing strip
      {"Torus(5, 25, 10, 20)", Torus(5, 25, 10, 20), 75, 70},
  };
  return cases[i];
}
// Must equal the number of entries in the table: a larger value reads past its end, a smaller one
// leaves solids untested.
constexpr int kCases = 9;

TEST(Revolve, CountsOfTheCatalogueExamples) {
  for (int i = 0; i < kCases; ++i) {
    const Case& c = Cases(i);
    SCOPED_TRACE(c.name);
    // For Kugel(7, 70, 40), 360 / 70 holds 5 whole steps: 6 rings of 7 points make 42, and 5
    // strips of 6 facets make 30.
    EXPECT_EQ(c.shape.points.size(), c.points);
    EXPECT_EQ(c.shape.facets.size(), c.facets);
    for (const FacetSpec& f : c.shape.facets) {
      EXPECT_EQ(f.colour, 7);
      EXPECT_EQ(f.v4 == 0 ? 3 : 4, f.n);
      EXPECT_EQ(f.v5, 0);
    }
  }
}

TEST(Revolve, EverySolidIsClosedAndRunsClockwiseFromOutside) {
  for (int i = 0; i < kCases; ++i) {
    const Case& c = Cases(i);
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ClosedSurface(c.shape), "");
    // This check takes the normal from a facet's first three vertices, so those must not coincide
    // even where a strip touches the axis and neighbouring rings share a position.
    EXPECT_EQ(FacesOutward(c.shape), "");
  }
}

TEST(Revolve, NoFacetUsesTheLastRing) {
  // The last ring repeats the one before it, and only that one is unused.
  struct Ring {
    Shape shape;
    int ecken;
  };
  const Ring rings[] = {{Kugel(12, 18, 100), 12}, {Torus(12, 18, 30, 100), 12}, {Disc(10, 50, 1, 70), 4}};
  for (const Ring& r : rings) {
    const int total = static_cast<int>(r.shape.points.size());
    // Also the highest point number a facet may use. For the sphere it is 252 - 12 = 240, so
    // points 241 to 252 must equal 229 to 240 exactly.
    const int last_ring = total - r.ecken;
    for (const FacetSpec& f : r.shape.facets)
      for (int v : solids_test::Vertices(f)) {
        EXPECT_GE(v, 1);
        EXPECT_LE(v, last_ring);
      }
    for (int k = 0; k < r.ecken; ++k)
      EXPECT_EQ(r.shape.points[static_cast<std::size_t>(last_ring + k)],
                r.shape.points[static_cast<std::size_t>(last_ring - r.ecken + k)]);
  }
}

TEST(Revolve, SphereStripsStartWithATriangle) {
  const Shape s = Kugel(12, 18, 100);
  // Facet 1 a triangle, 2 to 11 quadrilaterals, 12 the next strip's triangle.
  EXPECT_EQ(s.facets[0].n, 3);
  for (int f = 2; f <= 11; ++f) EXPECT_EQ(s.facets[static_cast<std::size_t>(f - 1)].n, 4) << f;
  EXPECT_EQ(s.facets[11].n, 3);
  // Strip 0 joins ring 0 to ring 1; the last joins ring 19 back to ring 0.
  EXPECT_EQ(s.facets[0], (FacetSpec{13, 14, 2, 0, 0, 3, 10, 7}));
  EXPECT_EQ(s.facets[1], (FacetSpec{2, 14, 15, 3, 0, 4, 10, 7}));
  // Strip 19 starts at index 19 * 11 = 209. Point 230 is 19 * 12 + 2, the second point of ring 19,
  // and 1 and 2 belong to ring 0.
  EXPECT_EQ(s.facets[19 * 11], (FacetSpec{1, 2, 230, 0, 0, 3, 10, 7}));
  // The profile runs from the north pole to the south pole, left turned.
  EXPECT_NEAR(s.points[0].z, 100, 1e-9);
  EXPECT_NEAR(std::hypot(s.points[0].x, s.points[0].y), 0, 1e-9);
  EXPECT_NEAR(s.points[11].z, -100, 1e-9);
  // Ring 0 is already turned by one step, so no ring stands at 0 degrees unless a later turn
  // reaches 360.
  EXPECT_NEAR(Turn(s.points[1]), 18, 1e-9);
  EXPECT_NEAR(s.points[1].z, 100 * std::sin(std::numbers::pi / 2 - std::numbers::pi / 11), 1e-9);
}

TEST(Revolve, TorusPointTwelveIsTheOuterEquatorTurned) {
  const Shape s = Torus(12, 18, 30, 100);
  // The outer equator lies at 100 + 30 from the axis. Turning it with Point3D's own RotZ also ties
  // the direction of the revolution to the library's.
  core3d::Point3D want(130, 0, 0);
  want.RotZ(18);
  EXPECT_NEAR(s.points[11].x, want.X, 1e-9);
  EXPECT_NEAR(s.points[11].y, want.Y, 1e-9);
  EXPECT_NEAR(s.points[11].z, 0, 1e-9);
  // Each strip's last facet joins profile point 12 to point 1.
  EXPECT_EQ(s.facets[11], (FacetSpec{12, 24, 13, 1, 0, 4, 11, 7}));
  // In the closing strip, 229 and 240 are the first and last points of ring 19, joined to 1 and 12
  // of ring 0.
  EXPECT_EQ(s.facets[239], (FacetSpec{240, 12, 1, 229, 0, 4, 11, 7}));
  // The profile starts one step below the outer equator.
  EXPECT_NEAR(s.points[0].z, -30 * std::sin(core3d::DegToRad(30)), 1e-9);
}

TEST(Revolve, StepsThatDoNotDivideTheCircle) {
  const Shape s = Frustum(50, 25, 100, 70);  // N = 5
  ASSERT_EQ(s.points.size(), 24u);
  ASSERT_EQ(s.facets.size(), 15u);
  // Profile point 2 (r2, 0, h) of rings 0 to 5: 70, 140, 210, 280, 350, 350 degrees.
  const Real want[] = {70, 140, 210, 280, 350, 350};
  // With 4 points to a ring, index 4 * r + 1 is the top rim point. Point 1 of a ring lies on the
  // axis and has no useful angle.
  for (int r = 0; r <= 5; ++r)
    EXPECT_NEAR(Turn(s.points[static_cast<std::size_t>(4 * r + 1)]), want[r], 1e-9) << r;
  // The closing strip joins ring 4 to ring 0, 80 degrees on.
  EXPECT_EQ(s.facets[12], (FacetSpec{1, 2, 18, 0, 0, 3, 12, 7}));
}

TEST(Revolve, StepBeyondTheCircleLeavesTheProfileAlone) {
  // None of these steps fits a whole positive number of times into 360, so the profile comes back
  // without even its first turn.
  for (Real alpha : {400.0, -10.0, 360.5}) {
    const Shape s = Frustum(50, 25, 100, alpha);
    EXPECT_EQ(s.points, FrustumProfilePoints(50, 25, 100)) << alpha;
    EXPECT_TRUE(s.facets.empty()) << alpha;
  }
  // One full turn: the ring joined to itself, facets without area.
  const Shape once = Frustum(50, 25, 100, 360);
  EXPECT_EQ(once.points.size(), 8u);
  EXPECT_EQ(once.facets.size(), 3u);
}

TEST(Revolve, PyramidCornersAndKegelAsFrustumWithoutTop) {
  const Shape p = Frustum(50, 0, 100, 90, 15);
  // Base corners: profile point 2 of rings 0 to 3, at 90, 180, 270 and 360 degrees.
  const Vector3 corners[] = {{0, 50, 0}, {-50, 0, 0}, {0, -50, 0}, {50, 0, 0}};
  // A top radius of 0 drops one profile point, so rings are 3 points apart here, not 4.
  for (int r = 0; r < 4; ++r) {
    const Vector3 c = p.points[static_cast<std::size_t>(3 * r + 1)];
    EXPECT_NEAR(c.x, corners[r].x, 1e-9) << r;
    EXPECT_NEAR(c.y, corners[r].y, 1e-9) << r;
    EXPECT_EQ(c.z, 0) << r;
  }
  for (const FacetSpec& f : p.facets) EXPECT_EQ(f.pn, 15);
  // Side triangles with their tip at the apex, then the degenerate bases.
  EXPECT_EQ(p.facets[0], (FacetSpec{4, 5, 2, 0, 0, 3, 15, 7}));
  // Points 3 and 6 are both the base centre, so this quadrilateral covers only a triangle.
  EXPECT_EQ(p.facets[1], (FacetSpec{2, 5, 6, 3, 0, 4, 15, 7}));
  const Shape cone = Frustum(50, 0, 100, 10), top_zero = Frustum(50, -0.0, 100, 10);
  EXPECT_EQ(cone.points, top_zero.points);
  EXPECT_EQ(cone.facets, top_zero.facets);
  // A negative top radius is treated like 0 and gives the same cone.
  EXPECT_EQ(Frustum(50, -3, 100, 10).points, cone.points);
}

TEST(Revolve, DiscStripOrder) {
  const Shape s = Disc(10, 50, 1, 10);
  // Per strip: inner wall, top ring, outer wall, bottom ring.
  auto radius = [&](int v) {
    return std::hypot(s.points[static_cast<std::size_t>(v - 1)].x,
                      s.points[static_cast<std::size_t>(v - 1)].y);
  };
  auto z = [&](int v) { return s.points[static_cast<std::size_t>(v - 1)].z; };
  // The first strip and the closing one, which takes its far side from ring 0.
  for (int strip : {0, 35}) {
    const FacetSpec* f = &s.facets[static_cast<std::size_t>(4 * strip)];
    for (int v : solids_test::Vertices(f[0])) EXPECT_NEAR(radius(v), 10, 1e-9);
    for (int v : solids_test::Vertices(f[1])) EXPECT_EQ(z(v), 1);
    for (int v : solids_test::Vertices(f[2])) EXPECT_NEAR(radius(v), 50, 1e-9);
    for (int v : solids_test::Vertices(f[3])) EXPECT_EQ(z(v), 0);
  }
}

TEST(Revolve, RefusalsOfSteps) {
  const Real nan = std::numeric_limits<Real>::quiet_NaN(), inf = std::numeric_limits<Real>::infinity();
  struct Refusal {
    int ecken;
    Real alpha;
    int points, facets;
    std::string_view message;
  };
  // The points and facets given are those already held, and the limit applies to the total
  // afterwards. Four corners at 10 degrees add 36 rings, 144 points, so 16237 + 144 = 16381 is one
  // too many. Zero or negative corners pass even with a zero step, as there is nothing to turn. A
  // tiny negative step is refused, while -10 is accepted and turns nothing.
  const Refusal cases[] = {
      {12, 18, 12, 0, ""},
      {12, 0.0, 12, 0, kStepTooSmall},
      {12, -0.0, 12, 0, kStepTooSmall},
      {1, 0.005, 1, 0, kStepTooSmall},  // 72000 steps would wrap a 16-bit count
      {1, -0.005, 1, 0, kStepTooSmall},
      {1, 360.0 / 16379.5, 1, 0, ""},  // 16380 points, the most a body holds
      {1, 360.0 / 16380.5, 1, 0, kTooManyPoints},
      {12, 0.2, 12, 0, kTooManyPoints},  // 1800 rings of 12
      {4, 10, 16380 - 4 * 36 + 1, 0, kTooManyPoints},
      {4, 10, 4, 16380 - 107, kTooManyPoints},  // 108 facets on an open profile
      {4, 10, 4, 16380 - 108, ""},
      {12, nan, 12, 0, kNotFinite},
      {12, inf, 12, 0, kNotFinite},
      {12, 18, 11, 0, kNoProfile},
      {0, 18, 0, 0, ""},  // nothing to turn
      {-3, 0.0, 0, 0, ""},
      {12, 400, 12, 0, ""},
      {12, -10, 12, 0, ""},
  };
  for (const Refusal& r : cases)
    EXPECT_EQ(RevolveRefusal(r.ecken, r.alpha, r.points, r.facets, Profile::Open), r.message)
        << r.ecken << " " << r.alpha << " " << r.points << " " << r.facets;
  // A closed profile adds 36 * 4 = 144 facets instead of 108, so 16380 - 144 held before is the
  // last count that fits.
  EXPECT_EQ(RevolveRefusal(4, 10, 4, 16380 - 143, Profile::Closed), kTooManyPoints);
  EXPECT_EQ(RevolveRefusal(4, 10, 4, 16380 - 144, Profile::Closed), "");
}

TEST(Revolve, ProfilesOfTheCatalogue) {
  const std::vector<Vector3> frustum = FrustumProfilePoints(50, 25, 100);
  EXPECT_EQ(frustum, (std::vector<Vector3>{{0, 0, 100}, {25, 0, 100}, {50, 0, 0}, {0, 0, 0}}));
  // Without a top radius the rim point would fall on the top centre, so it is left out.
  EXPECT_EQ(FrustumProfilePoints(50, 0, 100), (std::vector<Vector3>{{0, 0, 100}, {50, 0, 0}, {0, 0, 0}}));
  EXPECT_EQ(DiscProfilePoints(10, 50, 1),
            (std::vector<Vector3>{{10, 0, 0}, {10, 0, 1}, {50, 0, 1}, {50, 0, 0}}));
  // Four corners lie 90 degrees apart, starting one step below the outer equator and ending on it.
  const std::vector<Vector3> torus = TorusProfilePoints(4, 30, 100);
  ASSERT_EQ(torus.size(), 4u);
  EXPECT_NEAR(torus[0].x, 100, 1e-9);  // -90 degrees: straight below the tube's centre
  EXPECT_NEAR(torus[0].z, -30, 1e-9);
  EXPECT_NEAR(torus[3].x, 130, 1e-9);
  EXPECT_NEAR(torus[3].z, 0, 1e-9);
  // Three corners span two gaps of 90 degrees: north pole, equator, south pole.
  const std::vector<Vector3> sphere = SphereProfilePoints(3, 10);
  ASSERT_EQ(sphere.size(), 3u);
  EXPECT_NEAR(sphere[1].x, 10, 1e-9);
  EXPECT_NEAR(sphere[2].z, -10, 1e-9);
  EXPECT_TRUE(SphereProfilePoints(0, 10).empty());
  EXPECT_TRUE(TorusProfilePoints(-2, 10, 20).empty());
}

}  // namespace
