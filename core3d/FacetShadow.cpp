// Shadows cast by light 0 onto shaded facets, and the drawing of a facet
// together with its shadows.
#include "core3d/ShadedFacet.h"
#include "graphics2d/StatusLine.h"

namespace core3d {

namespace {

constexpr int kErrorColour = 4;

bool SameLength(const PointList* a, const PointList* b) {
  return a != nullptr && b != nullptr && a->Count() == b->Count();
}

}  // namespace

bool ShadedFacet::ShadowsDrawable() const {
  if (ShadowList.Count() == 0 || !HasProjection()) return false;
  // A facet of body number 0 is drawn from both sides, its shadows only
  // from the front.
  Real nz = 1.0;
  if (pn == 0) {
    Vector3 normal;
    Real d = 0;
    Facet::ProjectedPlane(normal, d);
    nz = normal.z;
  }
  // Until the next projection the shadow points have no projected image.
  return Visible && nz > 0.0 && SameLength(ProjectedPoints, Points) && Drawable();
}

void ShadedFacet::Show() {
  Facet::Show();
  if (!ShadowsDrawable()) return;
  for (ShadowPolygon* s : ShadowList) {
    s->SetLine(LineColor, LineStyle, LineThickness);
    s->Show();
  }
}

void ShadedFacet::ShowFilled() {
  Facet::ShowFilled();
  if (ShadowsDrawable()) FillShadows();
}

void ShadedFacet::FillShadows() {
  for (ShadowPolygon* s : ShadowList) s->Fill();
}

void ShadedFacet::Hide() {
  Facet::Hide();
  if (ShadowList.Count() == 0 || !SameLength(ProjectedPoints, Points)) return;
  for (ShadowPolygon* s : ShadowList) {
    s->ApplyEraseStyle();
    s->Show();
  }
}

Real ShadedFacet::DistanceTo(const LightSource& light) const {
  if (LightProjection == nullptr || LightProjection->Count() == 0) {
    g2d::ShowMessage("Error -> Erst eine Lichtprojektion ausfuehren !", kErrorColour);
    return -1.0;
  }
  Vector3 centre;
  WorldCentroid(centre);
  return VecLength(VecSub(light.GetXYZ(), centre));
}

bool ShadedFacet::FacesLight() const {
  if (LightProjection == nullptr || LightProjection->Count() == 0 || VertexCount() < 3) return false;
  Vector3 q1, q2, q3;
  if (!VertexOf(LightProjection, 1, q1) || !VertexOf(LightProjection, 2, q2) || !VertexOf(LightProjection, 3, q3))
    return false;
  return Cross(VecSub(q1, q2), VecSub(q3, q2)).z > 0.0;
}

bool ShadedFacet::CastShadow(int count, ClipPolygon& pts, const LightSource& light) {
  if (Points == nullptr || count < 1) return true;
  if (count > kClipPoints) count = kClipPoints;
  // The polygon and its points must both find room in their lists.
  if (Points->Count() + count > tv::kMaxCollectionSize || ShadowList.Full()) return false;
  for (int i = 0; i < count; ++i) {
    Vector3& p = pts[static_cast<std::size_t>(i)];
    p = MatVec(light.LightInverse, p);
    // The line from the origin through the light-space point meets the
    // plane where the light sees that point; a plane through the origin
    // meets none.
    if (!IntersectLine(Vector3{}, p, p)) return true;
  }
  auto* shadow = new ShadowPolygon(Points->Count(), count, ProjectedPoints);
  shadow->SetFill(FColor, FillPattern);
  shadow->FColor = FColor;
  ShadowList.Insert(shadow);
  for (int i = 0; i < count; ++i) Points->Insert(new Point3D(pts[static_cast<std::size_t>(i)].x,
                                                            pts[static_cast<std::size_t>(i)].y,
                                                            pts[static_cast<std::size_t>(i)].z));
  return true;
}

}  // namespace core3d
