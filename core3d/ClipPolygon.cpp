/*
 * Clips polygons against directed lines and, built on that, intersects two outlines. Overlaps
 * fetches the vertices of two facets in one view and hands them to OutlinesOverlap, which cuts the
 * first outline by the line through each edge of the second and then tests the area left. The
 * result is the true intersection only if the second outline is convex. Points live in fixed
 * buffers of kClipPoints, and a clip that would exceed them fails instead of writing past the end.
 */
#include "core3d/ClipPolygon.h"

#include <algorithm>
#include <cmath>

#include "core3d/Facet.h"

namespace core3d {

// Takes the distances as magnitudes and weights each end by the other's: di = 1 and dj = 3 give
// 3/4 of pi plus 1/4 of pj, nearer to pi. They must not both be 0, and the caller has checked that
// out has room.
void AppendCrossing(Real di, Real dj, Vector3 pi, Vector3 pj, ClipPolygon& out, int& k) {
  const Real sum = di + dj;
  out[static_cast<std::size_t>(k)] = {(dj * pi.x + di * pj.x) / sum, (dj * pi.y + di * pj.y) / sum,
                                      (dj * pi.z + di * pj.z) / sum};
  ++k;
}

namespace {

// ClipByLine from one buffer into another: the m points of in (at most
// kClipPoints) into out, k of them. False, with overflow set, when they
// would not fit.
bool ClipInto(Real a, Real b, Real c, int m, const Vector3* in, int& k, ClipPolygon& out, OnLine on_line,
              bool& overflow) {
  const int keep_from = on_line == OnLine::Keep ? 0 : 1;
  k = 0;
  overflow = false;
  for (int i = 0; i < m; ++i) {
    const Vector3 pi = in[i];
    const Vector3 pj = in[i + 1 == m ? 0 : i + 1];
    const Real di = a * pi.y - b * pi.x - c;
    const Real dj = a * pj.y - b * pj.x - c;
    const int si = ClipSide(di), sj = ClipSide(dj);
    const bool kept = si >= keep_from;
    // An edge with an end on the line adds no crossing; under OnLine::Keep that end is itself
    // kept, and a crossing would double it.
    const bool crossing = si != 0 && sj != 0 && si != sj;
    // One edge can add two points, so room is checked before either is written. Cutting one corner
    // off a triangle leaves 2 kept points and 2 crossings, 4 in all.
    if (k + static_cast<int>(kept) + static_cast<int>(crossing) > kClipPoints) {
      overflow = true;
      return false;
    }
    if (kept) out[static_cast<std::size_t>(k++)] = pi;
    if (crossing) AppendCrossing(std::fabs(di), std::fabs(dj), pi, pj, out, k);
  }
  return k >= 3;
}

int ClampedCount(int count) { return count < 0 ? 0 : (count > kClipPoints ? kClipPoints : count); }

}  // namespace

// Clips into a local buffer because the input is still being read while output is written. On
// overflow pts stays unchanged and count becomes 0; with fewer than three points left both are
// still replaced, though the result is false.
bool ClipByLine(Real a, Real b, Real c, int& count, ClipPolygon& pts, OnLine on_line) {
  ClipPolygon out;
  int k = 0;
  bool overflow = false;
  const bool enough = ClipInto(a, b, c, ClampedCount(count), pts.data(), k, out, on_line, overflow);
  if (overflow) {
    count = 0;
    return false;
  }
  pts = out;
  count = k;
  return enough;
}

// Signed by the direction of the outline and blind to z: the unit square from (0, 0) through (1,
// 0) and (1, 1) gives 2. A count of 0 gives 0.
Real DoubleArea(int count, const ClipPolygon& pts) {
  if (count > kClipPoints) count = kClipPoints;
  Real sum = 0.0;
  for (int i = 0; i < count; ++i) {
    const Vector3 p = pts[static_cast<std::size_t>(i)];
    const Vector3 q = pts[static_cast<std::size_t>((i + 1) % count)];
    sum += p.x * q.y - q.x * p.y;
  }
  return sum;
}

bool OutlinesOverlap(int count_a, const Vector3* a, int count_b, const Vector3* b, int& count, ClipPolygon& pts) {
  count = 0;
  if (count_a < 3 || count_b < 3) return false;
  // Each clip reads the buffer the last one wrote and writes the other.
  ClipPolygon spare;
  const Vector3* in = a;
  int m = ClampedCount(count_a);
  for (int k = 0; k < count_b; ++k) {
    Real la = 0, lb = 0, lc = 0;
    Line2D(b[k], b[k + 1 == count_b ? 0 : k + 1], la, lb, lc);
    // The input may already lie in pts, as it does when called from Overlaps; the first clip then
    // writes to spare.
    ClipPolygon& out = in == pts.data() ? spare : pts;
    bool overflow = false;
    int k_out = 0;
    if (!ClipInto(la, lb, lc, m, in, k_out, out, OnLine::Keep, overflow)) return false;
    in = out.data();
    m = k_out;
  }
  // Starting in pts, a triangle's three clips end in spare and need this copy; four clips end in
  // pts.
  if (in != pts.data()) std::copy(in, in + m, pts.begin());
  count = m;
  // Count is already set here, so it can be nonzero although the area is too small and the result
  // false.
  return std::fabs(DoubleArea(count, pts)) > 2 * kOverlapArea;
}

bool Overlaps(const Facet& a, const Facet& b, View view, int& count, ClipPolygon& pts) {
  count = 0;
  int count_a = 0, count_b = 0;
  ClipPolygon vertices_b;
  // B's edges need all its vertices in the view.
  if (!a.ViewVertices(view, count_a, pts) || b.VertexCount() < 3 || !b.ViewVertices(view, count_b, vertices_b))
    return false;
  return OutlinesOverlap(count_a, pts.data(), count_b, vertices_b.data(), count, pts);
}

}  // namespace core3d
