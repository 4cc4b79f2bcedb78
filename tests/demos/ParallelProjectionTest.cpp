/*
 * Checks free functions that project a body almost in parallel or from its observer's present
 * position, and that turn a body or a single facet about a point. The projections fill the body's
 * projected points, which are compared with the view matrix or with a second body projected by
 * angles. The turns change world points and leave the existing image alone, so a caller has to
 * project again to see them. Facet numbers count from 1 in the present order of the facet list.
 */
#include "demos/ParallelProjection.h"

#include <array>

#include "tests/demos/DemoFixture.h"

namespace demos::testing {
namespace {

using core3d::Body;
using core3d::Facet;
using core3d::Observer;

class ParallelProjectionTest : public DemoFixture {
 protected:
  // A cube of edge 2h about the origin: points 1-4 the bottom, 5-8 the top.
  static void AddCube(Body& b, Real h) {
    // The outer loop over z puts the four bottom corners first; point k + 4 lies straight above
    // point k.
    for (Real z : {-h, h})
      for (auto [x, y] : {std::array{-h, -h}, {h, -h}, {h, h}, {-h, h}}) b.AddPoint(x, y, z);
    // Seen from outside the cube, each face runs clockwise, the direction that makes a facet face
    // outward.
    const int faces[6][4] = {{1, 2, 3, 4}, {8, 7, 6, 5}, {1, 5, 6, 2}, {2, 6, 7, 3}, {3, 7, 8, 4}, {4, 8, 5, 1}};
    for (const auto& f : faces) b.AddFacet(f[0], f[1], f[2], f[3], 0, 4, 1, 2);
  }

