/*
 * Checks how a surface class samples a height function over a rectangle into numbered points and
 * four-cornered facets, and how the result is projected, culled, filled and erased. Two small
 * subclasses replace the height function, so that a point's z either gives away its sample
 * position or stays 0. A test builds a surface and reads its lists; the tests that look at
 * visibility or pixels project it first, because culling and drawing work on the projected view.
 * Point and facet numbers count from 1.
 */
#include "demos/Flaeche.h"

#include "demos/ParallelProjection.h"
#include "platform/tv/Collection.h"
#include "tests/demos/DemoFixture.h"

namespace demos::testing {
namespace {

// A surface whose every sample tells where it was taken.
class Tilted : public Flaeche {
 public:
  // Build runs in this constructor's body because a virtual call made from the base constructor
  // would reach Flaeche's own SurfZ. The Unbuilt tag keeps the base from sampling beforehand.
  Tilted(int n, Real x1, Real y1, Real x2, Real y2) : Flaeche(Unbuilt{}) { Build(n, x1, y1, x2, y2); }
  Real SurfZ(Real u, Real v) override { return 10 * u + v; }
};

// Flat at height 0, for pictures.
class Flat : public Flaeche {
 public:
  Flat(int n, Real x1, Real y1, Real x2, Real y2) : Flaeche(Unbuilt{}) { Build(n, x1, y1, x2, y2); }
  Real SurfZ(Real, Real) override { return 0; }
};

class FlaecheTest : public DemoFixture {
 protected:
  static void ExpectFacet(const core3d::Facet* f, std::array<int, 4> v, const std::string& what) {
    // This assertion leaves the helper before f is read, but the calling test goes on.
    ASSERT_NE(f, nullptr) << what;
    EXPECT_EQ(f->V1, v[0]) << what;
    EXPECT_EQ(f->V2, v[1]) << what;
    EXPECT_EQ(f->V3, v[2]) << what;
    EXPECT_EQ(f->V4, v[3]) << what;
    EXPECT_EQ(f->V5, 0) << what;
    EXPECT_EQ(f->n, 4) << what;
    EXPECT_EQ(f->pn, 17) << what;
    EXPECT_EQ(f->FColor, 7) << what;
    EXPECT_NE(dynamic_cast<const core3d::ShadedFacet*>(f), nullptr) << what << ": a lit facet";
  }
};

TEST_F(FlaecheTest, GridOfTwoIsOneQuadrilateralOverTheWholeRectangle) {
  // Rows start at y2, so point 1 is (-4, 8) with z = 10 * -4 + 8 = -32. The facet goes round the
  // rectangle, which puts 4 before 3.
  Tilted s(2, -4, -2, 6, 8);
  ASSERT_EQ(s.Points.Count(), 4);
  ASSERT_EQ(s.Facets.Count(), 1);
  ExpectNear(PointOf(s.Points, 1), {-4, 8, -32}, 0, "(x1, y2)");
  ExpectNear(PointOf(s.Points, 2), {6, 8, 68}, 0, "(x2, y2)");
  ExpectNear(PointOf(s.Points, 3), {-4, -2, -42}, 0, "(x1, y1)");
  ExpectNear(PointOf(s.Points, 4), {6, -2, 58}, 0, "(x2, y1)");
  ExpectFacet(s.GetFacet(1), {1, 2, 4, 3}, "the one facet");
  EXPECT_EQ(s.X, 0);
  EXPECT_EQ(s.Y, 0);
  EXPECT_EQ(s.Z, 0);
}

TEST_F(FlaecheTest, PointsRunRowByRowFromTheTopAndFacetsFollowThem) {
  Tilted s(3, 0, 0, 2, 4);  // du = 1, dv = -2
  // Point k lies in column (k - 1) % 3 of row (k - 1) / 3: point 6 has column 2 and row 1, hence
  // (2, 4 - 2) and z = 10 * 2 + 2 = 22.
  const Vector3 points[] = {{0, 4, 4}, {1, 4, 14}, {2, 4, 24}, {0, 2, 2}, {1, 2, 12},
                            {2, 2, 22}, {0, 0, 0}, {1, 0, 10}, {2, 0, 20}};
  ASSERT_EQ(s.Points.Count(), 9);
  for (int k = 1; k <= 9; ++k) ExpectNear(PointOf(s.Points, k), points[k - 1], 0, "point " + std::to_string(k));
  ASSERT_EQ(s.Facets.Count(), 4);
  // A facet that starts at point p is {p, p + 1, p + 4, p + 3}. The third starts at 4, since point
  // 3 ends its row and has no right neighbour.
  const std::array<int, 4> facets[] = {{1, 2, 5, 4}, {2, 3, 6, 5}, {4, 5, 8, 7}, {5, 6, 9, 8}};
  for (int k = 1; k <= 4; ++k) ExpectFacet(s.GetFacet(k), facets[k - 1], "facet " + std::to_string(k));
  EXPECT_EQ(s.OwnPointCount, 9);
}

TEST_F(FlaecheTest, TheDemonstrationGrids) {
  // The last row starts at 24 * 25 + 1 = 601 and the middle sample is 12 * 25 + 13 = 313. The step
  // 20 / 24 has no exact binary form, hence the small tolerances.
  Flaeche own(25, -10, -10, 10, 10);
  SincFlaeche sinc(25, -10, -10, 10, 10);
  for (Flaeche* s : {&own, static_cast<Flaeche*>(&sinc)}) {
    EXPECT_EQ(s->Points.Count(), 625);
    EXPECT_EQ(s->Facets.Count(), 576);
    const struct {
      int number;
      Real u, v;
    } corners[] = {{1, -10, 10}, {25, 10, 10}, {601, -10, -10}, {625, 10, -10}};
    for (const auto& c : corners) {
      const Vector3 p = PointOf(s->Points, c.number);
      EXPECT_NEAR(p.x, c.u, 1e-12) << c.number;
      EXPECT_NEAR(p.y, c.v, 1e-12) << c.number;
      EXPECT_NEAR(p.z, s->SurfZ(c.u, c.v), 1e-12) << c.number;
    }
    ExpectFacet(s->GetFacet(576), {599, 600, 625, 624}, "the last facet");
  }
  // The formulas at the origin.
  EXPECT_NEAR(sinc.SurfZ(0, 0), 3 * std::sin(0.1) / 0.1, 1e-12);
  EXPECT_NEAR(sinc.SurfZ(0, 0), 2.995, 0.0005);
  EXPECT_NEAR(own.SurfZ(0, 0), 128.0, 0.1);
  EXPECT_EQ(sinc.SurfX(3, 4), 3);
  EXPECT_EQ(sinc.SurfY(3, 4), 4);
  // The centre sample of the grid is (0, 0).
  EXPECT_NEAR(PointOf(sinc.Points, 313).z, sinc.SurfZ(0, 0), 1e-9);
}

// With x = u and y = v the quadrilaterals run clockwise seen from +z, so
// they face up.
TEST_F(FlaecheTest, FacetsFaceUp) {
  Flaeche s(5, -100, -100, 100, 100);
  s.Project(0, 0, 3000);  // from above
  s.CullBackFaces();
  for (const core3d::Facet* f : s.Facets) EXPECT_TRUE(f->Visible);
  s.Project(0, 180, 3000);  // from below
  // The flags belong to one viewpoint, so culling is repeated after the new projection.
  s.CullBackFaces();
  for (const core3d::Facet* f : s.Facets) EXPECT_FALSE(f->Visible);
}

TEST_F(FlaecheTest, ShowFillsAndHideErasesFilled) {
  Flat s(3, -50, -50, 50, 50);
  s.SetFillAll(5, 1);
  s.SetLineAll(5, 0, 1);
  ProjectParallel(s, 0, 0);
  // The surface lies around the screen centre (399, 299).
  s.Show();
  EXPECT_TRUE(s.Visible);
  // The square reaches 50 pixels to each side of the centre. These pixels lie inside it, where a
  // mere outline would leave nothing.
  for (auto [x, y] : {std::pair{399, 299}, {370, 320}, {430, 270}}) EXPECT_EQ(WorldPixel(x, y), 5) << x << " " << y;
  EXPECT_GT(Drawn(), 90 * 90);
  s.Hide();
  EXPECT_FALSE(s.Visible);
  EXPECT_EQ(Drawn(), 0);
}

TEST_F(FlaecheTest, SmallAndOversizedGridsAreSound) {
  Flaeche none(0, -1, -1, 1, 1);
  EXPECT_EQ(none.Points.Count(), 0);
  Flaeche negative(-5, -1, -1, 1, 1);
  EXPECT_EQ(negative.Points.Count(), 0);
  // With n = 1 there is no interval to divide by n - 1; the sample still has to be finite: z = 10
  // * 2 + 5 = 25.
  Tilted one(1, 2, 3, 4, 5);
  ASSERT_EQ(one.Points.Count(), 1);
  EXPECT_EQ(one.Facets.Count(), 0);
  ExpectNear(PointOf(one.Points, 1), {2, 5, 25}, 0, "the sample at (x1, y2)");

  // 128 x 128 samples do not fit a list: the grid stops at the refusal and
  // gets no facets that would point past its points.
  ClearStatus();
  // 128 * 128 = 16384 samples are refused, while the 127 * 127 = 16129 below fit.
  Flaeche big(128, -1, -1, 1, 1);
  EXPECT_EQ(big.Points.Count(), tv::kMaxCollectionSize);
  EXPECT_EQ(big.Facets.Count(), 0);
  EXPECT_TRUE(StatusShows(core3d::kNoRoomForPoint, 4));
  // The largest grid that fits is whole.
  Flaeche largest(127, -1, -1, 1, 1);
  EXPECT_EQ(largest.Points.Count(), 127 * 127);
  EXPECT_EQ(largest.Facets.Count(), 126 * 126);
}

TEST_F(FlaecheTest, ASurfaceEntersGraphListWhenItIsMade) {
  // The list is global, so earlier entries are removed before counting.
  g2d::GraphList().DeleteAll();
  SincFlaeche s(2, 0, 0, 1, 1);
  ASSERT_EQ(g2d::GraphList().Count(), 1);
  EXPECT_EQ(g2d::GraphList().At(0), &s);
}

}  // namespace
}  // namespace demos::testing
