// Gouraud and Phong filling of a shaded facet: the facet's pixel rows are
// walked top to bottom, each row's crossings with the edges found with the
// vertex values interpolated along the edges, and the row filled left to
// right with the value stepped along it. Only rows and columns the library
// would draw are visited: inside the viewport, or the screen with clipping
// off. Nothing here allocates.
#include <algorithm>
#include <array>
#include <climits>
#include <cmath>

#include "core3d/GraphicsStart.h"
#include "core3d/ShadedFacet.h"
#include "graphics2d/StatusLine.h"
#include "graphics2d/WorldGraph.h"
#include "platform/bgi/Graph.h"
#include "platform/input/Keyboard.h"

namespace core3d {

namespace {

constexpr int kErrorColour = 4;

struct PixelClip {
  int left, top, right, bottom;
};

// The viewport-relative pixels PutPixel draws.
PixelClip CurrentClip() {
  bgi::ViewPortType view;
  bgi::GetViewSettings(view);
  if (view.clip) return {0, 0, view.x2 - view.x1, view.y2 - view.y1};
  return {-view.x1, -view.y1, bgi::GetMaxX() - view.x1, bgi::GetMaxY() - view.y1};
}

struct ScreenVertex {
  int x, y;
};

inline Real Lerp(Real t, Real a, Real b) { return (1 - t) * a + t * b; }
inline Vector3 Lerp(Real t, Vector3 a, Vector3 b) {
  return {(1 - t) * a.x + t * b.x, (1 - t) * a.y + t * b.y, (1 - t) * a.z + t * b.z};
}
inline Real Step(Real from, Real to, Real columns) { return (to - from) / columns; }
inline Vector3 Step(Vector3 from, Vector3 to, Real columns) {
  return {(to.x - from.x) / columns, (to.y - from.y) / columns, (to.z - from.z) / columns};
}
inline void Advance(Real& v, Real step) { v = v + step; }
inline void Advance(Vector3& v, Vector3 step) {
  v.x = v.x + step.x;
  v.y = v.y + step.y;
  v.z = v.z + step.z;
}

// Columns beyond this left of the clip are skipped by one multiplication.
constexpr int kFarColumns = 4096;
inline Real Jump(Real v, Real step, int columns) { return v + columns * step; }
inline Vector3 Jump(Vector3 v, Vector3 step, int columns) {
  return {v.x + columns * step.x, v.y + columns * step.y, v.z + columns * step.z};
}

// The facet's vertices in viewport pixels with their values.
template <class Value>
struct ScanOutline {
  int n = 0;
  ScreenVertex at[kMaxFacetVertices];
  Value value[kMaxFacetVertices];
  int min_y = INT_MAX, max_y = INT_MIN;
};

// An edge that crosses rows, with what a row's crossing takes of it: from
// (x1, y1) by dx, dy to the other end, the values v1 to v2.
template <class Value>
struct ScanEdge {
  int y_lo, y_hi, y1;
  Real x1, dx, dy;
  Value v1, v2;
};

// Walks the rows; paint(y, x_first, x_last, v, step) fills the visible part
// of a row, v being the value at x_first.
template <class Value, class Paint, class Rounding>
void ScanRowsRounded(const ScanOutline<Value>& o, PixelClip clip, Paint&& paint, Rounding&& round) {
  const int first = std::max(o.min_y, clip.top), last = std::min(o.max_y, clip.bottom);
  if (first > last) return;
  // The edges in the outline's order; a level one crosses no row.
  ScanEdge<Value> edges[kMaxFacetVertices];
  int m = 0;
  for (int j = 0; j < o.n; ++j) {
    const int i = j == 0 ? o.n - 1 : j - 1;
    const ScreenVertex p1 = o.at[i], p2 = o.at[j];
    if (p1.y == p2.y) continue;
    edges[m++] = {std::min(p1.y, p2.y), std::max(p1.y, p2.y), p1.y, static_cast<Real>(p1.x),
                  static_cast<Real>(p2.x - p1.x), static_cast<Real>(p2.y - p1.y), o.value[i], o.value[j]};
  }
  for (int y = first; y <= last; ++y) {
    // The first crossing sets both ends, so neither end is ever unset.
    int xl = INT_MAX, xr = INT_MIN;
    Value vl{}, vr{};
    for (int j = 0; j < m; ++j) {
      const ScanEdge<Value>& e = edges[j];
      if (e.y_lo <= y && y <= e.y_hi) {
        const Real t = static_cast<Real>(y - e.y1) / e.dy;
        // The 0.5 moves a crossing between two columns to the right one.
        // Taken from x1 along the edge, the column of a vertical edge is
        // exact; (1 - t) x1 + t x2 would stray by a rounding error and put
        // single pixels one column off.
        const int x = round(e.x1 + t * e.dx + 0.5);
        const Value v = Lerp(t, e.v1, e.v2);
        if (x < xl) {
          xl = x;
          vl = v;
        }
        if (x > xr) {
          xr = x;
          vr = v;
        }
      }
    }
    const int end = std::min(xr, clip.right);
    if (xl > xr || end < clip.left) continue;
    const Value step = xl < xr ? Step(vl, vr, static_cast<Real>(xr - xl)) : Value{};
    Value v = vl;
    int x = xl;
    // Columns left of the clip still add their steps, so every drawn pixel
    // gets the value the whole row would give it; only a row reaching far
    // out (a point near the observer) jumps there at once.
    if (clip.left - x > kFarColumns) {
      v = Jump(v, step, clip.left - x);
      x = clip.left;
    }
    for (; x < clip.left; ++x) Advance(v, step);
    paint(y, x, end, v, step);
  }
}

// ScanRowsRounded with the program's rounding chosen once.
template <class Value, class Paint>
void ScanRows(const ScanOutline<Value>& o, PixelClip clip, Paint&& paint) {
  if (g2d::program_halves == Halves::ToEven)
    ScanRowsRounded(o, clip, paint, [](Real x) { return RoundHalfEven(x); });
  else
    ScanRowsRounded(o, clip, paint, [](Real x) { return RoundHalfAway(x); });
}

// Fills columns x_first..x_last of row y with colour_of(x, v), v stepping
// along; the colours go to the library a chunk at a time.
constexpr int kChunk = 512;
template <class Value, class ColourOf>
void PaintRow(bgi::PixelRows& rows, int y, int x_first, int x_last, Value v, Value step, ColourOf&& colour_of) {
  std::uint8_t colours[kChunk];
  for (int x = x_first; x <= x_last;) {
    const int count = std::min(kChunk, x_last - x + 1);
    for (int i = 0; i < count; ++i) {
      colours[i] = static_cast<std::uint8_t>(colour_of(x + i, v));
      Advance(v, step);
    }
    rows.Put(x, y, count, colours);
    x += count;
  }
}

// A Gouraud row: PaintRow with the ramp's colours, in a loop of its own
// that keeps the intensity and the lookup in registers.
[[gnu::noinline]] void PaintRampRow(bgi::PixelRows& rows, const RampShades& ramp, int y, int x_first, int x_last,
                                    Real v, Real step) {
  const RampShades::Lookup look = ramp.Look();  // a copy the stores cannot alias
  const auto fill = [&](std::uint8_t* to, int count) {
    for (std::uint8_t* const end = to + count; to != end; ++to) {
      *to = static_cast<std::uint8_t>(ramp.ColorOfStep(look.Step(v, ramp)));
      v = v + step;
    }
  };
  // A row the page takes whole is written there at once.
  if (x_last - x_first < kChunk) {
    const int count = x_last - x_first + 1;
    if (std::uint8_t* to = rows.Into(x_first, y, count)) {
      fill(to, count);
      rows.Wrote(count);
      return;
    }
  }
  std::uint8_t colours[kChunk];
  for (int x = x_first; x <= x_last;) {
    const int count = std::min(kChunk, x_last - x + 1);
    fill(colours, count);
    rows.Put(x, y, count, colours);
    x += count;
  }
}

// ScreenToWorld of the world-drawing layer, taken apart so that a row
// computes its y once and a pixel multiplies by the world units a pixel
// (ScreenToWorld divides by the scale: the two differ in the last bit).
struct PixelToWorld {
  static Real PerPixel(Real scale) { return scale != 0.0 ? 1.0 / scale : 0.0; }
  Real per_x = PerPixel(g2d::world.scale.ScaleX), per_y = PerPixel(g2d::world.scale.ScaleY);
  Real WX1 = g2d::world.window.WX1, WY2 = g2d::world.window.WY2;
  Real X(int sx) const { return sx * per_x + WX1; }
  Real Y(int sy) const { return WY2 - sy * per_y; }
};

// The ramp model's Phong rows: each chunk of a row is worked in passes
// over its pixels, component by component, with no dependence from one
// pixel to the next but the stepping of the normal (and a parallel ray,
// which keeps the previous pixel's point), so that the square roots and
// divisions of neighbouring pixels overlap.
// 0, 1, 2, ... as Reals.
constexpr std::array<Real, kChunk> kColumns = [] {
  std::array<Real, kChunk> c{};
  for (int i = 0; i < kChunk; ++i) c[static_cast<std::size_t>(i)] = i;
  return c;
}();

class PhongRows {
 public:
  PhongRows(const FillLights& lit, Vector3 a, Vector3 plane_n, Real numerator, Real d, int cx, int cy, Vector3 p)
      : lit_(lit), a_(a), plane_n_(plane_n), numerator_(numerator), d_(d), z_term_(d * plane_n.z), cx_(cx),
        cy_(cy), p_(p) {}

