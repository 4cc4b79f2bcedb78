#pragma once
// Geometry checks of built solids, computed from their points and facets:
// whether a surface is closed with every edge met once in each direction,
// and on which side of each facet its inside lies (by casting a ray
// through the whole surface and counting crossings).
#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "solids/Shape.h"

namespace solids_test {

using core3d::Cross;
using core3d::Dot;
using core3d::VecAdd;
using core3d::VecLength;
using core3d::VecScale;
using core3d::VecSub;
using solids::FacetSpec;
using solids::Real;
using solids::Shape;
using solids::Vector3;

inline std::vector<int> Vertices(const FacetSpec& f) {
  const int all[5] = {f.v1, f.v2, f.v3, f.v4, f.v5};
  return std::vector<int>(all, all + (f.n < 0 ? 0 : (f.n > 5 ? 5 : f.n)));
}

inline Vector3 PointOf(const Shape& s, int number) {
  return s.points.at(static_cast<std::size_t>(number - 1));
}

// (P2 - P1) x (P3 - P2): by the solids' rule it points into the solid.
inline Vector3 TurnNormal(const Shape& s, const FacetSpec& f) {
  const Vector3 p1 = PointOf(s, f.v1), p2 = PointOf(s, f.v2), p3 = PointOf(s, f.v3);
  return Cross(VecSub(p2, p1), VecSub(p3, p2));
}

inline Vector3 Centroid(const Shape& s, const FacetSpec& f) {
  Vector3 c;
  for (int v : Vertices(f)) c = VecAdd(c, PointOf(s, v));
  return VecScale(1.0 / f.n, c);
}

inline Real Extent(const Shape& s) {
  Real e = 0;
  for (const Vector3& p : s.points)
    e = std::fmax(e, std::fmax(std::fabs(p.x), std::fmax(std::fabs(p.y), std::fabs(p.z))));
  return e;
}

// Crossings of the ray from q in a fixed odd direction with the surface,
// each facet taken as a fan of triangles.
inline int Crossings(const Shape& s, Vector3 q) {
  const Vector3 dir = core3d::Normalized({0.3127, 0.5491, 0.7753});
  int count = 0;
  for (const FacetSpec& f : s.facets) {
    const std::vector<int> v = Vertices(f);
    for (std::size_t k = 1; k + 1 < v.size(); ++k) {
      const Vector3 a = PointOf(s, v[0]), b = PointOf(s, v[k]), c = PointOf(s, v[k + 1]);
      const Vector3 e1 = VecSub(b, a), e2 = VecSub(c, a);
      const Vector3 h = Cross(dir, e2);
      const Real det = Dot(e1, h);
      if (std::fabs(det) < 1e-12) continue;
      const Vector3 t0 = VecSub(q, a);
      const Real u = Dot(t0, h) / det;
      if (u < 0 || u > 1) continue;
      const Vector3 qv = Cross(t0, e1);
      const Real w = Dot(dir, qv) / det;
      if (w < 0 || u + w > 1) continue;
      if (Dot(e2, qv) / det > 1e-9) ++count;
    }
  }
  return count;
}

// Empty when, for every facet with an area, the point just beyond it on
// the side its turn normal names lies inside the surface and the point on
// the other side outside; otherwise which facet fails.
inline std::string FacesOutward(const Shape& s) {
  const Real eps = 1e-4 * Extent(s);
  for (std::size_t i = 0; i < s.facets.size(); ++i) {
    const FacetSpec& f = s.facets[i];
    const Vector3 n = TurnNormal(s, f);
    if (VecLength(n) < 1e-9) return "facet " + std::to_string(i + 1) + " has no area";
    const Vector3 step = VecScale(eps, core3d::Normalized(n));
    const Vector3 c = Centroid(s, f);
    if (Crossings(s, VecAdd(c, step)) % 2 != 1 || Crossings(s, VecSub(c, step)) % 2 != 0)
      return "facet " + std::to_string(i + 1) + " faces inward";
  }
  return {};
}

// Empty when every edge of non-zero length is met exactly once in each
// direction (points compared by position, so the copies of a pole that
// each ring of revolution holds count as one point).
inline std::string ClosedSurface(const Shape& s) {
  const Real grid = 1e-6 * Extent(s);
  using Key = std::tuple<long long, long long, long long>;
  auto key = [&](int v) {
    const Vector3 p = PointOf(s, v);
    return Key{std::llround(p.x / grid), std::llround(p.y / grid), std::llround(p.z / grid)};
  };
  std::map<std::pair<Key, Key>, int> edges;
  for (const FacetSpec& f : s.facets) {
    const std::vector<int> v = Vertices(f);
    for (std::size_t k = 0; k < v.size(); ++k) {
      const Key a = key(v[k]), b = key(v[(k + 1) % v.size()]);
      if (a != b) ++edges[{a, b}];
    }
  }
  for (const auto& [edge, count] : edges) {
    const auto back = edges.find({edge.second, edge.first});
    if (count != 1 || back == edges.end() || back->second != 1) return "an edge is not met once each way";
  }
  return {};
}

// Lengths of the distinct edges (by point number pairs).
inline std::vector<Real> EdgeLengths(const Shape& s) {
  std::map<std::pair<int, int>, Real> edges;
  for (const FacetSpec& f : s.facets) {
    const std::vector<int> v = Vertices(f);
    for (std::size_t k = 0; k < v.size(); ++k) {
      const int a = v[k], b = v[(k + 1) % v.size()];
      edges[{std::min(a, b), std::max(a, b)}] = VecLength(VecSub(PointOf(s, a), PointOf(s, b)));
    }
  }
  std::vector<Real> lengths;
  for (const auto& [edge, length] : edges) lengths.push_back(length);
  return lengths;
}

}  // namespace solids_test
