// Circles, elliptic arcs and filled ellipses.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "platform/bgi/GraphState.h"

namespace bgi {

using detail::i64;
using detail::S;
using detail::Target;

namespace {

// The outline of row dy (0 <= dy <= ry) of an ellipse with radii rx, ry
// reaches out to Outer(dy): the pixel where the curve is half a row from
// the row's centre, as a midpoint walk would find it.
class Shape {
 public:
  Shape(i64 rx, i64 ry) : rx_(static_cast<double>(rx)), ry_(static_cast<double>(ry)), ry_int_(ry) {}

  i64 Outer(i64 dy) const {
    if (dy == 0) return static_cast<i64>(rx_);
    const double v = (static_cast<double>(dy) - 0.5) / ry_;
    return static_cast<i64>(std::floor(rx_ * std::sqrt(std::max(0.0, 1.0 - v * v)) + 0.5));
  }
  // The outline pixels of row dy run from Inner(dy) to Outer(dy).
  i64 Inner(i64 dy) const {
    if (dy >= ry_int_) return 0;
    return std::min(Outer(dy + 1) + 1, Outer(dy));
  }

 private:
  double rx_, ry_;
  i64 ry_int_;
};

// Angle in degrees (0-360, counter-clockwise from the right with y up) of
// the ellipse point at offset (dx, dy) in screen rows.
double AngleOf(i64 dx, i64 dy, i64 rx, i64 ry) {
  const double a = std::atan2(static_cast<double>(-dy) * std::max<i64>(rx, 1),
                              static_cast<double>(dx) * std::max<i64>(ry, 1)) * 180.0 / std::numbers::pi;
  return a < 0 ? a + 360.0 : a;
}

struct Arc {
  bool full = true;
  double start = 0, end = 360;
  bool Covers(double a) const { return full || (a >= start && a <= end) || (a + 360.0 >= start && a + 360.0 <= end); }
};

Arc MakeArc(int start_angle, int end_angle) {
  Arc arc;
  if (static_cast<i64>(end_angle) - start_angle >= 360) return arc;
  arc.full = false;
  arc.start = static_cast<double>(((start_angle % 360) + 360) % 360);
  arc.end = static_cast<double>(((end_angle % 360) + 360) % 360);
  if (arc.end < arc.start) arc.end += 360.0;
  return arc;
}

// The outline around (cx, cy) in the drawing colour, clipped row by row.
void Outline(const Target& t, i64 cx, i64 cy, i64 rx, i64 ry, const Arc& arc) {
  const Shape shape(rx, ry);
  const auto colour = static_cast<std::uint8_t>(S().color);
  const i64 top = std::max(cy - ry, t.clip.y1), bottom = std::min(cy + ry, t.clip.y2);
  for (i64 y = top; y <= bottom; ++y) {
    const i64 dy = std::abs(y - cy);
    const i64 inner = shape.Inner(dy), outer = shape.Outer(dy);
    std::uint8_t* row = t.Row(y);
    // The right half, then the left half mirrored.
    for (const i64 side : {1, -1}) {
      const i64 a = side > 0 ? cx + inner : cx - outer;
      const i64 b = side > 0 ? cx + outer : cx - inner;
      for (i64 x = std::max(a, t.clip.x1); x <= std::min(b, t.clip.x2); ++x)
        if (arc.full || arc.Covers(AngleOf(x - cx, y - cy, rx, ry))) row[x] = colour;
    }
  }
}

}  // namespace

void Ellipse(int x, int y, int start_angle, int end_angle, int x_radius, int y_radius) {
  Target t;
  if (!detail::Begin(t)) return;
  Outline(t, t.ox + x, t.oy + y, std::abs(static_cast<i64>(x_radius)), std::abs(static_cast<i64>(y_radius)),
          MakeArc(start_angle, end_angle));
  detail::End();
}

void Circle(int x, int y, int radius) { Ellipse(x, y, 0, 360, radius, radius); }

void FillEllipse(int x, int y, int x_radius, int y_radius) {
  Target t;
  if (!detail::Begin(t)) return;
  const i64 cx = t.ox + x, cy = t.oy + y;
  const i64 rx = std::abs(static_cast<i64>(x_radius)), ry = std::abs(static_cast<i64>(y_radius));
  const Shape shape(rx, ry);
  const i64 top = std::max(cy - ry, t.clip.y1), bottom = std::min(cy + ry, t.clip.y2);
  for (i64 row = top; row <= bottom; ++row) {
    const i64 outer = shape.Outer(std::abs(row - cy));
    detail::FillSpan(t, row, cx - outer, cx + outer);
  }
  Outline(t, cx, cy, rx, ry, Arc{});
  detail::End();
}

}  // namespace bgi
