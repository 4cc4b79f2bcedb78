// The Scene: merging bodies into one (shared points, copied facets),
// emptying it, its two modes and the polygon operations.
#include "core3d/Scene.h"

#include <new>
#include <typeinfo>

#include "core3d/GraphicsStart.h"
#include "graphics2d/GraphList.h"
#include "graphics2d/StatusLine.h"
#include "platform/text/Cp437.h"

namespace core3d {

namespace {
constexpr int kErrorColour = 4;
constexpr std::string_view kSceneFull = "Error -> Szene voll: hoechstens 16380 Punkte und Facetten !";
}  // namespace

detail::GraphListEmptied::GraphListEmptied() { g2d::GraphList().DeleteAll(); }

Scene::Scene() : Body() {
  if (TrueColorActive)
    SetRGBMode(1);
  else
    RGBMode = 0;
  CutMode = 1;
}

Scene::~Scene() {
  g2d::GraphList().DeleteAll();
  FreeSplitOriginals();
  Facets.FreeAll();
  for (ShadedFacetRGB* f : spare_facets_) delete f;
  ForgetPoints();
}

void Scene::ForgetPoints() {
  // Of the points the Scene holds, only the shadow points and those added
  // to it directly are its own.
  ClearShadows();
  Points.DeleteAll();
  for (Point3D* p : made_points_) delete p;
  made_points_.clear();
}

bool Scene::AddPoint(Real x, Real y, Real z) {
  // After the shadow points it would be counted as one of them.
  ClearShadows();
  if (!Body::AddPoint(x, y, z)) return false;
  made_points_.push_back(Points.At(Points.Count() - 1));
  return true;
}

void Scene::FreeSplitOriginals() {
  for (Facet* f : split_originals_) delete f;
  split_originals_.clear();
  split_base_ = -1;
}

bool Scene::IsHalf(const Facet& f) const {
  if (split_base_ < 0) return false;
  for (int k = 1; k <= f.VertexCount(); ++k)
    if (f.Vertex(k) > split_base_) return true;
  return false;
}

void Scene::RestoreSplitFacets() {
  if (split_base_ < 0) return;
  for (int i = Facets.Count() - 1; i >= 0; --i) {
    Facet* f = Facets.At(i);
    if (IsHalf(*f)) {
      Facets.AtDelete(i);
      delete f;
    }
  }
  // Every split took one facet and gave two, so the originals fit.
  for (Facet* f : split_originals_) Facets.Insert(f);
  split_originals_.clear();
  split_base_ = -1;
}

void Scene::Project(Real longitude, Real latitude, Real distance) {
  RestoreSplitFacets();
  Body::Project(longitude, latitude, distance);
}

void Scene::PhongFacet(Facet* f, Real distance) {
  if (ShadedFacet* s = Lit(f)) s->Phong(VertexNormals, distance, RGBMode != 0);
}

void Scene::AppendBody(PlainBody& b) {
  // Only the body's own points: shadow points are the body's to free, and
  // its facets never use them.
  const int own = std::min(b.OwnPointCount, b.Points.Count());
  if (Points.Count() + own > tv::kMaxCollectionSize ||
      Facets.Count() + b.Facets.Count() > tv::kMaxCollectionSize) {
    g2d::ShowMessage(kSceneFull, kErrorColour);
    return;
  }
  const int offset = Points.Count();
  for (int k = 0; k < own; ++k) Points.Insert(b.Points.At(k));
  for (const Facet* s : b.Facets) {
    int v[kMaxFacetVertices] = {};
    int n = 0, pn = 0, colour = 0;
    s->GetParams(v[0], v[1], v[2], v[3], v[4], n, pn, colour);
    const int m = s->VertexCount();
    bool own_points = m > 0;
    for (int k = 0; k < m; ++k) own_points = own_points && v[k] >= 1 && v[k] <= own;
    if (!own_points) continue;
    ShadedFacetRGB* c = NewFacetCopy();
    c->Init(v[0], v[1], v[2], v[3], v[4], n, pn, colour);
    c->SetFill(s->FillColor, s->FillPattern);
    c->SetLine(s->LineColor, s->LineStyle, s->LineThickness);
    int* out[kMaxFacetVertices] = {&c->V1, &c->V2, &c->V3, &c->V4, &c->V5};
    for (int k = 0; k < m; ++k) *out[k] = v[k] + offset;
    Facets.Insert(c);
  }
}

ShadedFacetRGB* Scene::NewFacetCopy() {
  if (spare_facets_.empty()) return new ShadedFacetRGB(&ProjectedPoints, &Points, &LightProjection, &Lights, Material);
  ShadedFacetRGB* f = spare_facets_.back();
  spare_facets_.pop_back();
  f->~ShadedFacetRGB();
  return new (f) ShadedFacetRGB(&ProjectedPoints, &Points, &LightProjection, &Lights, Material);
}

void Scene::CollectAll() {
  FreeSplitOriginals();
  // The copies are made again from the bodies; their storage is used again
  // rather than freed and allocated for every facet of every redraw.
  for (Facet* f : Facets) {
    if (typeid(*f) == typeid(ShadedFacetRGB))
      spare_facets_.push_back(static_cast<ShadedFacetRGB*>(f));
    else
      delete f;
  }
  Facets.DeleteAll();
  ProjectedPoints.FreeAll();
  ForgetPoints();
  OwnPointCount = 0;
  const g2d::GraphCollection& list = g2d::GraphList();
  for (int i = 0; i < list.Count(); ++i) {
    auto* b = dynamic_cast<PlainBody*>(list.At(i));
    if (b != nullptr && b != this) AppendBody(*b);
  }
  OwnPointCount = Points.Count();
}

void Scene::Merge(PlainBody* b) {
  if (b == nullptr || b == this) return;
  // The shadow points would otherwise be counted among the bodies' points,
  // and halves of splits would index the new body's points.
  RestoreSplitFacets();
  ClearShadows();
  AppendBody(*b);
  OwnPointCount = Points.Count();
}

void Scene::Clear() {
  g2d::GraphList().DeleteAll();
  VertexNormals.FreeAll();
  LightProjection.FreeAll();
  ProjectedPoints.FreeAll();
  ForgetPoints();
  FreeSplitOriginals();
  Facets.FreeAll();
  OwnPointCount = 0;
}

void Scene::SetRGBMode(std::uint8_t flag) {
  RGBMode = flag;
  if (flag == 1) {
    SetShadeMode(2);
    Material->Umgebungslicht = 0.2;
  }
}

void Scene::SetCutMode(std::uint8_t flag) { CutMode = flag; }

void Scene::ShowPolygon(int n) {
  Facet* facet = n >= 1 ? Facets.At(n - 1) : nullptr;
  if (facet == nullptr) {
    g2d::ShowMessage("Error -> Das auszugebende Polygon existiert nicht !", kErrorColour);
    return;
  }
  facet->SetVisible();
  UndrawableNotice notice;
  for (Facet* f : Facets)
    if (notice.Passes(*f) && f->Visible) f->ShowFilled();
}

void Scene::DeletePolygon(int n) {
  Facet* facet = n >= 1 ? Facets.At(n - 1) : nullptr;
  if (facet == nullptr) {
    g2d::ShowMessage("Error -> Das zu löschende Polygon existiert nicht !"_cp, kErrorColour);
    return;
  }
  facet->Hide();
  for (Facet* f : Facets)
    if (f->Visible) f->HideFilled();
}

void Scene::SetPn(PlainBody* b, int pn) {
  if (b == nullptr || g2d::GraphList().IndexOf(b) < 0) return;
  for (Facet* f : b->Facets) f->pn = pn;
}

}  // namespace core3d
