/*
 * Turns the card's video memory into packed RGB pixels, using the current layout and, except at 24
 * bits, the DAC colours.
 */
#include "platform/video/ScanOut.h"

#include <algorithm>
#include <array>

namespace video {

namespace {
constexpr std::uint32_t Pack(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  return (static_cast<std::uint32_t>(r) << 16) | (static_cast<std::uint32_t>(g) << 8) | b;
}
}  // namespace

void RenderVisible(const VideoCard& card, std::vector<std::uint32_t>& rgb, int& width, int& height) {
  const ScanOut& layout = card.Layout();
  width = std::max(layout.width, 1);
  height = std::max(layout.height, 1);
  // The picture starts out black, so text modes and rows beyond the end of memory stay black.
  rgb.assign(static_cast<std::size_t>(width) * height, 0);
  if (layout.text) return;

  const std::uint8_t* memory = card.Memory();
  const int bytes_per_pixel = layout.bits_per_pixel == 24 ? 3 : 1;
  const std::size_t row_bytes = static_cast<std::size_t>(width) * bytes_per_pixel;
  std::array<std::uint32_t, 256> palette;
  for (int i = 0; i < 256; ++i) {
    // At 4 bits a pixel the palette repeats every 16 entries, so only the low nibble of a byte
    // counts: 1Fh shows colour 15.
    const Rgb666 e = card.DacEntry(layout.bits_per_pixel == 4 ? (i & 0x0F) : i);
    palette[i] = Pack(Expand6To8(e.r), Expand6To8(e.g), Expand6To8(e.b));
  }
  for (int y = 0; y < height; ++y) {
    const std::size_t line = layout.start + static_cast<std::size_t>(y) * layout.line_bytes;
    // Stopping here also keeps the subtraction below from wrapping around.
    if (line >= kMemoryBytes) break;
    // A line cut by the end of memory shows only what lies before it.
    const std::size_t pixels = std::min(row_bytes, kMemoryBytes - line) / bytes_per_pixel;
    const std::uint8_t* src = memory + line;
    std::uint32_t* dst = rgb.data() + static_cast<std::size_t>(y) * width;
    if (bytes_per_pixel == 3) {
      // Memory holds blue, green, red, hence the reversed order.
      for (std::size_t x = 0; x < pixels; ++x, src += 3) dst[x] = Pack(src[2], src[1], src[0]);
    } else {
      for (std::size_t x = 0; x < pixels; ++x) dst[x] = palette[src[x]];
    }
  }
}

}  // namespace video
