/*
 * Checks a body from its defaults through adding points and facets, recolouring, drawing and
 * moving to its deletion. Points come first, because a facet is accepted only if the vertex
 * numbers it uses exist; Project then fills the projected points that the drawing steps work from.
 * Refusals are seen in two ways, a false result and a text in the status display, which tests
 * clear beforehand so that the text belongs to the call at hand. Drawing is checked by reading
 * single pixels or counting the painted ones.
 */
#include <gtest/gtest.h>

#include <limits>

#include "BodyFixture.h"
#include "graphics2d/RectElement.h"

namespace core3d {
namespace {

using testing::BodyFixture;
using testing::VerticesOf;

class BodyTest : public BodyFixture {};

TEST_F(BodyTest, ANewBodyIsListedInvisibleAtTheOriginWithOneLightAndTheDefaultMaterial) {
  // An element listed earlier shows that the body is appended: it must come second, at index 1,
  // with a count of 2.
  g2d::RectElement before(0, 0, 1, 1);
  Body body;
  EXPECT_EQ(body.ScreenCenter.X, 399);
  EXPECT_EQ(body.ScreenCenter.Y, 299);
  EXPECT_EQ(body.ImageX, 399.5);
  EXPECT_EQ(body.ImageY, 299.5);
  EXPECT_EQ((std::array{body.X, body.Y, body.Z}), (std::array{0.0, 0.0, 0.0}));
  EXPECT_FALSE(body.Visible);
  EXPECT_EQ(body.Points.Count(), 0);
  EXPECT_EQ(body.OwnPointCount, 0);
  EXPECT_EQ(body.Facets.Count(), 0);
  EXPECT_EQ(body.ProjectedPoints.Count(), 0);
  EXPECT_EQ(body.ShadeMode, 0);
  ASSERT_EQ(body.Lights.Count(), 1);
  const Vector3 light = body.Lights.At(0)->GetXYZ();
  // The default light stands 5000 units from the origin; the expected position is computed from
  // its two angles, hence the small tolerance below.
  const Vector3 expected = VecScale(5000, AnglesToDir(-30, 45));
  EXPECT_NEAR(light.x, expected.x, 1e-9);
  EXPECT_NEAR(light.y, expected.y, 1e-9);
  EXPECT_NEAR(light.z, expected.z, 1e-9);
  EXPECT_EQ((std::array{body.Material->Reflexion, body.Material->Umgebungslicht, body.Material->Spiegelung}),
            (std::array{1.0, 0.03, 0.6}));
  EXPECT_EQ(body.Material->Glanz, 2);
  EXPECT_NEAR(body.Observer.GetDistance(), 2397, 1e-9);
  ASSERT_EQ(g2d::GraphList().Count(), 2);
  EXPECT_EQ(g2d::GraphList().At(1), &body);
  EXPECT_EQ(body.Kind(), g2d::ListedKind::Body);
}

TEST_F(BodyTest, AddFacetMakesAPlainFacetOnAPlainBodyAndALitOneOnABodyAndTheScene) {
  PlainBody plain;
  Body lit;
  Scene scene;
  // Calls go through the base pointer, so the kind of facet made must follow from the object
  // itself and not from the pointer's type.
  for (PlainBody* b : std::initializer_list<PlainBody*>{&plain, &lit, &scene}) {
    for (int k = 0; k < 3; ++k) b->AddPoint(k, k * k, 1);
    ASSERT_TRUE(b->AddFacet(1, 2, 3, 0, 0, 3, 5, 9));
    const Facet& f = *b->GetFacet(1);
    EXPECT_EQ(VerticesOf(f), (std::array{1, 2, 3, 0, 0}));
    EXPECT_EQ((std::array{f.n, f.pn, f.FColor, f.FillColor}), (std::array{3, 5, 9, 9}));
    EXPECT_TRUE(f.Visible);
    EXPECT_FALSE(f.SwapMark);
    // The facet holds the addresses of the body's own lists, not copies, so it sees points and
    // projections added later. It must not outlive the body.
    EXPECT_EQ(f.Points, &b->Points);
    EXPECT_EQ(f.ProjectedPoints, &b->ProjectedPoints);
  }
  EXPECT_EQ(dynamic_cast<ShadedFacet*>(plain.GetFacet(1)), nullptr);
  const auto* shaded = dynamic_cast<ShadedFacet*>(lit.GetFacet(1));
  ASSERT_NE(shaded, nullptr);
  // The shading steps ask the facet itself.
  EXPECT_EQ(plain.GetFacet(1)->Lit(), nullptr);
  EXPECT_EQ(lit.GetFacet(1)->Lit(), shaded);
  // Material, lights and light projection are shared with the body in the same way, by address.
  EXPECT_EQ(shaded->Material, lit.Material);
  EXPECT_EQ(shaded->Lights, &lit.Lights);
  EXPECT_EQ(shaded->LightProjection, &lit.LightProjection);
  // The Scene adds plain lit facets through AddFacet, not the RGB kind.
  ASSERT_NE(dynamic_cast<ShadedFacet*>(scene.GetFacet(1)), nullptr);
  EXPECT_EQ(dynamic_cast<ShadedFacetRGB*>(scene.GetFacet(1)), nullptr);
}

TEST_F(BodyTest, FacetsThatCannotBeMadeAreRefusedWithAMessage) {
  Body body;
  for (int k = 0; k < 4; ++k) body.AddPoint(k, 0, 0);
  struct Case {
    int v[5], n;
  };
  // Each row breaks one rule on a body of four points. The 5 in the fourth row is the first number
  // past the end, and zeros are allowed only in places beyond n.
  const Case cases[] = {
      {{1, 2, 3, 0, 0}, 0},  // no vertices
      {{1, 2, 3, 4, 1}, 6},  // more than five
      {{1, 0, 3, 0, 0}, 3},  // vertex 0 in use
      {{1, 2, 5, 0, 0}, 3},  // beyond the points
      {{-1, 2, 3, 0, 0}, 3},
  };
  for (const Case& c : cases) {
    // Without this, a text left by the previous row would satisfy the check even if this refusal
    // were silent.
    ClearStatus();
    EXPECT_FALSE(body.AddFacet(c.v[0], c.v[1], c.v[2], c.v[3], c.v[4], c.n, 1, 2)) << c.n << " " << c.v[2];
    EXPECT_FALSE(StatusEmpty());
  }
  EXPECT_EQ(body.Facets.Count(), 0);
  ClearStatus();
  // The accepted counterpart: two vertices are enough, point 4 is the last valid number, and the
  // zeros lie beyond n.
  EXPECT_TRUE(body.AddFacet(4, 3, 0, 0, 0, 2, 1, 2));
  EXPECT_TRUE(StatusEmpty());
}

TEST_F(BodyTest, PointAndFacetListsStopAtTheCollectionLimitWithAMessage) {
  Body body;
  for (int k = 0; k < tv::kMaxCollectionSize; ++k) ASSERT_TRUE(body.AddPoint(k, 0, 0));
  ClearStatus();
  EXPECT_FALSE(body.AddPoint(1, 2, 3));
  EXPECT_TRUE(StatusShows(kNoRoomForPoint));
  EXPECT_FALSE(StatusShows(kNoRoomForFacet));
  EXPECT_EQ(body.Points.Count(), tv::kMaxCollectionSize);
  EXPECT_EQ(body.OwnPointCount, tv::kMaxCollectionSize);

  // One-vertex facets that share point 1 fill the list; vertices may be reused freely between
  // facets.
  for (int k = 0; k < tv::kMaxCollectionSize; ++k) ASSERT_TRUE(body.AddFacet(1, 0, 0, 0, 0, 1, 1, 2));
  ClearStatus();
  // Points 1 to 3 exist, so only the full list can be the reason for this refusal.
  EXPECT_FALSE(body.AddFacet(1, 2, 3, 0, 0, 3, 1, 2));
  EXPECT_TRUE(StatusShows(kNoRoomForFacet));
  EXPECT_EQ(body.Facets.Count(), tv::kMaxCollectionSize);
}

TEST_F(BodyTest, GetPointAndGetFacetCountFromOneAndAnswerNullOutsideTheLists) {
  Body body;
  AddCube(body, 10);
  EXPECT_EQ(body.GetFacet(1), body.Facets.At(0));
  EXPECT_EQ(body.GetPoint(body.OwnPointCount), body.Points.At(7));
  // A cube has eight points, so 9 is the first number past the end. The smallest int is included
  // because subtracting one from it before the range check would overflow.
  for (int i : {0, -1, 9, std::numeric_limits<int>::min()}) EXPECT_EQ(body.GetPoint(i), nullptr) << i;
  for (int i : {0, 7, std::numeric_limits<int>::min()}) EXPECT_EQ(body.GetFacet(i), nullptr) << i;
  EXPECT_EQ(&body.GetPoints(), &body.Points);
  EXPECT_EQ(&body.GetProjectedPoints(), &body.ProjectedPoints);
  EXPECT_EQ(&body.GetLightProjection(), &body.LightProjection);
}

TEST_F(BodyTest, SwapFacetsExchangesTwoPositionsAndIgnoresPositionsOutsideTheList) {
  Body body;
  AddCube(body, 10);
  std::vector<Facet*> before(body.Facets.begin(), body.Facets.end());
  body.SwapFacets(2, 2);
  // Positions here count from 0, unlike the numbers GetFacet takes: six facets occupy 0 to 5, so 6
  // is already outside. One bad position is enough to leave the list unchanged.
  body.SwapFacets(-1, 3);
  body.SwapFacets(0, 6);
  EXPECT_EQ(std::vector<Facet*>(body.Facets.begin(), body.Facets.end()), before);
  body.SwapFacets(1, 4);
  EXPECT_EQ(body.Facets.At(1), before[4]);
  EXPECT_EQ(body.Facets.At(4), before[1]);
}

TEST_F(BodyTest, SetFillAllRecoloursEveryFacetAndSetLineAllLeavesTheFacetColours) {
  Body body;
  AddCube(body, 10, 1, 2);
  body.SetLineAll(9, 1, 3);
  for (const Facet* f : body.Facets) {
    // FColor must still be the 2 given to AddCube; SetFillAll below is what replaces it, together
    // with FillColor.
    EXPECT_EQ((std::array{f->LineColor, f->LineStyle, f->LineThickness, f->FColor}), (std::array{9, 1, 3, 2}));
  }
  EXPECT_EQ(body.LineColor, 9);
  body.SetFillAll(4, 1);
  for (const Facet* f : body.Facets) {
    EXPECT_EQ((std::array{f->FColor, f->FillColor, f->FillPattern}), (std::array{4, 4, 1}));
  }
  EXPECT_EQ((std::array{body.FillColor, body.FillPattern}), (std::array{4, 1}));
}

TEST_F(BodyTest, SetPositionShiftsTheImageWithoutErasingAndMoveToErasesFirst) {
  Body body;
  body.SetScreenCenter(100, 100);
  AddSquareUp(body, 0, 0, 0, 20, 1, 2);
  body.SetLineAll(14, 0, 1);
  body.Project(0, 0, 1e6);
  // World coordinates are kept aside because the shift must touch only the projected points; a
  // later projection starts from the world points again.
  const std::vector<Vector3> world_before = [&] {
    std::vector<Vector3> v;
    for (const Point3D* p : body.Points) v.push_back(p->GetXYZ());
    return v;
  }();
  const Vector3 first = body.ProjectedPoints.At(0)->GetXYZ();
  body.Show();
  const int left_edge_x = static_cast<int>(std::lround(first.x));

  // The position is absolute, but the image moves by the difference from the old one: 399.5 to
  // 409.5 shifts it by 10, although the screen centre was set to 100.
  body.SetPosition(body.ImageX + 10, body.ImageY);
  EXPECT_NEAR(body.ProjectedPoints.At(0)->GetXYZ().x, first.x + 10, 1e-9);
  EXPECT_EQ(body.ProjectedPoints.At(0)->GetXYZ().y, first.y);
  EXPECT_EQ(body.ImageX, 409.5);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(body.Points.At(k)->GetXYZ(), world_before[static_cast<std::size_t>(k)]);
  EXPECT_TRUE(body.Visible);
  // Both outlines stand.
  EXPECT_EQ(PixelAt(left_edge_x, 100), 14);
  EXPECT_EQ(PixelAt(left_edge_x + 10, 100), 14);

  // Only the latest image is erased. The outline at +10 goes and a new one appears at +20, while
  // the one at +0 remains because SetPosition had left it standing.
  body.MoveTo(body.ImageX + 10, body.ImageY);
  EXPECT_EQ(PixelAt(left_edge_x + 10, 100), 0);
  EXPECT_EQ(PixelAt(left_edge_x + 20, 100), 14);
  EXPECT_EQ(PixelAt(left_edge_x, 100), 14);  // the first picture was never erased
}

TEST_F(BodyTest, FillShowOfThePlainLevelNeedsAProjection) {
  PlainBody body;
  AddSquareUp(body, 0, 0, 0, 20, 1, 5);
  ClearStatus();
  body.FillShow();
  EXPECT_TRUE(StatusShows(kNoProjection));
  EXPECT_FALSE(body.Visible);
  EXPECT_EQ(PaintedCount(), 0);

  body.Project(0, 0, 1e6);
  // Outline and fill share colour 5, so the pixel check gives the same answer for either.
  body.SetLineAll(5, 0, 1);
  body.FillShow();
  EXPECT_TRUE(body.Visible);
  EXPECT_EQ(PixelAt(399, 299), 5);
  body.HideFilled();
  EXPECT_FALSE(body.Visible);
  EXPECT_EQ(PaintedCount(), 0);
}

TEST_F(BodyTest, ShowAndHideDrawAndEraseEveryOutline) {
  PlainBody body;
  body.SetScreenCenter(200, 200);
  AddSquareUp(body, 0, 0, 0, 30, 1, 5);
  AddSquareUp(body, 100, 0, 0, 30, 1, 5);
  body.SetLineAll(11, 0, 1);
  body.Project(0, 0, 1e6);
  body.Show();
  EXPECT_TRUE(body.Visible);
  // Screen x is world y, screen y is minus world x, seen from above.
  EXPECT_EQ(PixelAt(230, 200), 11);
  EXPECT_EQ(PixelAt(230, 100), 11);
  EXPECT_EQ(PixelAt(200, 200), 0);
  body.Hide();
  EXPECT_FALSE(body.Visible);
  EXPECT_EQ(PaintedCount(), 0);
}

TEST_F(BodyTest, DestroyingABodyFreesEverythingItMade) {
  // Run under the leak checker: facets with shadows, points, projections,
  // normals, lights and material all go with the body.
  auto* body = new Body();
  AddSquareUp(*body, 0, 0, 50, 20, 1, 2);
  AddSquareUp(*body, 0, 0, -50, 40, 2, 4);
  body->AddLight(10, 20, 3000, 1.0, 15);
  body->SetLightPosition(0, 0, 1000);
  // Shadows come before Project so that the points they add are projected too, and CShade comes
  // last because it needs that projection and the shade mode.
  body->Shadows();
  body->Project(0, 0, 2000);
  body->SetShadeMode(2);
  body->CShade();
  // These two checks make sure that shadow points, which follow the body's own, and vertex normals
  // really exist; otherwise the deletion would prove nothing about freeing them.
  EXPECT_GT(body->Points.Count(), body->OwnPointCount);
  EXPECT_GT(body->VertexNormals.Count(), 0);
  delete body;
  EXPECT_EQ(g2d::GraphList().Count(), 0);
}

}  // namespace
}  // namespace core3d
