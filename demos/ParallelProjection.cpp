/*
 * Thin helpers that derive projection angles and distance for a body, or turn its world points in
 * place; rotation does not renew an existing projection.
 */
#include "demos/ParallelProjection.h"

namespace demos {

void ProjectParallel(core3d::PlainBody& body, Real longitude, Real latitude) {
  body.Project(longitude, latitude, kParallelDistance);
}

void ProjectFromObserver(core3d::PlainBody& body) {
  // The observer's position seen from the origin supplies both the viewing angles and, by its
  // length, the distance.
  const core3d::Vector3 place = body.Observer.GetXYZ();
  Real longitude = 0.0, latitude = 0.0;
  core3d::VecToAngles(place, longitude, latitude);
  body.Project(longitude, latitude, core3d::VecLength(place));
}

void RotateAboutPlace(core3d::PointOwner& body, Real ax, Real ay, Real az) {
  for (core3d::Point3D* p : body.Points) p->RotateAbout(body.X, body.Y, body.Z, ax, ay, az);
}

void RotateFacet(core3d::PointOwner& body, int n, Real cx, Real cy, Real cz, Real ax, Real ay, Real az) {
  if (const core3d::Facet* f = body.Facets.At(n - 1)) RotateFacetPoints(*f, cx, cy, cz, ax, ay, az);
}

void RotateFacetPoints(const core3d::Facet& facet, Real cx, Real cy, Real cz, Real ax, Real ay, Real az) {
  if (facet.Points == nullptr) return;
  // Vertices are point numbers from 1, list positions start at 0. Neighbouring facets that use the
  // same points change shape too.
  for (int k = 1; k <= facet.VertexCount(); ++k) {
    if (core3d::Point3D* p = facet.Points->At(facet.Vertex(k) - 1)) p->RotateAbout(cx, cy, cz, ax, ay, az);
  }
}

}  // namespace demos
