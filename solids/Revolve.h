#pragma once
// Surfaces of revolution: a profile in the x-z plane turned about the z
// axis in steps of alpha degrees. Ring r (0 to N) holds points r E + 1 to
// r E + E in profile order; ring 0, the profile itself, ends up turned by
// alpha, and ring N repeats ring N - 1 without any facet using it. A
// closed profile (a ring) gives N E quadrilaterals; an open one, which
// starts and ends on the axis, N (E - 1) facets, each strip's first a
// triangle. Every facet has colour 7.
#include <span>
#include <string_view>
#include <vector>

#include "core3d/Body.h"
#include "solids/Shape.h"

namespace solids {

enum class Profile { Open, Closed };

constexpr int kRevolveColour = 7;

inline constexpr std::string_view kNoProfile = "Error -> Zu wenige Profilpunkte !";

// Trunc(360 / alpha): the steps. Only for an alpha that RevolveRefusal
// accepts; 0 or below for an alpha above 360 or below 0 (no rings at all).
int StepCount(Real alpha);

// Why turning the first `ecken` of `point_count` points in steps of alpha
// is refused, or empty: alpha must be finite and leave fewer steps than a
// 16-bit count holds, the points must be there, and the rings must fit
// beside them in one body. Ecken of 0 or below is no refusal: nothing is
// turned.
std::string_view RevolveRefusal(int ecken, Real alpha, int point_count, int facet_count, Profile profile);

// Turns the points in place and appends the rings: `points` is the body's
// point list, whose first `ecken` points are the profile. Returns the
// facets to add. The caller has checked RevolveRefusal.
std::vector<FacetSpec> RevolvePoints(std::vector<Vector3>& points, int ecken, int pn, Real alpha,
                                     Profile profile);

// The whole solid of a profile: points and facets as Revolve leaves them
// on a body that held only the profile.
Shape RevolvedShape(std::span<const Vector3> profile, int pn, Real alpha, Profile kind);

// Why the profile cannot become a solid on an empty body, or empty: the
// steps, the number of points and every point of the finished solid.
std::string_view RevolvedRefusal(std::span<const Vector3> profile, Real alpha, Profile kind);

// The profiles of the catalogue's solids of revolution.
std::vector<Vector3> SphereProfilePoints(int ecken, Real radius);
std::vector<Vector3> TorusProfilePoints(int ecken, Real r1, Real r2);
std::vector<Vector3> FrustumProfilePoints(Real r1, Real r2, Real h);
std::vector<Vector3> DiscProfilePoints(Real ri, Real ro, Real h);

// A body whose profile is turned into a surface of revolution; the
// catalogue's kinds add their profile first, a demonstration adds its own.
class Rotationskoerper : public core3d::Body {
 public:
  Rotationskoerper() = default;

  // Sets the place to the origin; then, with points 1 to ecken of the body
  // as the profile, turns it and adds the rings and facets through
  // AddPoint and AddFacet. A refused step angle or size (RevolveRefusal,
  // or a point that would not be finite) shows why in colour 4 and changes
  // no point.
  void Revolve(int ecken, int pn, Real alpha, Profile profile);
};

}  // namespace solids
