/*
 * Turns the lighting model's result at a point and normal into palette colours: a ramp of FColor
 * by default, the nearest palette entry for ShadedFacetRGB. FlatShade lights the facet once, at
 * its projected centroid, and stores the colours in FillColor for later filling.
 */
#include "core3d/ShadedFacet.h"

#include "core3d/GraphicsStart.h"
#include "platform/bgi/Graph.h"

namespace core3d {

ShadedFacet::ShadedFacet(PointList* projected_points, PointList* points, PointList* light_projection,
                         LightList* lights, core3d::Material* material)
    : Facet(projected_points, points),
      LightProjection(light_projection),
      Material(material),
      Lights(lights) {}

ShadedFacet::~ShadedFacet() { ShadowList.FreeAll(); }

int ShadedFacet::RampColor(Real i) const {
  return RampShadesOf(FColor, bgi::GetMaxColor(), RampStride).Color(i);
}

Real ShadedFacet::Intensity(Vector3 p, Vector3 n) const {
  if (Lights == nullptr || Material == nullptr) return 0.0;
  return IntensityAt(p, n, *Lights, *Material);
}

Vector3 ShadedFacet::RGBIntensity(Vector3 p, Vector3 n) const {
  if (Lights == nullptr || Material == nullptr) return {};
  return RGBIntensityAt(p, n, FColor, *Lights, *Material);
}

int ShadedFacet::PixelColor(Vector3 p, Vector3 n) const { return RampColor(Intensity(p, n)); }

int ShadedFacetRGB::PixelColor(Vector3 p, Vector3 n) const {
  return NearestPaletteColor(RGBIntensity(p, n));
}

void ShadedFacet::FlatShade() {
  // Fewer than three vertices span no plane; a hidden facet keeps its old FillColor, and so do its
  // shadows.
  if (VertexCount() <= 2 || !Visible) return;
  Vector3 normal, centre;
  Real d = 0;
  ProjectedPlane(normal, d);
  ProjectedCentroid(centre);
  const Real i = Intensity(centre, normal);
  // One set of shades serves both colours: at intensity 0.5 the shadows take the colour for 0.15.
  const RampShades shades = RampShadesOf(FColor, bgi::GetMaxColor(), RampStride);
  FillColor = shades.Color(i);
  // Shadows take the receiving facet's ramps at 0.3 of its intensity.
  const int shadow = shades.Color(0.3 * i);
  for (ShadowPolygon* s : ShadowList) s->FillColor = shadow;
}

}  // namespace core3d
