#pragma once
// The body chain: a polyhedron as a numbered list of world points and a
// list of facets whose vertices are point numbers, in four levels, each
// adding to the one before:
//
//   FacetOwner  the facets, the reference point's z, the screen image place
//   PointOwner  the world points and the count of the body's own points
//   PlainBody   screen centre, projected points, the body's Observer;
//               projection, culling, depth sort, triangulation, outlines
//   Body        lights, material, shading mode, vertex normals; lit
//               facets, shading and shadows
//   Scene       (Scene.h) a Body that merges all bodies of a picture
//
// Solid builders, the editor and the demonstrations reach bodies through
// the virtual operations below (and the few plain ones named with them), so
// each is declared at the level that first has it, in this order:
//
//   GraphElement  Done Show Hide MoveTo SetPosition Drag
//   PointOwner    AddPoint AddFacet LoadDat SaveDat GetPoint GetPoints GetFacet
//   PlainBody     Project FillShow HideFilled CullBackFaces SortFacets
//                 Triangulate SetObserver RotateObserver MeanDepth
//                 AddProjectedPoint SetViewAngles QuickSort GetProjectedPoints
//                 ShowLights HideLights CShade SetLightXYZ SetLightPosition
//                 RotateLights
//   Body          Shadows SetMaterial AddLight SetLightColor CShadeFlat
//                 GetLightProjection PhongFacet
//   Scene         Clear PriorList ShowPolygon DeletePolygon SetPn Merge
//                 SetRGBMode SetCutMode
//
// Point k of Points, projected point k and light-projected point k (k up
// to OwnPointCount) are one point; points after OwnPointCount are shadow
// points. Every list holds at most tv::kMaxCollectionSize items: adding
// past that is refused with a message in colour 4.
#include <cstdint>
#include <string_view>

#include "core3d/Facet.h"
#include "core3d/Light.h"
#include "core3d/Lighting.h"
#include "core3d/Material.h"
#include "core3d/Observer.h"
#include "core3d/ShadedFacet.h"
#include "core3d/VertexNormal.h"
#include "graphics2d/GraphElement.h"
#include "platform/tv/Collection.h"

namespace core3d {

using FacetList = tv::Collection<Facet>;

// Refusals of lists that are full.
inline constexpr std::string_view kNoRoomForPoint = "Error -> Kein Platz fuer weitere Punkte (hoechstens 16380) !";
inline constexpr std::string_view kNoRoomForFacet = "Error -> Kein Platz fuer weitere Facetten (hoechstens 16380) !";
inline constexpr std::string_view kNoRoomForLight = "Error -> Kein Platz fuer weitere Lichtquellen !";
inline constexpr std::string_view kCShadeFirstProject = "Error -> \"CShade\" nach einer Projektion aufrufen !";

// A point nearer the viewer's depth than this is projected unscaled.
inline constexpr Real kNearestDepth = 0.1;
inline constexpr std::string_view kObserverTooClose = "Error -> Betrachterabstand ist zu klein !";
enum class Closeness { Report, Silent };
// distance / (distance - z), or 1.0 (reported or not) for a point within
// kNearestDepth of the viewer's depth or behind it.
Real PerspectiveFactor(Real distance, Real z, Closeness closeness);

class FacetOwner : public g2d::GraphElement {
 public:
  // Placed at (0, 0, 0), invisible, default styles, no facets, the screen
  // image at the middle of the screen; enters GraphList.
  FacetOwner();
  ~FacetOwner() override;  // frees the facets
  FacetOwner(const FacetOwner&) = delete;
  FacetOwner& operator=(const FacetOwner&) = delete;

  // The body's fill style, and FColor and fill style of every facet.
  void SetFillAll(int colour, int pattern);
  // The body's line style and every facet's; FColor is not touched.
  void SetLineAll(int colour, int style, int thickness);
  // The reference point.
  void SetPlace(Real x, Real y, Real z);
  // Exchanges the facets at positions i and j (from 0); nothing is freed
  // or drawn. Positions outside the list change nothing.
  void SwapFacets(int i, int j);

