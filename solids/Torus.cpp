/*
 * Checks the inputs and a trial solid, then adds the circle's points and revolves them as a closed
 * profile, so that the last point joins the first.
 */
#include "solids/Torus.h"

#include "solids/BuildShape.h"

namespace solids {

std::string_view TorusRefusal(int ecken, Real alpha, Real r1, Real r2) {
  if (!AllFinite({alpha, r1, r2})) return kNotFinite;
  if (ecken < 1) return kTorusCorners;  // the profile's step is 360 / ecken
  // A larger profile would not fit in a body even before turning, so none is computed.
  if (ecken > kMaxItems) return kTooManyPoints;
  return RevolvedRefusal(TorusProfilePoints(ecken, r1, r2), alpha, Profile::Closed);
}

Torus::Torus(int ecken, Real alpha, Real r1, Real r2, int pn) {
  if (!Accept(TorusRefusal(ecken, alpha, r1, r2))) return;
  TorusProfile(ecken, r1, r2);
  Revolve(ecken, pn, alpha, Profile::Closed);
}

void Torus::TorusProfile(int ecken, Real r1, Real r2) {
  for (const Vector3& p : TorusProfilePoints(ecken, r1, r2)) AddPoint(p.x, p.y, p.z);
}

}  // namespace solids
