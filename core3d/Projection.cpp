// Central perspective for the body's observer: the viewer looks at the
// world origin from a polar position, the image plane passes through the
// origin, and projected z grows towards the viewer.
#include <algorithm>

#include "core3d/Body.h"
#include "graphics2d/StatusLine.h"

namespace core3d {

namespace {
constexpr int kErrorColour = 4;
}  // namespace

Real PerspectiveFactor(Real distance, Real z, Closeness closeness) {
  if (distance - z < kNearestDepth) {
    if (closeness == Closeness::Report) g2d::ShowMessage(kObserverTooClose, kErrorColour);
    return 1.0;
  }
  return distance / (distance - z);
}

void PlainBody::SetObserver(Real longitude, Real latitude, Real distance) {
  Observer.SetPolar(longitude, latitude, distance);
}

void PlainBody::RotateObserver(Real cx, Real cy, Real cz, Real ax, Real ay, Real az) {
  Observer.RotateAbout(cx, cy, cz, ax, ay, az);
}

void PlainBody::SetViewAngles(Matrix3& m, Real longitude, Real latitude) {
  m = core3d::Observer::ViewMatrix(longitude, latitude);
}

void PlainBody::Project(Real longitude, Real latitude, Real distance) {
  // The points of the last projection take the new images, rather than
  // being freed and allocated again for every redraw; those beyond the
  // world points go.
  const int kept = std::min(ProjectedPoints.Count(), Points.Count());
  while (ProjectedPoints.Count() > kept) {
    Point3D* extra = ProjectedPoints.At(ProjectedPoints.Count() - 1);
    ProjectedPoints.AtDelete(ProjectedPoints.Count() - 1);
    delete extra;
  }
  if (Points.Count() == 0) {
    g2d::ShowMessage("Error -> Keine Koordinaten gespeichert !", kErrorColour);
    return;
  }
  SetObserver(longitude, latitude, distance);
  Matrix3 m;
  SetViewAngles(m, longitude, latitude);
  int k = 0;
  for (const Point3D* p : Points) {
    Vector3 v = MatVec(m, p->GetXYZ());
    v = VecScale(PerspectiveFactor(distance, v.z, Closeness::Report), v);
    v.x = v.x + ScreenCenter.X;
    v.y = v.y + ScreenCenter.Y;
    if (k < kept)
      ProjectedPoints.At(k)->Init(v.x, v.y, v.z);
    else
      AddProjectedPoint(v.x, v.y, v.z);
    ++k;
  }
  unprojected_shadows_ = false;
  // The reference point is replaced by its own image, without the centre.
  const Vector3 r = MatVec(m, Vector3{X, Y, Z});
  const Real f = PerspectiveFactor(distance, r.z, Closeness::Silent);
  X = f * r.x;
  Y = f * r.y;
  Z = f * r.z;
}

}  // namespace core3d
