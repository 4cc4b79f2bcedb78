// Shadows cast by light 0: the own points are projected in perspective as
// light 0 sees them, and of every pair of facets of different bodies that
// both face the light the one nearer the light casts its outline, as the
// light sees it, onto the farther one.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>
#include <vector>

#include "core3d/Body.h"
#include "graphics2d/StatusLine.h"

namespace core3d {

namespace {

constexpr int kErrorColour = 4;
constexpr std::string_view kNoLightProjection = "Error -> Erst eine Lichtprojektion ausfuehren!";
constexpr Real kUnbounded = std::numeric_limits<Real>::infinity();

// Overlaps keeps a point of the clipped polygon while it lies no farther
// than this (in units of the edge length) outside an edge line.
constexpr Real kEdgeTolerance = 0.0001;

// The outline of a facet as light 0 sees it, for telling pairs apart
// before they are clipped.
struct LightViewBox {
  bool valid = false;
  Real min_x = 0, min_y = 0, max_x = 0, max_y = 0;
  Real extent = 0;               // largest coordinate magnitude
  Real reach_per_tolerance = 0;  // see Of

  static LightViewBox Of(const Facet& f);
  // Whether clipping `clipped` by the edge lines of `clipper` certainly
  // leaves nothing.
  static bool Apart(const LightViewBox& clipped, const LightViewBox& clipper);
};

// How far beyond its box a clipper with this reach can let a polygon
// survive, the pair's coordinates staying below pair_extent: the tolerance
// grows by what rounding can add to a line distance.
Real ClipMargin(Real reach_per_tolerance, Real pair_extent) {
  const Real tolerance = kEdgeTolerance * 1.01 + 64 * DBL_EPSILON * pair_extent * pair_extent;
  return reach_per_tolerance * tolerance + 64 * DBL_EPSILON * pair_extent;
}

// The margin Apart gives a clipper of this box against any box whose
// coordinates stay within `extent`.
Real WidestMargin(const LightViewBox& box, Real extent) {
  return ClipMargin(box.reach_per_tolerance, 2 * extent + 1.0);
}

// Light-view boxes of facets, widened by their widest margin, one array a
// coordinate; pn of different bodies only meet.
struct SweepBoxes {
  std::vector<int> index, pn;
  std::vector<Real> lo_x, hi_x, lo_y, hi_y;

  void Clear() {
    for (auto* v : {&index, &pn}) v->clear();
    for (auto* v : {&lo_x, &hi_x, &lo_y, &hi_y}) v->clear();
  }
  void Add(int i, int body, const LightViewBox& box, Real extent) {
    index.push_back(i);
    pn.push_back(body);
    const Real margin = box.valid ? WidestMargin(box, extent) : kUnbounded;
    const bool finite = std::isfinite(margin) && std::isfinite(box.min_x) && std::isfinite(box.max_x) &&
                        std::isfinite(box.min_y) && std::isfinite(box.max_y);
    lo_x.push_back(finite ? box.min_x - margin : -kUnbounded);
    hi_x.push_back(finite ? box.max_x + margin : kUnbounded);
    lo_y.push_back(finite ? box.min_y - margin : -kUnbounded);
    hi_y.push_back(finite ? box.max_y + margin : kUnbounded);
  }
  bool Meet(int a, int b) const {
    const auto at = [](const std::vector<Real>& v, int k) { return v[static_cast<std::size_t>(k)]; };
    return pn[static_cast<std::size_t>(a)] != pn[static_cast<std::size_t>(b)] && at(lo_x, a) <= at(hi_x, b) &&
           at(lo_x, b) <= at(hi_x, a) && at(lo_y, a) <= at(hi_y, b) && at(lo_y, b) <= at(hi_y, a);
  }
};

// The boxes in a uniform grid over the finite ones, about one cell a box,
// each box in every cell it covers, in box order; a box with an unbounded
// side is in none and meets everything. Two boxes that meet share the cell
// of the corner of their common part, so they share some cell.
class BoxGrid {
 public:
  void Build(const SweepBoxes& b) {
    const int count = static_cast<int>(b.index.size());
    everywhere_.clear();
    Real lo_x = kUnbounded, lo_y = kUnbounded, hi_x = -kUnbounded, hi_y = -kUnbounded;
    int finite = 0;
    for (int k = 0; k < count; ++k) {
      if (!Finite(b, k)) {
        everywhere_.push_back(k);
        continue;
      }
      ++finite;
      lo_x = std::min(lo_x, At(b.lo_x, k));
      lo_y = std::min(lo_y, At(b.lo_y, k));
      hi_x = std::max(hi_x, At(b.hi_x, k));
      hi_y = std::max(hi_y, At(b.hi_y, k));
    }
    x0_ = lo_x;
    y0_ = lo_y;
    const Real w = finite > 0 ? hi_x - lo_x : 0.0, h = finite > 0 ? hi_y - lo_y : 0.0;
    const Real aspect = w > 0.0 && h > 0.0 ? w / h : 1.0;
    columns_ = static_cast<int>(std::clamp(std::sqrt(finite * aspect), 1.0, 1024.0));
    rows_ = static_cast<int>(std::clamp(static_cast<Real>(finite) / columns_, 1.0, 1024.0));
    scale_x_ = w > 0.0 ? columns_ / w : 0.0;
    scale_y_ = h > 0.0 ? rows_ / h : 0.0;
    start_.assign(static_cast<std::size_t>(columns_ * rows_ + 1), 0);
    for (int pass = 0; pass < 2; ++pass) {
      if (pass == 1) {
        for (std::size_t c = 1; c < start_.size(); ++c) start_[c] += start_[c - 1];
        items_.resize(static_cast<std::size_t>(start_.back()));
        fill_.assign(start_.begin(), start_.end() - 1);
      }
      for (int k = 0; k < count; ++k) {
        if (!Finite(b, k)) continue;
        ForCells(b, k, [&](int cell) {
          if (pass == 0)
            ++start_[static_cast<std::size_t>(cell) + 1];
          else
            items_[static_cast<std::size_t>(fill_[static_cast<std::size_t>(cell)]++)] = k;
        });
      }
    }
  }

