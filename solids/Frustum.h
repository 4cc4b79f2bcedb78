#pragma once
// The frustum and its kin: the profile (0, 0, h), (r2, 0, h) when r2 > 0,
// (r1, 0, 0), (0, 0, 0) turned about the z axis. A cylinder has r2 = r1,
// a cone and a pyramid r2 = 0; the pyramid takes four steps of 90 degrees.
#include <string_view>

#include "solids/Revolve.h"

namespace solids {

// Why Pyramidenstumpf(r1, r2, h, alpha) builds nothing, or empty.
std::string_view FrustumRefusal(Real r1, Real r2, Real h, Real alpha);

class Pyramidenstumpf : public Rotationskoerper {
 public:
  // Refused (a message in colour 4, nothing built) by FrustumRefusal.
  Pyramidenstumpf(Real r1, Real r2, Real h, Real alpha, int pn);
};

class Zylinder : public Pyramidenstumpf {
 public:
  Zylinder(Real rz, Real hz, Real alpha, int pn);
};

class Kegel : public Pyramidenstumpf {
 public:
  Kegel(Real rc, Real hc, Real alpha, int pn);
};

class Pyramide : public Pyramidenstumpf {
 public:
  Pyramide(Real rp, Real hp, int pn);
};

}  // namespace solids
