/*
 * Rounds to the nearest integer by the program's rule for halves, then saturates.
 */
#include "graphics2d/Rounding.h"

#include <algorithm>
#include <cmath>

namespace g2d {

int RoundToPixel(double value) {
  constexpr double kLow = -32768.0, kHigh = 32767.0;
  if (std::isnan(value)) return static_cast<int>(kLow);
  double rounded = std::round(value);  // halves away from zero
  // 2.5 rounds to 3, which is odd, so 1 comes off and 2 results; 3.5 stays 4.
  if (program_halves == Halves::ToEven && std::abs(value - std::trunc(value)) == 0.5 &&
      std::fmod(rounded, 2.0) != 0.0)
    rounded -= std::copysign(1.0, value);
  return static_cast<int>(std::clamp(rounded, kLow, kHigh));
}

}  // namespace g2d
