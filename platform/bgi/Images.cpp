// Saved images: ImageSize, GetImage and PutImage with the put operations.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/bgi/GraphState.h"

namespace bgi {

using detail::i64;
using detail::S;
using detail::Target;

namespace {

constexpr i64 kMaxSide = 65536;           // the header holds side - 1 in 16 bits
constexpr i64 kMaxPixels = i64{1} << 24;  // far beyond any screen

// Inclusive length between two corners in either order: Side(10, 3) is 8. Widening before the
// subtraction keeps corners at opposite ends of the int range from overflowing.
i64 Side(int a, int b) { return std::abs(static_cast<i64>(b) - a) + 1; }

// The operation is a template argument, so it is chosen once a row, not once a pixel. NotPut masks
// again because ~ also sets the bits above the mask: with mask 15, 5 becomes 10, not 250.
template <int kOp>
void PutRow(std::uint8_t* dst, const std::uint8_t* src, i64 n, std::uint8_t mask) {
  for (i64 i = 0; i < n; ++i) {
    const std::uint8_t v = src[i] & mask;
    if constexpr (kOp == XORPut) dst[i] ^= v;
    else if constexpr (kOp == OrPut) dst[i] |= v;
    else if constexpr (kOp == AndPut) dst[i] &= v;
    else if constexpr (kOp == NotPut) dst[i] = static_cast<std::uint8_t>(~v & mask);
    else dst[i] = v;
  }
}

}  // namespace

std::uint32_t ImageSize(int x1, int y1, int x2, int y2) {
  // Each side can reach 2^32, so the product may need more than 64 bits; results too large for the
  // return type are capped.
  const __int128 bytes = 4 + static_cast<__int128>(Side(x1, x2)) * Side(y1, y2);
  return static_cast<std::uint32_t>(std::min<__int128>(bytes, 0xFFFFFFFF));
}

void GetImage(int x1, int y1, int x2, int y2, Image& image) {
  // Cleared first, so that every early return leaves an empty image, which PutImage ignores as
  // shorter than a header.
  image.clear();
  Target t;
  if (!detail::Begin(t)) return;
  const i64 w = Side(x1, x2), h = Side(y1, y2);
  if (w > kMaxSide || h > kMaxSide || w * h > kMaxPixels) {
    S().result = grError;
    return;
  }
  image.assign(static_cast<std::size_t>(4 + w * h), 0);
  // Low byte first: a width of 640 is stored as 639, bytes 0x7F and 0x02.
  image[0] = static_cast<std::uint8_t>((w - 1) & 0xFF);
  image[1] = static_cast<std::uint8_t>((w - 1) >> 8);
  image[2] = static_cast<std::uint8_t>((h - 1) & 0xFF);
  image[3] = static_cast<std::uint8_t>((h - 1) >> 8);
  // The viewport only shifts the origin here; its clip does not limit what is read.
  const i64 left = t.ox + std::min(x1, x2), top = t.oy + std::min(y1, y2);
  // Only the part on the screen is read; the rest stays 0.
  const i64 cx1 = std::max(left, t.screen.x1), cx2 = std::min(left + w - 1, t.screen.x2);
  for (i64 y = std::max(top, t.screen.y1); y <= std::min(top + h - 1, t.screen.y2); ++y) {
    if (cx1 > cx2) break;
    std::memcpy(image.data() + 4 + (y - top) * w + (cx1 - left), t.Row(y) + cx1, static_cast<std::size_t>(cx2 - cx1 + 1));
  }
}

void PutImage(int x, int y, const Image& image, int op) {
  Target t;
  if (image.size() < 4 || !detail::Begin(t)) return;
  const i64 w = (image[0] | (image[1] << 8)) + 1, h = (image[2] | (image[3] << 8)) + 1;
  // Checked before any row is read, since the header alone sets the offsets below; surplus bytes
  // are ignored.
  if (static_cast<i64>(image.size()) < 4 + w * h) return;
  const i64 left = t.ox + x, top = t.oy + y;
  const i64 cx1 = std::max(left, t.clip.x1), cx2 = std::min(left + w - 1, t.clip.x2);
  if (cx1 > cx2) return;
  const i64 n = cx2 - cx1 + 1;
  for (i64 py = std::max(top, t.clip.y1); py <= std::min(top + h - 1, t.clip.y2); ++py) {
    std::uint8_t* dst = t.Row(py) + cx1;
    // Skips what the clip cuts off: with left at -3 and the clip starting at 0, each row starts at
    // its fourth pixel.
    const std::uint8_t* src = image.data() + 4 + (py - top) * w + (cx1 - left);
    switch (op) {
      case XORPut: PutRow<XORPut>(dst, src, n, t.mask); break;
      case OrPut: PutRow<OrPut>(dst, src, n, t.mask); break;
      case AndPut: PutRow<AndPut>(dst, src, n, t.mask); break;
      case NotPut: PutRow<NotPut>(dst, src, n, t.mask); break;
      default: PutRow<CopyPut>(dst, src, n, t.mask); break;
    }
  }
  detail::End();
}

}  // namespace bgi