  // The ramp model's colours.
  [[gnu::noinline]] void PaintRamp(bgi::PixelRows& rows, const RampShades& ramp, int y, int x_first, int x_last,
                                   Vector3 n, Vector3 step) {
    Chunk c;
    std::uint8_t colours[kChunk];
    const RampShades::Lookup look = ramp.Look();  // a copy the stores cannot alias
    for (int x = x_first; x <= x_last; x += c.count) {
      Points(c, y, x, x_last, n, step);
      Real(&value)[kChunk] = c.out[0];
      if (lit_.AllKept()) {
        for (int i = 0; i < c.count; ++i) {
          c.length[i] = std::sqrt(0.0 + c.nx[i] * c.nx[i] + c.ny[i] * c.ny[i] + c.nz[i] * c.nz[i]);
          value[i] = 0.0;
        }
        const Real ka = lit_.Ambient();
        for (int k = 0; k < lit_.Count(); ++k) {
          const LightTerms l = lit_.Terms(k);
          for (int i = 0; i < c.count; ++i)
            value[i] = AddLightIntensity(value[i], c.P(i), c.N(i), c.length[i], l, ka);
        }
        for (int i = 0; i < c.count; ++i) value[i] = value[i] > 1.0 ? 1.0 : value[i];
      } else {
        for (int i = 0; i < c.count; ++i) value[i] = lit_.Intensity(c.P(i), c.N(i));
      }
      for (int i = 0; i < c.count; ++i) colours[i] = static_cast<std::uint8_t>(ramp.ColorOfStep(look.Step(value[i], ramp)));
      rows.Put(x, y, c.count, colours);
    }
  }

