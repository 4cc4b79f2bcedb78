/*
 * Checks a shape against the body's present point and facet counts before adding anything, so a
 * refused shape leaves the body untouched; points go in before the facets.
 */
#include "solids/BuildShape.h"

#include "graphics2d/StatusLine.h"

namespace solids {

bool Accept(std::string_view refusal) {
  if (refusal.empty()) return true;
  g2d::ShowMessage(refusal, kRefusalColour);
  return false;
}

bool AddShape(core3d::PointOwner& body, const Shape& shape) {
  if (!Accept(ShapeRefusal(shape, body.GetPoints().Count(), body.Facets.Count()))) return false;
  for (const Vector3& p : shape.points) body.AddPoint(p.x, p.y, p.z);
  for (const FacetSpec& f : shape.facets) body.AddFacet(f.v1, f.v2, f.v3, f.v4, f.v5, f.n, f.pn, f.colour);
  return true;
}

}  // namespace solids
