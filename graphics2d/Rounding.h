#pragma once
// Rounding to the nearest integer. The programs built for the coprocessor
// (the editor, the slideshow and most demonstrations) take an exact half to
// the even neighbour, as the coprocessor does; the programs that compute in
// software (convexdemo, shadowdemo, gobletdemo) take it away from zero. A
// program chooses once at its start, and every conversion of the 2D layer
// (world to screen, text sizes) follows that choice.
namespace g2d {

enum class Halves { ToEven, AwayFromZero };

// The program's choice; the coprocessor's way until a program says otherwise.
inline Halves program_halves = Halves::ToEven;

inline void SetHalves(Halves halves) { program_halves = halves; }

// Nearest integer, saturated to the 16-bit range of a pixel coordinate;
// NaN counts as far to the left or top (the low end).
int RoundToPixel(double value);

}  // namespace g2d
