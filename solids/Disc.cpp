/*
 * Tests the whole finished solid first and only then adds the four profile points, which must
 * stand in the body before Revolve turns them.
 */
#include "solids/Disc.h"

#include "solids/BuildShape.h"

namespace solids {

std::string_view DiscRefusal(Real ri, Real ro, Real h, Real alpha) {
  if (!AllFinite({ri, ro, h, alpha})) return kNotFinite;
  return RevolvedRefusal(DiscProfilePoints(ri, ro, h), alpha, Profile::Closed);
}

Disc::Disc(Real ri, Real ro, Real h, Real alpha, int pn) {
  if (!Accept(DiscRefusal(ri, ro, h, alpha))) return;
  SetPlace(0.0, 0.0, 0.0);
  for (const Vector3& p : DiscProfilePoints(ri, ro, h)) AddPoint(p.x, p.y, p.z);
  // 4 is the number of points DiscProfilePoints returns.
  Revolve(4, pn, alpha, Profile::Closed);
}

}  // namespace solids
