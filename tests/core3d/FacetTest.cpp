/*
 * Checks single facets: the plane, centroid, depth and screen rectangle derived from their
 * vertices, back-face culling, drawing, intersections and the refusal of bad vertex numbers. A
 * facet holds numbers into shared point lists instead of coordinates and looks them up when asked,
 * so a test can empty or extend a list after making the facet. AddPoint returns the new count,
 * which makes ordinary vertex numbers start at 1, with 0 for an unused slot. Drawing results are
 * read back as pixels, where world height y is row 29 - y.
 */
#include "core3d/Facet.h"

#include <gtest/gtest.h>

#include "FacetFixture.h"

namespace core3d {
namespace {

using FacetTest = testing::FacetFixture;

TEST_F(FacetTest, PlanesCentroidsAndDepthKeyComeFromTheVertices) {
  // A quadrilateral, clockwise with y upward, then a facet of two vertices.
  const int a = AddPoint(0, 0, 5), b = AddPoint(0, 2, 3), c = AddPoint(2, 2, 5), d = AddPoint(2, 0, 9);
  Facet& square = Make({a, b, c, d});
  Vector3 n;
  Real dd = 0;
  square.WorldPlane(n, dd);
  // (P1 - P2) x (P3 - P2) = (0, -2, 2) x (2, 0, 2) = (-4, 4, 4); D = N . P2.
  EXPECT_EQ(n, (Vector3{-4, 4, 4}));
  // N . P2 with P2 = (0, 2, 3) is 4 * 2 + 4 * 3 = 20.
  EXPECT_EQ(dd, 20.0);
  square.ProjectedPlane(n, dd);
  EXPECT_EQ(n, (Vector3{-4, 4, 4}));
  Vector3 centre;
  square.WorldCentroid(centre);  // first three vertices only
  EXPECT_NEAR(centre.x, 2.0 / 3, 1e-15);
  EXPECT_NEAR(centre.y, 4.0 / 3, 1e-15);
  EXPECT_NEAR(centre.z, 13.0 / 3, 1e-15);
  square.ProjectedCentroid(centre);
  // The projected centroid multiplies the sum by this shortened third instead of dividing by 3.
  // The result is about 4e-11 below 13 / 3, so the exact comparison holds only with the same
  // constant.
  EXPECT_EQ(centre.z, 13 * 0.33333333333);
  EXPECT_EQ(square.DepthKey(), 3.0);
  Vector3 min, max;
  square.ProjectedExtent(min, max);
  EXPECT_EQ(min, (Vector3{0, 0, 3}));
  // The 9 belongs to the fourth vertex: the extent takes in all four, unlike the centroid.
  EXPECT_EQ(max, (Vector3{2, 2, 9}));
  square.Visible = false;
  EXPECT_EQ(square.DepthKey(), 0.0);

  // Two vertices span no plane, so the normal comes back as zero. The projected centroid is zero
  // as well, whereas the world centroid is the midpoint of (0, 0, 5) and (2, 0, 9).
  Facet& line = Make({a, d});
  line.WorldPlane(n, dd);
  EXPECT_EQ(n, (Vector3{}));
  line.ProjectedCentroid(centre);
  EXPECT_EQ(centre, (Vector3{}));
  line.WorldCentroid(centre);
  EXPECT_EQ(centre, (Vector3{1, 0, 7}));
}

// Each case sets a flag beforehand, so both writing it and leaving it alone can be seen. An edge
// of 0.0001 is still culled and 0.0002 is not; a back face with body number 0 keeps its true flag.
TEST_F(FacetTest, BackFacesAreCulledAboveTheTolerance) {
  // The normal's z is the first edge's x times the second's y.
  const struct {
    Real edge_x;
    int pn;
    bool start, visible;
  } cases[] = {
      {0.0002, 1, false, true},  {0.0001, 1, true, false}, {-1.0, 1, true, false},
      {-1.0, 0, true, true},     {-1.0, -3, false, false}, {1.0, 5, false, true},
  };
  for (const auto& c : cases) {
    // The shared corner is added first but passed second, as P2 is where both edges start. The
    // points of earlier cases stay in the lists, so the returned numbers must be used rather than
    // 1, 2, 3.
    const int p2 = AddPoint(0, 0), p1 = AddPoint(c.edge_x, 0), p3 = AddPoint(0, 1);
    Facet& f = Make({p1, p2, p3}, 2, c.pn);
    f.Visible = c.start;
    f.CullBackFace();
    EXPECT_EQ(f.Visible, c.visible) << c.edge_x << " pn " << c.pn;
  }
  const int p = AddPoint(0, 0), q = AddPoint(-1, 0);
  Facet& line = Make({p, q});
  line.CullBackFace();
  EXPECT_TRUE(line.Visible);
}

TEST_F(FacetTest, WithoutAProjectionTheDrawingStepsShowTheMessageAndDrawNothing) {
  AddPoint(5, 5);
  AddPoint(5, 20);
  AddPoint(20, 20);
  Facet& f = Make({1, 2, 3});
  // The facet keeps its pointer to this list, so emptying it puts the facet back in the state
  // before any projection.
  projected.FreeAll();
  f.ShowFilled();
  EXPECT_TRUE(ErrorShown());
  EXPECT_EQ(PaintedCount(), 0);
  EXPECT_EQ(f.DepthKey(), 0.0);
}

TEST_F(FacetTest, AFilledFacetCoversItsPolygonInItsFillColour) {
  AddPoint(5, 5);
  AddPoint(5, 20);
  AddPoint(20, 20);
  AddPoint(20, 5);
  // No fill is set afterwards, so the facet colour 9 given here also serves as the fill colour.
  Facet& f = Make({1, 2, 3, 4}, 9);
  f.SetLine(12, 0, 1);
  f.ShowFilled();
  EXPECT_EQ(Pixel(12, 29 - 12), 9);  // inside
  EXPECT_EQ(Pixel(5, 29 - 12), 12);  // border
  EXPECT_EQ(Pixel(25, 29 - 12), 0);  // outside
  f.HideFilled();
  EXPECT_EQ(PaintedCount(), 0);
}

TEST_F(FacetTest, TheOutlineOfTwoVerticesIsOneLine) {
  AddPoint(2, 3);
  AddPoint(12, 3);
  Facet& f = Make({1, 2});
  f.SetLine(14, 0, 1);
  f.Show();
  for (int x = 2; x <= 12; ++x) EXPECT_EQ(Pixel(x, 26), 14) << x;
  // Columns 2 to 12 inclusive are 11 pixels; the total shows that nothing was painted elsewhere.
  EXPECT_EQ(PaintedCount(), 11);
  f.Hide();
  EXPECT_EQ(PaintedCount(), 0);
}

TEST_F(FacetTest, LinesMeetThePlaneUnlessParallel) {
  AddPoint(0, 0, 5);
  AddPoint(0, 2, 5);
  AddPoint(2, 2, 5);
  Facet& f = Make({1, 2, 3});
  Vector3 p{7, 7, 7};
  // The direction lies within the plane z = 5, so there is no single meeting point and p must keep
  // its old value.
  EXPECT_FALSE(f.IntersectLine({0, 0, 0}, {1, 0, 0}, p));
  EXPECT_EQ(p, (Vector3{7, 7, 7}));
  ASSERT_TRUE(f.IntersectLine({0, 0, 0}, {1, 2, 1}, p));
  // The normal is (0, 0, 4) and D is 20, so the line from the origin along (1, 2, 1) meets the
  // plane at t = 20 / 4 = 5.
  EXPECT_EQ(p, (Vector3{5, 10, 5}));

  AddPoint(0, 0, 9);
  AddPoint(0, 2, 9);
  AddPoint(2, 2, 9);
  Facet& parallel = Make({4, 5, 6});
  Vector3 dir;
  EXPECT_FALSE(f.IntersectPlanes(parallel, p, dir));
  EXPECT_EQ(p, (Vector3{5, 10, 5}));

  // The plane x = 1 meets z = 5 in the line through (1, 0, 5) along y.
  AddPoint(1, 0, 0);
  AddPoint(1, 0, 2);
  AddPoint(1, 2, 2);
  Facet& upright = Make({7, 8, 9});
  ASSERT_TRUE(f.IntersectPlanes(upright, p, dir));
  EXPECT_EQ(dir.x, 0.0);
  EXPECT_EQ(dir.z, 0.0);
  EXPECT_NEAR(p.x, 1.0, 1e-12);
  // Every point (1, y, 5) lies on the line; the one returned has y = 0. The direction's length and
  // sign are left open, only its x and z are checked.
  EXPECT_NEAR(p.y, 0.0, 1e-12);
  EXPECT_NEAR(p.z, 5.0, 1e-12);
}

TEST_F(FacetTest, ScreenRectAndFirstVertexAreTakenFromTheProjectedPoints) {
  // World (x, y) is pixel (x, 29 - y): the highest vertex gives the top row.
  AddPoint(3.4, 20.6);
  AddPoint(17.5, 2.2);
  AddPoint(8.0, 25.0);
  AddPoint(30.0, 12.0);
  Facet& f = Make({1, 2, 3, 4});
  int min_x = -1, min_y = -1, max_x = -1, max_y = -1;
  f.ScreenRect(min_x, min_y, max_x, max_y);
  // The top row comes from y = 25, as 29 - 25 = 4, and the bottom row from y = 2.2, as 26.8 rounds
  // to 27.
  EXPECT_EQ((std::array{min_x, min_y, max_x, max_y}), (std::array{3, 4, 30, 27}));
  // Only the first three vertices: 17.5 is a half, taken to the even 18.
  Facet& triangle = Make({2, 1, 3});
  triangle.ScreenRect(min_x, min_y, max_x, max_y);
  EXPECT_EQ((std::array{min_x, min_y, max_x, max_y}), (std::array{3, 4, 18, 27}));

  Real x = -1, y = -1;
  triangle.FirstProjectedXY(x, y);
  // Vertex order decides, not list order: the triangle starts with point 2. The coordinates are
  // world values and stay unrounded.
  EXPECT_EQ(x, 17.5);
  EXPECT_EQ(y, 2.2);
  // Without a projection the coordinates are left as they were.
  PointList empty{1, 1};
  Facet unprojected(&empty, &world);
  unprojected.Init(1, 2, 3, 0, 0, 3, 1, 2);
  x = y = -1;
  unprojected.FirstProjectedXY(x, y);
  EXPECT_EQ(x, -1);
  EXPECT_EQ(y, -1);
}

TEST(RayPlaneTest, TheRayMeetsThePlaneUnlessItRunsAlongIt) {
  const struct {
    Vector3 a, dir, n;
    Real dp;
    bool meets;
    Vector3 p;
  } cases[] = {
      {{0, 0, 0}, {1, 2, 1}, {0, 0, 1}, 5, true, {5, 10, 5}},
      {{1, 1, 10}, {0, 0, -2}, {0, 0, 2}, 4, true, {1, 1, 2}},
      // Along the plane, and just inside the tolerance of 0.0001.
      {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, 5, false, {}},
      {{0, 0, 0}, {1, 0, 0.00009}, {0, 0, 1}, 5, false, {}},
      {{0, 0, 0}, {1, 0, -0.00009}, {0, 0, 1}, 5, false, {}},
  };
  // The meeting point is a + t * dir with t = (dp - n . a) / (n . dir). In the second case t = (4
  // - 20) / -4 = 4, giving z = 10 - 8 = 2, so the normal need not have length 1.
  for (const auto& c : cases) {
    Vector3 p{7, 7, 7};
    EXPECT_EQ(IntersectRayPlane(c.a, c.dir, c.n, c.dp, p), c.meets);
    EXPECT_EQ(p, (c.meets ? c.p : Vector3{7, 7, 7}));
  }
}

TEST_F(FacetTest, AShadowPolygonIsARunOfConsecutivePoints) {
  for (int i = 0; i < 16; ++i) AddPoint(i, 2 * i);
  // The first argument is a zero-based position, unlike a facet's vertex numbers. Positions 12 to
  // 15 are the last four of the 16 points, and V4 stays 0 although the polygon has four corners.
  ShadowPolygon s(12, 4, &projected);
  EXPECT_EQ(s.pn, 1);
  EXPECT_EQ(s.FColor, 8);
  EXPECT_EQ(s.FillColor, 8);
  EXPECT_EQ((std::array{s.V1, s.V2, s.V3, s.V4, s.V5}), (std::array{12, 13, 14, 0, 0}));
  EXPECT_EQ(s.PointCount(), 4);
  ShadowPolygon past(13, 4, &projected);  // would need position 16
  // A run that does not fit completely counts as no points at all, not as the three that exist.
  EXPECT_EQ(past.PointCount(), 0);
}

// Only the first n slots are judged: zeros behind them are fine, and so is a repeated number such
// as 4, 4. An empty text means the facet is accepted.
TEST_F(FacetTest, BadVertexNumbersAreRefusedAndNeverReadOutOfRange) {
  const struct {
    int n;
    int v[5];
    bool refused;
  } cases[] = {
      {3, {1, 2, 3, 0, 0}, false}, {5, {1, 2, 3, 4, 4}, false}, {0, {0, 0, 0, 0, 0}, true},
      {6, {1, 2, 3, 4, 4}, true},  {3, {1, 2, 5, 0, 0}, true},  {3, {0, 1, 2, 0, 0}, true},
      {2, {1, -7, 0, 0, 0}, true}, {1, {4, 0, 0, 0, 0}, false},
  };
  for (int i = 0; i < 4; ++i) AddPoint(i, i * i);
  for (const auto& c : cases) {
    const std::string_view why = FacetRefusal(c.n, c.v[0], c.v[1], c.v[2], c.v[3], c.v[4], 4);
    EXPECT_EQ(!why.empty(), c.refused) << c.n << " " << c.v[2];
    if (c.refused) {
      EXPECT_TRUE(why.starts_with("Error -> ")) << why;
    }
    // A facet made anyway reads nothing outside its lists.
    Facet& f = Make({c.v[0], c.v[1], c.v[2], c.v[3], c.v[4]});
    // Make counts all five slots, so the case's own n is put in afterwards, including 0 and 6,
    // which lie outside the accepted range.
    f.n = c.n;
    int count = -1;
    ClipPolygon pts;
    f.ProjectedVertices(count, pts);
    // The count has to stay within the limit even for n = 6, since callers use it to walk the
    // polygon buffer.
    EXPECT_LE(count, kMaxFacetVertices);
    Vector3 n, centre, min, max;
    Real d = 0;
    f.WorldPlane(n, d);
    f.WorldCentroid(centre);
    f.ProjectedExtent(min, max);
    // No pixels are compared here; the two drawing calls only have to get through the bad numbers.
    f.ShowFilled();
    f.Show();
  }
}

}  // namespace
}  // namespace core3d