  // The RGB model's nearest palette entries.
  [[gnu::noinline]] void PaintRGB(bgi::PixelRows& rows, NearestColorCache& nearest, int y, int x_first, int x_last,
                                  Vector3 n, Vector3 step) {
    Chunk c;
    std::uint8_t colours[kChunk];
    Real nn[kChunk], shade[kChunk], base[kChunk], power[kChunk], specular[kChunk];
    for (int x = x_first; x <= x_last; x += c.count) {
      Points(c, y, x, x_last, n, step);
      Real(&r)[kChunk] = c.out[0];
      Real(&g)[kChunk] = c.out[1];
      Real(&b)[kChunk] = c.out[2];
      if (lit_.AllKept()) {
        for (int i = 0; i < c.count; ++i) {
          nn[i] = 0.0 + c.nx[i] * c.nx[i] + c.ny[i] * c.ny[i] + c.nz[i] * c.nz[i];
          c.length[i] = std::sqrt(nn[i]);
          r[i] = g[i] = b[i] = 0.0;
        }
        const Real ka = lit_.Ambient();
        const int glanz = lit_.Glanz();
        for (int k = 0; k < lit_.Count(); ++k) {
          const LightTerms l = lit_.Terms(k);
          for (int i = 0; i < c.count; ++i) {
            const RGBLightPart part = RGBLightParts(c.P(i), c.N(i), nn[i], c.length[i], l, ka);
            shade[i] = part.shade;
            base[i] = part.s;
            specular[i] = part.specular ? 1.0 : 0.0;
            power[i] = 1.0;
          }
          // Power(s, glanz), one factor at a time for every pixel.
          for (int e = 1; e <= glanz; ++e)
            for (int i = 0; i < c.count; ++i) power[i] *= base[i];
          for (int i = 0; i < c.count; ++i) {
            Vector3 rgb{r[i], g[i], b[i]};
            AddRGBShare(rgb, shade[i], SpecularOf(specular[i] != 0.0, power[i], l), l);
            r[i] = rgb.x;
            g[i] = rgb.y;
            b[i] = rgb.z;
          }
        }
        for (int i = 0; i < c.count; ++i) {
          const Vector3 rgb = ClampedRGB({r[i], g[i], b[i]});
          r[i] = rgb.x;
          g[i] = rgb.y;
          b[i] = rgb.z;
        }
      } else {
        for (int i = 0; i < c.count; ++i) {
          const Vector3 rgb = lit_.RGB(c.P(i), c.N(i));
          r[i] = rgb.x;
          g[i] = rgb.y;
          b[i] = rgb.z;
        }
      }
      for (int i = 0; i < c.count; ++i) colours[i] = static_cast<std::uint8_t>(nearest.NearestTo({r[i], g[i], b[i]}));
      rows.Put(x, y, c.count, colours);
    }
  }

