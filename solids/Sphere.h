#pragma once
// The sphere: a half circle from the north pole to the south pole, turned.
#include <string_view>

#include "solids/Revolve.h"

namespace solids {

inline constexpr std::string_view kSphereCorners = "Error -> Eine Kugel braucht mindestens 2 Ecken !";

// Why Kugel(ecken, alpha, radius) builds nothing, or empty.
std::string_view KugelRefusal(int ecken, Real alpha, Real radius);

class Kugel : public Rotationskoerper {
 public:
  // Ecken profile points, turned in steps of alpha degrees. Refused (a
  // message in colour 4, nothing built) by KugelRefusal.
  Kugel(int ecken, Real alpha, Real radius, int pn);

  // Adds the profile through AddPoint: (r cos t, 0, r sin t) from t = 90
  // degrees down to -90 in equal steps.
  void SphereProfile(int ecken, Real radius);
};

}  // namespace solids
