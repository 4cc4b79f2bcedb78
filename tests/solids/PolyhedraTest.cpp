/*
 * Checks the polyhedra and planes as plain data: shape functions return points and facets, and no
 * body is built. Facets name their points by number, counted from 1. A table of solids goes
 * through the mesh checks, which return an empty string on success and a description on failure;
 * one test damages a mesh to show that they do report it. The other tests pin coordinates, colours
 * and edge lengths, and what a zero or negative length does.
 */
#include <gtest/gtest.h>

#include <functional>

#include "MeshCheck.h"
#include "solids/Planes.h"
#include "solids/Polyhedra.h"

namespace {

using namespace solids;
using solids_test::ClosedSurface;
using solids_test::EdgeLengths;
using solids_test::FacesOutward;
using solids_test::TurnNormal;

// at() throws for a number beyond the points, and also for 0, which wraps round to a huge index.
void ExpectPoint(const Shape& s, int number, Vector3 want) {
  const Vector3 p = s.points.at(static_cast<std::size_t>(number - 1));
  EXPECT_NEAR(p.x, want.x, 1e-9) << "point " << number;
  EXPECT_NEAR(p.y, want.y, 1e-9) << "point " << number;
  EXPECT_NEAR(p.z, want.z, 1e-9) << "point " << number;
}

struct Solid {
  const char* name;
  std::function<Shape(Real length, int pn)> make;
  std::size_t points, facets;
  int n;  // vertices of every facet
};

// The box's other sides are multiples of l, so a negative l mirrors it along all three axes, as
// the test of negative lengths needs.
const Solid kSolids[] = {
    {"Box", [](Real l, int pn) { return BoxShape(l, 0.6 * l, 0.2 * l, pn); }, 8, 6, 4},
    {"Tetraeder", [](Real l, int pn) { return TetraederShape(l, 10, 20, 30, pn); }, 4, 4, 3},
    {"Oktaeder", [](Real l, int pn) { return OktaederShape(l, -5, 0, 7, pn); }, 6, 8, 3},
    {"Dodekaeder", [](Real l, int pn) { return DodekaederShape(l, 1, 2, 3, pn); }, 20, 12, 5},
    {"Ikosaeder", [](Real l, int pn) { return IkosaederShape(l, 0, 0, 0, pn); }, 12, 20, 3},
};

TEST(Polyhedra, CountsBodyNumberAndClockwiseFromOutside) {
  for (const Solid& solid : kSolids) {
    SCOPED_TRACE(solid.name);
    for (int pn : {1, 0, -7, 32767}) {
      const Shape s = solid.make(100, pn);
      ASSERT_EQ(s.points.size(), solid.points);
      ASSERT_EQ(s.facets.size(), solid.facets);
      for (const FacetSpec& f : s.facets) {
        EXPECT_EQ(f.n, solid.n);
        EXPECT_EQ(f.pn, pn);
        const int unused[5] = {f.v1, f.v2, f.v3, f.v4, f.v5};
        // Vertex slots past n must be 0: v4 and v5 for a triangle, v5 for a quadrilateral, none
        // for the five-cornered Dodekaeder.
        for (int k = f.n; k < 5; ++k) EXPECT_EQ(unused[k], 0);
      }
    }
    const Shape s = solid.make(100, 1);
    // Both checks are needed: with every facet reversed, each edge would still be met once each
    // way, and only the ray casting would notice.
    EXPECT_EQ(ClosedSurface(s), "");
    EXPECT_EQ(FacesOutward(s), "");
  }
}

TEST(Polyhedra, TheChecksNoticeOneFacetTurnedOver) {
  Shape s = IkosaederShape(100, 0, 0, 0, 6);
  // Swapping two corners reverses a triangle. The parity of ray crossings does not depend on
  // winding, so the facets before index 13 still pass and number 14 is the first one named.
  std::swap(s.facets[13].v1, s.facets[13].v2);
  EXPECT_EQ(FacesOutward(s), "facet 14 faces inward");
  EXPECT_NE(ClosedSurface(s), "");
  Shape open = IkosaederShape(100, 0, 0, 0, 6);
  open.facets.pop_back();
  EXPECT_NE(ClosedSurface(open), "");
}

TEST(Polyhedra, NegativeLengthTurnsEveryFacetInward) {
  for (const Solid& solid : kSolids) {
    SCOPED_TRACE(solid.name);
    const Shape s = solid.make(-100, 1);
    // Mirrored through the centre: each facet's turn normal now points out.
    Vector3 centre;
    for (const Vector3& p : s.points) centre = core3d::VecAdd(centre, p);
    centre = core3d::VecScale(1.0 / s.points.size(), centre);
    for (const FacetSpec& f : s.facets) {
      // These solids are convex, so the sign of the product with a vector towards the centre
      // settles the side without casting rays.
      const Vector3 inward = core3d::VecSub(centre, s.points[static_cast<std::size_t>(f.v1 - 1)]);
      EXPECT_LT(core3d::Dot(TurnNormal(s, f), inward), 0.0);
    }
  }
}

TEST(Polyhedra, BoxCornersAndFacetsAsObjectFilesListThem) {
  const Shape s = BoxShape(100, 60, 20, 1);
  ExpectPoint(s, 7, {50, 30, 10});
  ExpectPoint(s, 1, {-50, -30, -10});
  ASSERT_EQ(s.facets.size(), 6u);
  EXPECT_EQ(s.facets[0], (FacetSpec{4, 3, 2, 1, 0, 4, 1, 2}));  // bottom
  EXPECT_EQ(s.facets[5], (FacetSpec{6, 7, 8, 5, 0, 4, 1, 5}));  // top
  // The facet colours, bottom, x = -hx, y = hy, x = hx, y = -hy, top.
  const int colours[] = {2, 4, 15, 1, 14, 5};
  // n . p = d for every vertex of each facet.
  const Real planes[][4] = {{0, 0, 1, -10}, {1, 0, 0, -50}, {0, 1, 0, 30},
                            {1, 0, 0, 50},  {0, 1, 0, -30}, {0, 0, 1, 10}};
  for (int i = 0; i < 6; ++i) {
    const FacetSpec& f = s.facets[static_cast<std::size_t>(i)];
    EXPECT_EQ(f.colour, colours[i]) << "facet " << i + 1;
    for (int v : solids_test::Vertices(f)) {
      const Vector3 p = s.points[static_cast<std::size_t>(v - 1)];
      // Each normal is a unit axis, so the sum is a single coordinate: for facet 2 it is x, which
      // must be -50. The half sides 50, 30 and 10 are exact in binary, so equality can be
      // demanded.
      const Real along = planes[i][0] * p.x + planes[i][1] * p.y + planes[i][2] * p.z;
      EXPECT_EQ(along, planes[i][3]) << "facet " << i + 1;
    }
  }
}

TEST(Polyhedra, PlatonicSolidsStandAboutTheirPlace) {
  // Coordinates lie half the length, 50, either side of the place: 10 + 50 = 60 and 30 - 50 = -20.
  const Shape t = TetraederShape(100, 10, 20, 30, 3);
  ExpectPoint(t, 1, {60, 70, 80});
  ExpectPoint(t, 4, {-40, -30, -20});
  // Points 2, 3 and 4 share the plane z = Z - h: the solid is not regular.
  EXPECT_EQ(t.points[1].z, -20);
  EXPECT_EQ(t.points[2].z, -20);
  const Shape o = OktaederShape(100, 10, 20, 30, 4);
  ExpectPoint(o, 1, {10, -30, 30});
  ExpectPoint(o, 6, {10, 20, -20});
}

TEST(Polyhedra, EdgesOfTheIkosaederAndDodekaeder) {
  struct Case {
    Shape shape;
    Real edge;
  };
  const Case cases[] = {{IkosaederShape(100, 0, 0, 0, 6), 100.0},
                        {DodekaederShape(100, 0, 0, 0, 5), 100.0 * 1.618034 / 3.0}};
  for (const Case& c : cases) {
    const std::vector<Real> lengths = EdgeLengths(c.shape);
    // Edges are keyed by point pair, so one shared by two facets counts once: 20 * 3 / 2 and 12 *
    // 5 / 2 both give 30.
    EXPECT_EQ(lengths.size(), 30u);
    for (Real l : lengths) EXPECT_NEAR(l, c.edge, c.edge * 1e-6);
  }
  EXPECT_NEAR(100.0 * 1.618034 / 3.0, 53.934, 1e-3);
}

TEST(Polyhedra, DodekaederColours) {
  const Shape s = DodekaederShape(100, 0, 0, 0, 5);
  const int colours[] = {8, 1, 2, 3, 4, 5, 6, 5, 7, 9, 10, 11};
  for (std::size_t i = 0; i < 12; ++i) EXPECT_EQ(s.facets[i].colour, colours[i]) << "facet " << i + 1;
}

TEST(Polyhedra, ZeroLengthGivesFacetsWithoutArea) {
  const Shape s = BoxShape(0, 10, 10, 1);
  EXPECT_EQ(core3d::VecLength(TurnNormal(s, s.facets[0])), 0.0);  // bottom is a line
  // -0.0 == 0.0 holds, so equality would miss a zero negated for the left-hand corners; the sign
  // bit shows it.
  for (const Vector3& p : s.points) EXPECT_FALSE(std::signbit(p.x)) << "no negative zero";
}

TEST(Planes, OneQuadrilateralFacingItsSide) {
  struct Case {
    const char* name;
    Shape shape;
    Vector3 front;  // the side from which the vertices run clockwise
    int colour;
  };
  const Case cases[] = {{"XPlane", XPlaneShape(150, 100, 7), {1, 0, 0}, 2},
                        {"YPlane", YPlaneShape(150, 100, 8), {0, -1, 0}, 4},
                        {"ZPlane", ZPlaneShape(150, 100, 9), {0, 0, 1}, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(c.shape.points.size(), 4u);
    ASSERT_EQ(c.shape.facets.size(), 1u);
    const FacetSpec& f = c.shape.facets[0];
    EXPECT_EQ(f, (FacetSpec{1, 2, 3, 4, 0, 4, f.pn, c.colour}));
    const Vector3 n = core3d::Normalized(TurnNormal(c.shape, f));
    // Clockwise as seen from the front means a turn normal pointing away from the viewer, hence
    // -1.
    EXPECT_NEAR(core3d::Dot(n, c.front), -1.0, 1e-12);
    for (const Vector3& p : c.shape.points) EXPECT_EQ(core3d::Dot(p, c.front), 0.0);
  }
  // The halves follow the order of the parameters.
  const Shape y = YPlaneShape(150, 100, 8);
  ExpectPoint(y, 1, {-75, 0, -50});
  ExpectPoint(y, 3, {75, 0, 50});
  const Shape x = XPlaneShape(150, 100, 7);
  ExpectPoint(x, 2, {0, -75, 50});
}

}  // namespace
