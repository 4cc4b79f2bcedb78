// Lines: the current position, styles, thickness and the write mode.
#include <algorithm>
#include <cstdlib>
#include <utility>

#include "platform/bgi/GraphState.h"

namespace bgi {

using detail::i64;
using detail::S;
using detail::Target;

namespace detail {

namespace {

using i128 = __int128;

// One line of one pixel's width, walked along its major axis from the end
// with the smaller coordinate there, so that a line and its reverse cover
// the same pixels: pixel i lies at minor offset round(i * minor / major),
// halves rounded on. The pattern starts at the caller's first end point.
// Only the part of the major axis inside the clip rectangle is walked, so
// a line between far-away points costs no more than one across the screen.
template <bool kXor, bool kStyled>
void Raster(const Target& t, i64 x1, i64 y1, i64 x2, i64 y2, std::uint8_t colour, std::uint16_t bits) {
  const bool x_major = std::abs(x2 - x1) >= std::abs(y2 - y1);
  // Major axis a, minor axis b, walked with a growing.
  i64 a0 = x_major ? x1 : y1, b0 = x_major ? y1 : x1;
  i64 a1 = x_major ? x2 : y2, b1 = x_major ? y2 : x2;
  const bool reversed = a1 < a0;
  if (reversed) {
    std::swap(a0, a1);
    std::swap(b0, b1);
  }
  const i64 da = a1 - a0, db = std::abs(b1 - b0), sb = b1 < b0 ? -1 : 1;
  const i64 lo_a = x_major ? t.clip.x1 : t.clip.y1, hi_a = x_major ? t.clip.x2 : t.clip.y2;
  const i64 lo_b = x_major ? t.clip.y1 : t.clip.x1, hi_b = x_major ? t.clip.y2 : t.clip.x2;

  const i64 first = std::max<i64>(lo_a - a0, 0);
  const i64 last = std::min(hi_a - a0, da);
  if (first > last) return;

  const i64 den = 2 * std::max<i64>(da, 1);
  const i128 num = static_cast<i128>(2) * first * db + std::max<i64>(da, 1);
  i64 q = static_cast<i64>(num / den);
  i64 r = static_cast<i64>(num % den);
  for (i64 i = first; i <= last; ++i) {
    const i64 b = b0 + sb * q;
    const i64 step = reversed ? da - i : i;  // from the caller's first point
    if (b >= lo_b && b <= hi_b && (!kStyled || ((bits >> (15 - (step & 15))) & 1))) {
      const i64 a = a0 + i;
      std::uint8_t* p = x_major ? t.Row(b) + a : t.Row(a) + b;
      if constexpr (kXor) *p ^= colour;
      else *p = colour;
    }
    r += 2 * db;
    if (r >= den) {
      r -= den;
      ++q;
    }
  }
}

void RasterThin(const Target& t, i64 x1, i64 y1, i64 x2, i64 y2) {
  const State& s = S();
  const auto colour = static_cast<std::uint8_t>(s.color);
  const bool styled = s.line_bits != 0xFFFF;
  const bool xor_mode = s.write_mode == XORPut;
  if (xor_mode) {
    styled ? Raster<true, true>(t, x1, y1, x2, y2, colour, s.line_bits)
           : Raster<true, false>(t, x1, y1, x2, y2, colour, s.line_bits);
  } else {
    styled ? Raster<false, true>(t, x1, y1, x2, y2, colour, s.line_bits)
           : Raster<false, false>(t, x1, y1, x2, y2, colour, s.line_bits);
  }
}

}  // namespace

void DrawLine(const Target& t, i64 x1, i64 y1, i64 x2, i64 y2) {
  if (S().line.thickness != ThickWidth) {
    RasterThin(t, x1, y1, x2, y2);
    return;
  }
  // Thick lines are three lines side by side across the major axis.
  const bool x_major = std::abs(x2 - x1) >= std::abs(y2 - y1);
  for (i64 k = -1; k <= 1; ++k) {
    if (x_major) RasterThin(t, x1, y1 + k, x2, y2 + k);
    else RasterThin(t, x1 + k, y1, x2 + k, y2);
  }
}

}  // namespace detail

void Line(int x1, int y1, int x2, int y2) {
  Target t;
  if (!detail::Begin(t)) return;
  detail::DrawLine(t, t.ox + x1, t.oy + y1, t.ox + x2, t.oy + y2);
  detail::End();
}

void LineTo(int x, int y) {
  detail::State& s = S();
  Target t;
  if (detail::Begin(t)) {
    detail::DrawLine(t, t.ox + s.cp_x, t.oy + s.cp_y, t.ox + x, t.oy + y);
    detail::End();
  }
  MoveTo(x, y);
}

void LineRel(int dx, int dy) {
  detail::State& s = S();
  const i64 x = s.cp_x, y = s.cp_y;
  MoveRel(dx, dy);
  Target t;
  if (!detail::Begin(t)) return;
  detail::DrawLine(t, t.ox + x, t.oy + y, t.ox + s.cp_x, t.oy + s.cp_y);
  detail::End();
}

void Rectangle(int x1, int y1, int x2, int y2) {
  Target t;
  if (!detail::Begin(t)) return;
  const i64 l = t.ox + std::min(x1, x2), r = t.ox + std::max(x1, x2);
  const i64 top = t.oy + std::min(y1, y2), bottom = t.oy + std::max(y1, y2);
  // Four sides that share no pixel, so that XOR draws the outline whole.
  detail::DrawLine(t, l, top, r, top);
  if (bottom > top) detail::DrawLine(t, l, bottom, r, bottom);
  if (bottom - top >= 2) {
    detail::DrawLine(t, l, top + 1, l, bottom - 1);
    if (r > l) detail::DrawLine(t, r, top + 1, r, bottom - 1);
  }
  detail::End();
}

void DrawPoly(int count, const PointType* points) {
  Target t;
  if (count < 2 || points == nullptr || !detail::Begin(t)) return;
  for (int i = 0; i + 1 < count; ++i)
    detail::DrawLine(t, t.ox + points[i].x, t.oy + points[i].y, t.ox + points[i + 1].x, t.oy + points[i + 1].y);
  detail::End();
}

}  // namespace bgi
