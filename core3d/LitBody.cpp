// The lights and the material of a lit body. Light 0 is the one callers
// place and the only one that casts shadows; every facet shares the lights
// and the material, and the lights are kept projected in the frame of the
// body's projected points.
#include "core3d/Body.h"
#include "graphics2d/StatusLine.h"

namespace core3d {

namespace {
constexpr int kErrorColour = 4;
}  // namespace

void Body::SetViewAngles(Matrix3& m, Real longitude, Real latitude) {
  for (LightSource* light : Lights) light->SetCenter(ScreenCenter.X, ScreenCenter.Y);
  for (LightSource* light : Lights) light->Project(longitude, latitude);
  PlainBody::SetViewAngles(m, longitude, latitude);
}

void Body::SetMaterial(Real reflexion, Real umgebungslicht, Real spiegelung, int glanz) {
  Material->SetCoefficients(reflexion, umgebungslicht, spiegelung, glanz);
}

void Body::AddLight(Real longitude, Real latitude, Real distance, Real intensity, int colour) {
  if (Lights.Full()) {
    g2d::ShowMessage(kNoRoomForLight, kErrorColour);
    return;
  }
  auto* light = new LightSource();
  light->SetPolar(longitude, latitude, distance);
  light->SetColor(colour, intensity);
  Lights.Insert(light);
}

void Body::SetLightPosition(Real longitude, Real latitude, Real distance) {
  Lights.At(0)->SetPolar(longitude, latitude, distance);
}

void Body::SetLightXYZ(Real x, Real y, Real z) { Lights.At(0)->Init(x, y, z); }

void Body::SetLightColor(Real intensity, int colour) { Lights.At(0)->SetColor(colour, intensity); }

void Body::RotateLights(Real cx, Real cy, Real cz, Real ax, Real ay, Real az) {
  for (LightSource* light : Lights) light->RotateAbout(cx, cy, cz, ax, ay, az);
}

void Body::ShowLights() {
  if (ProjectedPoints.Count() == 0) {
    g2d::ShowMessage("Error -> Fuer Anzeige Lichtquelle erst eine Projektion ausfuehren !", kErrorColour);
    return;
  }
  for (const LightSource* light : Lights) light->DrawSymbol();
}

void Body::HideLights() {
  // Where the last projection put them, projected or not.
  for (const LightSource* light : Lights) light->EraseSymbol();
}

void Body::CShadeFlat() {
  if (ProjectedPoints.Count() == 0) {
    g2d::ShowMessage(kCShadeFirstProject, kErrorColour);
    return;
  }
  for (Facet* f : Facets)
    if (ShadedFacet* s = Lit(f)) s->FlatShade();
}

}  // namespace core3d
