/*
 * Holds the checks on plain numbers that decide whether a shape can be added to a body.
 */
#include "solids/Shape.h"

#include <cmath>

namespace solids {

bool AllFinite(std::initializer_list<Real> values) {
  for (Real v : values)
    if (!std::isfinite(v)) return false;
  return true;
}

namespace {
bool Fits(std::size_t adding, int before) {
  // The range of before is tested first, so the difference cannot go negative and wrap in the
  // cast; 16000 items held leave room for 380.
  return before >= 0 && before <= kMaxItems && adding <= static_cast<std::size_t>(kMaxItems - before);
}
}  // namespace

std::string_view ShapeRefusal(const Shape& shape, int points_before, int facets_before) {
  for (const Vector3& p : shape.points)
    if (!AllFinite({p.x, p.y, p.z})) return kNotFinite;
  if (!Fits(shape.points.size(), points_before) || !Fits(shape.facets.size(), facets_before))
    return kTooManyPoints;
  return {};
}

}  // namespace solids
