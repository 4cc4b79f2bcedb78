#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "SolidFixture.h"
#include "graphics2d/WorldGraph.h"
#include "platform/bgi/Graph.h"
#include "solids/CSystem.h"

namespace {

using namespace solids;

TEST(CSystemShape, DefaultAxesWithNegativeHalves) {
  const Shape s = CSystemShape(150, 10, 15, 20);
  ASSERT_EQ(s.points.size(), 16u);
  ASSERT_EQ(s.facets.size(), 12u);
  EXPECT_EQ(s.points[6], (Vector3{165, 0, 0}));   // the x tip
  EXPECT_EQ(s.points[4], (Vector3{150, 0, -5}));  // the x head's base
  EXPECT_EQ(s.points[5], (Vector3{150, 0, 5}));
  EXPECT_EQ(s.points[13], (Vector3{-20, 0, 0}));
  EXPECT_EQ(s.points[14], (Vector3{0, -20, 0}));
  EXPECT_EQ(s.points[15], (Vector3{0, 0, -20}));
  const FacetSpec want[] = {
      {2, 1, 0, 0, 0, 2, 0, 0},  {3, 1, 0, 0, 0, 2, 0, 0},   {4, 1, 0, 0, 0, 2, 0, 0},      // axes x, y, z
      {5, 6, 7, 0, 0, 3, 0, 15}, {8, 9, 10, 0, 0, 3, 0, 15}, {11, 12, 13, 0, 0, 3, 0, 15},  // heads x, z, y
      {7, 0, 0, 0, 0, 1, 0, 0},  {13, 0, 0, 0, 0, 1, 0, 0},  {10, 0, 0, 0, 0, 1, 0, 0},     // anchors x, y, z
      {14, 1, 0, 0, 0, 2, 0, 0}, {15, 1, 0, 0, 0, 2, 0, 0},  {16, 1, 0, 0, 0, 2, 0, 0}};    // halves
  for (std::size_t i = 0; i < 12; ++i) EXPECT_EQ(s.facets[i], want[i]) << "facet " << i + 1;
  // The anchors stand at the tips of x, y and z, in that order.
  EXPECT_EQ(s.points[12], (Vector3{0, 165, 0}));
  EXPECT_EQ(s.points[9], (Vector3{0, 0, 165}));
  // The y head lies in the y-z plane, the z head in the x-z plane.
  EXPECT_EQ(s.points[10], (Vector3{0, 150, 5}));
  EXPECT_EQ(s.points[7], (Vector3{5, 0, 150}));
}

TEST(CSystemShape, NoNegativeHalvesWithoutTheirLength) {
  for (Real g : {0.0, -5.0}) {
    const Shape s = CSystemShape(100, 8, 10, g);
    EXPECT_EQ(s.points.size(), 13u) << g;
    EXPECT_EQ(s.facets.size(), 9u) << g;
  }
}

}  // namespace

// ---- The axes as a body, drawn

namespace {

using solids::CSystem;
using solids_test::SolidFixture;

class CSystemDrawing : public SolidFixture {
 protected:
  // The whole visible screen above the status line.
  std::vector<int> Drawing() const {
    std::vector<int> pixels;
    for (int y = 0; y < 589; ++y)
      for (int x = 0; x < 800; ++x) pixels.push_back(Screen().VisiblePixel(x, y));
    return pixels;
  }
  // Whether every pixel of `label`'s glyph, written at the world point
  // (x, y), is drawn (in any colour but the background's).
  bool LabelAt(Real x, Real y, const char* label) const {
    int sx = 0, sy = 0;
    g2d::WorldToScreen(x, y, sx, sy);
    // The glyph's own pixels, drawn once on a page nobody looks at.
    const int page = bgi::GetActivePage();
    bgi::SetActivePage(1);
    bgi::ClearViewPort();
    bgi::SetColor(15);
    bgi::OutTextXY(sx, sy, label);
    std::vector<std::pair<int, int>> glyph;
    for (int gy = sy; gy < sy + 8; ++gy)
      for (int gx = sx; gx < sx + 8; ++gx)
        if (Screen().PagePixel(1, gx, gy) != 0) glyph.emplace_back(gx, gy);
    bgi::ClearViewPort();
    bgi::SetActivePage(page);
    for (auto [gx, gy] : glyph)
      if (Screen().VisiblePixel(gx, gy) == 0) return false;
    return !glyph.empty();
  }
};

TEST_F(CSystemDrawing, DefaultAxesShowLabelsBesideTheTipsAndHideEverything) {
  std::optional<CSystem> axes;
  solids::DefaultCSystem(axes);
  ASSERT_TRUE(axes.has_value());
  EXPECT_EQ(axes->GetPoints().Count(), 16);
  EXPECT_EQ(axes->Facets.Count(), 12);
  for (core3d::Facet* f : axes->Facets) EXPECT_EQ(dynamic_cast<core3d::ShadedFacet*>(f), nullptr);

  const std::vector<int> blank = Drawing();
  axes->Project(-60, 60, 2400);
  axes->Show();
  const std::vector<int> shown = Drawing();
  EXPECT_NE(shown, blank);
  for (int i = 7, k = 0; i <= 9; ++i, ++k) {
    Real x = 0, y = 0;
    axes->GetFacet(i)->FirstProjectedXY(x, y);
    const char* label = k == 0 ? "x" : (k == 1 ? "y" : "z");
    EXPECT_TRUE(LabelAt(x + 10.0, y, label)) << label;
  }
  // The negative half-axes end near the origin's image, on the far side.
  EXPECT_EQ(axes->GetFacet(10)->n, 2);

  axes->Hide();
  EXPECT_EQ(Drawing(), blank);
  EXPECT_FALSE(axes->Visible);
  axes->Show();
  EXPECT_EQ(Drawing(), shown);
  EXPECT_TRUE(StatusLineEmpty());
}

TEST_F(CSystemDrawing, WithoutNegativeHalvesAndWithoutAProjection) {
  CSystem short_axes(150, 10, 15, 0);
  CSystem full_axes(150, 10, 15, 20);
  const std::vector<int> blank = Drawing();
  short_axes.Show();
  EXPECT_TRUE(Shows(solids::kAxesNotProjected, 4));
  short_axes.Hide();
  EXPECT_TRUE(Shows(solids::kAxesNotProjected, 4));
  EXPECT_EQ(Drawing(), blank);

  short_axes.Project(-60, 60, 2400);
  short_axes.Show();
  const std::vector<int> without = Drawing();
  short_axes.Hide();
  full_axes.Project(-60, 60, 2400);
  full_axes.Show();
  const std::vector<int> with = Drawing();
  // The full axes draw all the short ones do, and the half-axes besides.
  int extra = 0;
  for (std::size_t i = 0; i < with.size(); ++i) {
    if (without[i] != 0) {
      EXPECT_NE(with[i], 0);
    }
    extra += without[i] == 0 && with[i] != 0;
  }
  EXPECT_GT(extra, 20);
}

TEST_F(CSystemDrawing, SortingKeepsTheOrder) {
  CSystem axes(150, 10, 15, 20);
  axes.Project(-60, 60, 2400);
  std::vector<core3d::Facet*> before(axes.Facets.begin(), axes.Facets.end());
  axes.SortFacets();
  EXPECT_EQ(std::vector<core3d::Facet*>(axes.Facets.begin(), axes.Facets.end()), before);
  EXPECT_EQ(axes.ZeroValue(), 0.0);
}

}  // namespace
