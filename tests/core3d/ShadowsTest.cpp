#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "BodyFixture.h"

namespace core3d {
namespace {

using testing::BodyFixture;

class ShadowsTest : public BodyFixture {
 protected:
  // Every shadow polygon of the body: its receiver's position, its first
  // point and count, and its points.
  struct Cast {
    int receiver, first, n;
    std::vector<Vector3> points;
    bool operator==(const Cast&) const = default;
  };
  static std::vector<Cast> Casts(Body& b) {
    std::vector<Cast> casts;
    for (int i = 0; i < b.Facets.Count(); ++i) {
      const auto* s = dynamic_cast<const ShadedFacet*>(b.Facets.At(i));
      for (const ShadowPolygon* p : s->ShadowList) {
        Cast c{i, p->V1, p->n, {}};
        for (int k = 0; k < p->n; ++k) c.points.push_back(b.Points.At(p->V1 + k)->GetXYZ());
        casts.push_back(c);
      }
    }
    return casts;
  }
  // The pairs as the pass takes them, one ShadowPair each.
  static void ShadowsPairByPair(Body& b) {
    b.ClearShadows();
    b.ProjectFromLight();
    for (int i = 0; i < b.Facets.Count(); ++i)
      for (int j = i + 1; j < b.Facets.Count(); ++j)
        if (b.Facets.At(i)->pn != b.Facets.At(j)->pn) b.ShadowPair(b.Facets.At(i), b.Facets.At(j));
  }
  static bool Contains(const std::vector<Vector3>& points, Vector3 p, Real tolerance) {
    for (Vector3 q : points)
      if (std::fabs(q.x - p.x) < tolerance && std::fabs(q.y - p.y) < tolerance && std::fabs(q.z - p.z) < tolerance)
        return true;
    return false;
  }
};

TEST_F(ShadowsTest, ASolidOfOneBodyNumberGetsALightProjectionAndNoShadows) {
  Body body;
  AddCube(body, 30);
  body.Shadows();
  EXPECT_EQ(body.LightProjection.Count(), 8);
  EXPECT_EQ(body.Points.Count(), 8);
  EXPECT_TRUE(Casts(body).empty());
  EXPECT_TRUE(StatusEmpty());
}

TEST_F(ShadowsTest, TheUpperOfTwoPlanesCastsItsOutlineThroughTheLightOntoTheLower) {
  Body body;
  body.SetLightPosition(0, 0, 1000);
  AddCasterOverReceiver(body);
  // Turned away from the light: neither casts nor receives.
  AddPolygon(body, {{-5, -5, 10}, {5, -5, 10}, {5, 5, 10}, {-5, 5, 10}}, 3, 6);
  body.Shadows();

  EXPECT_EQ(body.OwnPointCount, 12);
  EXPECT_EQ(body.LightProjection.Count(), 12);
  const std::vector<Cast> casts = Casts(body);
  ASSERT_EQ(casts.size(), 1u);
  EXPECT_EQ(casts[0].receiver, 1);
  EXPECT_EQ(casts[0].first, 12);
  ASSERT_EQ(casts[0].n, 4);
  EXPECT_EQ(body.Points.Count(), 16);
  // Each corner of the caster seen from the light at (0, 0, 1000).
  const Real t = 1050.0 / 950.0;
  for (Vector3 corner : {Vector3{-20, -20, 0}, {20, -20, 0}, {20, 20, 0}, {-20, 20, 0}})
    EXPECT_TRUE(Contains(casts[0].points, {corner.x * t, corner.y * t, -50}, 1e-9)) << corner.x << " " << corner.y;
  const auto& receiver = dynamic_cast<const ShadedFacet&>(*body.Facets.At(1));
  EXPECT_EQ(receiver.ShadowList.At(0)->FColor, 4);

  // A second pass frees the first one's shadows and makes the same again.
  body.Shadows();
  EXPECT_EQ(Casts(body), casts);
  EXPECT_EQ(body.Points.Count(), 16);
}

TEST_F(ShadowsTest, PointsAddedAfterAShadowPassAreOwnPointsAndSurviveTheNext) {
  Body body;
  body.SetLightPosition(0, 0, 1000);
  AddCasterOverReceiver(body);
  body.Shadows();
  ASSERT_GT(body.Points.Count(), body.OwnPointCount);
  // The shadows go: the new points follow the own ones and count as own.
  const std::vector<Cast> casts = Casts(body);
  for (Vector3 p : {Vector3{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}) body.AddPoint(p.x, p.y, p.z);
  EXPECT_EQ(body.OwnPointCount, 11);
  EXPECT_EQ(body.Points.Count(), 11);
  EXPECT_TRUE(Casts(body).empty());
  EXPECT_EQ(body.GetPoint(9)->GetXYZ(), (Vector3{1, 2, 3}));
  ASSERT_TRUE(body.AddFacet(9, 10, 11, 0, 0, 3, 3, 5));

  body.Shadows();
  EXPECT_EQ(body.OwnPointCount, 11);
  EXPECT_EQ(body.LightProjection.Count(), 11);
  EXPECT_EQ(body.GetPoint(9)->GetXYZ(), (Vector3{1, 2, 3}));
  EXPECT_EQ(body.GetPoint(11)->GetXYZ(), (Vector3{7, 8, 9}));
  EXPECT_EQ(Casts(body).size(), casts.size());
}

TEST_F(ShadowsTest, OfTwoFacetsEquallyFarFromTheLightTheLaterReceives) {
  Body body;
  body.SetLightPosition(0, 0, 1000);
  // The second square is the first turned half a circle about the z axis.
  AddPolygon(body, {{-30, 20, -50}, {10, 20, -50}, {10, -20, -50}, {-30, -20, -50}}, 1, 2);
  AddPolygon(body, {{30, -20, -50}, {-10, -20, -50}, {-10, 20, -50}, {30, 20, -50}}, 2, 4);
  body.Shadows();
  const std::vector<Cast> casts = Casts(body);
  ASSERT_EQ(casts.size(), 1u);
  EXPECT_EQ(casts[0].receiver, 1);
  ASSERT_EQ(casts[0].n, 4);
  for (Vector3 corner : {Vector3{-10, -20, -50}, {10, -20, -50}, {10, 20, -50}, {-10, 20, -50}})
    EXPECT_TRUE(Contains(casts[0].points, corner, 1e-9));
}

TEST_F(ShadowsTest, TheLightsStayProjectedForLightZerosViewUntilTheNextProjection) {
  Body body;
  body.SetScreenCenter(0, 0);
  body.SetLightPosition(30, 40, 1000);
  body.AddLight(100, 20, 500, 1.0, 9);
  AddCube(body, 10);
  body.Shadows();
  Real longitude = 0, latitude = 0;
  VecToAngles(body.Lights.At(0)->GetXYZ(), longitude, latitude);
  const Matrix3 light_view = Observer::ViewMatrix(longitude, latitude);
  for (const LightSource* light : body.Lights) {
    const Vector3 expected = MatVec(light_view, light->GetXYZ());
    EXPECT_NEAR(light->Projected.x, expected.x, 1e-9);
    EXPECT_NEAR(light->Projected.z, expected.z, 1e-9);
  }
  // Light 0's inverse turns its view back into the world.
  const Vector3 back = MatVec(body.Lights.At(0)->LightInverse, MatVec(light_view, {1, 2, 3}));
  EXPECT_NEAR(back.x, 1, 1e-12);
  EXPECT_NEAR(back.y, 2, 1e-12);
  EXPECT_NEAR(back.z, 3, 1e-12);
  body.Project(-60, 60, 2397);
  EXPECT_NEAR(body.Lights.At(1)->Projected.x, MatVec(Observer::ViewMatrix(-60, 60), body.Lights.At(1)->GetXYZ()).x,
              1e-9);
}

TEST_F(ShadowsTest, ALightAtTheOriginProjectsEveryPointFinitelyAndSaysSo) {
  Body body;
  body.SetLightXYZ(0, 0, 0);
  AddCasterOverReceiver(body);
  body.Shadows();
  ASSERT_EQ(body.LightProjection.Count(), 8);
  for (const Point3D* p : body.LightProjection) {
    const Vector3 v = p->GetXYZ();
    EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z));
  }
  EXPECT_TRUE(StatusShows(kObserverTooClose));
}

TEST_F(ShadowsTest, ABodyWithoutOwnPointsCannotBeLitAndSaysSo) {
  Body body;
  AddCasterOverReceiver(body);
  body.OwnPointCount = 0;  // every point a shadow point: the pass frees them
  body.Shadows();
  EXPECT_EQ(body.Points.Count(), 0);
  EXPECT_EQ(body.LightProjection.Count(), 0);
  EXPECT_TRUE(StatusShows("Error -> Erst eine Lichtprojektion ausfuehren!"));
  EXPECT_TRUE(Casts(body).empty());
}

TEST_F(ShadowsTest, AFullPointListDropsTheShadowsThatDoNotFitAndSaysSo) {
  Body body;
  body.SetLightPosition(0, 0, 1000);
  // A wide caster over three receivers, in this order: two squares and a
  // triangle, each wholly in its shadow.
  AddSquareUp(body, 0, 0, 50, 100, 1, 2);
  AddSquareUp(body, -60, 0, -50, 10, 2, 4);
  AddSquareUp(body, 0, 0, -50, 10, 2, 4);
  AddPolygon(body, {{50, 10, -50}, {70, 10, -50}, {60, -10, -50}}, 2, 4);
  // Room for 7 more points: the first square's shadow (4) fits, the second
  // (4) does not, the triangle's (3) fills the list.
  while (body.Points.Count() < tv::kMaxCollectionSize - 7) body.AddPoint(0, 0, 0);
  ClearStatus();
  body.Shadows();
  EXPECT_EQ(body.Points.Count(), tv::kMaxCollectionSize);
  const std::vector<Cast> casts = Casts(body);
  ASSERT_EQ(casts.size(), 2u);
  EXPECT_EQ(casts[0].receiver, 1);
  EXPECT_EQ(casts[0].n, 4);
  EXPECT_EQ(casts[1].receiver, 3);
  EXPECT_EQ(casts[1].n, 3);
  EXPECT_TRUE(StatusShows("Error -> Kein Platz fuer weitere Punkte (hoechstens 16380) !"));

  // With room for all three, the pass says nothing.
  for (int k = 0; k < 4; ++k) {
    Point3D* p = body.Points.At(body.OwnPointCount - 1);
    body.Points.AtDelete(body.OwnPointCount - 1);
    delete p;
    --body.OwnPointCount;
  }
  ClearStatus();
  body.Shadows();
  EXPECT_EQ(Casts(body).size(), 3u);
  EXPECT_TRUE(StatusEmpty());
}

TEST_F(ShadowsTest, ThePassCastsExactlyWhatTestingEveryPairInTurnCasts) {
  // Heaps of facets of several bodies: squares side by side sharing edges,
  // overlapping tilted triangles, tiny and needle-thin ones, some turned
  // away, some not convex.
  std::mt19937 random(11);
  std::uniform_real_distribution<Real> u(-1, 1);
  for (int round = 0; round < 4; ++round) {
    Body body;
    body.SetLightPosition(u(random) * 40, 20 * u(random) + 20, 600 + 400 * u(random));
    for (int gx = -3; gx <= 3; ++gx)
      for (int gy = -3; gy <= 3; ++gy) AddSquareUp(body, 20 * gx, 20 * gy, -80, 10, 1 + (gx + gy + 8) % 3, 2);
    for (int k = 0; k < 120; ++k) {
      const Vector3 c{60 * u(random), 60 * u(random), 60 * u(random)};
      const Real size = k % 10 == 0 ? 0.01 : 25 * (u(random) + 1.1);
      Vector3 p[3];
      for (Vector3& q : p) q = {c.x + size * u(random), c.y + size * u(random), c.z + size * u(random) / 3};
      if (k % 13 == 0) p[2] = {p[0].x + 1e-7, p[0].y + 40, p[0].z};  // a needle
      AddPolygon(body, {p[0], p[1], p[2]}, 3 + k % 4, 2 + k % 12);
    }
    for (int k = 0; k < 10; ++k) {
      const Vector3 c{50 * u(random), 50 * u(random), 40 * u(random)};
      AddPolygon(body, {{c.x - 20, c.y + 20, c.z}, {c.x + 20, c.y + 20, c.z}, {c.x, c.y, c.z}, {c.x - 20, c.y - 20, c.z}},
                 7, 3);
    }
    body.Shadows();
    const std::vector<Cast> fast = Casts(body);
    ShadowsPairByPair(body);
    const std::vector<Cast> reference = Casts(body);
    EXPECT_EQ(fast, reference) << "round " << round;
    EXPECT_GT(reference.size(), 20u);
  }
}

}  // namespace
}  // namespace core3d
