#pragma once
// The facet of a lit body: it knows its body's lights, material and light
// projection, carries the shadows cast onto it, shades itself flat and
// fills itself pixel by pixel with Gouraud and Phong shading.
#include "core3d/Facet.h"
#include "core3d/Lighting.h"
#include "core3d/VertexNormal.h"

namespace core3d {

// How a Phong pixel turns light into a palette index.
enum class PixelModel { Ramp, RGB };

class ShadedFacet : public Facet {
 public:
  // The body's lists, lights and material; none of them owned. The maker
  // then runs FacetBase::Init.
  ShadedFacet(PointList* projected_points, PointList* points, PointList* light_projection,
              LightList* lights, core3d::Material* material);
  ~ShadedFacet() override;  // frees the shadow polygons, not their points

  // The facet's operations, then its shadows (only after a projection that
  // includes the shadow points).
  void Show() override;
  void Hide() override;
  void ShowFilled() override;

  const PointList* LightPoints() const override { return LightProjection; }
  ShadedFacet* Lit() override { return this; }

  // Distance from the light's world position to the world centroid; -1.0,
  // with a message, without a light projection.
  virtual Real DistanceTo(const LightSource& light) const;
  // Fills the facet with intensities interpolated from the vertices'.
  virtual void Gouraud(const NormalList& normals);
  // Fills the facet with the lighting model evaluated per pixel on the
  // interpolated normal; d is the observer's distance. rgb chooses the
  // facet's own pixel colour (PixelColor) instead of the ramp model.
  virtual void Phong(const NormalList& normals, Real d, bool rgb);
  // The colour of a Phong pixel in RGB mode: here the ramp model.
  virtual int PixelColor(Vector3 p, Vector3 n) const;
  // The model PixelColor uses; fills pick their inner loop by it.
  virtual PixelModel ColorModel() const { return PixelModel::Ramp; }

  int RampColor(Real i) const;
  void Intensity(Vector3 p, Vector3 n, Real& i) const { i = Intensity(p, n); }
  Real Intensity(Vector3 p, Vector3 n) const;
  void RGBIntensity(Vector3 p, Vector3 n, Vector3& rgb) const { rgb = RGBIntensity(p, n); }
  Vector3 RGBIntensity(Vector3 p, Vector3 n) const;
  void RGBAt(Vector3 p, Vector3 n, Vector3& rgb) const { rgb = RGBIntensity(p, n); }
  int NearestPaletteColor(Vector3 rgb) const { return core3d::NearestPaletteColor(rgb); }
  // Fill colour from the light at the centre; shadows get 0.3 of it.
  void FlatShade();

  // Adds a shadow of the count points of pts, light-projected points of this
  // facet's plane (as Overlaps gives them); pts is overwritten. Nothing is
  // added when a ray from the origin runs parallel to the plane. False when
  // the point list (or the shadow list) has no room for it: then too
  // nothing is added.
  bool CastShadow(int count, ClipPolygon& pts, const LightSource& light);
  // Whether the light-projected polygon faces the light; false without a
  // light projection or with fewer than three vertices.
  bool FacesLight() const;

  PointList* LightProjection = nullptr;  // not owned
  tv::Collection<ShadowPolygon> ShadowList{1, 1};  // owned
  core3d::Material* Material = nullptr;  // not owned
  LightList* Lights = nullptr;     // not owned; light 0 first

 private:
  // Whether the shadows are drawn with the facet now.
  bool ShadowsDrawable() const;
  void FillShadows();
};

// The Scene's facet: its Phong pixels in RGB mode take the palette entry
// nearest to the RGB model's colour.
class ShadedFacetRGB final : public ShadedFacet {
 public:
  using ShadedFacet::ShadedFacet;
  int PixelColor(Vector3 p, Vector3 n) const override;
  PixelModel ColorModel() const override { return PixelModel::RGB; }
};

// The point a + t dir on the plane n . x = dp; false, p unwritten, when the
// ray runs parallel to it.
inline bool IntersectRayPlane(Vector3 a, Vector3 dir, Vector3 n, Real dp, Vector3& p) {
  const Real den = Dot(dir, n);
  if (den < 0.0001 && den > -0.0001) return false;
  const Real t = (dp - Dot(a, n)) / den;
  p = VecAdd(a, VecScale(t, dir));
  return true;
}

}  // namespace core3d
