// explode on arbitrary bytes must end with a result code, within its cap and
// its buffers; and implode then explode must give back any input unchanged.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/dcl/Dcl.h"

namespace {

// Source and sink of one dcl call: Read hands out the input from pos on, Write appends to out. The
// input is only borrowed and must outlive the call.
struct Memory {
  const std::uint8_t* in;
  std::size_t size, pos = 0;
  unsigned chunk;
  std::vector<std::uint8_t> out;

  static unsigned Read(char* buf, unsigned& size, void* param) {
    auto& m = *static_cast<Memory*>(param);
    // The least of the room offered, the chunk and what is left; once the input is used up this
    // comes to 0.
    std::size_t n = size < m.chunk ? size : m.chunk;
    if (n > m.size - m.pos) n = m.size - m.pos;
    if (n > 0) std::memcpy(buf, m.in + m.pos, n);
    m.pos += n;
    return static_cast<unsigned>(n);
  }
  static unsigned Write(char* buf, unsigned& size, void* param) {
    auto& m = *static_cast<Memory*>(param);
    m.out.insert(m.out.end(), buf, buf + size);
    return size;
  }
};

constexpr std::uint64_t kCap = 1 << 20;

void RoundTrip(const std::uint8_t* data, std::size_t size, unsigned chunk) {
  static std::vector<char> work(dcl::kWorkBufSize);
  Memory plain{data, size, 0, chunk, {}};
  // The size picks the mode, so the same input repeats the same run: 64 bytes are packed as binary
  // with a dictionary of 1024 << 1 = 2048.
  unsigned type = size & 1 ? dcl::kAscii : dcl::kBinary;
  unsigned dict = 1024u << (size % 3);
  if (dcl::implode(Memory::Read, Memory::Write, work.data(), &plain, type, dict) != dcl::kOk) std::abort();
  Memory packed{plain.out.data(), plain.out.size(), 0, chunk, {}};
  if (dcl::explode(Memory::Read, Memory::Write, work.data(), &packed) != dcl::kOk) std::abort();
  if (packed.out.size() != size || (size > 0 && std::memcmp(packed.out.data(), data, size) != 0))
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static std::vector<char> work(dcl::kWorkBufSize);
  // From 1, as a chunk of 0 would look like the end of the input, up to 1 + 60 * 67 = 4021.
  const unsigned chunk = 1 + static_cast<unsigned>(size % 61) * 67;

  Memory hostile{data, size, 0, chunk, {}};
  const unsigned result = dcl::explode(Memory::Read, Memory::Write, work.data(), &hostile, kCap);
  if (result > dcl::kOutputCap || hostile.out.size() > kCap) std::abort();

  RoundTrip(data, size, chunk);
  // An empty input must stay out: the loop below would add nothing and never end.
  if (size > 0 && size % 64 == 0) {
    // Inputs stay short; repeated, each copy a little changed, they take
    // the compressor's window through several slides.
    std::vector<std::uint8_t> longer;
    // With 64 bytes only byte 0 of a copy changes, and 394 copies make 25216 bytes, past the 25176
    // asked for.
    for (std::uint8_t copy = 0; longer.size() < 3 * 8192 + 600; ++copy)
      for (std::size_t i = 0; i < size; ++i)
        longer.push_back(static_cast<std::uint8_t>(data[i] ^ (i % 97 == 0 ? copy : 0)));
    RoundTrip(longer.data(), longer.size(), chunk);
  }
  return 0;
}
