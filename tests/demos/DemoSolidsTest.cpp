/*
 * Compares each demonstration solid with its catalogue counterpart, first by geometry and then by
 * what the two leave on the screen. A table of factories supplies fresh pairs, and the drawing
 * tests bring a body into view with one shared preparation step before counting pixels by colour.
 * The remaining tests take the plane pair through its facets, depth sorting, culling and shadows,
 * ending in a pixel-by-pixel comparison of two pictures. Bodies enter the global GraphList on
 * construction and share one screen, so tests that draw several pictures clear the device between
 * them.
 */
#include "demos/DemoSolids.h"

#include <functional>
#include <map>
#include <memory>

#include "demos/GraphGroup.h"
#include "demos/ParallelProjection.h"
#include "demos/PlanePair.h"
#include "tests/demos/DemoFixture.h"

namespace demos::testing {
namespace {

using core3d::Body;
using core3d::Facet;

// One demonstration type beside its catalogue kind built with the values
// the default constructor stands for, and the scale that makes it big
// enough to look at.
struct Solid {
  const char* name;
  // Factories rather than finished bodies: constructing a body enters it in GraphList, and the
  // static table outlives the single tests, whose TearDown empties that list.
  std::function<std::unique_ptr<Body>()> demo;
  std::function<std::unique_ptr<Body>()> plain;
  // The value each facet's pn must have in the demonstration body.
  int pn;
  Real scale;
};

template <class T, class... Args>
std::function<std::unique_ptr<Body>()> Make(Args... args) {
  // The arguments are captured by value because the returned function is called long after Make
  // has returned. Each call builds a new body.
  return [=] { return std::make_unique<T>(args...); };
}

const std::vector<Solid>& Solids() {
  static const std::vector<Solid> solids = {
      {"DemoBox", Make<DemoBox>(), Make<solids::Box>(10.0, 10.0, 10.0, 1), 1, 10},
      {"DemoWuerfel", Make<DemoWuerfel>(), Make<solids::Wuerfel>(10.0, 2), 2, 10},
      {"DemoTetraeder", Make<DemoTetraeder>(), Make<solids::Tetraeder>(10.0, 0.0, 0.0, 0.0, 3), 3, 10},
      {"DemoOktaeder", Make<DemoOktaeder>(), Make<solids::Oktaeder>(10.0, 0.0, 0.0, 0.0, 4), 4, 10},
      {"DemoIkosaeder", Make<DemoIkosaeder>(), Make<solids::Ikosaeder>(10.0, 0.0, 0.0, 0.0, 6), 6, 10},
      {"DemoDodekaeder", Make<DemoDodekaeder>(), Make<solids::Dodekaeder>(10.0, 0.0, 0.0, 0.0, 5), 5, 10},
      {"DemoXPlane", Make<DemoXPlane>(), Make<solids::XPlane>(50.0, 50.0, 7), 7, 2},
      {"DemoYPlane", Make<DemoYPlane>(), Make<solids::YPlane>(50.0, 50.0, 8), 8, 2},
      {"DemoZPlane", Make<DemoZPlane>(), Make<solids::ZPlane>(50.0, 50.0, 9), 9, 2},
      {"DemoTorus", Make<DemoTorus>(), Make<solids::Torus>(20, 10.0, 30.0, 100.0, 11), 11, 1},
      {"DemoKugel", Make<DemoKugel>(10, 20.0, 70.0, 1), Make<solids::Kugel>(10, 20.0, 70.0, 1), 1, 1},
      {"DemoPyramidenstumpf", Make<DemoPyramidenstumpf>(), Make<solids::Pyramidenstumpf>(10.0, 5.0, 20.0, 90.0, 12),
       12, 6},
      {"DemoZylinder", Make<DemoZylinder>(), Make<solids::Zylinder>(10.0, 20.0, 10.0, 13), 13, 6},
      {"DemoKegel", Make<DemoKegel>(), Make<solids::Kegel>(10.0, 20.0, 10.0, 14), 14, 6},
      {"DemoPyramide", Make<DemoPyramide>(), Make<solids::Pyramide>(10.0, 20.0, 15), 15, 6},
      {"DemoDisc", Make<DemoDisc>(), Make<solids::Disc>(10.0, 20.0, 1.0, 10.0, 16), 16, 6},
  };
  return solids;
}

class DemoSolidsTest : public DemoFixture {
 protected:
  // Scaled, a fill colour and a line colour of its own, turned so that no
  // face is seen edge on, and projected (nearly parallel) about the screen
  // centre.
  static void Prepare(Body& b, Real scale) {
    b.ScaleBody(scale, scale, scale);
    b.SetFillAll(kFill, 1);
    b.SetLineAll(kLine, 0, 1);
    // Which faces point away depends on the view, so culling has to follow the projection.
    ProjectParallel(b, -70, 55);
    b.CullBackFaces();
  }