 private:
  // Up to kChunk pixels of a row, component by component.
  struct Chunk {
    int count = 0;
    Real nx[kChunk], ny[kChunk], nz[kChunk], px[kChunk], py[kChunk], pz[kChunk], length[kChunk];
    Real out[3][kChunk];
    Vector3 N(int i) const { return {nx[i], ny[i], nz[i]}; }
    Vector3 P(int i) const { return {px[i], py[i], pz[i]}; }
  };

  // The normals and points of the pixels from x on (at most kChunk, up to
  // x_last); n steps along.
  void Points(Chunk& c, int y, int x, int x_last, Vector3& normal, Vector3 step) {
    // Locals, which the stores cannot alias.
    const PixelToWorld to_world = to_world_;
    const Vector3 a = a_, plane_n = plane_n_;
    const Real numerator = numerator_, d = d_, z_term = z_term_;
    const Real dir_y = to_world.Y(y - cy_);
    const Real y_term = dir_y * plane_n.y;
    const int count = c.count = std::min(kChunk, x_last - x + 1);
    Vector3 n = normal;
    for (int i = 0; i < count; ++i) {
      c.nx[i] = n.x;
      c.ny[i] = n.y;
      c.nz[i] = n.z;
      Advance(n, step);
    }
    normal = n;
    // IntersectRayPlane for the ray from A through each pixel, its
    // direction (X(x - cx), Y(y - cy), d); X(sx) is sx * per_x + WX1, the
    // columns as Reals exact.
    const Real sx0 = x - cx_;
    Real* const den = c.length;
    for (int i = 0; i < count; ++i) {
      const Real dir_x = (sx0 + kColumns[static_cast<std::size_t>(i)]) * to_world.per_x + to_world.WX1;
      den[i] = 0.0 + dir_x * plane_n.x + y_term + z_term;
      const Real t = numerator / den[i];
      c.px[i] = a.x + t * dir_x;
      c.py[i] = a.y + t * dir_y;
      c.pz[i] = a.z + t * d;
    }
    bool parallel = false;
    for (int i = 0; i < count; ++i) parallel |= den[i] < 0.0001 && den[i] > -0.0001;
    // A ray parallel to the plane keeps the previous pixel's point.
    if (parallel) {
      for (int i = 0; i < count; ++i) {
        if (den[i] < 0.0001 && den[i] > -0.0001) {
          c.px[i] = p_.x;
          c.py[i] = p_.y;
          c.pz[i] = p_.z;
        } else {
          p_ = c.P(i);
        }
      }
    } else {
      p_ = c.P(count - 1);
    }
  }