  // The boxes after a that meet it, in box order; seen[k] == a marks those
  // compared already.
  void Partners(const SweepBoxes& b, int a, std::vector<int>& seen, std::vector<int>& out) const {
    const int count = static_cast<int>(b.index.size());
    auto consider = [&](int k) {
      if (k <= a || seen[static_cast<std::size_t>(k)] == a) return;
      seen[static_cast<std::size_t>(k)] = a;
      if (b.Meet(a, k)) out.push_back(k);
    };
    if (!Finite(b, a)) {
      for (int k = a + 1; k < count; ++k) consider(k);
      return;
    }
    ForCells(b, a, [&](int cell) {
      const auto first = items_.begin() + start_[static_cast<std::size_t>(cell)];
      const auto last = items_.begin() + start_[static_cast<std::size_t>(cell) + 1];
      // Each cell lists its boxes in order: skip to those after a.
      for (auto it = std::upper_bound(first, last, a); it != last; ++it) consider(*it);
    });
    for (int k : everywhere_) consider(k);
    std::sort(out.begin(), out.end());
  }

 private:
  static Real At(const std::vector<Real>& v, int k) { return v[static_cast<std::size_t>(k)]; }
  static bool Finite(const SweepBoxes& b, int k) {
    return std::isfinite(At(b.lo_x, k)) && std::isfinite(At(b.hi_x, k)) && std::isfinite(At(b.lo_y, k)) &&
           std::isfinite(At(b.hi_y, k));
  }
  // The cell of a coordinate; monotonic, so that a box's cells run from the
  // cell of its low side to that of its high side.
  static int Cell(Real v, Real origin, Real scale, int cells) {
    const Real c = (v - origin) * scale;
    if (!(c > 0.0)) return 0;
    if (c >= cells - 1) return cells - 1;
    return static_cast<int>(c);
  }
  template <class F>
  void ForCells(const SweepBoxes& b, int k, F f) const {
    const int x1 = Cell(At(b.lo_x, k), x0_, scale_x_, columns_), x2 = Cell(At(b.hi_x, k), x0_, scale_x_, columns_);
    const int y1 = Cell(At(b.lo_y, k), y0_, scale_y_, rows_), y2 = Cell(At(b.hi_y, k), y0_, scale_y_, rows_);
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x) f(y * columns_ + x);
  }

