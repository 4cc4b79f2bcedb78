#include "solids/CSystem.h"

#include "graphics2d/StatusLine.h"
#include "graphics2d/WorldGraph.h"
#include "solids/BuildShape.h"

namespace solids {

Shape CSystemShape(Real length, Real width, Real tip, Real neg_length) {
  const Real l = length, w = width, t = tip, g = neg_length;
  Shape s;
  auto point = [&s](Real x, Real y, Real z) { s.points.push_back({x, y, z}); };
  auto facet = [&s](int n, int colour, int v1, int v2 = 0, int v3 = 0) {
    s.facets.push_back({v1, v2, v3, 0, 0, n, 0, colour});
  };
  point(0, 0, 0);
  point(l, 0, 0);
  point(0, l, 0);
  point(0, 0, l);
  facet(2, 0, 2, 1);
  facet(2, 0, 3, 1);
  facet(2, 0, 4, 1);
  point(l, 0, -w / 2.0);  // x arrow head, in the x-z plane
  point(l, 0, w / 2.0);
  point(l + t, 0, 0);
  facet(3, 15, 5, 6, 7);
  point(w / 2.0, 0, l);  // z arrow head, in the x-z plane
  point(-w / 2.0, 0, l);
  point(0, 0, l + t);
  facet(3, 15, 8, 9, 10);
  point(0, l, w / 2.0);  // y arrow head, in the y-z plane
  point(0, l, -w / 2.0);
  point(0, l + t, 0);
  facet(3, 15, 11, 12, 13);
  facet(1, 0, 7);  // label anchors at the x, y and z tips
  facet(1, 0, 13);
  facet(1, 0, 10);
  if (g > 0.0) {
    point(-g, 0, 0);
    point(0, -g, 0);
    point(0, 0, -g);
    facet(2, 0, 14, 1);
    facet(2, 0, 15, 1);
    facet(2, 0, 16, 1);
  }
  return s;
}

namespace {
constexpr int kAxisLines = 3, kArrowHeads = 6, kAnchors = 9, kAllParts = 12;
}  // namespace

CSystem::CSystem(Real length, Real width, Real tip, Real neg_length) {
  if (!Accept(AllFinite({length, width, tip, neg_length}) ? "" : kNotFinite)) return;
  AddShape(*this, CSystemShape(length, width, tip, neg_length));
}

void CSystem::Labels() {
  static constexpr std::string_view kLabels[] = {"x", "y", "z"};
  for (int i = kArrowHeads + 1; i <= kAnchors; ++i) {
    core3d::Facet* anchor = GetFacet(i);
    if (anchor == nullptr) return;
    Real x = 0.0, y = 0.0;
    anchor->FirstProjectedXY(x, y);
    g2d::WOutTextXY(x + 10.0, y, kLabels[i - kArrowHeads - 1]);
  }
}

void CSystem::Show() {
  if (GetProjectedPoints().Count() == 0) {
    g2d::ShowMessage(kAxesNotProjected, kRefusalColour);
    return;
  }
  const int count = Facets.Count();
  for (int i = 1; i <= kAxisLines && i <= count; ++i) GetFacet(i)->Show();
  for (int i = kAxisLines + 1; i <= kArrowHeads && i <= count; ++i) GetFacet(i)->ShowFilled();
  // In the colour the heads left set.
  Labels();
  for (int i = kAnchors + 1; i <= kAllParts && i <= count; ++i) GetFacet(i)->Show();
}

void CSystem::Hide() {
  if (GetProjectedPoints().Count() == 0) {
    g2d::ShowMessage(kAxesNotProjected, kRefusalColour);
    return;
  }
  HideFilled();
  // The erase colour is still set: writing the letters again wipes them.
  Labels();
}

void DefaultCSystem(std::optional<CSystem>& axes) { axes.emplace(150, 10, 15, 20); }

}  // namespace solids
