// Changing a body's world points as a whole, and the vertex order of its
// facets. Nothing is projected or drawn: the body is projected again before
// it is shown.
#include "core3d/Body.h"

namespace core3d {

void PointOwner::ScaleBody(Real sx, Real sy, Real sz) {
  for (Point3D* p : Points) p->ScaleAbout(0, 0, 0, sx, sy, sz);
}

void PointOwner::RotateBody(Real ax, Real ay, Real az) {
  for (Point3D* p : Points) p->RotateAbout(0, 0, 0, ax, ay, az);
}

void PointOwner::TranslateBody(Real tx, Real ty, Real tz) {
  for (Point3D* p : Points) p->Move(tx, ty, tz);
}

void PointOwner::InvertFacets() {
  for (Facet* f : Facets) {
    int v[kMaxFacetVertices] = {};
    int n = 0, pn = 0, colour = 0;
    f->GetParams(v[0], v[1], v[2], v[3], v[4], n, pn, colour);
    const int m = f->VertexCount();
    int* out[kMaxFacetVertices] = {&f->V1, &f->V2, &f->V3, &f->V4, &f->V5};
    for (int i = 0; i < m; ++i) *out[i] = v[m - 1 - i];
  }
}

}  // namespace core3d
