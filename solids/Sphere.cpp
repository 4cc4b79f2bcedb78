/*
 * Checks the inputs and a trial solid, then adds the half circle and revolves it as an open
 * profile; SphereProfile has to run before Revolve, which reads the points from the body.
 */
#include "solids/Sphere.h"

#include "solids/BuildShape.h"

namespace solids {

std::string_view KugelRefusal(int ecken, Real alpha, Real radius) {
  if (!AllFinite({alpha, radius})) return kNotFinite;
  if (ecken < 2) return kSphereCorners;  // the steps between the poles divide by ecken - 1
  // Bounds the profile before its vector is allocated.
  if (ecken > kMaxItems) return kTooManyPoints;
  return RevolvedRefusal(SphereProfilePoints(ecken, radius), alpha, Profile::Open);
}

Kugel::Kugel(int ecken, Real alpha, Real radius, int pn) {
  if (!Accept(KugelRefusal(ecken, alpha, radius))) return;
  SphereProfile(ecken, radius);
  Revolve(ecken, pn, alpha, Profile::Open);
}

void Kugel::SphereProfile(int ecken, Real radius) {
  for (const Vector3& p : SphereProfilePoints(ecken, radius)) AddPoint(p.x, p.y, p.z);
}

}  // namespace solids
