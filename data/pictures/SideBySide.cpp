// side_by_side LEFT.O3D X1 MIDDLE.O3D X2 RIGHT.O3D OUT.O3D: one picture of
// columns 0 to X1 - 1 of LEFT, X1 to X2 - 1 of MIDDLE and the rest of
// RIGHT, with LEFT's palette; the three are pictures of one scene in three
// shadings. Runs at build time.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core3d/Picture.h"
#include "platform/dcl/Dcl.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
constexpr int kWidth = 800, kHeight = 600;

// State handed to both callbacks through param. The input is borrowed and must outlive the library
// call; pos counts the bytes already consumed.
struct Stream {
  const Bytes* in = nullptr;
  std::size_t pos = 0;
  Bytes out;
};

// Near the end this hands over fewer bytes than asked for, and 0 once the input is used up, which
// tells the library that nothing follows.
unsigned Read(char* buf, unsigned& size, void* param) {
  auto& s = *static_cast<Stream*>(param);
  const std::size_t n = std::min<std::size_t>(size, s.in->size() - s.pos);
  std::memcpy(buf, s.in->data() + s.pos, n);
  s.pos += n;
  return static_cast<unsigned>(n);
}

unsigned Write(char* buf, unsigned& size, void* param) {
  auto& s = *static_cast<Stream*>(param);
  s.out.insert(s.out.end(), buf, buf + size);
  return size;
}

// Overwrites picture even when it returns false. The exact length is tested besides the result
// code, since main indexes all three pictures with the same offsets.
bool Expand(const char* name, Bytes& picture) {
  std::ifstream file(name, std::ios::binary);
  const Bytes packed{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  static std::vector<char> work(dcl::kWorkBufSize);
  Stream s{&packed, 0, {}};
  const unsigned result = dcl::explode(Read, Write, work.data(), &s, core3d::kPictureBytes);
  picture = std::move(s.out);
  return result == dcl::kOk && picture.size() == core3d::kPictureBytes;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 7) {
    std::fprintf(stderr, "usage: %s LEFT.O3D X1 MIDDLE.O3D X2 RIGHT.O3D OUT.O3D\n", argv[0]);
    return 2;
  }
  Bytes parts[3];
  // Pictures sit at arguments 1, 3 and 5, with the column limits between them at 2 and 4.
  for (int k = 0; k < 3; ++k) {
    if (!Expand(argv[1 + 2 * k], parts[k])) {
      std::fprintf(stderr, "%s: %s is not a whole picture\n", argv[0], argv[1 + 2 * k]);
      return 1;
    }
  }
  const int x1 = std::atoi(argv[2]), x2 = std::atoi(argv[4]);
  Bytes picture = parts[0];
  constexpr std::size_t kScreen = 768;  // the palette comes first
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      // With limits 200 and 500, columns 0-199 come from LEFT, 200-499 from MIDDLE and 500-799
      // from RIGHT. A second limit not above the first leaves MIDDLE no columns.
      const int from = x < x1 ? 0 : x < x2 ? 1 : 2;
      // Pixels are stored row by row after the palette, so the first pixel of row 1 is at 768 +
      // 800 = 1568.
      const std::size_t at = kScreen + static_cast<std::size_t>(y) * kWidth + x;
      picture[at] = parts[from][at];
    }
  }

  static std::vector<char> work(dcl::kWorkBufSize);
  Stream s{&picture, 0, {}};
  unsigned type = dcl::kBinary, dict = 4096;
  if (dcl::implode(Read, Write, work.data(), &s, type, dict) != dcl::kOk) return 1;
  std::ofstream out(argv[6], std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(s.out.data()), static_cast<std::streamsize>(s.out.size()));
  out.close();
  // Tested after close, so that a failure while flushing the last buffered bytes is caught as well
  // as a failed open.
  if (!out) {
    std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[6]);
    return 1;
  }
  return 0;
}