  // Copies the coordinates, so that a later change to the body can be compared with this state.
  static std::vector<Vector3> Projected(const Body& b) {
    std::vector<Vector3> v;
    for (const core3d::Point3D* p : b.ProjectedPoints) v.push_back(p->GetXYZ());
    return v;
  }
};

TEST_F(ParallelProjectionTest, ProjectParallelIsParallelToWithinAHundredthOfAPixel) {
  Body cube;
  AddCube(cube, 5);
  cube.ScaleBody(10, 10, 10);  // corners 50 from the origin along each axis
  ProjectParallel(cube, -90, 80);
  ASSERT_EQ(cube.ProjectedPoints.Count(), 8);
  EXPECT_DOUBLE_EQ(cube.Observer.GetDistance(), kParallelDistance);
  // Multiplying by the view matrix alone gives the exact parallel image, measured from the screen
  // centre. The perspective image may differ from it by less than 0.01 pixel, but must differ.
  const core3d::Matrix3 m = Observer::ViewMatrix(-90, 80);
  for (int k = 1; k <= 8; ++k) {
    const Vector3 view = core3d::MatVec(m, PointOf(cube.Points, k));
    const Vector3 image = PointOf(cube.ProjectedPoints, k);
    EXPECT_LT(std::abs(image.x - cube.ScreenCenter.X - view.x), 0.01) << k;
    EXPECT_LT(std::abs(image.y - cube.ScreenCenter.Y - view.y), 0.01) << k;
    EXPECT_NE(image.x - cube.ScreenCenter.X, view.x) << k << ": still a perspective, however slight";
  }
}

TEST_F(ParallelProjectionTest, ProjectFromObserverLooksFromWhereTheObserverStands) {
  // A new observer stands at longitude -60, latitude 60 and distance 799 * 3 = 2397. Turning it by
  // 30 about z gives longitude -30 and keeps the other two.
  const struct {
    const char* what;
    void (*move)(Body&);
    Real longitude, latitude, distance;
  } cases[] = {
      {"a new body", [](Body&) {}, -60, 60, 799 * 3.0},
      {"turned about z", [](Body& b) { b.RotateObserver(0, 0, 0, 0, 0, 30); }, -30, 60, 799 * 3.0},
      {"placed", [](Body& b) { b.SetObserver(45, 30, 1000); }, 45, 30, 1000},
  };
  for (const auto& c : cases) {
    // Both bodies hold the same cube. One is projected from its stored observer, the other from
    // the angles and distance written in the table, and the images have to agree.
    Body from_observer, reference;
    AddCube(from_observer, 40);
    AddCube(reference, 40);
    c.move(from_observer);
    ProjectFromObserver(from_observer);
    reference.Project(c.longitude, c.latitude, c.distance);
    const std::vector<Vector3> got = Projected(from_observer), want = Projected(reference);
    ASSERT_EQ(got.size(), want.size()) << c.what;
    for (std::size_t k = 0; k < got.size(); ++k) ExpectNear(got[k], want[k], 1e-9, c.what);
    EXPECT_NEAR(from_observer.Observer.GetDistance(), c.distance, 1e-9) << c.what;
  }
}

TEST_F(ParallelProjectionTest, ProjectionsOfABodyWithoutPointsReportAsProjectDoes) {
  Body empty;
  ClearStatus();
  ProjectParallel(empty, 10, 20);
  EXPECT_TRUE(StatusShows("Error -> Keine Koordinaten gespeichert !", 4));
  // Cleared again, so that the second message can come only from ProjectFromObserver.
  ClearStatus();
  ProjectFromObserver(empty);
  EXPECT_TRUE(StatusShows("Error -> Keine Koordinaten gespeichert !", 4));
  EXPECT_EQ(empty.ProjectedPoints.Count(), 0);
}

TEST_F(ParallelProjectionTest, RotateAboutPlaceTurnsThePointsAboutTheReferencePoint) {
  Body body;
  body.AddPoint(20, 0, 0);
  body.AddPoint(10, 0, 5);
  body.AddPoint(10, 3, 0);
  body.AddFacet(1, 2, 3, 0, 0, 3, 1, 2);
  body.SetPlace(10, 0, 0);
  ProjectParallel(body, 0, 0);
  body.SetPlace(10, 0, 0);  // the projection replaced it by its image
  // Image and observer are kept to show that the turn touches neither: the projected points go on
  // showing the body as it was before.
  const std::vector<Vector3> image = Projected(body);
  const Vector3 observer = body.Observer.GetXYZ();

  // Point 3 at (10, 3, 0) is (0, 3) from the place. A quarter turn about z makes that (-3, 0), and
  // adding the place gives (7, 0, 0).
  RotateAboutPlace(body, 0, 0, 90);
  ExpectNear(PointOf(body.Points, 1), {10, 10, 0}, 1e-12, "on the x axis of the place");
  ExpectNear(PointOf(body.Points, 2), {10, 0, 5}, 1e-12, "on the z axis through the place");
  ExpectNear(PointOf(body.Points, 3), {7, 0, 0}, 1e-12, "on the y axis of the place");
  EXPECT_EQ(body.X, 10);
  EXPECT_EQ(body.Y, 0);
  EXPECT_EQ(body.Z, 0);
  EXPECT_EQ(Projected(body).size(), image.size());
  for (std::size_t k = 0; k < image.size(); ++k) ExpectNear(Projected(body)[k], image[k], 0, "image");
  ExpectNear(body.Observer.GetXYZ(), observer, 0, "observer");

  // About x by 90: y goes to z.
  RotateAboutPlace(body, 90, 0, 0);
  ExpectNear(PointOf(body.Points, 1), {10, 0, 10}, 1e-12, "then about x");

  // Angles of exactly 0 are skipped: not even rounding changes a point.
  const Vector3 before = PointOf(body.Points, 3);
  RotateAboutPlace(body, 0, 0, 0);
  EXPECT_EQ(PointOf(body.Points, 3).x, before.x);
  EXPECT_EQ(PointOf(body.Points, 3).y, before.y);
  EXPECT_EQ(PointOf(body.Points, 3).z, before.z);
}

class RotateFacetTest : public ParallelProjectionTest {
 protected:
  // Two triangles sharing point 3: (1, 2, 3) and (3, 4, 5), and point 6 in
  // no facet.
  void SetUp() override {
    ParallelProjectionTest::SetUp();
    for (Vector3 p : std::initializer_list<Vector3>{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {20, 10, 0}, {20, 20, 0}, {5, 5, 5}})
      body.AddPoint(p.x, p.y, p.z);
    // Point 3 is a corner of both facets, so turning either one also changes the shape of the
    // other.
    body.AddFacet(1, 2, 3, 0, 0, 3, 1, 2);
    body.AddFacet(3, 4, 5, 0, 0, 3, 1, 4);
  }
  Body body;
};

// The facet's own centre stays where it is; its corners go half way round.
TEST_F(RotateFacetTest, AFacetTurnedAboutItsOwnCentreMovesOnlyItsPoints) {
  Vector3 centre;
  // At counts from 0 and RotateFacet from 1: At(1) and number 2 are the same facet (3, 4, 5). Its
  // centroid is ((10 + 20 + 20) / 3, (10 + 10 + 20) / 3).
  body.Facets.At(1)->WorldCentroid(centre);
  ExpectNear(centre, {50.0 / 3, 40.0 / 3, 0}, 1e-12, "centroid");
  // A half turn takes a corner p to 2 * centre - p: point 3 goes from (10, 10) to about (23.3,
  // 16.7).
  RotateFacet(body, 2, centre.x, centre.y, centre.z, 0, 0, 180);
  ExpectNear(PointOf(body.Points, 3), {2 * centre.x - 10, 2 * centre.y - 10, 0}, 1e-9, "point 3");
  ExpectNear(PointOf(body.Points, 4), {2 * centre.x - 20, 2 * centre.y - 10, 0}, 1e-9, "point 4");
  ExpectNear(PointOf(body.Points, 5), {2 * centre.x - 20, 2 * centre.y - 20, 0}, 1e-9, "point 5");
  Vector3 after;
  body.Facets.At(1)->WorldCentroid(after);
  ExpectNear(after, centre, 1e-9, "the centre stays");
  // The other facet keeps points 1 and 2 and changes shape with point 3.
  ExpectNear(PointOf(body.Points, 1), {0, 0, 0}, 0, "point 1");
  ExpectNear(PointOf(body.Points, 2), {10, 0, 0}, 0, "point 2");
  ExpectNear(PointOf(body.Points, 6), {5, 5, 5}, 0, "point 6");
  EXPECT_EQ(body.ProjectedPoints.Count(), 0) << "nothing is projected";
}

TEST_F(RotateFacetTest, TheNumberCountsInTheListsCurrentOrder) {
  // After the swap, number 1 means facet (3, 4, 5). Had the original order counted, point 2 would
  // have gone from (10, 0, 0) to (0, 0, -10).
  body.SwapFacets(0, 1);  // as a depth sort may leave it
  RotateFacet(body, 1, 0, 0, 0, 0, 90, 0);
  // (3, 4, 5) turned about y through the origin: x goes to -z.
  ExpectNear(PointOf(body.Points, 4), {0, 10, -20}, 1e-9, "point 4");
  ExpectNear(PointOf(body.Points, 1), {0, 0, 0}, 0, "point 1");
  ExpectNear(PointOf(body.Points, 2), {10, 0, 0}, 0, "point 2");
}

TEST_F(RotateFacetTest, ANumberOutsideTheListTurnsNothing) {
  // The list has two facets, so 0 and 3 are the nearest numbers outside.
  for (int n : {0, -1, 3, 1000}) {
    RotateFacet(body, n, 0, 0, 0, 10, 20, 30);
    for (int k = 1; k <= 6; ++k) {
      const Vector3 p = PointOf(body.Points, k);
      // Points 1 to 5 lie at z = 0 and point 6 at z = 5. The turns by 10 and 20 about x and y
      // would tilt a facet out of that plane.
      EXPECT_EQ(p.z, k == 6 ? 5 : 0) << n << " point " << k;
    }
  }
}

}  // namespace
}  // namespace demos::testing
