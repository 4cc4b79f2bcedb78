#pragma once
// Facets and shadow polygons: polygons of numbered vertices that own no
// geometry. A facet refers to its body's world and projected point lists
// and computes its plane, centroid, extent, back-face test, outline and
// fill from them on demand; a shadow polygon is a run of consecutive points
// of a list. Neither frees a list; neither enters GraphList.
#include <string_view>

#include "core3d/ClipPolygon.h"
#include "core3d/Point3D.h"
#include "graphics2d/GraphElement.h"
#include "platform/tv/Collection.h"

namespace core3d {

// World, projected and light-projected point lists share one type: a
// ProjectedPoint is a Point3D.
using PointList = tv::Collection<Point3D>;

constexpr int kMaxFacetVertices = 5;

class ShadedFacet;

// Why a facet of these vertex numbers cannot be made on lists of
// point_count points, or empty when it can: it needs 1 to 5 vertices, each
// numbered from 1 to point_count. Makers of facets show the text with
// ShowMessage in colour 4 and make nothing.
std::string_view FacetRefusal(int n, int v1, int v2, int v3, int v4, int v5, int point_count);

class FacetBase : public g2d::GraphElement {
 public:
  // Default styles, visible, SwapMark clear; FColor is also the fill colour.
  // Nothing enters GraphList.
  void Init(int v1, int v2, int v3, int v4, int v5, int n, int pn, int fcolor);
  void InitPoints(PointList* points) { Points = points; }
  // Draws nothing; the owner frees the object.
  void Done() override {}
  void GetParams(int& v1, int& v2, int& v3, int& v4, int& v5, int& n, int& pn, int& fcolor) const;
  void SetVisible() { Visible = true; }

  // Vertex number k (1 to 5), 0 for any other k.
  int Vertex(int k) const;

  int pn = 0;      // body number; 0 or below is never culled
  int n = 0;       // vertices in use
  int FColor = 0;  // standard colour 0-15; larger values are palette indices
  int V1 = 0, V2 = 0, V3 = 0, V4 = 0, V5 = 0;
  bool SwapMark = false;
  PointList* Points = nullptr;  // not owned

 protected:
  FacetBase() = default;
};

// The shadow cast onto a facet: n consecutive points of Points from
// position V1 (counted from 0).
class ShadowPolygon final : public FacetBase {
 public:
  // Body number 1 and colour 8 until its creator colours it.
  ShadowPolygon(int first, int count, PointList* points);

  // The closed outline in the current drawing state.
  void Show() override;
  // Filled in its fill style, with a border in colour 0.
  virtual void Fill();

  // Points in use (at most a clip polygon's), 0 when they are not all in
  // the list.
  int PointCount() const;
};

class Facet : public FacetBase {
 public:
  Facet(PointList* projected_points, PointList* points);

  void Show() override;  // outline in the facet's style
  void Hide() override;  // outline in the erase style

  virtual void WorldPlane(Vector3& normal, Real& d) const;
  virtual void WorldCentroid(Vector3& centre) const;
  // The n screen-projected vertices in order.
  virtual void ProjectedVertices(int& count, ClipPolygon& pts) const;
  // The smallest projected z; 0 for an invisible facet.
  virtual Real DepthKey() const;
  virtual void ProjectedExtent(Vector3& min, Vector3& max) const;
  // Viewport pixels; min_y is the top row.
  virtual void ScreenRect(int& min_x, int& min_y, int& max_x, int& max_y) const;
  virtual void CullBackFace();
  virtual void ShowFilled();
  virtual void HideFilled();
  virtual void ProjectedPlane(Vector3& normal, Real& d) const;
  virtual void ProjectedCentroid(Vector3& centre) const;
  // The closed outline in the current drawing state.
  virtual void Outline() const;
  // The line through projected vertices i and j (Line2D coefficients).
  virtual void EdgeLine(int i, int j, Real& a, Real& b, Real& c) const;

  void FirstProjectedXY(Real& x, Real& y) const;
  // Where the line a + t dir meets the world plane; false, p unwritten,
  // when it runs parallel to it.
  bool IntersectLine(Vector3 a, Vector3 dir, Vector3& p) const;
  // The line in which the projected planes meet: a point p and the
  // direction dir; false, p unwritten, when they are parallel.
  bool IntersectPlanes(const Facet& other, Vector3& p, Vector3& dir) const;
  // The screen polygon clipped to the right of the line from p to q.
  bool ClipByPoints(Vector3 p, Vector3 q, int& count, ClipPolygon& pts) const;
  void FillDraw(bool show);

  // The list of light-projected points, or null for a facet without one.
  virtual const PointList* LightPoints() const { return nullptr; }
  // The facet as a lit one, or null (a dynamic_cast without its search).
  virtual ShadedFacet* Lit() { return nullptr; }
  // The vertices, or the edge line of vertices i and j, in the chosen
  // view; false when the view has no such points.
  bool ViewVertices(View view, int& count, ClipPolygon& pts) const;
  bool ViewEdgeLine(View view, int i, int j, Real& a, Real& b, Real& c) const;

  // Vertices in use, at most five.
  int VertexCount() const { return n < 0 ? 0 : (n > kMaxFacetVertices ? kMaxFacetVertices : n); }
  // Vertex k (1 to n) of a list; false when the list lacks it.
  bool VertexOf(const PointList* list, int k, Vector3& p) const;
  // Vertices 1 to 3 of a list; false when the facet has fewer or the
  // list lacks one.
  bool FirstThreeOf(const PointList* list, Vector3& p1, Vector3& p2, Vector3& p3) const;
  // The plane through those three (zero when there are none).
  void PlaneOf(const PointList* list, Vector3& normal, Real& d) const;
  bool HasProjection() const { return ProjectedPoints != nullptr && ProjectedPoints->Count() > 0; }
  // The projected vertices to draw; false, with the message of a facet
  // not yet projected, when there are none, and quietly when it is hidden.
  bool DrawnVertices(int& count, ClipPolygon& pts) const;
  // Whether every vertex the list holds lies within kFarthestDrawn.
  bool Drawable(const PointList* list) const;
  bool Drawable() const { return Drawable(ProjectedPoints); }

  PointList* ProjectedPoints = nullptr;  // not owned
};

// The message of every drawing step that finds no projection.
inline constexpr std::string_view kNoProjection = "Error -> Erst eine Projektion ausfuehren !";

// A projected coordinate that is no number or lies beyond this cannot be
// drawn: pixel positions would overflow, and the products of the plane and
// clip tests lose the precision their tolerances need, so conflicts and
// splits no longer settle. Ordering, shadows and fills pass over a facet
// with such a vertex and say so once a pass.
inline constexpr Real kFarthestDrawn = 1e8;
// Every coordinate of p is within kFarthestDrawn either way; false for a NaN.
bool WithinReach(Vector3 p);
inline constexpr std::string_view kUndrawableFacet = "Error -> Facette mit ungueltigen Koordinaten nicht gezeichnet !";

// One pass's notice of the facets it passes over.
class UndrawableNotice {
 public:
  // Whether the pass may draw f from list (f's projection by default):
  // false, said the first time, when a vertex of it cannot be drawn.
  bool Passes(const Facet& f, const PointList* list);
  bool Passes(const Facet& f) { return Passes(f, f.ProjectedPoints); }

 private:
  bool shown_ = false;
};

}  // namespace core3d