  FacetList Facets{5, 1};  // owned; position i is facet number i + 1
  Real Z = 0.0;            // of the reference point (x, y: the element's X, Y)
  Real ImageX = 0.0;       // screen image place moved by MoveTo and SetPosition
  Real ImageY = 0.0;

 protected:
  // For groups that stand for bodies without being one: nothing enters
  // GraphList.
  struct Unlisted {};
  explicit FacetOwner(Unlisted);
};

class PointOwner : public FacetOwner {
 public:
  PointOwner();
  ~PointOwner() override;  // frees the points (after the facets)

  // Appends a world point and counts it as the body's own, after the
  // shadows of a shadow pass are given up. False, with kNoRoomForPoint
  // shown, when the list is full.
  virtual bool AddPoint(Real x, Real y, Real z);
  // Appends a facet of n (1 to 5) vertices; vertex numbers beyond n are 0.
  // False, with a message, when the list is full or the facet is refused
  // (vertex count, vertex numbers outside the points).
  virtual bool AddFacet(int v1, int v2, int v3, int v4, int v5, int n, int pn, int colour) = 0;
  // The object file: appends its points and facets / writes the body.
  virtual void LoadDat(std::string_view name);
  virtual void SaveDat(std::string_view name);
  // Point number i and facet number i (from 1); null outside the list.
  virtual Point3D* GetPoint(int i);
  virtual PointList& GetPoints();
  virtual Facet* GetFacet(int i);

  // About the world origin: x, y, z times the factors.
  void ScaleBody(Real sx, Real sy, Real sz);
  // About the world origin, degrees: z first, then y, then x; an angle of
  // exactly 0 is skipped.
  void RotateBody(Real ax, Real ay, Real az);
  void TranslateBody(Real tx, Real ty, Real tz);
  // Reverses the vertex order of every facet.
  void InvertFacets();

  PointList Points{5, 1};  // owned (the Scene shares its bodies' instead)
  int OwnPointCount = 0;   // points 1 .. OwnPointCount are the body's own

 protected:
  explicit PointOwner(Unlisted);
  // Gives up the points after OwnPointCount and whatever refers to them,
  // so that new own points follow the own ones (Body: its shadows).
  virtual void DropShadowPoints() {}
  // Whether one more facet fits and its vertices are numbers of the
  // point_count points; shows the refusal when not.
  bool AcceptsFacet(int v1, int v2, int v3, int v4, int v5, int n, int point_count) const;
};

struct ScreenCentre {
  int X = 0, Y = 0;
};

class PlainBody : public PointOwner {
 public:
  // Screen centre in the middle of the screen; the Observer at its start.
  PlainBody();
  ~PlainBody() override;  // frees the projected points

  // Bodies draw nothing when they are done; the owner frees them.
  void Done() override {}
  // Outlines of every facet (visible flag set) / erased (flag cleared).
  void Show() override;
  void Hide() override;
  // Hide, then SetPosition.
  void MoveTo(Real x, Real y) override;
  // Shifts the projected points so that the image moves to (x, y) and
  // shows the body; nothing is erased.
  void SetPosition(Real x, Real y) override;

  bool AddFacet(int v1, int v2, int v3, int v4, int v5, int n, int pn, int colour) override;

  // Perspective projection of every world point for the observer at the
  // polar position; also replaces the reference point by its image.
  virtual void Project(Real longitude, Real latitude, Real distance);
  // Unlit level: every facet filled in its fill colour.
  virtual void FillShow();
  virtual void HideFilled();
  virtual void CullBackFaces();
  // Ascending by depth key, farthest first.
  virtual void SortFacets();
  // Every facet of four or five vertices becomes a fan of triangles.
  virtual void Triangulate();
  virtual void SetObserver(Real longitude, Real latitude, Real distance);
  virtual void RotateObserver(Real cx, Real cy, Real cz, Real ax, Real ay, Real az);
  // Mean of the facets' depth keys; 0 without facets.
  virtual Real MeanDepth();
  virtual void AddProjectedPoint(Real x, Real y, Real z);
  virtual void SetViewAngles(Matrix3& m, Real longitude, Real latitude);
  // Sorts positions l to r (from 0) of Facets by depth key.
  virtual void QuickSort(int l, int r);
  virtual PointList& GetProjectedPoints();
  // The light and shading entries do nothing on the unlit level.
  virtual void ShowLights() {}
  virtual void HideLights() {}
  virtual void CShade() {}
  virtual void SetLightXYZ(Real, Real, Real) {}
  virtual void SetLightPosition(Real, Real, Real) {}
  virtual void RotateLights(Real, Real, Real, Real, Real, Real) {}

