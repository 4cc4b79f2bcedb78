#pragma once
// The four lighting coefficients of a body.
#include "core3d/Vector.h"

namespace core3d {

class Material {
 public:
  Material() = default;
  virtual ~Material() = default;

  // Not range-checked.
  void SetCoefficients(Real reflexion, Real umgebungslicht, Real spiegelung, int glanz) {
    Reflexion = reflexion;
    Umgebungslicht = umgebungslicht;
    Spiegelung = spiegelung;
    Glanz = glanz;
  }

  Real Reflexion = 1.0;        // diffuse coefficient kd
  Real Umgebungslicht = 0.03;  // ambient coefficient ka
  Real Spiegelung = 0.6;       // specular coefficient ks
  int Glanz = 2;               // gloss exponent of the specular term
};

}  // namespace core3d
