#pragma once
// A solid as plain numbers: its points in order and its facets as vertex
// numbers (from 1), the way a constructor hands them to a body. Builders
// compute a shape first and test it whole, so that a refused solid leaves
// its body without a single point.
#include <initializer_list>
#include <string_view>
#include <vector>

#include "core3d/Vector.h"

namespace solids {

using core3d::Real;
using core3d::Vector3;

struct FacetSpec {
  int v1 = 0, v2 = 0, v3 = 0, v4 = 0, v5 = 0;
  int n = 0;       // vertices in use
  int pn = 0;      // body number
  int colour = 0;  // FColor
  constexpr bool operator==(const FacetSpec&) const = default;
};

struct Shape {
  std::vector<Vector3> points;
  std::vector<FacetSpec> facets;
};

// A body holds at most this many points, and as many facets.
constexpr int kMaxItems = 16380;

// The messages of refused parameters, shown in colour 4.
inline constexpr std::string_view kNotFinite = "Error -> Ungueltiger Zahlenwert !";
inline constexpr std::string_view kTooManyPoints = "Error -> Zu viele Punkte !";
inline constexpr std::string_view kStepTooSmall = "Error -> Schrittwinkel zu klein !";

bool AllFinite(std::initializer_list<Real> values);

// Why the shape cannot be added to a body that already holds
// `points_before` points and `facets_before` facets, or empty when it can:
// every coordinate finite, no more points or facets than a body holds.
std::string_view ShapeRefusal(const Shape& shape, int points_before = 0, int facets_before = 0);

}  // namespace solids
