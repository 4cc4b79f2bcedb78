/*
 * Turns numbered vertices into outlines, fills, planes and depth values on demand, keeping only
 * the numbers and pointers to shared point lists. Facet reads its points through VertexOf, so the
 * same code serves the world, projected and light lists. Drawing passes through DrawnVertices,
 * which stops when there is no projection, the facet is hidden or a coordinate is out of reach.
 * The projected list has to be filled first, then CullBackFace sets Visible, which DepthKey and
 * the drawing steps read.
 */
#include "core3d/Facet.h"

#include <cmath>

#include "graphics2d/StatusLine.h"
#include "graphics2d/WorldGraph.h"

namespace core3d {

namespace {

constexpr int kErrorColour = 4;

g2d::WorldPoint XY(Vector3 p) { return {p.x, p.y}; }

}  // namespace

// Written so that a coordinate that is no number fails too.
bool WithinReach(Vector3 p) {
  return std::fabs(p.x) <= kFarthestDrawn && std::fabs(p.y) <= kFarthestDrawn && std::fabs(p.z) <= kFarthestDrawn;
}

// The count is checked before the numbers because the loop indexes an array of five. Numbers
// beyond n are not looked at, so a triangle may pass 0 for v4 and v5.
std::string_view FacetRefusal(int n, int v1, int v2, int v3, int v4, int v5, int point_count) {
  if (n < 1) return "Error -> Facette ohne Ecken !";
  if (n > kMaxFacetVertices) return "Error -> Facette mit mehr als 5 Ecken !";
  const int v[kMaxFacetVertices] = {v1, v2, v3, v4, v5};
  for (int k = 0; k < n; ++k)
    if (v[k] < 1 || v[k] > point_count) return "Error -> Facette mit unbekannter Punktnummer !";
  return {};
}

// ---- FacetBase

void FacetBase::Init(int v1, int v2, int v3, int v4, int v5, int count, int body, int fcolor) {
  ResetStyle();
  Visible = true;
  pn = body;
  SwapMark = false;
  FColor = fcolor;
  // Follows ResetStyle, so that the facet's own colour and not a default is the fill colour.
  FillColor = fcolor;
  n = count;
  V1 = v1;
  V2 = v2;
  V3 = v3;
  V4 = v4;
  V5 = v5;
}

void FacetBase::GetParams(int& v1, int& v2, int& v3, int& v4, int& v5, int& count, int& body,
                          int& fcolor) const {
  v1 = V1;
  v2 = V2;
  v3 = V3;
  v4 = V4;
  v5 = V5;
  count = n;
  body = pn;
  fcolor = FColor;
}

int FacetBase::Vertex(int k) const {
  switch (k) {
    case 1: return V1;
    case 2: return V2;
    case 3: return V3;
    case 4: return V4;
    case 5: return V5;
    default: return 0;
  }
}

// ---- ShadowPolygon

ShadowPolygon::ShadowPolygon(int first, int count, PointList* points) {
  Init(first, first + 1, first + 2, 0, 0, count, 1, 8);
  InitPoints(points);
}

int ShadowPolygon::PointCount() const {
  if (Points == nullptr || n <= 0 || V1 < 0) return 0;
  const int count = n > kClipPoints ? kClipPoints : n;
  // The whole run must lie in the list: with V1 = 10 and 4 points it needs at least 14 entries.
  // CastShadow adds the points to the world list but hands over the projected one, so the count
  // stays 0 until that list has grown to hold them.
  return V1 + count <= Points->Count() ? count : 0;
}

void ShadowPolygon::Show() {
  const int count = PointCount();
  if (count == 0) return;
  std::array<g2d::WorldPoint, kClipPoints + 1> poly;
  for (int i = 0; i < count; ++i) poly[static_cast<std::size_t>(i)] = XY(Points->At(V1 + i)->GetXYZ());
  // The first point is repeated to close the outline, hence the extra slot in the array.
  poly[static_cast<std::size_t>(count)] = poly[0];
  g2d::WDrawPoly(count + 1, poly);
}

void ShadowPolygon::Fill() {
  SetLine(0, LineStyle, LineThickness);
  ApplyStyle();
  const int count = PointCount();
  if (count == 0) return;
  std::array<g2d::WorldPoint, kClipPoints> poly;
  for (int i = 0; i < count; ++i) poly[static_cast<std::size_t>(i)] = XY(Points->At(V1 + i)->GetXYZ());
  g2d::WFillPoly(count, poly);
}

// ---- Facet

Facet::Facet(PointList* projected_points, PointList* points) {
  InitPoints(points);
  ProjectedPoints = projected_points;
}

bool Facet::VertexOf(const PointList* list, int k, Vector3& p) const {
  if (list == nullptr) return false;
  // Vertex numbers count from 1 and list positions from 0.
  const Point3D* point = list->At(Vertex(k) - 1);
  if (point == nullptr) return false;
  p = point->GetXYZ();
  return true;
}

void Facet::Show() {
  ApplyStyle();
  Outline();
}

void Facet::Hide() {
  ApplyEraseStyle();
  Outline();
}

bool Facet::FirstThreeOf(const PointList* list, Vector3& p1, Vector3& p2, Vector3& p3) const {
  return VertexCount() > 2 && VertexOf(list, 1, p1) && VertexOf(list, 2, p2) && VertexOf(list, 3, p3);
}

void Facet::PlaneOf(const PointList* list, Vector3& normal, Real& d) const {
  Vector3 p1, p2, p3;
  if (FirstThreeOf(list, p1, p2, p3)) {
    // The normal is not scaled to length 1, and the plane is every x with Dot(normal, x) = d. For
    // (1,0,0), (0,0,0), (0,1,0) it is (0,0,1) with d = 0; the reverse vertex order turns it round.
    normal = Cross(VecSub(p1, p2), VecSub(p3, p2));
    d = Dot(normal, p2);
  } else {
    normal = {};
    d = 0.0;
  }
}

void Facet::WorldPlane(Vector3& normal, Real& d) const { PlaneOf(Points, normal, d); }

void Facet::WorldCentroid(Vector3& centre) const {
  // Averages at most the first three vertices, so a fourth or fifth does not move the centre; two
  // vertices give their midpoint.
  const int m = VertexCount() <= 2 ? VertexCount() : 3;
  Vector3 sum;
  for (int k = 1; k <= m; ++k) {
    Vector3 p;
    if (!VertexOf(Points, k, p)) {
      centre = {};
      return;
    }
    sum = VecAdd(sum, p);
  }
  // A facet without vertices has no centre; the origin stands in.
  centre = m > 0 ? VecScale(1.0 / m, sum) : Vector3{};
}

void Facet::ProjectedVertices(int& count, ClipPolygon& pts) const {
  count = 0;
  const int m = VertexCount();
  // All or nothing: count is still 0 when a vertex is missing, though pts may already be partly
  // written.
  for (int k = 1; k <= m; ++k)
    if (!VertexOf(ProjectedPoints, k, pts[static_cast<std::size_t>(k - 1)])) return;
  count = m;
}

Real Facet::DepthKey() const {
  if (!HasProjection()) {
    g2d::ShowMessage(kNoProjection, kErrorColour);
    return 0.0;
  }
  if (!Visible) return 0.0;
  // The smallest z of ProjectedExtent, in the same walk as the test that
  // the facet can be drawn: one that cannot sorts as an invisible one, as
  // its key would leave the order of the others undefined.
  const int m = VertexCount();
  Vector3 p;
  if (m == 0 || !VertexOf(ProjectedPoints, 1, p)) return 0.0;
  Real min_z = p.z;
  // Begins at vertex 1 again, although min_z already holds its z, so that its coordinates are
  // tested for reach as well.
  for (int k = 1; k <= m; ++k) {
    if (!VertexOf(ProjectedPoints, k, p)) continue;
    if (!WithinReach(p)) return 0.0;
    if (p.z < min_z) min_z = p.z;
  }
  return min_z;
}

void Facet::ProjectedExtent(Vector3& min, Vector3& max) const {
  min = max = {};
  const int m = VertexCount();
  Vector3 p;
  // Without vertex 1 both corners stay at the origin; a later vertex that is missing is merely
  // skipped.
  if (m == 0 || !VertexOf(ProjectedPoints, 1, p)) return;
  min = max = p;
  for (int k = 2; k <= m; ++k) {
    if (!VertexOf(ProjectedPoints, k, p)) continue;
    if (p.x < min.x) min.x = p.x;
    if (p.y < min.y) min.y = p.y;
    if (p.z < min.z) min.z = p.z;
    if (p.x > max.x) max.x = p.x;
    if (p.y > max.y) max.y = p.y;
    if (p.z > max.z) max.z = p.z;
  }
}

void Facet::ScreenRect(int& min_x, int& min_y, int& max_x, int& max_y) const {
  min_x = min_y = max_x = max_y = 0;
  // A flag rather than k == 1, since vertex 1 may be missing and the first one found must set all
  // four limits. The limits are compared after conversion to pixels, so they hold whichever way
  // the screen's y axis runs.
  bool first = true;
  const int m = VertexCount();
  for (int k = 1; k <= m; ++k) {
    Vector3 p;
    if (!VertexOf(ProjectedPoints, k, p)) continue;
    int sx = 0, sy = 0;
    g2d::WorldToScreen(p.x, p.y, sx, sy);
    if (first || sx < min_x) min_x = sx;
    if (first || sx > max_x) max_x = sx;
    if (first || sy < min_y) min_y = sy;
    if (first || sy > max_y) max_y = sy;
    first = false;
  }
}

void Facet::CullBackFace() {
  if (!HasProjection()) {
    g2d::ShowMessage(kNoProjection, kErrorColour);
    return;
  }
  if (pn <= 0 || VertexCount() <= 2) return;
  Vector3 normal;
  Real d = 0;
  ProjectedPlane(normal, d);
  // The z of the unscaled normal is twice the signed area of the projected triangle, so an edge-on
  // facet is hidden along with one facing away. Visible is written either way, so a facet turned
  // back to the front reappears.
  Visible = normal.z > 0.0001;
}

void Facet::ShowFilled() {
  ApplyStyle();
  FillDraw(true);
}

void Facet::HideFilled() { FillDraw(false); }

void Facet::FillDraw(bool show) {
  if (show && HasProjection()) {
    ApplyStyle();
  } else {
    ApplyEraseStyle();
    // The qualified call keeps an override of Outline from running here.
    Facet::Outline();
  }
  int count = 0;
  ClipPolygon pts;
  // DrawnVertices can succeed with count 0, when a projected vertex is missing.
  if (!DrawnVertices(count, pts) || count == 0) return;
  std::array<g2d::WorldPoint, kMaxFacetVertices> poly;
  for (int k = 0; k < count; ++k) poly[static_cast<std::size_t>(k)] = XY(pts[static_cast<std::size_t>(k)]);
  g2d::WFillPoly(count, std::span<const g2d::WorldPoint>(poly.data(), static_cast<std::size_t>(count)));
}

void Facet::ProjectedPlane(Vector3& normal, Real& d) const { PlaneOf(ProjectedPoints, normal, d); }

void Facet::ProjectedCentroid(Vector3& centre) const {
  Vector3 p1, p2, p3;
  if (FirstThreeOf(ProjectedPoints, p1, p2, p3)) {
    centre = VecScale(0.33333333333, VecAdd(VecAdd(p1, p2), p3));
  } else {
    centre = {};
  }
}

bool Facet::DrawnVertices(int& count, ClipPolygon& pts) const {
  if (!HasProjection()) {
    g2d::ShowMessage(kNoProjection, kErrorColour);
    return false;
  }
  // Returns with count unwritten, so callers set it to 0 beforehand.
  if (!Visible || !Drawable()) return false;
  ProjectedVertices(count, pts);
  return true;
}

bool Facet::Drawable(const PointList* list) const {
  const int m = VertexCount();
  for (int k = 1; k <= m; ++k) {
    Vector3 p;
    // A vertex the list lacks does not make the facet undrawable here; ProjectedVertices deals
    // with it by returning no vertices.
    if (VertexOf(list, k, p) && !WithinReach(p)) return false;
  }
  return true;
}

bool UndrawableNotice::Passes(const Facet& f, const PointList* list) {
  if (f.Drawable(list)) return true;
  // The flag lives as long as the object, so each pass needs a fresh notice to report again.
  if (!shown_) g2d::ShowMessage(kUndrawableFacet, kErrorColour);
  shown_ = true;
  return false;
}

void Facet::Outline() const {
  int count = 0;
  ClipPolygon pts;
  if (!DrawnVertices(count, pts)) return;
  if (count > 2) {
    std::array<g2d::WorldPoint, kMaxFacetVertices + 1> poly;
    for (int k = 0; k < count; ++k) poly[static_cast<std::size_t>(k)] = XY(pts[static_cast<std::size_t>(k)]);
    poly[static_cast<std::size_t>(count)] = poly[0];
    g2d::WDrawPoly(count + 1, std::span<const g2d::WorldPoint>(poly.data(), static_cast<std::size_t>(count + 1)));
  } else if (count == 2) {
    g2d::WMoveTo(pts[0].x, pts[0].y);
    g2d::WLineTo(pts[1].x, pts[1].y);
  }
}

void Facet::EdgeLine(int i, int j, Real& a, Real& b, Real& c) const {
  Vector3 pi, pj;
  if (!VertexOf(ProjectedPoints, i, pi) || !VertexOf(ProjectedPoints, j, pj)) {
    a = b = c = 0.0;
    return;
  }
  Line2D(pi, pj, a, b, c);
}

void Facet::FirstProjectedXY(Real& x, Real& y) const {
  Vector3 p;
  // On failure x and y keep the caller's values.
  if (!HasProjection() || !VertexOf(ProjectedPoints, 1, p)) return;
  x = p.x;
  y = p.y;
}

bool Facet::IntersectLine(Vector3 a, Vector3 dir, Vector3& p) const {
  Vector3 normal;
  Real d = 0;
  WorldPlane(normal, d);
  // Putting a + t dir into the plane equation gives t = (d - a.n) / (dir.n). For the plane z = 5
  // with normal (0,0,1), a line from the origin along (0,0,2) has den = 2, t = 2.5 and meets it at
  // (0,0,5). A facet of fewer than three vertices has a zero normal and ends here too.
  const Real den = Dot(dir, normal);
  if (std::fabs(den) < 0.0001) return false;
  const Real t = (d - Dot(a, normal)) / den;
  // dir is passed by value, so a caller may use one variable for dir and p, as CastShadow does.
  p = VecAdd(a, VecScale(t, dir));
  return true;
}

bool Facet::IntersectPlanes(const Facet& other, Vector3& p, Vector3& dir) const {
  Vector3 n1, n2;
  Real d1 = 0, d2 = 0;
  Facet::ProjectedPlane(n1, d1);
  other.ProjectedPlane(n2, d2);
  dir = Cross(n1, n2);
  Matrix3 m;
  // Three equations fix the point: it lies in both planes and, by the third row, in the plane
  // through the origin across dir. The planes x = 2 and y = 3, with unit normals, give dir (0,0,1)
  // and p (2,3,0).
  const Vector3 rows[3] = {n1, n2, dir};
  for (int r = 0; r < 3; ++r) {
    m(r + 1, 1) = rows[r].x;
    m(r + 1, 2) = rows[r].y;
    m(r + 1, 3) = rows[r].z;
  }
  // Parallel planes make dir zero and the matrix singular. dir has been overwritten by then, only
  // p is untouched.
  if (!MatInverse(m, m)) return false;
  p = MatVec(m, Vector3{d1, d2, 0.0});
  return true;
}

bool Facet::ClipByPoints(Vector3 p, Vector3 q, int& count, ClipPolygon& pts) const {
  // Fills pts afresh, then ClipByLine works on that same polygon.
  Facet::ProjectedVertices(count, pts);
  Real a = 0, b = 0, c = 0;
  Line2D(p, q, a, b, c);
  return ClipByLine(a, b, c, count, pts);
}

bool Facet::ViewVertices(View view, int& count, ClipPolygon& pts) const {
  count = 0;
  if (view == View::Screen) {
    Facet::ProjectedVertices(count, pts);
    return count > 0;
  }
  const PointList* light = LightPoints();
  const int m = VertexCount();
  for (int k = 1; k <= m; ++k)
    if (!VertexOf(light, k, pts[static_cast<std::size_t>(k - 1)])) return false;
  count = m;
  return m > 0;
}

bool Facet::ViewEdgeLine(View view, int i, int j, Real& a, Real& b, Real& c) const {
  const PointList* list = view == View::Screen ? ProjectedPoints : LightPoints();
  Vector3 pi, pj;
  if (!VertexOf(list, i, pi) || !VertexOf(list, j, pj)) return false;
  Line2D(pi, pj, a, b, c);
  return true;
}

}  // namespace core3d
