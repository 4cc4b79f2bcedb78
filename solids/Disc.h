#pragma once
// The washer: the rectangle (ri, 0, 0), (ri, 0, h), (ro, 0, h), (ro, 0, 0)
// turned about the z axis; each strip holds the inner wall, the top ring,
// the outer wall and the bottom ring in that order.
#include <string_view>

#include "solids/Revolve.h"

namespace solids {

// Why Disc(ri, ro, h, alpha) builds nothing, or empty.
std::string_view DiscRefusal(Real ri, Real ro, Real h, Real alpha);

class Disc : public Rotationskoerper {
 public:
  // Refused (a message in colour 4, nothing built) by DiscRefusal.
  Disc(Real ri, Real ro, Real h, Real alpha, int pn);
};

}  // namespace solids