  Real x0_ = 0, y0_ = 0, scale_x_ = 0, scale_y_ = 0;
  int columns_ = 1, rows_ = 1;
  std::vector<int> start_, fill_, items_, everywhere_;
};

struct ShadowCaster {
  ShadedFacet* facet = nullptr;
  int pn = 0;
  bool faces_light = false;
  Real distance = 0;
  LightViewBox box;
};

LightViewBox LightViewBox::Of(const Facet& f) {
  LightViewBox box;
  ClipPolygon q;
  int m = 0;
  if (!f.ViewVertices(View::Light, m, q) || m < 3) return box;
  box.valid = true;
  box.min_x = box.max_x = q[0].x;
  box.min_y = box.max_y = q[0].y;
  Real extent = 0.0;
  for (int k = 0; k < m; ++k) {
    const Vector3 p = q[static_cast<std::size_t>(k)];
    box.min_x = std::min(box.min_x, p.x);
    box.max_x = std::max(box.max_x, p.x);
    box.min_y = std::min(box.min_y, p.y);
    box.max_y = std::max(box.max_y, p.y);
    extent = std::max({extent, std::fabs(p.x), std::fabs(p.y)});
  }
  // How far the part of another polygon that survives clipping by this
  // one's edge lines can reach beyond this box: every edge line is relaxed
  // by the clip's tolerance, which moves each corner of a clockwise convex
  // polygon outward by at most tolerance / (edge length * sin(angle / 2)).
  // Anything else (a left turn, a zero edge, a needle corner) gets no bound.
  Real reach = 0.0;
  for (int k = 0; k < m; ++k) {
    const Vector3 u = q[static_cast<std::size_t>((k + m - 1) % m)];
    const Vector3 v = q[static_cast<std::size_t>(k)];
    const Vector3 w = q[static_cast<std::size_t>((k + 1) % m)];
    const Real ax = u.x - v.x, ay = u.y - v.y, bx = w.x - v.x, by = w.y - v.y;
    const Real la = std::hypot(ax, ay), lb = std::hypot(bx, by);
    const Real turn = (v.x - u.x) * (w.y - v.y) - (v.y - u.y) * (w.x - v.x);
    if (!(la > 0.0 && lb > 0.0 && turn < 0.0)) {
      reach = kUnbounded;
      break;
    }
    const Real cos_angle = std::clamp((ax * bx + ay * by) / (la * lb), -1.0, 1.0);
    const Real sin_half = std::sqrt((1.0 - cos_angle) / 2.0);
    if (!(sin_half > 1e-6)) {
      reach = kUnbounded;
      break;
    }
    reach = std::max(reach, 1.0 / (std::min(la, lb) * sin_half));
  }
  box.reach_per_tolerance = reach;
  box.extent = extent;
  return box;
}

bool LightViewBox::Apart(const LightViewBox& clipped, const LightViewBox& clipper) {
  if (!clipped.valid || !clipper.valid || clipper.reach_per_tolerance == kUnbounded) return false;
  const Real margin = ClipMargin(clipper.reach_per_tolerance, clipped.extent + clipper.extent + 1.0);
  return clipped.max_x < clipper.min_x - margin || clipped.min_x > clipper.max_x + margin ||
         clipped.max_y < clipper.min_y - margin || clipped.min_y > clipper.max_y + margin;
}

// The pair step: of two facets that face the light, the farther one gets
// the shadow of the nearer one where the light sees them overlap; b gets
// it when they are as far. Boxes left invalid tell nothing apart. False
// when the shadow found no room.
bool CastBetween(const ShadowCaster& a, const ShadowCaster& b, const LightSource& light) {
  int n = 0;
  ClipPolygon pts;
  if (b.distance < a.distance) {
    if (!LightViewBox::Apart(a.box, b.box) && Overlaps(*a.facet, *b.facet, View::Light, n, pts))
      return a.facet->CastShadow(n, pts, light);
  } else if (a.distance != -1.0 && b.distance != -1.0) {
    if (!LightViewBox::Apart(b.box, a.box) && Overlaps(*b.facet, *a.facet, View::Light, n, pts))
      return b.facet->CastShadow(n, pts, light);
  }
  return true;
}

}  // namespace

void Body::ClearShadows() {
  while (Points.Count() > OwnPointCount && Points.Count() > 0) {
    Point3D* p = Points.At(Points.Count() - 1);
    Points.AtDelete(Points.Count() - 1);
    delete p;
  }
  for (Facet* f : Facets)
    if (ShadedFacet* s = Lit(f)) s->ShadowList.FreeAll();
}