  void SetScreenCenter(int cx, int cy) { ScreenCenter = {cx, cy}; }
  // Undoes culling: every facet visible.
  void MarkAllVisible();
  // FillShow of the unlit level; the demonstration types call it directly.
  void FillFlat();

  // Vertex numbers address the world points and the projected points;
  // projected points beyond the world points belong to split facets.
  int NumberedPoints() const;

  ScreenCentre ScreenCenter;        // added to every projected x and y
  PointList ProjectedPoints{5, 5};  // owned; numbered as Points
  core3d::Observer Observer;        // the viewer of this body

 protected:
  // A shadow pass ran after the last projection: its points have no image.
  bool unprojected_shadows_ = false;
};

class Body : public PlainBody {
 public:
  // One light (light 0, at its defaults), the default material, flat mode.
  Body();
  ~Body() override;  // frees light projection, normals, lights, material

  // Facets of a lit body are ShadedFacets.
  bool AddFacet(int v1, int v2, int v3, int v4, int v5, int n, int pn, int colour) override;
  // By ShadeMode: flat fills, or Gouraud or Phong pixel by pixel, each
  // facet followed by its shadows.
  void FillShow() override;
  // Also projects every light for the same angles.
  void SetViewAngles(Matrix3& m, Real longitude, Real latitude) override;
  void ShowLights() override;
  void HideLights() override;
  // Flat colours, or vertex normals (and Gouraud intensities).
  void CShade() override;
  void SetLightXYZ(Real x, Real y, Real z) override;
  void SetLightPosition(Real longitude, Real latitude, Real distance) override;
  void RotateLights(Real cx, Real cy, Real cz, Real ax, Real ay, Real az) override;

  // Shadows cast by light 0 between facets of different body numbers.
  virtual void Shadows();
  virtual void SetMaterial(Real reflexion, Real umgebungslicht, Real spiegelung, int glanz);
  virtual void AddLight(Real longitude, Real latitude, Real distance, Real intensity, int colour);
  virtual void SetLightColor(Real intensity, int colour);
  virtual void CShadeFlat();
  virtual PointList& GetLightProjection();
  virtual void PhongFacet(Facet* f, Real distance);

  // 0 flat, 1 Gouraud, 2 Phong; other values shade and fill nothing.
  void SetShadeMode(std::uint8_t mode) { ShadeMode = mode; }
  // The own points seen from light 0, and light 0's inverse view matrix.
  void ProjectFromLight();
  // Frees the shadow points and every facet's shadow polygons.
  void ClearShadows();
  // The shadow test of one pair, a before b in Facets.
  void ShadowPair(Facet* a, Facet* b);

  PointList LightProjection{4, 1};  // owned; the own points from light 0
  LightList Lights{1, 1};           // owned; light 0 first
  std::uint8_t ShadeMode = 0;
  NormalList VertexNormals{5, 1};   // owned; one per projected point after CShade
  core3d::Material* Material = nullptr;  // owned; shared by every lit facet

 protected:
  void DropShadowPoints() override;
  // The facet as a lit one, or null.
  static ShadedFacet* Lit(Facet* f) { return f != nullptr ? f->Lit() : nullptr; }
  // The vertex normals belong to the projection in use.
  bool NormalsMatchProjection() const { return VertexNormals.Count() == ProjectedPoints.Count(); }
  // Shadow polygons can be drawn: the projection was made after the last
  // shadow pass and holds every world point.
  bool ShadowsProjected() const { return !unprojected_shadows_ && ProjectedPoints.Count() >= Points.Count(); }
};

}  // namespace core3d
