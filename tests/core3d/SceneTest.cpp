/*
 * Exercises a scene that gathers the bodies registered in GraphList and draws them as one.
 * Collecting or merging borrows pointers to each body's own points but makes new facets, whose
 * vertex numbers are raised by the number of points already there. Moving a body therefore shows
 * at the next Project, while a change to its facets waits for the next CollectAll. Shadow points
 * follow the first OwnPointCount points and are freed before more are added. The last suite
 * compares whole pictures in every redraw mode to show that facets with an unusable corner leave
 * the rest untouched.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <tuple>

#include "BodyFixture.h"
#include "core3d/BuildPalette.h"
#include "core3d/Palette.h"
#include "graphics2d/RectElement.h"
#include "platform/text/Cp437.h"

namespace core3d {
namespace {

using testing::BodyFixture;
using testing::VerticesOf;

class SceneTest : public BodyFixture {
 protected:
  // The result holds addresses, so two equal lists mean shared points and not just equal
  // coordinates.
  static std::vector<Point3D*> PointsOf(const PointOwner& b) { return {b.Points.begin(), b.Points.end()}; }
};

TEST_F(SceneTest, ANewSceneIsAloneInGraphListWithCutModeOn) {
  // Registered first, so that a count of 1 proves the scene's constructor emptied the list.
  Body before;
  Scene scene;
  ASSERT_EQ(g2d::GraphList().Count(), 1);
  EXPECT_EQ(g2d::GraphList().At(0), &scene);
  EXPECT_EQ(scene.RGBMode, 0);
  EXPECT_EQ(scene.CutMode, 1);
  EXPECT_EQ(scene.ShadeMode, 0);
  EXPECT_EQ(scene.Lights.Count(), 1);
  EXPECT_EQ((std::array{scene.X, scene.Y, scene.Z}), (std::array{0.0, 0.0, 0.0}));
}

TEST_F(SceneTest, InTheTrueColourModeANewSceneStartsInRGBPhong) {
  TrueColorActive = true;
  Scene scene;
  EXPECT_EQ(scene.RGBMode, 1);
  EXPECT_EQ(scene.ShadeMode, 2);
  EXPECT_EQ(scene.Material->Umgebungslicht, 0.2);
}

TEST_F(SceneTest, CollectAllSharesThePointsAndCopiesTheFacetsWithTheirOffsets) {
  Scene scene;
  Body cube;
  AddCube(cube, 10, 1, 3);
  Body tetra;
  for (int k = 0; k < 4; ++k) tetra.AddPoint(k, k * k, 1);
  // The arguments are five vertex numbers, 0 for the unused ones, then n = 3, pn = 4 and FColor =
  // 9.
  tetra.AddFacet(1, 2, 3, 0, 0, 3, 4, 9);
  Facet& source = *tetra.Facets.At(0);
  source.SetFill(11, 5);
  source.SetLine(13, 1, 3);
  source.V4 = 4;  // a number beyond n is copied as it is
  scene.CollectAll();

  EXPECT_EQ(scene.Points.Count(), 12);
  EXPECT_EQ(scene.OwnPointCount, 12);
  std::vector<Point3D*> expected = PointsOf(cube);
  for (Point3D* p : tetra.Points) expected.push_back(p);
  EXPECT_EQ(PointsOf(scene), expected);
  ASSERT_EQ(scene.Facets.Count(), 7);
  EXPECT_EQ(VerticesOf(*scene.Facets.At(0)), VerticesOf(*cube.Facets.At(0)));
  // The cube's 8 points and 6 facets come first, so the triangle is facet 6 and its vertices 1, 2,
  // 3 become 9, 10, 11. V4 lies beyond n and gets no offset.
  const Facet& copy = *scene.Facets.At(6);
  EXPECT_EQ(VerticesOf(copy), (std::array{9, 10, 11, 4, 0}));
  EXPECT_EQ((std::array{copy.n, copy.pn, copy.FColor, copy.FillColor, copy.FillPattern, copy.LineColor, copy.LineStyle,
                        copy.LineThickness}),
            (std::array{3, 4, 9, 11, 5, 13, 1, 3}));
  EXPECT_TRUE(copy.Visible);
  EXPECT_NE(&copy, &source);
  const auto* rgb = dynamic_cast<const ShadedFacetRGB*>(&copy);
  ASSERT_NE(rgb, nullptr);
  // The copy refers to the scene's list, since its raised vertex numbers would be wrong in the
  // body's own.
  EXPECT_EQ(rgb->Points, &scene.Points);
  EXPECT_EQ(rgb->Material, scene.Material);
}

TEST_F(SceneTest, CollectAllOverNothingLeavesTheSceneEmpty) {
  Scene scene;
  scene.CollectAll();
  EXPECT_EQ(scene.Points.Count(), 0);
  EXPECT_EQ(scene.Facets.Count(), 0);
  EXPECT_EQ(scene.OwnPointCount, 0);
}

TEST_F(SceneTest, CollectAllPassesOverTheSceneAndWhatIsNoBody) {
  Scene scene;
  g2d::RectElement rect(0, 0, 10, 10);
  Body cube;
  AddCube(cube, 10);
  scene.CollectAll();
  EXPECT_EQ(scene.Points.Count(), 8);
  EXPECT_EQ(scene.Facets.Count(), 6);
  scene.Merge(&scene);
  scene.Merge(nullptr);
  EXPECT_EQ(scene.Points.Count(), 8);
}

TEST_F(SceneTest, MovingABodyMovesItsImageInTheSceneAtTheNextProjection) {
  Scene scene;
  scene.SetScreenCenter(0, 0);
  Body cube;
  AddCube(cube, 10);
  scene.CollectAll();
  // From this far the perspective factor is almost 1: at depth 10 it is about 1.00001, which
  // changes the shift of 50 by 0.0005 and stays within the tolerance of 0.001.
  scene.Project(0, 0, 1e6);
  const Vector3 before = scene.ProjectedPoints.At(0)->GetXYZ();
  cube.TranslateBody(0, 50, 0);  // world y is screen x from above
  scene.Project(0, 0, 1e6);
  EXPECT_NEAR(scene.ProjectedPoints.At(0)->GetXYZ().x, before.x + 50, 1e-3);
}

TEST_F(SceneTest, CollectAllAfterShadowsFreesTheShadowPointsOnly) {
  Scene scene;
  scene.SetLightPosition(0, 0, 1000);
  Body upper, lower;
  AddSquareUp(upper, 0, 0, 50, 20, 1, 2);
  AddSquareUp(lower, 0, 0, -50, 100, 2, 4);
  scene.CollectAll();
  scene.Shadows();
  ASSERT_EQ(scene.Points.Count(), 12);
  scene.CollectAll();
  // Of the 12 points, 8 belong to the squares and 4 to the one shadow. The scene frees the 4 and
  // takes up its pointers to the 8 afresh, which the squares still hold.
  EXPECT_EQ(scene.Points.Count(), 8);
  EXPECT_EQ(scene.OwnPointCount, 8);
  EXPECT_EQ(upper.Points.Count(), 4);
  EXPECT_EQ(lower.Points.Count(), 4);
}

TEST_F(SceneTest, MergeAppendsOneBodyEachTimeWithItsOwnOffset) {
  Scene scene;
  Body tri;
  for (int k = 0; k < 3; ++k) tri.AddPoint(k, k * k, 1);
  tri.AddFacet(1, 2, 3, 0, 0, 3, 1, 2);
  scene.Merge(&tri);
  // A body is not remembered as already merged: the second call adds the same 3 pointers again and
  // offsets the new facet by 3.
  scene.Merge(&tri);
  EXPECT_EQ(scene.Points.Count(), 6);
  EXPECT_EQ(scene.OwnPointCount, 6);
  EXPECT_EQ(scene.Points.At(3), tri.Points.At(0));
  ASSERT_EQ(scene.Facets.Count(), 2);
  EXPECT_EQ(VerticesOf(*scene.Facets.At(0)), (std::array{1, 2, 3, 0, 0}));
  EXPECT_EQ(VerticesOf(*scene.Facets.At(1)), (std::array{4, 5, 6, 0, 0}));
}

TEST_F(SceneTest, MergeAfterShadowsFreesTheShadowsFirst) {
  Scene scene;
  scene.SetLightPosition(0, 0, 1000);
  Body upper, lower, third;
  AddSquareUp(upper, 0, 0, 50, 20, 1, 2);
  AddSquareUp(lower, 0, 0, -50, 100, 2, 4);
  AddSquareUp(third, 300, 0, 0, 10, 3, 5);
  scene.Merge(&upper);
  scene.Merge(&lower);
  scene.Shadows();
  ASSERT_EQ(scene.Points.Count(), 12);
  scene.Merge(&third);
  // Again 12, but made up differently: 8 + 4 shadow points before, 8 + 4 points of the third
  // square now. With the shadows still in the list its vertex numbers would start at 13 instead of
  // 9.
  EXPECT_EQ(scene.Points.Count(), 12);
  EXPECT_EQ(scene.OwnPointCount, 12);
  EXPECT_EQ(scene.Points.At(8), third.Points.At(0));
  EXPECT_EQ(VerticesOf(*scene.Facets.At(2)), (std::array{9, 10, 11, 12, 0}));
  for (const Facet* f : scene.Facets) EXPECT_EQ(dynamic_cast<const ShadedFacet*>(f)->ShadowList.Count(), 0);
}

TEST_F(SceneTest, ABodysOwnShadowPointsStayOutOfTheScene) {
  // They are the body's to free at its next shadow pass.
  Body pair;
  pair.SetLightPosition(0, 0, 1000);
  AddCasterOverReceiver(pair);
  pair.Shadows();
  ASSERT_EQ(pair.Points.Count(), 12);
  Scene scene;
  scene.Merge(&pair);
  EXPECT_EQ(scene.Points.Count(), 8);
  EXPECT_EQ(scene.Facets.Count(), 2);
  // Frees the 4 shadow points and makes new ones. A scene that had taken pointers to them would
  // read freed memory in the Project below.
  pair.Shadows();
  scene.Project(0, 0, 2000);
  EXPECT_EQ(scene.ProjectedPoints.Count(), 8);
}

TEST_F(SceneTest, ABodyThatWouldOverfillTheSceneIsRefusedWhole) {
  Scene scene;
  Body big, small;
  // Leaves room for 2 more points. The small square needs 4, so neither its points nor its facet
  // may enter.
  for (int k = 0; k < tv::kMaxCollectionSize - 2; ++k) big.AddPoint(k, 0, 0);
  big.AddFacet(1, 2, 3, 0, 0, 3, 1, 2);
  AddSquareUp(small, 0, 0, 0, 10, 2, 4);
  scene.Merge(&big);
  ClearStatus();
  scene.Merge(&small);
  EXPECT_TRUE(StatusShows("Error -> Szene voll: hoechstens 16380 Punkte und Facetten !"));
  EXPECT_EQ(scene.Points.Count(), tv::kMaxCollectionSize - 2);
  EXPECT_EQ(scene.OwnPointCount, tv::kMaxCollectionSize - 2);
  EXPECT_EQ(scene.Facets.Count(), 1);
}

TEST_F(SceneTest, ClearEmptiesEverythingButLightsAndMaterialAndStartsCountingAfresh) {
  Scene scene;
  Body cube;
  AddCube(cube, 10);
  scene.CollectAll();
  scene.Project(-60, 60, 2397);
  scene.SetShadeMode(1);
  scene.CShade();
  scene.Shadows();
  scene.AddLight(10, 10, 100, 1, 15);
  scene.Clear();
  EXPECT_EQ(g2d::GraphList().Count(), 0);
  EXPECT_EQ(scene.Points.Count(), 0);
  EXPECT_EQ(scene.OwnPointCount, 0);
  EXPECT_EQ(scene.Facets.Count(), 0);
  EXPECT_EQ(scene.ProjectedPoints.Count(), 0);
  EXPECT_EQ(scene.LightProjection.Count(), 0);
  EXPECT_EQ(scene.VertexNormals.Count(), 0);
  EXPECT_EQ(scene.Lights.Count(), 2);
  EXPECT_NE(scene.Material, nullptr);
  EXPECT_EQ(cube.Points.Count(), 8);
  // Nothing asks for points that are gone.
  scene.Shadows();
  EXPECT_EQ(scene.LightProjection.Count(), 0);
}

TEST_F(SceneTest, DestroyingTheSceneLeavesTheBodiesTheirPoints) {
  Body cube;
  AddCube(cube, 10);
  {
    Scene scene;
    scene.SetLightPosition(0, 0, 1000);
    // Declared after the scene and so destroyed before it: the scene's destructor runs when the
    // plane is already gone and must not touch the borrowed points.
    Body plane;
    AddSquareUp(plane, 0, 0, -100, 200, 2, 4);
    scene.Merge(&cube);
    scene.Merge(&plane);
    scene.Shadows();
    ASSERT_GT(scene.Points.Count(), 12);
    scene.AddPoint(1, 2, 3);  // a point of its own, after shadows
    // AddPoint frees the shadow points before it appends, hence 8 + 4 + 1 = 13.
    EXPECT_EQ(scene.Points.Count(), 13);
    scene.Shadows();
  }
  EXPECT_EQ(cube.Points.Count(), 8);
  cube.Project(-60, 60, 2397);
  EXPECT_EQ(cube.ProjectedPoints.Count(), 8);
}

TEST_F(SceneTest, SwitchingRGBOffKeepsPhongAndTheAmbientLight) {
  Scene scene;
  scene.SetRGBMode(1);
  scene.SetRGBMode(0);
  EXPECT_EQ(scene.RGBMode, 0);
  // Turning the mode on brought Phong shading and the 0.2 with it; turning it off resets RGBMode
  // and leaves both.
  EXPECT_EQ(scene.ShadeMode, 2);
  EXPECT_EQ(scene.Material->Umgebungslicht, 0.2);
  scene.SetCutMode(0);
  EXPECT_EQ(scene.CutMode, 0);
}

TEST_F(SceneTest, PolygonNumbersOutsideTheListAreReported) {
  Scene scene;
  const struct {
    void (Scene::*op)(int);
    int n;
    std::string message;
  } cases[] = {
      {&Scene::ShowPolygon, 0, "Error -> Das auszugebende Polygon existiert nicht !"},
      {&Scene::ShowPolygon, 1, "Error -> Das auszugebende Polygon existiert nicht !"},
      {&Scene::DeletePolygon, 1, "Error -> Das zu löschende Polygon existiert nicht !"_cp},
  };
  for (const auto& c : cases) {
    ClearStatus();
    (scene.*c.op)(c.n);
    EXPECT_TRUE(StatusShows(c.message));
  }
  Body cube;
  AddCube(cube, 10);
  scene.CollectAll();
  // Numbers run from 1 to Facets.Count(), here 6, so these are the nearest ones outside.
  for (int n : {0, 7}) {
    ClearStatus();
    scene.ShowPolygon(n);
    EXPECT_TRUE(StatusShows("Error -> Das auszugebende Polygon existiert nicht !")) << n;
  }
}

TEST_F(SceneTest, ShowPolygonFillsTheVisibleFacetsAndDeletePolygonErasesThemAll) {
  Scene scene;
  scene.SetScreenCenter(400, 300);
  Body squares;
  AddSquareUp(squares, 0, -100, 0, 30, 1, 5);
  AddSquareUp(squares, 0, 100, 0, 30, 1, 6);
  scene.CollectAll();
  scene.Project(0, 0, 2000);
  scene.Facets.At(0)->Visible = false;
  scene.Facets.At(1)->Visible = false;
  scene.ShowPolygon(2);
  // From above, world y becomes screen x, and at z = 0 nothing is scaled: the square at y = 100 is
  // centred on 400 + 100 = 500 and the one at y = -100 on 300.
  EXPECT_EQ(PixelAt(500, 300), 6);
  EXPECT_EQ(PixelAt(300, 300), 0);
  scene.ShowPolygon(1);
  EXPECT_EQ(PixelAt(300, 300), 5);
  scene.DeletePolygon(1);
  EXPECT_EQ(PaintedCount(), 0);
  EXPECT_TRUE(scene.Facets.At(0)->Visible);
}

TEST_F(SceneTest, SetPnRenumbersTheFacetsOfAListedBodyOnly) {
  Scene scene;
  Body cube;
  AddCube(cube, 10, 1);
  scene.CollectAll();
  scene.SetPn(&cube, 7);
  for (const Facet* f : cube.Facets) EXPECT_EQ(f->pn, 7);
  EXPECT_EQ(scene.Facets.At(0)->pn, 1);  // until the next CollectAll
  // With the list empty the cube is no longer registered, and SetPn passes it over.
  g2d::GraphList().DeleteAll();
  scene.SetPn(&cube, 9);
  EXPECT_EQ(cube.Facets.At(0)->pn, 7);
}

TEST_F(SceneTest, InRGBModeThePhongPixelsTakeTheNearestPaletteEntry) {
  BuildPalette();
  Scene scene;
  scene.SetScreenCenter(400, 300);
  scene.SetLightXYZ(0, 0, 1000);
  Body square;
  AddSquareUp(square, 0, 0, 0, 40, 1, 4);
  scene.CollectAll();
  scene.Project(0, 0, 2000);
  scene.SetShadeMode(2);
  scene.CShade();
  scene.FillShow();
  const int ramp_pixel = PixelAt(400, 300);
  EXPECT_TRUE(InRamps(ramp_pixel, 4));
  scene.SetRGBMode(1);
  scene.SetMaterial(1.0, 0.03, 0.0, 2);  // no specular light: the facet's own red
  bgi::ClearDevice();
  scene.FillShow();
  const auto& facet = dynamic_cast<const ShadedFacetRGB&>(*scene.Facets.At(0));
  // Straight under the light the diffuse share is full: red 0.67.
  EXPECT_EQ(PixelAt(400, 300), facet.NearestPaletteColor({0.67, 0, 0}));
}

// The editor's redraw modes on the Scene: outlines of every facet or of
// the front ones, or the ordered fill (flat, Gouraud, Phong), with cutting
// or with shadows.
enum class Redraw { Wire, Hidden, Flat, FlatShadows, Gouraud, Phong, PhongShadows };

// Each case draws the bodies twice, first without the three faces at the moved corner and then
// with them, and expects equal pictures.
class UndrawableFacetTest : public BodyFixture, public ::testing::WithParamInterface<std::tuple<Real, Redraw>> {
 protected:
  // A cube pierced by a rod and a slab, seen at an angle, and a cube whose
  // first point is moved to `corner` (its bottom, front and left faces
  // meet there). Without `bad_faces` those three faces are left out. The
  // bodies enter GraphList after the Scene.
  struct Bodies {
    Body cube, rod, slab, odd;
  };
  static void Build(Scene& scene, Bodies& b, Real corner, bool bad_faces) {
    auto& [cube, rod, slab, odd] = b;
    scene.SetLightPosition(-10, 35, 10000);
    AddCube(cube, 80, 1, 2);
    AddBox(rod, {-150, -20, -20}, {150, 20, 20}, 2, 4);
    rod.RotateBody(20, 35, 15);
    AddBox(slab, {-120, -120, -8}, {120, 120, 8}, 3, 6);
    slab.RotateBody(50, 10, 0);
    AddCube(odd, 60, 4, 5, {40, 70, 30});
    odd.Points.At(0)->Init(corner, 10, 10);
    // Highest position first, so that a removal does not shift the ones still to come.
    if (!bad_faces)
      for (int k : {5, 2, 0}) odd.Facets.Free(odd.Facets.At(k));
    scene.CollectAll();
  }
  // Shadows and outlines run with CutMode 0, the other fills with 1. Gouraud takes ShadeMode 1,
  // both Phong modes take 2 and the rest 0.
  static void Draw(Scene& scene, Redraw mode) {
    const bool shadows = mode == Redraw::FlatShadows || mode == Redraw::PhongShadows;
    const bool outlines = mode == Redraw::Wire || mode == Redraw::Hidden;
    scene.SetCutMode(shadows || outlines ? 0 : 1);
    scene.SetShadeMode(mode == Redraw::Gouraud ? 1 : mode == Redraw::Phong || mode == Redraw::PhongShadows ? 2 : 0);
    // The outline modes pass through here too. The shadow pass leaves the lights projected for
    // light 0's view, so it has to come before Project, which projects them for the observer.
    if (scene.CutMode == 0) scene.Shadows();
    scene.SetScreenCenter(400, 300);
    scene.Project(-45, 45, 3000);
    if (outlines) {
      scene.SetLineAll(15, 0, 1);
      if (mode == Redraw::Hidden)
        scene.CullBackFaces();
      else
        scene.MarkAllVisible();
      scene.Show();
      return;
    }
    scene.SetLineAll(0, 0, 1);
    scene.PriorList();
    scene.CShade();
    scene.FillShow();
  }
  static std::vector<int> Picture() {
    std::vector<int> pixels;
    // The bottom 21 rows are left out, so that anything shown there cannot make two pictures
    // differ.
    for (int y = 0; y < bgi::GetMaxY() - 20; ++y)
      for (int x = 0; x <= bgi::GetMaxX(); ++x) pixels.push_back(bgi::GetPixel(x, y));
    return pixels;
  }
};

TEST_P(UndrawableFacetTest, IsPassedOverAndSaidOnceAsIfItWereNotThere) {
  const auto [corner, mode] = GetParam();
  std::vector<int> pictures[2];
  for (bool bad_faces : {false, true}) {
    bgi::ClearDevice();
    // The scene comes before the bodies because its constructor empties GraphList, and CollectAll
    // finds only what is registered after that.
    Scene scene;
    Bodies bodies;
    Build(scene, bodies, bad_faces ? corner : 0.0, bad_faces);
    Draw(scene, mode);
    if (bad_faces) {
      EXPECT_TRUE(StatusShows(kUndrawableFacet));
      // Nothing was cut from the three faces, nor made of their corner.
      int undrawable = 0;
      for (const Facet* f : scene.Facets) undrawable += !f->Drawable();
      EXPECT_EQ(undrawable, 3);
      EXPECT_LT(scene.Facets.Count(), 200);
    } else {
      EXPECT_FALSE(StatusShows(kUndrawableFacet));
    }
    ClearStatus();
    pictures[bad_faces] = Picture();
  }
  // Two blank pictures would be equal as well, so the reference must have more than 2000 painted
  // pixels.
  EXPECT_GT(std::count_if(pictures[0].begin(), pictures[0].end(), [](int p) { return p != 0; }), 2000);
  EXPECT_EQ(pictures[1], pictures[0]);
}

// Five corner values times seven modes make 35 cases. 1e308 is finite but its square overflows to
// infinity; 2e8 is an ordinary number whose facets must count as undrawable too.
INSTANTIATE_TEST_SUITE_P(
    FarAndNoNumber, UndrawableFacetTest,
    ::testing::Combine(::testing::Values(std::numeric_limits<Real>::infinity(), -std::numeric_limits<Real>::infinity(),
                                         std::numeric_limits<Real>::quiet_NaN(), 1e308, 2e8),
                       ::testing::Values(Redraw::Wire, Redraw::Hidden, Redraw::Flat, Redraw::FlatShadows,
                                         Redraw::Gouraud, Redraw::Phong, Redraw::PhongShadows)));

}  // namespace
}  // namespace core3d
