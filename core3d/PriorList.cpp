// The Scene's hidden-surface ordering in the manner of Newell's algorithm:
// after culling and the depth sort, pairs of facets of different bodies in
// the wrong order are swapped once, and when the same conflict comes back
// the first facet is split along the line where the two planes meet. All of
// it works on the screen projection, z growing towards the viewer.
#include <algorithm>
#include <cstddef>
#include <limits>
#include <vector>

#include "core3d/Scene.h"
#include "graphics2d/StatusLine.h"

namespace core3d {

namespace {

constexpr int kErrorColour = 4;
constexpr Real kTolerance = 0.001;

// Whether every projected vertex of x lies on one side of the plane of a
// facet y: with N the unit normal of that plane and U the unit vector from
// a vertex to y's first vertex, N . U > -0.001 (behind) or N . U < 0.001
// (in front).
enum class Side { Behind, InFront };
// The test above without the square root, for a vertex far enough from the
// border of the tolerance that rounding cannot decide it: N . u against
// 0.001 |u| compared squared, with a margin many times the rounding of
// either form (N is a unit vector or zero). Maybe leaves it to the exact
// form: near the border, and for lengths whose squares leave the normal
// range.
enum class OnSide { Yes, No, Maybe };

OnSide QuickSide(Vector3 n, Vector3 u, Side side) {
  const Real limit = kTolerance * kTolerance * Dot(u, u);
  if (!(limit > 1e-280 && limit < 1e280)) return OnSide::Maybe;
  const Real d = Dot(n, u);
  const Real towards = side == Side::Behind ? d : -d;
  if (towards >= 0) return OnSide::Yes;
  const Real d2 = d * d;
  if (d2 < limit * (1 - 1e-9)) return OnSide::Yes;
  if (d2 > limit * (1 + 1e-9)) return OnSide::No;
  return OnSide::Maybe;
}

bool AllOnSide(const ConflictIndex::Plane& x, const ConflictIndex::Plane& y, Side side) {
  if (!y.has_p0) return false;
  for (int k = 0; k < x.count; ++k) {
    const Vector3 u = VecSub(y.p0, x.vertices[static_cast<std::size_t>(k)]);
    const OnSide quick = QuickSide(y.n, u, side);
    if (quick == OnSide::Yes) continue;
    if (quick == OnSide::No) return false;
    const Real c = Dot(y.n, Normalized(u));
    if (side == Side::Behind ? !(c > -kTolerance) : !(c < kTolerance)) return false;
  }
  return true;
}

static_assert(ConflictIndex::kMaxVertices == kMaxFacetVertices);

ConflictIndex::Plane PlaneOf(const Facet& f) {
  ConflictIndex::Plane plane;
  Real d = 0;
  f.ProjectedPlane(plane.n, d);
  Normalize(plane.n);
  plane.has_p0 = f.VertexOf(f.ProjectedPoints, 1, plane.p0);
  ClipPolygon pts;
  f.Facet::ProjectedVertices(plane.count, pts);
  std::copy(pts.begin(), pts.begin() + plane.count, plane.vertices.begin());
  return plane;
}

// The halves of splits are made and given up again in every PriorList of
// a redraw: their storage is kept for the next ones rather than freed and
// allocated each time.
class SplitHalf final : public ShadedFacet {
 public:
  using ShadedFacet::ShadedFacet;
  static void* operator new(std::size_t size);
  static void operator delete(void* p, std::size_t size);
};

// At most this many spare halves are kept.
constexpr std::size_t kSpareHalves = 4096;

std::vector<void*>& SpareHalves() {
  // Never destroyed, so that a half freed at exit still finds it.
  static auto* spare = new std::vector<void*>;
  return *spare;
}

void* SplitHalf::operator new(std::size_t size) {
  std::vector<void*>& spare = SpareHalves();
  if (size != sizeof(SplitHalf) || spare.empty()) return ::operator new(size);
  void* p = spare.back();
  spare.pop_back();
  return p;
}

void SplitHalf::operator delete(void* p, std::size_t size) {
  std::vector<void*>& spare = SpareHalves();
  if (size != sizeof(SplitHalf) || spare.size() >= kSpareHalves) {
    ::operator delete(p);
    return;
  }
  if (spare.capacity() == 0) spare.reserve(kSpareHalves);
  spare.push_back(p);
}

// The facet's screen polygon on the right of the line from p to q, points
// on the line kept on both sides, so a cut through a vertex gives both
// halves that vertex.
bool ClipSide(const Facet& f, Vector3 p, Vector3 q, int& count, ClipPolygon& pts) {
  f.Facet::ProjectedVertices(count, pts);
  Real a = 0, b = 0, c = 0;
  Line2D(p, q, a, b, c);
  return ClipByLine(a, b, c, count, pts, OnLine::Keep);
}

}  // namespace

ConflictIndex::Box Scene::BoxOf(const Facet& f, bool drawable) {
  ConflictIndex::Box box;
  f.ProjectedExtent(box.min, box.max);
  box.pn = f.pn;
  // A facet that cannot be drawn takes part in no conflict.
  box.visible = f.Visible && drawable;
  return box;
}

void Scene::StartBoxes() {
  conflicts_.Start(static_cast<std::size_t>(Facets.Count()));
  UndrawableNotice notice;
  for (const Facet* f : Facets) {
    const bool drawable = notice.Passes(*f);
    conflicts_.Add(BoxOf(*f, drawable), PlaneOf(*f));
  }
  conflicts_.Finish();
  scanning_ = true;
}

bool Scene::InConflict(int i, int j) const {
  // Depth ranges that interleave and screen rectangles that overlap come
  // first: BoxesMeet.
  // The planes hold the facets' screen polygons, which the tests read.
  const ConflictIndex::Plane& pi = conflicts_.PlaneAt(i);
  const ConflictIndex::Plane& pj = conflicts_.PlaneAt(j);
  if (AllOnSide(pi, pj, Side::Behind)) return false;
  if (AllOnSide(pj, pi, Side::InFront)) return false;
  int count = 0;
  ClipPolygon pts;
  return OutlinesOverlap(pi.count, pi.vertices.data(), pj.count, pj.vertices.data(), count, pts) ||
         OutlinesOverlap(pj.count, pj.vertices.data(), pi.count, pi.vertices.data(), count, pts);
}

void Scene::PriorList() {
  CullBackFaces();
  SortFacets();
  if (CutMode == 0) return;
  split_count_ = 1;
  no_room_shown_ = false;
  if (ProjectedPoints.Count() == 0) return;
  StartBoxes();
  ResolveConflicts(PriorStart, Facets.Count() - 1);
  scanning_ = false;
}

void Scene::ResolveConflicts(int a, int last) {
  const bool own_boxes = !scanning_;
  if (own_boxes) StartBoxes();
  const int rek_depth = std::clamp(RekDepth, kRekDepthMin, kRekDepthMax);
  // A split that starts a fresh scan suspends the running ones; they are
  // kept here rather than on the call stack, so that any RekDepth nests.
  scans_.reserve(static_cast<std::size_t>(rek_depth) + 1);
  scans_.clear();
  repeats_.Start();
  tracking_ = true;
  const auto at = [this](int p) {
    const Facet* f = Facets.At(p);
    return ScanRepeats::Entry{f, f != nullptr && f->SwapMark};
  };
  // Positions from i on whose facet is invisible are passed over.
  const auto start_row = [this](ConflictScan& s) {
    while (s.i <= s.last - 1 && !conflicts_.At(s.i).visible) ++s.i;
    s.j = s.i + 1;
  };
  const auto start_scan = [&](int from, int to) {
    // Both bounds stay as they are at the start; the list only grows.
    ConflictScan s{std::max(from, 0), 0, std::min(to, Facets.Count() - 1)};
    start_row(s);
    scans_.push_back(s);
  };
  // The answer for a pair is kept: the scans that a split starts meet the
  // same pairs again.
  const auto conflict = [this](int i, int j) {
    const ConflictIndex::Verdict known = conflicts_.Recall(i, j);
    if (known != ConflictIndex::Verdict::Unknown) return known == ConflictIndex::Verdict::Conflict;
    const bool answer = InConflict(i, j);
    conflicts_.Remember(i, j, answer);
    return answer;
  };
  start_scan(a, last);
  while (!scans_.empty()) {
    ConflictScan& s = scans_.back();
    if (s.i > s.last - 1) {
      scans_.pop_back();
      repeats_.Popped(scans_, split_count_, split_count_ > rek_depth, no_room_shown_, at);
      continue;
    }
    // Pairs that cannot conflict change nothing: they are passed over.
    const int j = conflicts_.NextMeeting(s.i, s.j, s.last);
    if (j > s.last) {
      ++s.i;
      start_row(s);
      continue;
    }
    if (!conflict(s.i, j)) {
      s.j = j + 1;
      continue;
    }
    if (SwapOnce(s.i, j)) {
      s.j = j;  // the same position again, with the exchanged facets
      continue;
    }
    if (SplitAt(s.i, j)) repeats_.Changed();
    ++split_count_;
    s.j = j + 1;
    if (split_count_ <= rek_depth) {
      start_scan(s.i, Facets.Count() - 1);
      repeats_.Pushed(scans_, split_count_, rek_depth, no_room_shown_, at);
    }
  }
  tracking_ = false;
  if (own_boxes) scanning_ = false;
}

bool Scene::SwapOnce(int i, int j) {
  Facet* f = Facets.At(i);
  if (f == nullptr || Facets.At(j) == nullptr) return false;
  if (tracking_) repeats_.Edit(i, {f, f->SwapMark});
  if (f->SwapMark) {
    f->SwapMark = false;
    return false;
  }
  if (tracking_) repeats_.Edit(j, {Facets.At(j), Facets.At(j)->SwapMark});
  f->SwapMark = true;
  SwapFacets(i, j);
  if (scanning_) conflicts_.Swap(i, j);
  return true;
}

bool Scene::SplitFacet(Facet* f, Facet* g) { return SplitAt(Facets.IndexOf(f), Facets.IndexOf(g)); }

bool Scene::SplitAt(int at_f, int at_g) {
  if (at_f < 0 || at_g < 0 || at_f == at_g) return false;
  Facet* f = Facets.At(at_f);
  Facet* g = Facets.At(at_g);
  if (f == nullptr || g == nullptr) return false;
  if (!f->Drawable() || !g->Drawable()) return false;
  // Halves index projected points after every world point; a projection
  // older than the world points has none to spare.
  if (ProjectedPoints.Count() < Points.Count()) return false;
  Vector3 p, dir;
  if (!f->IntersectPlanes(*g, p, dir)) return false;
  // The meeting line on the screen runs through p in the direction dir.
  const Vector3 q = VecAdd(p, dir);
  int n1 = 0, n2 = 0;
  ClipPolygon half1, half2;
  if (!ClipSide(*f, p, q, n1, half1) || n1 > kMaxFacetVertices) return false;
  if (!ClipSide(*f, q, p, n2, half2) || n2 > kMaxFacetVertices) return false;
  if (Facets.Count() + 1 > tv::kMaxCollectionSize ||
      ProjectedPoints.Count() + n1 + n2 > tv::kMaxCollectionSize) {
    if (!no_room_shown_) g2d::ShowMessage(kNoRoomForFacet, kErrorColour);
    no_room_shown_ = true;
    return false;
  }
  if (split_base_ < 0) split_base_ = ProjectedPoints.Count();

  const auto make_half = [&](int first, int n) {
    auto* h = new SplitHalf(&GetProjectedPoints(), &GetPoints(), &GetLightProjection(), &Lights, Material);
    h->Init(first, first + 1, first + 2, first + 3, first + 4, n, f->pn, f->FillColor);
    h->SetLine(f->LineColor, f->LineStyle, f->LineThickness);
    h->SetFill(f->FillColor, f->FillPattern);
    return h;
  };
  const int b1 = ProjectedPoints.Count() + 1;
  SplitHalf* h1 = make_half(b1, n1);
  SplitHalf* h2 = make_half(b1 + n1, n2);
  for (int k = 0; k < n1; ++k) {
    const Vector3 v = half1[static_cast<std::size_t>(k)];
    AddProjectedPoint(v.x, v.y, v.z);
  }
  for (int k = 0; k < n2; ++k) {
    const Vector3 v = half2[static_cast<std::size_t>(k)];
    AddProjectedPoint(v.x, v.y, v.z);
  }

  // H2 takes F's place, H1 follows G.
  Facets.AtPut(at_f, h2);
  Facets.AtInsert(at_g + 1, h1);
  if (scanning_) {
    conflicts_.Replace(at_f, BoxOf(*h2, h2->Drawable()), PlaneOf(*h2));
    conflicts_.Insert(at_g + 1, BoxOf(*h1, h1->Drawable()), PlaneOf(*h1));
  }
  if (IsHalf(*f)) {
    delete f;
  } else {
    // Kept to come back when the projection that the halves belong to goes.
    if (ShadedFacet* s = Lit(f)) s->ShadowList.FreeAll();
    split_originals_.push_back(f);
  }
  return true;
}

}  // namespace core3d
