#pragma once
// Rounding to the nearest integer. The programs built for the coprocessor
// (the editor, the slideshow and most demonstrations) round an exact half
// to the even neighbour, as the coprocessor does; the programs that compute
// in software (convexdemo, shadowdemo, gobletdemo) round it away from zero.
// A program chooses once at its start, with the 2D layer's SetHalves, and
// the core's Round follows the same choice as the pixel conversions.
#include <cmath>
#include <cstdint>
#include <limits>

#include "graphics2d/Rounding.h"

namespace core3d {

using g2d::Halves;
using g2d::SetHalves;

// Values beyond the 32-bit range saturate; NaN gives 0.
constexpr std::int32_t Saturate(double r) {
  if (!(r == r)) return 0;
  if (r >= 2147483647.0) return std::numeric_limits<std::int32_t>::max();
  if (r <= -2147483648.0) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(r);
}

inline std::int32_t RoundHalfAway(double x) { return Saturate(std::round(x)); }

inline std::int32_t RoundHalfEven(double x) {
  if (x >= -2147483648.0 && x <= 2147483647.0) {
    // Under the default rounding mode the sum with 1.5 * 2^52 keeps no
    // fraction: it is rounded to the nearest integer, halves to even.
    constexpr double kShift = 6755399441055744.0;
    return static_cast<std::int32_t>((x + kShift) - kShift);
  }
  const double lower = std::floor(x);
  const double rest = x - lower;
  if (rest > 0.5) return Saturate(lower + 1);
  if (rest < 0.5) return Saturate(lower);
  return Saturate(std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1);
}

// Nearest integer by the program's choice, saturated to 32 bits.
inline std::int32_t Round(double x) {
  return g2d::program_halves == Halves::ToEven ? RoundHalfEven(x) : RoundHalfAway(x);
}

}  // namespace core3d