  const FillLights& lit_;
  const PixelToWorld to_world_;
  Vector3 a_, plane_n_;
  Real numerator_, d_, z_term_;
  int cx_, cy_;
  Vector3 p_;
};

// Screen vertices of the facet with the value of each vertex's entry in
// normals; n is 0 when a vertex or its entry is missing.
template <class Value, class Read>
ScanOutline<Value> Gather(const Facet& facet, const NormalList& normals, Read&& read) {
  ScanOutline<Value> o;
  const int m = facet.VertexCount();
  for (int k = 1; k <= m; ++k) {
    Vector3 p;
    const VertexNormal* normal = normals.At(facet.Vertex(k) - 1);
    if (!facet.VertexOf(facet.ProjectedPoints, k, p) || normal == nullptr) return {};
    ScreenVertex& s = o.at[k - 1];
    g2d::WorldToScreen(p.x, p.y, s.x, s.y);
    o.value[k - 1] = read(*normal);
    o.min_y = std::min(o.min_y, s.y);
    o.max_y = std::max(o.max_y, s.y);
  }
  o.n = m;
  return o;
}

std::uint8_t ByteOf(Real channel) {
  return static_cast<std::uint8_t>(std::clamp(Round(255 * channel), 0, 255));
}

const LightList& NoLights() {
  static const LightList none(0, 0);
  return none;
}

}  // namespace

void ShadedFacet::Gouraud(const NormalList& normals) {
  if (!Visible) return;
  if (crt::KeyPressed()) {
    // The key is left pending, so every later facet stops here too.
    g2d::ShowMessage("Error -> Abbruch durch Anwender bei Gouraud-Darstellung !", kErrorColour);
    return;
  }
  const ScanOutline<Real> o = Gather<Real>(*this, normals, [](const VertexNormal& vn) { return vn.GetIntensity(); });
  if (o.n == 0) return;
  const RampShades& shades = RampShadesOf(FColor, bgi::GetMaxColor(), RampStride);
  bgi::PixelRows rows;
  ScanRows(o, CurrentClip(), [&](int y, int x_first, int x_last, Real i, Real step) {
    PaintRampRow(rows, shades, y, x_first, x_last, i, step);
  });
}

void ShadedFacet::Phong(const NormalList& normals, Real d, bool rgb) {
  if (!Visible) return;
  if (crt::KeyPressed()) {
    g2d::ShowMessage("Error -> Abbruch durch Anwender bei Phong-Darstellung !", kErrorColour);
    return;
  }
  Vector3 plane_n;
  Real plane_d = 0;
  ProjectedPlane(plane_n, plane_d);
  const LightList& lights = Lights != nullptr ? *Lights : NoLights();
  static const core3d::Material kDefaultMaterial;
  const core3d::Material& material = Material != nullptr ? *Material : kDefaultMaterial;
  // Every pixel's ray starts at light 0's screen centre.
  int cx = 0, cy = 0;
  if (const LightSource* light0 = lights.At(0)) {
    cx = light0->CenterX;
    cy = light0->CenterY;
  }
  Vector3 a;
  g2d::ScreenToWorld(cx, cy, a.x, a.y);

  const ScanOutline<Vector3> o = Gather<Vector3>(*this, normals, [](const VertexNormal& vn) { return vn.GetXYZ(); });
  if (o.n == 0) return;
  // A ray parallel to the plane keeps the previous pixel's point; before
  // the first pixel that is the mean of the first three vertices.
  Vector3 p;
  {
    const int m = std::min(o.n, 3);
    Vector3 sum;
    for (int k = 1; k <= m; ++k) {
      Vector3 q;
      VertexOf(ProjectedPoints, k, q);
      sum = VecAdd(sum, q);
    }
    p = VecScale(1.0 / m, sum);
  }
  const PixelClip clip = CurrentClip();
  const PixelToWorld to_world;
  const FillLights lit(lights, material, FColor);
  // IntersectRayPlane for the ray from A through each pixel, with what
  // stays the same along a row or across the facet worked out once: the
  // ray's direction is (X(x - cx), Y(y - cy), d).
  const Real numerator = plane_d - Dot(a, plane_n);
  const Real z_term = d * plane_n.z;
  Real dir_y = 0, y_term = 0;
  const auto row = [&](int y) {
    dir_y = to_world.Y(y - cy);
    y_term = dir_y * plane_n.y;
  };
  const auto point_at = [&](int x) {
    const Real dir_x = to_world.X(x - cx);
    const Real den = 0.0 + dir_x * plane_n.x + y_term + z_term;
    if (den < 0.0001 && den > -0.0001) return;
    const Real t = numerator / den;
    p = {a.x + t * dir_x, a.y + t * dir_y, a.z + t * d};
  };
  if (TrueColorActive) {
    ScanRows(o, clip, [&](int y, int x_first, int x_last, Vector3 n, Vector3 step) {
      row(y);
      for (int x = x_first; x <= x_last; ++x, Advance(n, step)) {
        point_at(x);
        const Vector3 c = lit.RGB(p, n);
        PutPixelRGB(x, y, ByteOf(c.x), ByteOf(c.y), ByteOf(c.z));
      }
    });
    return;
  }
  bgi::PixelRows rows;
  PhongRows phong(lit, a, plane_n, numerator, d, cx, cy, p);
  if (!rgb || ColorModel() == PixelModel::Ramp) {
    const RampShades& shades = RampShadesOf(FColor, bgi::GetMaxColor(), RampStride);
    ScanRows(o, clip, [&](int y, int x_first, int x_last, Vector3 n, Vector3 step) {
      phong.PaintRamp(rows, shades, y, x_first, x_last, n, step);
    });
  } else {
    NearestColorCache& nearest = NearestColors();
    nearest.Sync();
    ScanRows(o, clip, [&](int y, int x_first, int x_last, Vector3 n, Vector3 step) {
      phong.PaintRGB(rows, nearest, y, x_first, x_last, n, step);
    });
  }
}

}  // namespace core3d
