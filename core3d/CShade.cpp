// Shading a lit body in two steps: CShade prepares (flat colours, or a
// normal at every projected point summed from the facets around it, and in
// Gouraud mode the intensity there), FillShow draws the facets in list
// order, each followed by its shadows in 0.3 of its light.
#include <cmath>

#include "core3d/Body.h"
#include "graphics2d/StatusLine.h"

namespace core3d {

namespace {

constexpr int kErrorColour = 4;
constexpr Real kShadowShare = 0.3;

bool NearlyZero(Vector3 v) { return std::fabs(v.x) <= 0.001 && std::fabs(v.y) <= 0.001 && std::fabs(v.z) <= 0.001; }

void ColourShadows(ShadedFacet& f, Real intensity) {
  const int colour = f.RampColor(kShadowShare * intensity);
  for (ShadowPolygon* s : f.ShadowList) s->FillColor = colour;
}

}  // namespace

void Body::CShade() {
  if (ShadeMode == 0) {
    Body::CShadeFlat();
    return;
  }
  if (ProjectedPoints.Count() == 0) {
    g2d::ShowMessage(kCShadeFirstProject, kErrorColour);
    return;
  }

  // One zero normal per projected point; the objects of the last pass are
  // used again.
  while (VertexNormals.Count() > ProjectedPoints.Count()) {
    VertexNormal* extra = VertexNormals.At(VertexNormals.Count() - 1);
    VertexNormals.AtDelete(VertexNormals.Count() - 1);
    delete extra;
  }
  for (VertexNormal* vn : VertexNormals) {
    vn->Init(0.0, 0.0, 0.0);
    vn->SetIntensity(0.0);
  }
  while (VertexNormals.Count() < ProjectedPoints.Count()) VertexNormals.Insert(new VertexNormal());

  // Unnormalised plane normals: each point's normal is weighted by the size
  // of the facets that meet there.
  // A facet that cannot be drawn would spoil its neighbours' normals.
  for (const Facet* f : Facets) {
    if (!f->Drawable()) continue;
    Vector3 n;
    Real d = 0;
    f->ProjectedPlane(n, d);
    for (int k = 1; k <= f->VertexCount(); ++k)
      if (VertexNormal* vn = VertexNormals.At(f->Vertex(k) - 1)) vn->Move(n.x, n.y, n.z);
  }

  if (ShadeMode == 1) {
    for (Facet* f : Facets) {
      ShadedFacet* s = Lit(f);
      if (s == nullptr || !s->Drawable()) continue;
      Real sum = 0.0;
      const int vertices = s->VertexCount();
      for (int k = 1; k <= vertices; ++k) {
        VertexNormal* vn = VertexNormals.At(s->Vertex(k) - 1);
        Vector3 p;
        if (vn == nullptr || !s->VertexOf(&ProjectedPoints, k, p)) continue;
        Vector3 n = vn->GetXYZ();
        // Where opposite facets cancel out, a facet uses its own normal.
        if (NearlyZero(n)) {
          Real d = 0;
          s->ProjectedPlane(n, d);
        }
        const Real i = s->Intensity(p, n);
        vn->SetIntensity(i);
        sum = sum + i;
      }
      if (s->ShadowList.Count() > 0 && vertices > 0) ColourShadows(*s, sum / vertices);
    }
  } else if (ShadeMode == 2) {
    for (Facet* f : Facets) {
      ShadedFacet* s = Lit(f);
      if (s == nullptr || s->ShadowList.Count() == 0) continue;
      Vector3 q, n;
      Real d = 0;
      s->ProjectedCentroid(q);
      s->ProjectedPlane(n, d);
      ColourShadows(*s, s->Intensity(q, n));
    }
  }
}

void Body::FillShow() {
  if (ProjectedPoints.Count() == 0) {
    g2d::ShowMessage(kNoProjection, kErrorColour);
    return;
  }
  if (ShadeMode == 0) {
    FillFlat();
    return;
  }
  if (ShadeMode != 1 && ShadeMode != 2) return;
  // Normals of an older projection would address other points.
  if (VertexNormals.Count() == 0 || !NormalsMatchProjection()) {
    g2d::ShowMessage(ShadeMode == 1 ? "Error -> \"CShade\" vor \"FillShow\" bei Gour.-Shad. aufrufen !"
                                    : "Error -> \"CShade\" vor \"FillShow\" bei Phong-Shad. aufrufen !",
                     kErrorColour);
    return;
  }
  const bool shadows = ShadowsProjected();
  const Real distance = VecLength(Observer.GetXYZ());
  UndrawableNotice notice;
  for (Facet* f : Facets) {
    ShadedFacet* s = Lit(f);
    if (s == nullptr || !notice.Passes(*s) || !s->Visible) continue;
    if (ShadeMode == 1)
      s->Gouraud(VertexNormals);
    else
      PhongFacet(s, distance);
    if (shadows)
      for (ShadowPolygon* shadow : s->ShadowList) shadow->Fill();
  }
}

void Body::PhongFacet(Facet* f, Real distance) {
  if (ShadedFacet* s = Lit(f)) s->Phong(VertexNormals, distance, false);
}

}  // namespace core3d
