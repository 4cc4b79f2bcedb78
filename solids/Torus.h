#pragma once
// The torus: a circle of radius r1 about (r2, 0, 0) in the x-z plane,
// turned about the z axis.
#include <string_view>

#include "solids/Revolve.h"

namespace solids {

inline constexpr std::string_view kTorusCorners = "Error -> Ein Torus braucht mindestens 1 Ecke !";

// Why Torus(ecken, alpha, r1, r2) builds nothing, or empty.
std::string_view TorusRefusal(int ecken, Real alpha, Real r1, Real r2);

class Torus : public Rotationskoerper {
 public:
  // Refused (a message in colour 4, nothing built) by TorusRefusal.
  Torus(int ecken, Real alpha, Real r1, Real r2, int pn);

  // Adds the profile through AddPoint: the circle taken at -s, -2s, ...,
  // -360 degrees (s = 360 / ecken), ending on the outer equator.
  void TorusProfile(int ecken, Real r1, Real r2);
};

}  // namespace solids
