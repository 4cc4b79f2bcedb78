// Passes over a projected body's facets that decide what is drawn and in
// which order: back-face culling, the depth sort for the painter's
// algorithm, the mean depth of a body, and triangulation.
#include <algorithm>

#include "core3d/Body.h"
#include "graphics2d/StatusLine.h"

namespace core3d {

namespace {
constexpr int kErrorColour = 4;
}  // namespace

void PlainBody::CullBackFaces() {
  for (Facet* f : Facets) f->CullBackFace();
}

void PlainBody::MarkAllVisible() {
  for (Facet* f : Facets) f->SetVisible();
}

Real PlainBody::MeanDepth() {
  if (Facets.Count() == 0) return 0.0;
  Real sum = 0.0;
  for (const Facet* f : Facets) sum = sum + f->DepthKey();
  return sum / Facets.Count();
}

void PlainBody::SortFacets() {
  if (Facets.Count() > 1 && ProjectedPoints.Count() > 0) QuickSort(0, Facets.Count() - 1);
}

void PlainBody::QuickSort(int l, int r) {
  // The key is asked afresh at every comparison. The two parts of a pass
  // are sorted independently, so sorting the smaller one first and going
  // on with the larger in place gives the same order with a shallow stack.
  const auto key = [this](int p) { return Facets.At(p)->DepthKey(); };
  // Positions outside the list are left out.
  l = std::max(l, 0);
  r = std::min(r, Facets.Count() - 1);
  while (l < r) {
    int i = l, j = r;
    const Real pivot = key(l + (r - l) / 2);
    do {
      while (i < r && key(i) < pivot) ++i;
      while (j > l && pivot < key(j)) --j;
      if (i <= j) {
        SwapFacets(i, j);
        ++i;
        --j;
      }
    } while (i <= j);
    if (j - l < r - i) {
      if (l < j) QuickSort(l, j);
      l = i;
    } else {
      if (i < r) QuickSort(i, r);
      r = j;
    }
  }
}

void PlainBody::Triangulate() {
  const int n = Facets.Count();
  int p = 0;
  while (p < n) {
    Facet* f = Facets.At(p);
    if (f == nullptr) break;
    const int vertices = f->VertexCount();
    if (f->n <= 3 || vertices <= 3) {
      ++p;
      continue;
    }
    // All triangles of the fan are added before the facet goes.
    if (Facets.Count() + vertices - 2 > tv::kMaxCollectionSize) {
      g2d::ShowMessage(kNoRoomForFacet, kErrorColour);
      return;
    }
    const int first_new = Facets.Count();
    for (int k = 3; k <= vertices; ++k) {
      if (!AddFacet(f->Vertex(1), f->Vertex(k - 1), f->Vertex(k), 0, 0, 3, f->pn, f->FillColor)) {
        while (Facets.Count() > first_new) {
          Facet* t = Facets.At(Facets.Count() - 1);
          Facets.AtDelete(Facets.Count() - 1);
          delete t;
        }
        return;
      }
      Facet* t = Facets.At(Facets.Count() - 1);
      t->SetLine(f->LineColor, f->LineStyle, t->LineThickness);
      t->FColor = f->FColor;
      t->SetFill(t->FillColor, f->FillPattern);
    }
    Facets.AtDelete(p);
    delete f;
  }
}

}  // namespace core3d