  // Two different colours, so that filled area and outline can be counted separately.
  static constexpr int kFill = 5, kLine = 14;
};

TEST_F(DemoSolidsTest, EachTypeIsItsCatalogueKindWithTheDemonstrationValues) {
  for (const Solid& s : Solids()) {
    SCOPED_TRACE(s.name);
    const std::unique_ptr<Body> demo = s.demo(), plain = s.plain();
    ASSERT_GT(demo->Facets.Count(), 0);
    // The counts are asserted, not just expected, because the loop below indexes both bodies up to
    // the first one's count.
    ASSERT_EQ(demo->Points.Count(), plain->Points.Count());
    // Points are numbered from 1, and PointOf subtracts one for the list. A tolerance of 0 demands
    // identical coordinates.
    for (int k = 1; k <= demo->Points.Count(); ++k)
      ExpectNear(PointOf(demo->Points, k), PointOf(plain->Points, k), 0, "point " + std::to_string(k));
    ASSERT_EQ(demo->Facets.Count(), plain->Facets.Count());
    for (int k = 1; k <= demo->Facets.Count(); ++k) {
      const Facet *a = demo->GetFacet(k), *b = plain->GetFacet(k);
      EXPECT_EQ((std::array{a->V1, a->V2, a->V3, a->V4, a->V5, a->n, a->FColor}),
                (std::array{b->V1, b->V2, b->V3, b->V4, b->V5, b->n, b->FColor}))
          << "facet " << k;
      EXPECT_EQ(a->pn, s.pn) << "facet " << k;
    }
  }
}

TEST_F(DemoSolidsTest, ConstructionEntersGraphList) {
  DemoBox box;
  DemoTorus torus;
  // The list is empty when the test starts, so it must hold exactly these two bodies in the order
  // of their construction.
  std::vector<g2d::GraphListItem*> listed;
  for (g2d::GraphListItem* item : g2d::GraphList()) listed.push_back(item);
  EXPECT_EQ(listed, (std::vector<g2d::GraphListItem*>{&box, &torus}));
}

// Show through the generic element (as a group or SetPosition calls it)
// fills the solid; Hide erases every pixel and clears the flag. The
// catalogue kind's own Show draws outlines only: nothing in the fill colour.
TEST_F(DemoSolidsTest, ShowFillsAndHideErasesWhereTheCatalogueKindOutlines) {
  for (const Solid& s : Solids()) {
    SCOPED_TRACE(s.name);
    // The catalogue solid of the previous round was shown and not hidden; its outline would upset
    // the counts and the check for an empty screen after Hide.
    bgi::ClearDevice();
    std::unique_ptr<Body> demo = s.demo();
    Prepare(*demo, s.scale);
    // Calling through the base reference proves that the filled drawing is reached by virtual
    // dispatch, not just by a Show declared in the demonstration type.
    g2d::GraphElement& element = *demo;
    element.Show();
    EXPECT_TRUE(demo->Visible);
    // Kept for the last check of the round: the outline of the same solid in the same view must
    // cover fewer pixels than its filling.
    const int filled = Screen().Count(kFill, 0, 0, 799, kStatusTop - 1);
    EXPECT_GT(filled, 500);
    element.Hide();
    EXPECT_FALSE(demo->Visible);
    EXPECT_EQ(Drawn(), 0);

    std::unique_ptr<Body> plain = s.plain();
    Prepare(*plain, s.scale);
    static_cast<g2d::GraphElement&>(*plain).Show();
    EXPECT_EQ(Screen().Count(kFill, 0, 0, 799, kStatusTop - 1), 0);
    EXPECT_GT(Screen().Count(kLine, 0, 0, 799, kStatusTop - 1), 50);
    EXPECT_LT(Screen().Count(kLine, 0, 0, 799, kStatusTop - 1), filled);
  }
}

TEST_F(DemoSolidsTest, SetPositionAndAGroupDrawThemFilled) {
  // No call adds the solids to the group, yet group.Show below is expected to draw both of them,
  // which are constructed after it.
  GraphGroup group;
  DemoWuerfel cube;
  solids::Wuerfel plain(10, 2);
  for (Body* b : {static_cast<Body*>(&cube), static_cast<Body*>(&plain)}) Prepare(*b, 10);
  // SetPosition draws by itself; no Show is called before the pixels are read. The cubes stand at
  // x = 200 and x = 600, so column 400 separates them and the right half belongs to the plain
  // cube.
  cube.SetPosition(200, 300);
  plain.SetPosition(600, 300);
  EXPECT_EQ(WorldPixel(200, 300), kFill);
  EXPECT_NE(WorldPixel(600, 300), kFill);
  EXPECT_EQ(Screen().Count(kFill, 400, 0, 799, kStatusTop - 1), 0) << "the plain cube is outlined";
  // Wiped so that what is found next can come from group.Show alone.
  bgi::ClearDevice();
  group.Show();
  EXPECT_EQ(WorldPixel(200, 300), kFill);
  EXPECT_EQ(Screen().Count(kFill, 400, 0, 799, kStatusTop - 1), 0);
  EXPECT_GT(Screen().Count(kLine, 400, 0, 799, kStatusTop - 1), 50);
}

TEST_F(DemoSolidsTest, ShowBeforeAProjectionOrBeforeCShadeOnlyReports) {
  DemoWuerfel cube;
  cube.SetFillAll(kFill, 1);
  cube.Show();
  // Drawn stops above the status line, so the error message itself does not count as drawing.
  EXPECT_EQ(Drawn(), 0);
  EXPECT_TRUE(StatusShows("Error -> Erst eine Projektion ausfuehren !", 4));
  // StatusShows redraws the text it compares with, which leaves it on the screen. Clearing it lets
  // the next message be checked against a blank line.
  ClearStatus();
  Prepare(cube, 10);
  // Shade mode 2 needs the result of CShade. Show refuses until that has run, even though the cube
  // is now projected.
  cube.SetShadeMode(2);
  cube.Show();
  EXPECT_EQ(Drawn(), 0);
  EXPECT_TRUE(StatusShows("Error -> \"CShade\" vor \"FillShow\" bei Phong-Shad. aufrufen !", 4));
  ClearStatus();
  cube.CShade();
  cube.Show();
  EXPECT_GT(Drawn(), 500);
}

TEST_F(DemoSolidsTest, DefaultWuerfelIsThePlainCubeOfLengthTenAndBodyNumberTwo) {
  std::optional<solids::Wuerfel> cube;
  DefaultWuerfel(cube);
  ASSERT_TRUE(cube.has_value());
  solids::Wuerfel expected(10, 2);
  ASSERT_EQ(cube->Points.Count(), expected.Points.Count());
  for (int k = 1; k <= cube->Points.Count(); ++k)
    ExpectNear(PointOf(cube->Points, k), PointOf(expected.Points, k), 0, "point " + std::to_string(k));
  ASSERT_EQ(cube->Facets.Count(), 6);
  for (const Facet* f : cube->Facets) EXPECT_EQ(f->pn, 2);
  Prepare(*cube, 10);
  cube->Show();
  EXPECT_EQ(Screen().Count(kFill, 0, 0, 799, kStatusTop - 1), 0) << "outlines";
}

// ---- The plane pair of the shadow demonstration

TEST_F(DemoSolidsTest, PlanePairIsATriangleOverARectangle) {
  PlanePair p;
  // Points 1 to 4 are the rectangle at z = -60, and 5 to 7 the triangle at z = 60, above it.
  const Vector3 points[] = {{-100, -200, -60}, {-100, 200, -60}, {200, 200, -60}, {200, -200, -60},
                            {-150, 70, 60},    {150, 70, 60},    {0, -100, 60}};
  ASSERT_EQ(p.Points.Count(), 7);
  for (int k = 1; k <= 7; ++k) ExpectNear(PointOf(p.Points, k), points[k - 1], 0, "point " + std::to_string(k));
  ASSERT_EQ(p.Facets.Count(), 2);
  // These pointers identify the facets after SortFacets has changed their numbers; the last two
  // checks of the test compare against them.
  const Facet* triangle = p.GetFacet(1);
  const Facet* rectangle = p.GetFacet(2);
  EXPECT_EQ((std::array{triangle->V1, triangle->V2, triangle->V3, triangle->n, triangle->pn, triangle->FColor}),
            (std::array{5, 6, 7, 3, 1, 1}));
  EXPECT_EQ((std::array{rectangle->V1, rectangle->V2, rectangle->V3, rectangle->V4, rectangle->n, rectangle->pn,
                        rectangle->FColor}),
            (std::array{1, 2, 3, 4, 4, 0, 2}));
  EXPECT_NE(dynamic_cast<const core3d::ShadedFacet*>(triangle), nullptr);
  EXPECT_EQ(p.X, 0);
  EXPECT_EQ(p.Y, 0);
  EXPECT_EQ(p.Z, 0);

  // Seen as shadowdemo sees it the rectangle is farther: the sort puts it
  // first.
  p.Project(-45, 70, 2000);
  // Farther facets come first so that nearer ones are painted over them.
  p.SortFacets();
  EXPECT_EQ(p.GetFacet(1), rectangle);
  EXPECT_EQ(p.GetFacet(2), triangle);
}

TEST_F(DemoSolidsTest, PlanePairRectangleIsSeenFromBothSides) {
  PlanePair p;
  // At 70 degrees from the z axis the view is from above, at 150 from below. 150 has to stay last,
  // since the triangle check after the loop uses the view it leaves behind.
  for (Real latitude : {70.0, 150.0}) {
    p.Project(-45, latitude, 2000);
    p.CullBackFaces();
    EXPECT_TRUE(p.GetFacet(2)->Visible) << latitude;
  }
  EXPECT_FALSE(p.GetFacet(1)->Visible) << "the triangle from below";
}

// Where a palette colour stands in the 32 shades of green (ramp 2, then
// ramp 10), or -1.
int GreenShade(int colour) {
  // With a ramp stride of 16, ramp 2 starts at 32 and ramp 10 at 160. Colour 47 gives shade 15,
  // 160 gives 16 and 175 gives 31, so a larger result is a brighter green.
  if (colour >= 32 && colour < 48) return colour - 32;
  if (colour >= 160 && colour < 176) return 16 + colour - 160;
  return -1;
}

// The demonstration's first picture, with and without the shadow pass:
// every pixel that the shadow changes is on the rectangle, and darker there
// but for the shadow's black border; a good part of the rectangle is in the
// shadow.
TEST_F(DemoSolidsTest, TheTriangleShadowsTheRectangleDarker) {
  const auto draw = [this](bool shadows) {
    bgi::ClearDevice();
    PlanePair p;
    p.SetLightPosition(0, 30, 290);
    if (shadows) p.Shadows();
    // Set after Shadows, so that the shadow's outline gets line colour 0 too. The comparison below
    // relies on that to recognise the border.
    p.SetLineAll(0, 0, 1);
    p.Project(-45, 70, 2000);
    p.SortFacets();
    p.CShade();
    p.FillShow();
    std::vector<int> pixels;
    // Stored row by row: index i is column i % 800 of row i / 800, as the failure messages decode
    // it.
    for (int y = 0; y < kStatusTop; ++y)
      for (int x = 0; x < 800; ++x) pixels.push_back(Screen().Pixel(x, y));
    // Empties the list so that the second picture does not start with entries of the first.
    g2d::GraphList().DeleteAll();
    return pixels;
  };
  const std::vector<int> lit = draw(false), shadowed = draw(true);
  int changed = 0, rectangle = 0;
  std::map<int, int> lit_shades;
  for (std::size_t i = 0; i < lit.size(); ++i) {
    if (GreenShade(lit[i]) >= 0) {
      ++rectangle;
      ++lit_shades[lit[i]];
    }
    if (lit[i] == shadowed[i]) continue;
    // A changed pixel must have been green before, so neither the background nor the triangle may
    // be altered by the shadow pass.
    ASSERT_GE(GreenShade(lit[i]), 0) << "pixel " << i % 800 << "," << i / 800 << " was " << lit[i];
    if (shadowed[i] == 0) continue;  // the shadow's border, in the line colour
    ++changed;
    ASSERT_GE(GreenShade(shadowed[i]), 0) << "pixel " << i % 800 << "," << i / 800 << " is " << shadowed[i];
    EXPECT_LT(GreenShade(shadowed[i]), GreenShade(lit[i]));
  }
  EXPECT_EQ(lit_shades.size(), 1u) << "the rectangle is one flat shade";
  EXPECT_GT(rectangle, 30000);
  // Bounds the shadow from both sides: more than a tenth of the rectangle, but not all of it.
  // Border pixels are left out of the count.
  EXPECT_GT(changed, rectangle / 10);
  EXPECT_LT(changed, rectangle);
  // The triangle is blue and in front of both.
  int blue = 0;
  // The triangle's fill colour 1 uses ramps 1 and 9, that is 16 to 31 and 144 to 159. Each
  // matching pixel adds 1.
  for (int c : shadowed) blue += (c >= 16 && c < 32) || (c >= 144 && c < 160);
  EXPECT_GT(blue, 5000);
}

}  // namespace
}  // namespace demos::testing