void Body::ProjectFromLight() {
  LightProjection.FreeAll();
  LightSource& light = *Lights.At(0);
  const Vector3 v = light.GetXYZ();
  const Real d = VecLength(v);
  Real longitude = 0, latitude = 0;
  VecToAngles(v, longitude, latitude);
  Matrix3 m;
  SetViewAngles(m, longitude, latitude);
  const int own = std::min(OwnPointCount, Points.Count());
  for (int k = 1; k <= own; ++k) {
    const Point3D* p = GetPoint(k);
    if (p == nullptr) break;
    const Vector3 w = MatVec(m, p->GetXYZ());
    // A light at the origin, or a point as far out as the light, is
    // treated as a point too close to the observer is.
    const Real f = PerspectiveFactor(d, w.z, Closeness::Report);
    if (LightProjection.Full()) break;
    LightProjection.Insert(new ProjectedPoint(f * w.x, f * w.y, f * w.z));
  }
  MatInverse(m, light.LightInverse);
}

void Body::ShadowPair(Facet* a, Facet* b) {
  if (LightProjection.Count() == 0) {
    g2d::ShowMessage(kNoLightProjection, kErrorColour);
    return;
  }
  ShadedFacet* sa = Lit(a);
  ShadedFacet* sb = Lit(b);
  if (sa == nullptr || sb == nullptr) return;
  if (!(sa->FacesLight() && sb->FacesLight())) return;
  const LightSource& light = *Lights.At(0);
  // Without boxes: every pair is clipped.
  const ShadowCaster ca{sa, a->pn, true, sa->DistanceTo(light), {}};
  const ShadowCaster cb{sb, b->pn, true, sb->DistanceTo(light), {}};
  if (!CastBetween(ca, cb, light)) g2d::ShowMessage(kNoRoomForPoint, kErrorColour);
}

void Body::Shadows() {
  ClearShadows();
  ProjectFromLight();
  unprojected_shadows_ = true;
  const int count = Facets.Count();
  if (LightProjection.Count() == 0) {
    // Every pair of different body numbers would report it.
    for (int i = 1; i < count; ++i)
      if (Facets.At(i)->pn != Facets.At(0)->pn) {
        g2d::ShowMessage(kNoLightProjection, kErrorColour);
        break;
      }
    return;
  }

  // What ShadowPair asks of each facet does not change while shadows are
  // cast (they add points after the own ones and polygons to receivers),
  // so it is asked once; pairs whose light-view outlines lie apart are
  // passed over, since clipping the one by the other leaves nothing.
  const LightSource& light = *Lights.At(0);
  static std::vector<ShadowCaster> casters;
  casters.clear();
  UndrawableNotice notice;
  for (Facet* f : Facets) {
    ShadowCaster c;
    c.facet = Lit(f);
    c.pn = f->pn;
    // A facet the light cannot see as a polygon neither casts nor receives.
    c.faces_light = c.facet != nullptr && c.facet->FacesLight() && notice.Passes(*c.facet, &LightProjection);
    if (c.faces_light) {
      c.distance = c.facet->DistanceTo(light);
      c.box = LightViewBox::Of(*c.facet);
    }
    casters.push_back(c);
  }
  // The facets that face the light, in list order, each with its outline
  // box widened by the most any clipper's tolerance can reach: pairs whose
  // widened boxes do not meet are certainly apart.
  Real extent = 0.0;
  for (const ShadowCaster& c : casters)
    if (c.faces_light && c.box.valid) extent = std::max(extent, c.box.extent);
  static SweepBoxes boxes;
  boxes.Clear();
  for (int i = 0; i < count; ++i) {
    const ShadowCaster& c = casters[static_cast<std::size_t>(i)];
    if (c.faces_light) boxes.Add(i, c.pn, c.box, extent);
  }
  const int lit = static_cast<int>(boxes.index.size());
  static BoxGrid grid;
  grid.Build(boxes);
  // Which facets a's box has been compared with, by a.
  static std::vector<int> seen;
  seen.assign(static_cast<std::size_t>(lit), -1);
  static std::vector<int> partners;
  bool no_room = false;
  for (int a = 0; a < lit; ++a) {
    partners.clear();
    grid.Partners(boxes, a, seen, partners);
    const ShadowCaster& fa = casters[static_cast<std::size_t>(boxes.index[static_cast<std::size_t>(a)])];
    for (int b : partners) {
      const ShadowCaster& fb = casters[static_cast<std::size_t>(boxes.index[static_cast<std::size_t>(b)])];
      no_room |= !CastBetween(fa, fb, light);
    }
  }
  // Shadow points share the list with the solids' points: a full list drops
  // the shadows that do not fit, said once a pass.
  if (no_room) g2d::ShowMessage(kNoRoomForPoint, kErrorColour);
}

}  // namespace core3d
