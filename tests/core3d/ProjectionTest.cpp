/*
 * Checks the perspective projection of a body on coordinates small enough to work out by hand.
 * Project takes longitude, latitude and a distance d, places the observer from them, turns each
 * point into the view frame, multiplies all three coordinates by d / (d - z) and adds the screen
 * centre to x and y. The images land in ProjectedPoints in the order of Points, while Points keep
 * their own coordinates.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "BodyFixture.h"

namespace core3d {
namespace {

using testing::BodyFixture;

using ProjectionTest = BodyFixture;

TEST_F(ProjectionTest, ABodyWithoutPointsIsReportedAndKeepsItsObserver) {
  Body body;
  body.SetObserver(10, 20, 300);
  const Vector3 observer = body.Observer.GetXYZ();
  // The missing points are noticed before the observer is placed: this call would otherwise have
  // moved it to (0, 0, 1000).
  body.Project(0, 0, 1000);
  EXPECT_TRUE(StatusShows("Error -> Keine Koordinaten gespeichert !"));
  EXPECT_EQ(body.ProjectedPoints.Count(), 0);
  EXPECT_EQ(body.Observer.GetXYZ(), observer);
}

TEST_F(ProjectionTest, PointsAreScaledByTheirPerspectiveAndMovedByTheScreenCentre) {
  // Seen from above (longitude 0, latitude 0) the view frame is (y, -x, z).
  Body body;
  body.SetScreenCenter(0, 0);
  body.AddPoint(-20, 10, 1500);  // view (10, 20, 1500)
  body.AddPoint(0, 0, 0);
  body.Project(0, 0, 3000);
  EXPECT_TRUE(StatusEmpty());
  // The factor is 3000 / (3000 - 1500) = 2, and it applies to z as well: 1500 becomes 3000.
  ExpectNear(body.ProjectedPoints.At(0)->GetXYZ(), {20, 40, 3000});
  EXPECT_EQ(body.ProjectedPoints.At(1)->GetXYZ(), (Vector3{0, 0, 0}));
  ExpectNear(body.Observer.GetXYZ(), {0, 0, 3000});

  body.SetScreenCenter(399, 299);
  body.Project(-60, 60, 2397);
  // The origin lands on the screen centre, unscaled.
  ExpectNear(body.ProjectedPoints.At(1)->GetXYZ(), {399, 299, 0});
  ExpectNear(body.Observer.GetXYZ(), VecScale(2397, AnglesToDir(-60, 60)));
}

TEST_F(ProjectionTest, APointWithinATenthOfTheObserversDepthIsReportedAndLeftUnscaled) {
  struct Case {
    Real z;
    Real factor;
    bool reported;
  };
  // 0.2 - 0.1 is 0.1 exactly.
  const Case cases[] = {
      {0.1, 2.0, false},
      {std::nextafter(0.1, 1.0), 1.0, true},
      {0.2, 1.0, true},
      {5.0, 1.0, true},  // behind the observer
      {-0.2, 0.5, false},
  };
  // The factor is 0.2 / (0.2 - z) as long as the difference is at least 0.1: z = 0.1 gives 2 and z
  // = -0.2 gives 0.5. One step above 0.1 the difference falls short, and the point keeps factor 1.
  for (const Case& c : cases) {
    Body body;
    body.SetScreenCenter(0, 0);
    body.AddPoint(-1, 1, c.z);  // view (1, 1, z)
    ClearStatus();
    body.Project(0, 0, 0.2);
    SCOPED_TRACE(c.z);
    ExpectNear(body.ProjectedPoints.At(0)->GetXYZ(), {c.factor, c.factor, c.factor * c.z}, 1e-12);
    EXPECT_EQ(StatusShows(kObserverTooClose), c.reported);
  }
}

TEST_F(ProjectionTest, EveryPointTooCloseIsReportedAndProjectionGoesOn) {
  Body body;
  body.SetScreenCenter(0, 0);
  body.AddPoint(0, 0, 100);
  body.AddPoint(0, 0, 50);
  body.AddPoint(-10, 0, 25);
  body.Project(0, 0, 100);
  EXPECT_TRUE(StatusShows(kObserverTooClose));
  ASSERT_EQ(body.ProjectedPoints.Count(), 3);
  ExpectNear(body.ProjectedPoints.At(1)->GetXYZ(), {0, 0, 100});
  ExpectNear(body.ProjectedPoints.At(2)->GetXYZ(), {0, 10 * 100.0 / 75, 25 * 100.0 / 75});
}

TEST_F(ProjectionTest, ProjectReplacesTheReferencePointByItsImageEveryTime) {
  Body body;
  body.SetScreenCenter(100, 100);
  body.SetPlace(-20, 10, 1500);
  body.AddPoint(5, 5, 5);
  body.Project(0, 0, 3000);
  // Scaled like a point, without the screen centre.
  ExpectNear({body.X, body.Y, body.Z}, {20, 40, 3000});
  const Vector3 first = body.ProjectedPoints.At(0)->GetXYZ();
  // The points are projected from their stored coordinates again, but X, Y and Z now hold the last
  // image, and that is what this call starts from.
  body.Project(0, 0, 3000);
  EXPECT_EQ(body.ProjectedPoints.At(0)->GetXYZ(), first);
  // The image of the image: view (40, -20, 3000) is at the observer's depth.
  ExpectNear({body.X, body.Y, body.Z}, {40, -20, 3000});
  EXPECT_TRUE(StatusEmpty());
}

TEST_F(ProjectionTest, ARotatedObserverIsPlacedFromTheAnglesAgainByTheNextProjection) {
  Body body;
  body.AddPoint(1, 1, 1);
  body.SetObserver(0, 90, 1000);
  body.RotateObserver(0, 0, 0, 0, 0, 90);
  ExpectNear(body.Observer.GetXYZ(), {0, 1000, 0}, 1e-9);
  // Project derives the position from its own angles and distance, so the turn from (1000, 0, 0)
  // to (0, 1000, 0) is lost.
  body.Project(0, 90, 1000);
  ExpectNear(body.Observer.GetXYZ(), {1000, 0, 0}, 1e-9);
}

TEST_F(ProjectionTest, PointsAddedAfterAProjectionHaveNoImageUntilTheNext) {
  Body body;
  AddCube(body, 10);
  body.Project(-60, 60, 2397);
  body.AddPoint(0, 0, 0);
  EXPECT_EQ(body.ProjectedPoints.Count(), 8);
  body.Project(-60, 60, 2397);
  EXPECT_EQ(body.ProjectedPoints.Count(), 9);
}

}  // namespace
}  // namespace core3d
