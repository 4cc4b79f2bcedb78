/*
 * Turns a profile into the rings and facets of a solid, and tells beforehand why that would fail.
 * RevolvePoints does the turning on a plain vector and touches no body; the trial solid of
 * RevolvedRefusal and the real one of Revolve both come from it, so test and build agree.
 * RevolveRefusal has to pass before StepCount or RevolvePoints runs, since it bounds the number of
 * steps and rings.
 */
#include "solids/Revolve.h"

#include <cmath>
#include <numbers>

#include "core3d/Point3D.h"
#include "solids/BuildShape.h"

namespace solids {

namespace {

// The ring count has always been a 16-bit Integer.
constexpr Real kStepLimit = 32768.0;

}  // namespace

int StepCount(Real alpha) { return static_cast<int>(std::trunc(360.0 / alpha)); }

std::string_view RevolveRefusal(int ecken, Real alpha, int point_count, int facet_count, Profile profile) {
  if (!std::isfinite(alpha)) return kNotFinite;
  if (ecken <= 0) return {};
  if (ecken > point_count) return kNoProfile;
  // Zero is caught before the division, and the negated comparison also refuses an infinite
  // quotient. Alpha 0.01 would give about 36000 steps and is refused; StepCount's cast to int
  // relies on this bound.
  if (alpha == 0.0 || !(std::fabs(360.0 / alpha) < kStepLimit)) return kStepTooSmall;
  const long steps = StepCount(alpha);
  if (steps <= 0) return {};
  const long facets = steps * (profile == Profile::Closed ? ecken : ecken - 1);
  // A closed profile of 4 points at alpha 10 makes 36 steps: 4 + 144 points and 144 facets.
  if (point_count + steps * ecken > kMaxItems || facet_count + facets > kMaxItems) return kTooManyPoints;
  return {};
}

std::vector<FacetSpec> RevolvePoints(std::vector<Vector3>& points, int ecken, int pn, Real alpha,
                                     Profile profile) {
  std::vector<FacetSpec> facets;
  const int e = ecken;
  if (e <= 0 || static_cast<std::size_t>(e) > points.size()) return facets;
  const int steps = StepCount(alpha);
  if (steps <= 0) return facets;
  points.reserve(points.size() + static_cast<std::size_t>(steps) * static_cast<std::size_t>(e));

  // Each pass turns the newest ring once more and appends a copy of it.
  std::size_t k = 0;
  // With alpha 90 the rings end up at 90, 180, 270 and 360 degrees, followed by the spare copy at
  // 360. Each ring starts from the one before, so rounding errors add up.
  for (int pass = 0; pass < steps; ++pass) {
    for (std::size_t j = k; j < k + static_cast<std::size_t>(e); ++j) {
      core3d::Point3D p(points[j].x, points[j].y, points[j].z);
      p.RotZ(alpha);
      points[j] = p.GetXYZ();
      points.push_back(points[j]);
    }
    k += static_cast<std::size_t>(e);
  }

  // Strip p joins ring p to ring p + 1; the last joins ring N - 1 to ring 0.
  facets.reserve(static_cast<std::size_t>(steps) * static_cast<std::size_t>(e));
  for (int p = 0; p < steps; ++p) {
    // The wrap closes the solid over whatever angle is left: alpha 100 gives 3 rings at 100, 200
    // and 300 degrees, so the last strip spans 160.
    const int p1 = (p + 1) % steps;
    if (profile == Profile::Closed) {
      for (int q = 1; q <= e; ++q) {
        // The last profile point joins back to the first: e = 4, p = 0 and q = 4 give the facet 4,
        // 8, 5, 1.
        const int q1 = q % e + 1;
        facets.push_back({e * p + q, e * p1 + q, e * p1 + q1, e * p + q1, 0, 4, pn, kRevolveColour});
      }
    } else {
      for (int q = 1; q <= e - 1; ++q) {
        const int i1 = e * p + q, i2 = e * p1 + q, i3 = i2 + 1, i4 = i1 + 1;
        // An open profile starts on the axis, where i1 and i2 coincide, so i1 is left out: e = 3
        // and p = 0 give 4, 5, 2.
        if (q == 1)
          facets.push_back({i2, i3, i4, 0, 0, 3, pn, kRevolveColour});
        else
          facets.push_back({i1, i2, i3, i4, 0, 4, pn, kRevolveColour});
      }
    }
  }
  return facets;
}

Shape RevolvedShape(std::span<const Vector3> profile, int pn, Real alpha, Profile kind) {
  Shape shape;
  shape.points.assign(profile.begin(), profile.end());
  shape.facets = RevolvePoints(shape.points, static_cast<int>(profile.size()), pn, alpha, kind);
  return shape;
}

std::string_view RevolvedRefusal(std::span<const Vector3> profile, Real alpha, Profile kind) {
  const int ecken = static_cast<int>(profile.size());
  // This has to pass first, because the trial solid below allocates all its rings.
  if (const std::string_view refusal = RevolveRefusal(ecken, alpha, ecken, 0, kind); !refusal.empty())
    return refusal;
  return ShapeRefusal(RevolvedShape(profile, 0, alpha, kind));
}

void Rotationskoerper::Revolve(int ecken, int pn, Real alpha, Profile profile) {
  SetPlace(0.0, 0.0, 0.0);
  core3d::PointList& list = GetPoints();
  if (!Accept(RevolveRefusal(ecken, alpha, list.Count(), Facets.Count(), profile))) return;
  std::vector<Vector3> points;
  points.reserve(static_cast<std::size_t>(list.Count()));
  for (const core3d::Point3D* p : list) points.push_back(p->GetXYZ());
  const std::size_t before = points.size();
  const std::vector<FacetSpec> facets = RevolvePoints(points, ecken, pn, alpha, profile);
  // The turned points are tested while they are still a copy, so a refusal leaves the body's own
  // points as they were.
  for (const Vector3& p : points)
    if (!Accept(AllFinite({p.x, p.y, p.z}) ? "" : kNotFinite)) return;
  for (std::size_t i = 0; i < before; ++i)
    list.At(static_cast<int>(i))->Init(points[i].x, points[i].y, points[i].z);
  for (std::size_t i = before; i < points.size(); ++i) AddPoint(points[i].x, points[i].y, points[i].z);
  for (const FacetSpec& f : facets) AddFacet(f.v1, f.v2, f.v3, f.v4, f.v5, f.n, f.pn, f.colour);
}

std::vector<Vector3> SphereProfilePoints(int ecken, Real radius) {
  std::vector<Vector3> points;
  if (ecken <= 0) return points;
  constexpr Real kHalfPi = std::numbers::pi / 2.0;
  // The points leave ecken - 1 gaps: 5 points step by 45 degrees through 90, 45, 0, -45 and -90.
  const Real step = kHalfPi * (2.0 / (ecken - 1));
  Real t = kHalfPi;
  points.reserve(static_cast<std::size_t>(ecken));
  for (int i = 0; i < ecken; ++i) {
    points.push_back({radius * std::cos(t), 0.0, radius * std::sin(t)});
    t -= step;
  }
  return points;
}

std::vector<Vector3> TorusProfilePoints(int ecken, Real r1, Real r2) {
  std::vector<Vector3> points;
  if (ecken <= 0) return points;
  const Real s = core3d::DegToRad(360.0 / ecken);
  points.reserve(static_cast<std::size_t>(ecken));
  // With ecken 4, r1 = 1 and r2 = 3 the points are (3, 0, -1), (2, 0, 0), (3, 0, 1) and (4, 0, 0),
  // up to rounding.
  for (int k = 1; k <= ecken; ++k) points.push_back({r1 * std::cos(-k * s) + r2, 0.0, r1 * std::sin(-k * s)});
  return points;
}

std::vector<Vector3> FrustumProfilePoints(Real r1, Real r2, Real h) {
  std::vector<Vector3> points{{0.0, 0.0, h}};
  // For r2 = 0 this point would only repeat the apex (0, 0, h).
  if (r2 > 0.0) points.push_back({r2, 0.0, h});
  points.push_back({r1, 0.0, 0.0});
  points.push_back({0.0, 0.0, 0.0});
  return points;
}

std::vector<Vector3> DiscProfilePoints(Real ri, Real ro, Real h) {
  return {{ri, 0.0, 0.0}, {ri, 0.0, h}, {ro, 0.0, h}, {ro, 0.0, 0.0}};
}

}  // namespace solids
