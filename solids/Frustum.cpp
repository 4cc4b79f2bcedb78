/*
 * Builds each solid through one constructor, which tests the finished shape, adds the profile and
 * then revolves it; the derived classes only choose radii and step.
 */
#include "solids/Frustum.h"

#include "solids/BuildShape.h"

namespace solids {

std::string_view FrustumRefusal(Real r1, Real r2, Real h, Real alpha) {
  if (!AllFinite({r1, r2, h, alpha})) return kNotFinite;
  return RevolvedRefusal(FrustumProfilePoints(r1, r2, h), alpha, Profile::Open);
}

Pyramidenstumpf::Pyramidenstumpf(Real r1, Real r2, Real h, Real alpha, int pn) {
  if (!Accept(FrustumRefusal(r1, r2, h, alpha))) return;
  SetPlace(0.0, 0.0, 0.0);
  const std::vector<Vector3> profile = FrustumProfilePoints(r1, r2, h);
  for (const Vector3& p : profile) AddPoint(p.x, p.y, p.z);
  // The profile has 4 points when r2 > 0 and 3 otherwise, so the count comes from the vector; a
  // fixed 4 would make Revolve refuse a cone.
  Revolve(static_cast<int>(profile.size()), pn, alpha, Profile::Open);
}

Zylinder::Zylinder(Real rz, Real hz, Real alpha, int pn) : Pyramidenstumpf(rz, rz, hz, alpha, pn) {}

Kegel::Kegel(Real rc, Real hc, Real alpha, int pn) : Pyramidenstumpf(rc, 0.0, hc, alpha, pn) {}

Pyramide::Pyramide(Real rp, Real hp, int pn) : Pyramidenstumpf(rp, 0.0, hp, 90.0, pn) {}

}  // namespace solids
