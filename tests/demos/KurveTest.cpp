/*
 * Checks how a curve class samples three coordinate functions of t into points and joins
 * neighbours by two-cornered facets. A subclass with simple polynomials gives results that can be
 * compared exactly, and the demonstration curve is checked against its formulas and the sphere it
 * lies on. Drawing is tested after a projection, by reading pixels and counting them.
 */
#include "demos/Kurve.h"

#include <numbers>

#include "tests/demos/DemoFixture.h"

namespace demos::testing {
namespace {

class Parabola : public Kurve {
 public:
  // Build calls the virtual coordinate functions, so it runs here, where they already resolve to
  // this class, and not in the base constructor.
  Parabola(int n, Real t0, Real t1) { Build(n, t0, t1); }
  Real CurveX(Real t) override { return t; }
  Real CurveY(Real t) override { return 2 * t; }
  Real CurveZ(Real t) override { return t * t; }
};

class KurveTest : public DemoFixture {};

TEST_F(KurveTest, SamplesFromStartToEndJoinedByLines) {
  Parabola c(5, 0, 1);
  ASSERT_EQ(c.Points.Count(), 5);
  for (int k = 1; k <= 5; ++k) {
    // The step 1 / 4 is exact in binary, so the points are compared without tolerance.
    const Real t = (k - 1) * 0.25;
    ExpectNear(PointOf(c.Points, k), {t, 2 * t, t * t}, 0, "point " + std::to_string(k));
  }
  ASSERT_EQ(c.Facets.Count(), 4);
  // n points give n - 1 lines; facet k joins points k and k + 1, and its unused corner is 0.
  for (int k = 1; k <= 4; ++k) {
    const core3d::Facet* f = c.GetFacet(k);
    EXPECT_EQ(f->V1, k);
    EXPECT_EQ(f->V2, k + 1);
    EXPECT_EQ(f->V3, 0);
    EXPECT_EQ(f->n, 2);
    EXPECT_EQ(f->pn, 18);
    EXPECT_EQ(f->FColor, 0);
    EXPECT_EQ(dynamic_cast<const core3d::ShadedFacet*>(f), nullptr) << "a plain facet";
  }
  EXPECT_EQ(c.X, 0);
  EXPECT_EQ(c.Z, 0);
}

TEST_F(KurveTest, TheDemonstrationCurveRunsOnItsSphere) {
  BspKurve c(120, -20, 20);
  ASSERT_EQ(c.Points.Count(), 120);
  ASSERT_EQ(c.Facets.Count(), 119);
  EXPECT_NEAR(c.CurveX(0), 5, 1e-12);
  EXPECT_NEAR(c.CurveY(0), 0, 1e-12);
  EXPECT_NEAR(c.CurveZ(0), 5, 1e-12);
  // The simpler forms of the formulas.
  for (Real t : {-20.0, -3.0, 1.5, 20.0}) {
    const Real e1 = std::exp(0.2 * t), e2 = std::exp(0.4 * t);
    EXPECT_NEAR(c.CurveX(t), 10 * std::cos(t) * e1 / (1 + e2), 1e-12) << t;
    EXPECT_NEAR(c.CurveY(t), 10 * std::sin(t) * e1 / (1 + e2), 1e-12) << t;
    EXPECT_NEAR(c.CurveZ(t), 10 / (1 + e2), 1e-12) << t;
  }
  // With w = exp(0.4 t), x² + y² is 100 w / (1 + w)² and z - 5 is 5 (1 - w) / (1 + w). The squares
  // add up to 25, so the radius is 5.
  for (const core3d::Point3D* p : c.Points) {
    EXPECT_NEAR(core3d::VecLength(core3d::VecSub(p->GetXYZ(), {0, 0, 5})), 5, 1e-9);
  }
  // 40 / 119 is rounded, so the last t may miss 20 slightly; hence a tolerance there and none for
  // the first two samples.
  const Real dt = 40.0 / 119;
  ExpectNear(PointOf(c.Points, 1), {c.CurveX(-20), c.CurveY(-20), c.CurveZ(-20)}, 0, "the first sample");
  ExpectNear(PointOf(c.Points, 2), {c.CurveX(-20 + dt), c.CurveY(-20 + dt), c.CurveZ(-20 + dt)}, 0, "the second");
  EXPECT_NEAR(PointOf(c.Points, 1).z, 10, 0.01);
  EXPECT_NEAR(PointOf(c.Points, 120).z, 0, 0.01);
  ExpectNear(PointOf(c.Points, 120), {c.CurveX(20), c.CurveY(20), c.CurveZ(20)}, 1e-9, "the last");
}

TEST_F(KurveTest, ShowDrawsTheLinesInOutline) {
  Parabola c(3, -100, 100);  // (-100, -200), (0, 0), (100, 200) in x and y
  c.SetLineAll(12, 0, 1);
  c.Project(0, 0, 1e6);
  c.Show();
  EXPECT_TRUE(c.Visible);
  // The end points have z = 100 * 100 = 10000, so even from a distance of 1e6 perspective moves
  // them a little. The positions are therefore read from the projected points.
  const Vector3 middle = PointOf(c.ProjectedPoints, 2), end = PointOf(c.ProjectedPoints, 3);
  EXPECT_NEAR(middle.x, 399, 1e-9);
  EXPECT_NEAR(middle.y, 299, 1e-9);
  EXPECT_EQ(WorldPixel(middle.x, middle.y), 12);
  EXPECT_EQ(WorldPixel((middle.x + end.x) / 2, (middle.y + end.y) / 2), 12);
  EXPECT_GT(Drawn(), 400);  // two lines 200 rows tall each
  EXPECT_LT(Drawn(), 460);
  c.Hide();
  EXPECT_EQ(Drawn(), 0);
}

TEST_F(KurveTest, SmallCurvesAreSound) {
  Parabola none(0, 0, 1);
  EXPECT_EQ(none.Points.Count(), 0);
  Parabola one(1, 3, 7);
  ASSERT_EQ(one.Points.Count(), 1);
  EXPECT_EQ(one.Facets.Count(), 0);
  ExpectNear(PointOf(one.Points, 1), {3, 6, 9}, 0, "the sample at t0");
  // The step is (-1 - 1) / 2 = -1, so t takes the values 1, 0 and -1.
  Parabola backwards(3, 1, -1);
  ExpectNear(PointOf(backwards.Points, 3), {-1, -2, 1}, 0, "t runs down");
}

}  // namespace
}  // namespace demos::testing
