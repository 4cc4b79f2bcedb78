#pragma once
// Numbers as the input fields show and read them, by the rules of the
// programs' original language rather than the C library's: a text that is
// not a number reads as 0, an integer keeps the low 16 bits of a 32-bit
// value, and reals are written with halves rounded away from zero.
#include <cstdint>
#include <string>
#include <string_view>

namespace g2d {

// Texts are at most this long, like the strings of the original language.
constexpr std::size_t kMaxNumberText = 255;

// a when a < b, else b.
constexpr int Min(int a, int b) { return a < b ? a : b; }

// |x| < 1E-10.
bool IsZero(double x);

// Plain decimal.
std::string StrInteger(std::int16_t value);

// Leading blanks, an optional sign, then decimal digits or "$" and hex
// digits, and nothing after them. The 32-bit value's low 16 bits; 0 for any
// other text, and for a value that does not fit 32 bits.
std::int16_t ValInteger(std::string_view text);

// Leading blanks, an optional sign, digits, optionally a point and digits,
// optionally E or e, a sign and digits, and nothing after them. 0.0 for any
// other text ("inf", "nan", ".5", "1,5", "0x1p3") and for a value beyond
// the range of a double.
double ValReal(std::string_view text);

// The text of a real for a field of `width` cells: short fixed notation,
// exponent notation with four exponent digits, or `width` percent signs
// when the value cannot be shown (also for infinities and NaN). Digits past
// the 15th significant one are zeros.
std::string RealToStr(double x, int width);

}  // namespace g2d
