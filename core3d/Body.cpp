// Construction and destruction of the body chain, and the simple operations
// of its first levels: facet styles and order, point and facet access,
// outlines, flat fills and moving the screen image.
#include "core3d/Body.h"

#include <algorithm>

#include "graphics2d/StatusLine.h"
#include "platform/bgi/Graph.h"

namespace core3d {

namespace {
constexpr int kErrorColour = 4;
}  // namespace

// ---- FacetOwner

FacetOwner::FacetOwner() : g2d::GraphElement(g2d::ListedKind::Body) {
  // Real division keeps the half: a largest x of 639 gives 319.5, while PlainBody's integer screen
  // centre becomes 319.
  ImageX = bgi::GetMaxX() / 2.0;
  ImageY = bgi::GetMaxY() / 2.0;
  Z = 0.0;
  Init(0.0, 0.0);
}

// Init is not called here and Z keeps its in-class 0.0; only the image place needs setting.
FacetOwner::FacetOwner(Unlisted) : g2d::GraphElement(g2d::ListedKind::Element) {
  ImageX = bgi::GetMaxX() / 2.0;
  ImageY = bgi::GetMaxY() / 2.0;
}

FacetOwner::~FacetOwner() { Facets.FreeAll(); }

void FacetOwner::SetFillAll(int colour, int pattern) {
  SetFill(colour, pattern);
  for (Facet* f : Facets) {
    f->FColor = colour;
    f->SetFill(colour, pattern);
  }
}

void FacetOwner::SetLineAll(int colour, int style, int thickness) {
  SetLine(colour, style, thickness);
  for (Facet* f : Facets) f->SetLine(colour, style, thickness);
}

void FacetOwner::SetPlace(Real x, Real y, Real z) {
  X = x;
  Y = y;
  Z = z;
}

void FacetOwner::SwapFacets(int i, int j) {
  // Both positions are looked up before either is written, so one bad position cannot leave the
  // same facet in the list twice.
  Facet* a = Facets.At(i);
  Facet* b = Facets.At(j);
  if (a == nullptr || b == nullptr) return;
  Facets.AtPut(i, b);
  Facets.AtPut(j, a);
}

// ---- PointOwner

PointOwner::PointOwner() : FacetOwner() { OwnPointCount = 0; }

PointOwner::PointOwner(Unlisted tag) : FacetOwner(tag) {}

PointOwner::~PointOwner() {
  // Facets refer to the points: they go first.
  Facets.FreeAll();
  Points.FreeAll();
}

bool PointOwner::AddPoint(Real x, Real y, Real z) {
  // After shadow points a new point would be numbered as one of them.
  if (Points.Count() > OwnPointCount) DropShadowPoints();
  if (Points.Full()) {
    g2d::ShowMessage(kNoRoomForPoint, kErrorColour);
    return false;
  }
  Points.Insert(new Point3D(x, y, z));
  // Counted only after the insert, so a refused point leaves the numbering alone. With 8 points,
  // all own, the new one lands at position 8 and is number 9, equal to the new count.
  ++OwnPointCount;
  return true;
}

// The test keeps 0, the number of an unused vertex, from becoming position -1.
Point3D* PointOwner::GetPoint(int i) { return i >= 1 ? Points.At(i - 1) : nullptr; }

PointList& PointOwner::GetPoints() { return Points; }

Facet* PointOwner::GetFacet(int i) { return i >= 1 ? Facets.At(i - 1) : nullptr; }

// Changes nothing in the body, so AddFacet can call it before allocating. A full list is reported
// first, and the vertex numbers are then not examined.
bool PointOwner::AcceptsFacet(int v1, int v2, int v3, int v4, int v5, int n, int point_count) const {
  if (Facets.Full()) {
    g2d::ShowMessage(kNoRoomForFacet, kErrorColour);
    return false;
  }
  const std::string_view refusal = FacetRefusal(n, v1, v2, v3, v4, v5, point_count);
  if (!refusal.empty()) {
    g2d::ShowMessage(refusal, kErrorColour);
    return false;
  }
  return true;
}

// ---- PlainBody

PlainBody::PlainBody() : PointOwner() { SetScreenCenter(bgi::GetMaxX() / 2, bgi::GetMaxY() / 2); }

// Facets point into both point lists. ProjectedPoints is gone by the time the base destructors
// run, so the facets have to be freed here already.
PlainBody::~PlainBody() {
  Facets.FreeAll();
  ProjectedPoints.FreeAll();
}

// With 8 world points and 10 projected ones, vertex numbers up to 10 are accepted; before any
// projection the limit is the 8 world points.
int PlainBody::NumberedPoints() const { return std::max(Points.Count(), ProjectedPoints.Count()); }

bool PlainBody::AddFacet(int v1, int v2, int v3, int v4, int v5, int n, int pn, int colour) {
  if (!AcceptsFacet(v1, v2, v3, v4, v5, n, NumberedPoints())) return false;
  // The lists come from virtual getters, so a derived body that overrides them hands its own lists
  // to its facets.
  auto* f = new Facet(&GetProjectedPoints(), &GetPoints());
  f->Init(v1, v2, v3, v4, v5, n, pn, colour);
  Facets.Insert(f);
  return true;
}

void PlainBody::AddProjectedPoint(Real x, Real y, Real z) {
  if (ProjectedPoints.Full()) {
    g2d::ShowMessage(kNoRoomForPoint, kErrorColour);
    return;
  }
  ProjectedPoints.Insert(new ProjectedPoint(x, y, z));
}

PointList& PlainBody::GetProjectedPoints() { return ProjectedPoints; }

void PlainBody::Show() {
  Visible = true;
  UndrawableNotice notice;
  for (Facet* f : Facets)
    if (notice.Passes(*f)) f->Show();
}

void PlainBody::Hide() {
  Visible = false;
  for (Facet* f : Facets) f->Hide();
}

void PlainBody::HideFilled() {
  Visible = false;
  for (Facet* f : Facets) f->HideFilled();
}

// Body overrides this and calls FillFlat for flat mode; calling FillShow there would only lead
// back to the override.
void PlainBody::FillShow() { FillFlat(); }

void PlainBody::FillFlat() {
  // Returns before Visible is set, so a refused fill leaves the flag as it was.
  if (ProjectedPoints.Count() == 0) {
    g2d::ShowMessage(kNoProjection, kErrorColour);
    return;
  }
  Visible = true;
  UndrawableNotice notice;
  for (Facet* f : Facets)
    if (notice.Passes(*f)) f->ShowFilled();
}

void PlainBody::MoveTo(Real x, Real y) {
  // The outlines have to be erased while the projected points still stand at the old place.
  Hide();
  SetPosition(x, y);
}

void PlainBody::SetPosition(Real x, Real y) {
  // A shift relative to the present place: from (320, 240) to (350, 230) every projected point
  // moves by (30, -10). The world points stay as they are.
  const Real dx = x - ImageX, dy = y - ImageY;
  for (Point3D* p : ProjectedPoints) p->Move(dx, dy, 0.0);
  ImageX = ImageX + dx;
  ImageY = ImageY + dy;
  Show();
}

// ---- Body

void Body::DropShadowPoints() { ClearShadows(); }

Body::Body() : PlainBody() {
  Material = new core3d::Material();
  // Becomes light 0, the one that casts the shadows.
  Lights.Insert(new LightSource());
  ShadeMode = 0;
}

Body::~Body() {
  // Lit facets hold pointers to the light projection, the lights and the material, so they go
  // before all three.
  Facets.FreeAll();
  LightProjection.FreeAll();
  VertexNormals.FreeAll();
  Lights.FreeAll();
  delete Material;
  Material = nullptr;
}

bool Body::AddFacet(int v1, int v2, int v3, int v4, int v5, int n, int pn, int colour) {
  if (!AcceptsFacet(v1, v2, v3, v4, v5, n, NumberedPoints())) return false;
  // Not passed on to PlainBody::AddFacet, which would insert a plain Facet that shading and lit
  // fills skip.
  auto* f = new ShadedFacet(&GetProjectedPoints(), &GetPoints(), &GetLightProjection(), &Lights, Material);
  f->Init(v1, v2, v3, v4, v5, n, pn, colour);
  Facets.Insert(f);
  return true;
}

PointList& Body::GetLightProjection() { return LightProjection; }

}  // namespace core3d
