#include "core3d/ClipPolygon.h"

#include <cmath>

#include "core3d/Facet.h"

namespace core3d {

void AppendCrossing(Real di, Real dj, Vector3 pi, Vector3 pj, ClipPolygon& out, int& k) {
  const Real sum = di + dj;
  out[static_cast<std::size_t>(k)] = {(dj * pi.x + di * pj.x) / sum, (dj * pi.y + di * pj.y) / sum,
                                      (dj * pi.z + di * pj.z) / sum};
  ++k;
}

bool ClipByLine(Real a, Real b, Real c, int& count, ClipPolygon& pts, OnLine on_line) {
  const int m = count < 0 ? 0 : (count > kClipPoints ? kClipPoints : count);
  const int keep_from = on_line == OnLine::Keep ? 0 : 1;
  ClipPolygon out;
  int k = 0;
  for (int i = 0; i < m; ++i) {
    const Vector3 pi = pts[static_cast<std::size_t>(i)];
    const Vector3 pj = pts[static_cast<std::size_t>((i + 1) % m)];
    const Real di = a * pi.y - b * pi.x - c;
    const Real dj = a * pj.y - b * pj.x - c;
    const int si = ClipSide(di), sj = ClipSide(dj);
    const bool kept = si >= keep_from;
    const bool crossing = si != 0 && sj != 0 && si != sj;
    if (k + static_cast<int>(kept) + static_cast<int>(crossing) > kClipPoints) {
      count = 0;
      return false;
    }
    if (kept) out[static_cast<std::size_t>(k++)] = pi;
    if (crossing) AppendCrossing(std::fabs(di), std::fabs(dj), pi, pj, out, k);
  }
  pts = out;
  count = k;
  return k >= 3;
}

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

bool Overlaps(const Facet& a, const Facet& b, View view, int& count, ClipPolygon& pts) {
  count = 0;
  if (!a.ViewVertices(view, count, pts) || count < 3) return false;
  const int edges = b.VertexCount();
  if (edges < 3) return false;  // a line or a point covers nothing
  for (int k = 1; k <= edges; ++k) {
    Real la = 0, lb = 0, lc = 0;
    if (!b.ViewEdgeLine(view, k, k % edges + 1, la, lb, lc)) return false;
    if (!ClipByLine(la, lb, lc, count, pts, OnLine::Keep)) return false;
  }
  return std::fabs(DoubleArea(count, pts)) > 2 * kOverlapArea;
}

}  // namespace core3d
