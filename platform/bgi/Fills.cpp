// Fills: bars, polygons and the flood fill, in the current fill style.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/bgi/GraphState.h"

namespace bgi {

using detail::i64;
using detail::Rect;
using detail::S;
using detail::Target;

namespace detail {

void FillRect(const Target& t, Rect r, std::uint8_t colour) {
  r = r.Intersect(t.clip);
  if (r.Empty()) return;
  for (i64 y = r.y1; y <= r.y2; ++y) std::memset(t.Row(y) + r.x1, colour, static_cast<std::size_t>(r.x2 - r.x1 + 1));
}

// Pattern rows and columns count from the screen's top-left pixel, so
// neighbouring fills line up.
void FillSpan(const Target& t, i64 y, i64 x1, i64 x2) {
  if (y < t.clip.y1 || y > t.clip.y2) return;
  x1 = std::max(x1, t.clip.x1);
  x2 = std::min(x2, t.clip.x2);
  if (x1 > x2) return;
  const State& s = S();
  const std::uint8_t bits = s.fill_bits[y & 7];
  const auto fg = static_cast<std::uint8_t>(s.fill.color), bg = static_cast<std::uint8_t>(s.bk_color);
  std::uint8_t* row = t.Row(y);
  if (bits == 0xFF || bits == 0x00) {
    std::memset(row + x1, bits ? fg : bg, static_cast<std::size_t>(x2 - x1 + 1));
    return;
  }
  for (i64 x = x1; x <= x2; ++x) row[x] = ((bits << (x & 7)) & 0x80) ? fg : bg;
}

}  // namespace detail

void Bar(int x1, int y1, int x2, int y2) {
  Target t;
  if (!detail::Begin(t)) return;
  const i64 l = t.ox + std::min(x1, x2), r = t.ox + std::max(x1, x2);
  const i64 top = t.oy + std::min(y1, y2), bottom = t.oy + std::max(y1, y2);
  for (i64 y = std::max(top, t.clip.y1); y <= std::min(bottom, t.clip.y2); ++y) detail::FillSpan(t, y, l, r);
  detail::End();
}

namespace {

using i128 = __int128;

i64 FloorDiv(i128 n, i64 d) {  // d > 0
  i128 q = n / d;
  if (n % d != 0 && n < 0) --q;
  return static_cast<i64>(q);
}

struct Crossing {
  double at;     // for sorting
  i64 first;     // the first pixel at or right of the crossing
  i64 last;      // the last pixel at or left of it
};

// Even-odd scan conversion at pixel centres; an edge counts for the rows
// from its upper end to just above its lower end, so a vertex is crossed
// once. The border drawn afterwards covers the pixels on the edges.
void ScanPolygon(const Target& t, int count, const PointType* points) {
  i64 ymin = points[0].y, ymax = points[0].y;
  for (int i = 1; i < count; ++i) {
    ymin = std::min<i64>(ymin, points[i].y);
    ymax = std::max<i64>(ymax, points[i].y);
  }
  ymin = std::max(ymin + t.oy, t.clip.y1);
  ymax = std::min(ymax + t.oy, t.clip.y2);
  if (ymin > ymax) return;
  static thread_local std::vector<Crossing> crossings;
  crossings.reserve(static_cast<std::size_t>(count));
  for (i64 y = ymin; y <= ymax; ++y) {
    crossings.clear();
    const i64 yr = y - t.oy;  // in the caller's coordinates
    for (int i = 0; i < count; ++i) {
      const PointType& p = points[i];
      const PointType& q = points[i + 1 == count ? 0 : i + 1];
      if (p.y == q.y) continue;
      const PointType& top = p.y < q.y ? p : q;
      const PointType& bottom = p.y < q.y ? q : p;
      if (yr < top.y || yr >= bottom.y) continue;
      const i64 height = static_cast<i64>(bottom.y) - top.y;
      const i64 rows = yr - top.y;
      const i64 width = static_cast<i64>(bottom.x) - top.x;
      i64 n64 = 0;
      if (!__builtin_mul_overflow(rows, width, &n64)) {
        // The usual case, in 64 bits: the same quotient, remainder and
        // double as the wide form below, without its library division.
        i64 floor_part = n64 / height;
        const bool exact = n64 % height == 0;
        if (!exact && n64 < 0) --floor_part;
        const i64 x = t.ox + top.x + floor_part;
        crossings.push_back({static_cast<double>(top.x) + static_cast<double>(n64) / static_cast<double>(height),
                             exact ? x : x + 1, x});
        continue;
      }
      const i128 n = static_cast<i128>(rows) * width;
      const i64 floor_part = FloorDiv(n, height);
      const bool exact = n % height == 0;
      const i64 x = t.ox + top.x + floor_part;
      crossings.push_back({static_cast<double>(top.x) + static_cast<double>(n) / static_cast<double>(height),
                           exact ? x : x + 1, x});
    }
    std::sort(crossings.begin(), crossings.end(), [](const Crossing& a, const Crossing& b) { return a.at < b.at; });
    for (std::size_t k = 0; k + 1 < crossings.size(); k += 2)
      detail::FillSpan(t, y, crossings[k].first, crossings[k + 1].last);
  }
}

}  // namespace

void FillPoly(int count, const PointType* points) {
  Target t;
  if (count < 1 || points == nullptr || !detail::Begin(t)) return;
  ScanPolygon(t, count, points);
  for (int i = 0; i < count; ++i) {
    const PointType& p = points[i];
    const PointType& q = points[(i + 1) % count];
    detail::DrawLine(t, t.ox + p.x, t.oy + p.y, t.ox + q.x, t.oy + q.y);
  }
  detail::End();
}

void FloodFill(int x, int y, int border) {
  detail::State& s = S();
  Target t;
  if (!detail::Begin(t)) return;
  const Rect area = t.viewport;
  const i64 sx = t.ox + x, sy = t.oy + y;
  const std::uint8_t edge = detail::Colour(border);
  if (!area.Contains(sx, sy) || t.Row(sy)[sx] == edge) return;

  const i64 w = area.x2 - area.x1 + 1, h = area.y2 - area.y1 + 1;
  std::vector<std::uint8_t>& seen = s.flood_seen;
  seen.assign(static_cast<std::size_t>(w * h), 0);
  const auto done = [&](i64 px, i64 py) { return seen[(py - area.y1) * w + (px - area.x1)] != 0; };
  // A pixel not yet filled still shows its own colour, so the border test
  // is right even when the fill colour is the border colour.
  const auto open = [&](i64 px, i64 py) { return t.Row(py)[px] != edge && !done(px, py); };

  // The viewport bounds the fill even with clipping off.
  Target bounded = t;
  bounded.clip = area;
  auto& stack = s.flood_stack;
  stack.clear();
  stack.emplace_back(sx, sy);
  std::size_t spans = 0;
  while (!stack.empty()) {
    const auto [px, py] = stack.back();
    stack.pop_back();
    if (!open(px, py)) continue;
    i64 l = px, r = px;
    while (l > area.x1 && open(l - 1, py)) --l;
    while (r < area.x2 && open(r + 1, py)) ++r;
    std::memset(&seen[(py - area.y1) * w + (l - area.x1)], 1, static_cast<std::size_t>(r - l + 1));
    // Seeds for the runs of open pixels above and below this span.
    for (const i64 ny : {py - 1, py + 1}) {
      if (ny < area.y1 || ny > area.y2) continue;
      bool in_run = false;
      for (i64 nx = l; nx <= r; ++nx) {
        const bool o = open(nx, ny);
        if (o && !in_run) stack.emplace_back(nx, ny);
        in_run = o;
      }
    }
    detail::FillSpan(bounded, py, l, r);
    if ((++spans & 63) == 0) detail::End();
  }
  detail::End();
}

}  // namespace bgi
