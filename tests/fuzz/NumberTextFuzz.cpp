// Typed field texts and any real value must convert without a crash or
// undefined behaviour: a text reads as a finite number, and the text shown
// for a value stays within a string's length and reads back as a finite
// number.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "graphics2d/NumberText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  g2d::ValInteger(text);
  const double typed = g2d::ValReal(text);
  if (!std::isfinite(typed)) std::abort();

  // The first byte a width, the next eight any bit pattern of a double.
  const int width = size > 0 ? data[0] : 5;
  double raw = typed;
  if (size >= 1 + sizeof raw) std::memcpy(&raw, data + 1, sizeof raw);
  for (const double value : {typed, raw}) {
    const std::string shown = g2d::RealToStr(value, width);
    if (shown.size() > g2d::kMaxNumberText) std::abort();
    if (!std::isfinite(g2d::ValReal(shown))) std::abort();
  }
  return 0;
}
