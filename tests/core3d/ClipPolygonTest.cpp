#include "core3d/ClipPolygon.h"

#include <gtest/gtest.h>

#include <vector>

#include "FacetFixture.h"
#include "core3d/Facet.h"

namespace core3d {
namespace {

ClipPolygon Polygon(std::initializer_list<Vector3> points, int& count) {
  ClipPolygon pts{};
  count = 0;
  for (Vector3 p : points) pts[static_cast<std::size_t>(count++)] = p;
  return pts;
}

std::vector<Vector3> Points(const ClipPolygon& pts, int count) {
  return std::vector<Vector3>(pts.begin(), pts.begin() + count);
}

// The line through p and q as ClipByLine takes it.
struct Line {
  Real a, b, c;
};
Line Through(Vector3 p, Vector3 q) {
  Line l{};
  Line2D(p, q, l.a, l.b, l.c);
  return l;
}

TEST(ClipSideTest, TheToleranceBandIsTheLineWithBothBoundsExclusive) {
  const struct {
    Real d;
    int side;
  } cases[] = {{-1.0, 1}, {-0.00011, 1}, {-0.0001, 0}, {0.0, 0}, {0.00005, 0}, {0.0001, 0}, {0.00011, -1}, {3.0, -1}};
  for (const auto& c : cases) EXPECT_EQ(ClipSide(c.d), c.side) << c.d;
}

TEST(ClipByLineTest, KeepsTheRightSideOfTheLineInOrder) {
  // Upward through x = 1: the kept side is x > 1.
  const Line up = Through({1, -5, 0}, {1, 5, 0});
  const struct {
    const char* name;
    std::vector<Vector3> in;
    std::vector<Vector3> out;
    bool result;
  } cases[] = {
      {"triangle inside", {{2, 0, 0}, {3, 1, 0}, {3, -1, 0}}, {{2, 0, 0}, {3, 1, 0}, {3, -1, 0}}, true},
      {"triangle outside", {{-2, 0, 0}, {0, 1, 0}, {0, -1, 0}}, {}, false},
      {"square, right half", {{0, 0, 0}, {0, 2, 0}, {2, 2, 0}, {2, 0, 0}}, {{1, 2, 0}, {2, 2, 0}, {2, 0, 0}, {1, 0, 0}}, true},
      // The vertex on the line is dropped and the edges ending in it make
      // no crossing.
      {"vertex on the line", {{1.000001, 0, 0}, {3, 1, 0}, {3, -1, 0}}, {{3, 1, 0}, {3, -1, 0}}, false},
  };
  for (const auto& c : cases) {
    ClipPolygon pts{};
    int count = static_cast<int>(c.in.size());
    std::copy(c.in.begin(), c.in.end(), pts.begin());
    EXPECT_EQ(ClipByLine(up.a, up.b, up.c, count, pts), c.result) << c.name;
    EXPECT_EQ(Points(pts, count), c.out) << c.name;
  }
}

TEST(ClipByLineTest, KeepingPointsOnTheLineKeepsATouchingVertex) {
  const Line up = Through({1, -5, 0}, {1, 5, 0});
  int count = 0;
  ClipPolygon pts = Polygon({{1.000001, 0, 0}, {3, 1, 0}, {3, -1, 0}}, count);
  EXPECT_TRUE(ClipByLine(up.a, up.b, up.c, count, pts, OnLine::Keep));
  EXPECT_EQ(Points(pts, count), (std::vector<Vector3>{{1.000001, 0, 0}, {3, 1, 0}, {3, -1, 0}}));
}

TEST(ClipByLineTest, ACrossingInterpolatesZWithTheWeightsOfXAndY) {
  const Line up = Through({1, -5, 0}, {1, 5, 0});
  int count = 0;
  // The crossing lies a quarter of the way from (0.5, 0) to (2.5, 2).
  ClipPolygon pts = Polygon({{0.5, 0, 8}, {2.5, 2, 0}, {2.5, 0, 4}}, count);
  ASSERT_TRUE(ClipByLine(up.a, up.b, up.c, count, pts));
  ASSERT_EQ(count, 4);
  EXPECT_EQ(pts[0], (Vector3{1, 0.5, 6}));
  EXPECT_EQ(pts[3], (Vector3{1, 0, 7}));
}

TEST(ClipByLineTest, AResultBeyondTenPointsFailsWithoutWritingPastTheBuffer) {
  // A comb of four teeth cut below their tips leaves three points a tooth.
  int count = 0;
  ClipPolygon pts = Polygon({{0, 0, 0}, {1, 4, 0}, {2, 0, 0}, {3, 4, 0}, {4, 0, 0}, {5, 4, 0}, {6, 0, 0}, {7, 4, 0},
                             {8, 0, 0}, {4, -3, 0}},
                            count);
  const Line leftward = Through({10, 2, 0}, {0, 2, 0});  // keeps y > 2
  for (OnLine on_line : {OnLine::Drop, OnLine::Keep}) {
    int n = count;
    ClipPolygon p = pts;
    EXPECT_FALSE(ClipByLine(leftward.a, leftward.b, leftward.c, n, p, on_line));
    EXPECT_EQ(n, 0);
  }
  // Three teeth fit.
  int n = 8;
  ClipPolygon p = Polygon({{0, 0, 0}, {1, 4, 0}, {2, 0, 0}, {3, 4, 0}, {4, 0, 0}, {5, 4, 0}, {6, 0, 0}, {3, -3, 0}}, n);
  EXPECT_TRUE(ClipByLine(leftward.a, leftward.b, leftward.c, n, p));
  EXPECT_EQ(n, 9);
}

TEST(ClipByLineTest, ACountBeyondTheBufferReadsOnlyTheBuffer) {
  int count = 25;
  ClipPolygon pts{};
  for (int i = 0; i < kClipPoints; ++i) pts[static_cast<std::size_t>(i)] = {2.0 + i, static_cast<Real>(i % 2), 0};
  const Line up = Through({1, -5, 0}, {1, 5, 0});
  EXPECT_TRUE(ClipByLine(up.a, up.b, up.c, count, pts));
  EXPECT_EQ(count, kClipPoints);
}

// ---- Overlaps

class OverlapsTest : public testing::FacetFixture {
 protected:
  // A clockwise (y upward) square of plain facets with its lower-left corner at (x, y).
  Facet& Square(Real x, Real y, Real side) {
    const int first = AddPoint(x, y);
    AddPoint(x, y + side);
    AddPoint(x + side, y + side);
    AddPoint(x + side, y);
    return Make({first, first + 1, first + 2, first + 3});
  }
};

TEST_F(OverlapsTest, TheClippedPolygonIsThePartOfAInsideB) {
  Facet& a = Square(0, 0, 2);
  Facet& b = Square(1, 1, 2);
  int count = 0;
  ClipPolygon pts;
  ASSERT_TRUE(Overlaps(a, b, View::Screen, count, pts));
  EXPECT_NEAR(DoubleArea(count, pts), -2.0, 1e-12);  // the unit square (1,1)-(2,2), clockwise
  for (int i = 0; i < count; ++i) {
    EXPECT_GE(pts[static_cast<std::size_t>(i)].x, 1.0);
    EXPECT_GE(pts[static_cast<std::size_t>(i)].y, 1.0);
  }
}

TEST_F(OverlapsTest, TouchingAlongAnEdgeOrAtACornerIsNoOverlap) {
  Facet& a = Square(0, 0, 2);
  Facet& beside = Square(2, 0, 2);
  Facet& corner = Square(2, 2, 2);
  Facet& apart = Square(5, 5, 1);
  int count = 0;
  ClipPolygon pts;
  for (Facet* other : {&beside, &corner, &apart}) {
    EXPECT_FALSE(Overlaps(a, *other, View::Screen, count, pts));
    EXPECT_FALSE(Overlaps(*other, a, View::Screen, count, pts));
  }
}

TEST_F(OverlapsTest, AFacetInsideAnotherOnItsEdgeLinesOverlapsBothWays) {
  // The small square lies in the big one's corner: two of its edges lie on
  // the big one's edge lines, as in a view along an axis.
  Facet& big = Square(0, 0, 4);
  Facet& small = Square(0, 0, 1);
  Facet& on_edge = Square(1, 0, 2);  // one edge line shared
  int count = 0;
  ClipPolygon pts;
  for (Facet* inner : {&small, &on_edge}) {
    ASSERT_TRUE(Overlaps(*inner, big, View::Screen, count, pts));
    const Real inner_area = inner == &small ? 1.0 : 4.0;
    EXPECT_NEAR(-DoubleArea(count, pts) / 2, inner_area, 1e-12);
    ASSERT_TRUE(Overlaps(big, *inner, View::Screen, count, pts));
    EXPECT_NEAR(-DoubleArea(count, pts) / 2, inner_area, 1e-12);
  }
}

TEST_F(OverlapsTest, LinesAndPointsOverlapNothing) {
  Facet& square = Square(0, 0, 4);
  const int p = AddPoint(1, 1);
  const int q = AddPoint(3, 3);
  Facet& line = Make({p, q});
  Facet& point = Make({p});
  int count = 0;
  ClipPolygon pts;
  for (Facet* thin : {&line, &point}) {
    EXPECT_FALSE(Overlaps(*thin, square, View::Screen, count, pts));
    EXPECT_FALSE(Overlaps(square, *thin, View::Screen, count, pts));
  }
}

TEST_F(OverlapsTest, AFacetWithAVertexMissingFromTheListOverlapsNothing) {
  Facet& square = Square(0, 0, 4);
  const int p = AddPoint(1, 1);
  const int q = AddPoint(3, 1);
  Facet& lacking = Make({p, p + 1, q, 99});  // point 99 is not in the list
  int count = 0;
  ClipPolygon pts;
  EXPECT_FALSE(Overlaps(lacking, square, View::Screen, count, pts));
  EXPECT_FALSE(Overlaps(square, lacking, View::Screen, count, pts));
}

TEST(OutlinesOverlapTest, PolygonsAtHandOverlapAsTheirFacetsWould) {
  // The clockwise squares (0,0)-(2,2) and (1,1)-(3,3) share the unit square
  // (1,1)-(2,2); a's buffer may be the result's.
  const ClipPolygon a{{{0, 0, 0}, {0, 2, 0}, {2, 2, 0}, {2, 0, 0}}};
  const ClipPolygon b{{{1, 1, 0}, {1, 3, 0}, {3, 3, 0}, {3, 1, 0}}};
  int count = 0;
  ClipPolygon pts;
  ASSERT_TRUE(OutlinesOverlap(4, a.data(), 4, b.data(), count, pts));
  EXPECT_NEAR(DoubleArea(count, pts), -2.0, 1e-12);
  ClipPolygon shared = a;
  ASSERT_TRUE(OutlinesOverlap(4, shared.data(), 4, b.data(), count, shared));
  EXPECT_EQ(Points(shared, count), Points(pts, count));
  // Fewer than three points on either side cover nothing.
  EXPECT_FALSE(OutlinesOverlap(2, a.data(), 4, b.data(), count, pts));
  EXPECT_FALSE(OutlinesOverlap(4, a.data(), 2, b.data(), count, pts));
}

TEST_F(OverlapsTest, TheLightViewComparesTheLightProjectedPolygons) {
  // Apart on the screen, on top of each other in the light's view.
  Facet& a = Square(0, 0, 2);
  Facet& b = Square(10, 10, 2);
  const Vector3 light_points[] = {{0, 0, 0}, {0, 2, 0}, {2, 2, 0}, {2, 0, 0}, {1, 1, 0}, {1, 3, 0}, {3, 3, 0}, {3, 1, 0}};
  for (Vector3 p : light_points) light_projection.Insert(new ProjectedPoint(p.x, p.y, p.z));
  int count = 0;
  ClipPolygon pts;
  EXPECT_FALSE(Overlaps(a, b, View::Screen, count, pts));
  ASSERT_TRUE(Overlaps(a, b, View::Light, count, pts));
  EXPECT_NEAR(-DoubleArea(count, pts) / 2, 1.0, 1e-12);

  // A plain facet has no light view.
  const int first = AddPoint(0, 0);
  AddPoint(0, 2);
  AddPoint(2, 2);
  Facet plain(&projected, &world);
  plain.Init(first, first + 1, first + 2, 0, 0, 3, 1, 2);
  EXPECT_FALSE(Overlaps(plain, b, View::Light, count, pts));
  EXPECT_TRUE(Overlaps(plain, a, View::Screen, count, pts));
}

TEST_F(OverlapsTest, ClipByPointsCutsTheScreenPolygonWhateverTheLightSees) {
  Facet& square = Square(0, 0, 2);
  for (int i = 0; i < 4; ++i) light_projection.Insert(new ProjectedPoint(50 + i, 50, 0));
  int count = 0;
  ClipPolygon pts;
  ASSERT_TRUE(square.ClipByPoints({1, -5, 0}, {1, 5, 0}, count, pts));
  EXPECT_EQ(Points(pts, count), (std::vector<Vector3>{{1, 2, 0}, {2, 2, 0}, {2, 0, 0}, {1, 0, 0}}));
  // The other way round keeps the other half.
  ASSERT_TRUE(square.ClipByPoints({1, 5, 0}, {1, -5, 0}, count, pts));
  EXPECT_EQ(Points(pts, count), (std::vector<Vector3>{{0, 0, 0}, {0, 2, 0}, {1, 2, 0}, {1, 0, 0}}));
}

}  // namespace
}  // namespace core3d
