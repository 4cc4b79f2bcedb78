#pragma once
// The mouse driver (interrupt 33h): functions 0 reset, 2 hide the pointer,
// 3 position and buttons (bit 0 left, 1 right, 2 middle), 4 set position,
// 7 and 8 horizontal and vertical range. Positions are absolute screen
// pixels, clamped to the ranges.
#include <cstdint>

namespace mouse {

struct Regs { std::uint16_t ax = 0, bx = 0, cx = 0, dx = 0; };
void Int33(Regs& regs);

}  // namespace mouse
