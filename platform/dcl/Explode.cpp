#include <cstring>
#include <new>

#include "platform/dcl/Dcl.h"
#include "platform/dcl/Format.h"

namespace dcl {
namespace {

using namespace detail;

constexpr auto kLengthDecoder = MakeDecoder<kLengthLookupBits>(kLengthCode);
constexpr auto kDistanceDecoder = MakeDecoder<kDistanceLookupBits>(kDistanceCode);
constexpr auto kLiteralDecoder = MakeDecoder<kLiteralLookupBits>(kLiteralCode);

constexpr unsigned kInSize = 4096;
constexpr unsigned kHistory = 4096;  // the largest distance
constexpr unsigned kChunk = 16384;   // output handed to the writer at a time
constexpr unsigned kCopySlack = 16;  // chunked copies may run this far past a match

// Lives in the caller's work buffer.
struct ExplodeState {
  std::uint8_t in[kInSize];
  // kHistory bytes of history, then the bytes not yet written out.
  std::uint8_t out[kHistory + kChunk + kMaxMatch + kCopySlack];
};
static_assert(sizeof(ExplodeState) <= kWorkBufSize);

// Copies `length` bytes from `distance` back, the source overlapping the
// destination when distance < length. May write up to 15 bytes past the end.
inline void CopyMatch(std::uint8_t* dst, unsigned distance, unsigned length) {
  const std::uint8_t* src = dst - distance;
  if (distance >= 16) {
    for (unsigned i = 0; i < length; i += 16) std::memcpy(dst + i, src + i, 16);
  } else if (distance >= 8) {
    for (unsigned i = 0; i < length; i += 8) std::memcpy(dst + i, src + i, 8);
  } else if (distance == 1) {
    std::memset(dst, src[0], length);
  } else {
    // The first 8 bytes one by one; after them the pattern repeats with a
    // period that is a multiple of the distance and at least 8 bytes.
    for (unsigned i = 0; i < 8; ++i) dst[i] = src[i];
    const unsigned period = distance * ((8 + distance - 1) / distance);
    for (unsigned i = 8; i < length; i += 8) std::memcpy(dst + i, dst + i - period, 8);
  }
}

}  // namespace

unsigned explode(ReadFn read, WriteFn write, char* work_buf, void* param,
                 std::uint64_t max_output) {
  auto* state = new (work_buf) ExplodeState;
  std::uint8_t* const in = state->in;
  std::uint8_t* const out = state->out;

  unsigned in_pos = 0;
  unsigned in_end = 0;
  bool at_end = false;
  bool failed = false;
  auto fill = [&]() -> bool {
    if (at_end) return false;
    unsigned size = kInSize;
    const unsigned n = read(reinterpret_cast<char*>(in), size, param);
    if (n == kCallbackFailed || n > kInSize) failed = true;
    if (failed || n == 0) {
      at_end = true;
      return false;
    }
    in_pos = 0;
    in_end = n;
    return true;
  };

  std::uint8_t header[2];
  for (auto& byte : header) {
    if (in_pos == in_end && !fill()) return failed ? kAborted : kTruncated;
    byte = in[in_pos++];
  }
  if (header[0] > kAscii) return kInvalidMode;
  if (header[1] < 4 || header[1] > 6) return kInvalidDictSize;
  const bool coded = header[0] == kAscii;
  const unsigned dict_bits = header[1];

  // Bits not yet used, lowest first. Past the end of the input the buffer is
  // topped up with `pad` zero bits; a token that uses any of them is cut off.
  std::uint64_t bits = 0;
  unsigned count = 0;
  unsigned pad = 0;
  auto refill = [&] {
    while (count <= 56) {
      if (in_end - in_pos >= 8) {
        bits |= LoadLe64(in + in_pos) << count;
        const unsigned take = (63 - count) >> 3;
        in_pos += take;
        count += take * 8;
        return;
      }
      if (in_pos == in_end && !fill()) {
        pad += 64 - count;
        count = 64;
        return;
      }
      bits |= std::uint64_t{in[in_pos++]} << count;
      count += 8;
    }
  };

  unsigned pos = kHistory;         // next byte of `out`
  unsigned history = kHistory;     // first byte a match may copy from
  unsigned written = kHistory;     // first byte not yet written out
  std::uint64_t room = max_output;
  auto flush = [&]() -> bool {
    unsigned size = pos - written;
    if (size > 0 && write(reinterpret_cast<char*>(out + written), size, param) != size) {
      failed = true;
      return false;
    }
    written = pos;
    return true;
  };
  auto stop = [&](Result result) -> unsigned {
    if (!flush() || failed) return kAborted;
    return result;
  };

  for (;;) {
    // A token takes at most 30 bits: flag, length code and extra bits,
    // distance code and low bits.
    if (count < 32) refill();
    if ((bits & 1) == 0) {
      unsigned byte, used;
      if (coded) {
        const unsigned entry = kLiteralDecoder[(bits >> 1) & ((1u << kLiteralLookupBits) - 1)];
        byte = entry & 0xFF;
        used = 1 + (entry >> 8);
      } else {
        byte = (bits >> 1) & 0xFF;
        used = 9;
      }
      bits >>= used;
      count -= used;
      if (count < pad) return stop(kTruncated);
      if (room == 0) return stop(kOutputCap);
      --room;
      out[pos++] = static_cast<std::uint8_t>(byte);
    } else {
      const unsigned entry = kLengthDecoder[(bits >> 1) & ((1u << kLengthLookupBits) - 1)];
      const unsigned symbol = entry & 0xFF;
      unsigned used = 1 + (entry >> 8);
      const unsigned extra = kLengthExtra[symbol];
      const unsigned length = kLengthBase[symbol] + ((bits >> used) & ((1u << extra) - 1));
      used += extra;
      if (length == kEndLength) {
        count -= used;
        if (count < pad) return stop(kTruncated);
        break;
      }
      const unsigned low = length == 2 ? 2 : dict_bits;
      const unsigned high = kDistanceDecoder[(bits >> used) & ((1u << kDistanceLookupBits) - 1)];
      used += high >> 8;
      const unsigned distance = ((high & 0xFF) << low | ((bits >> used) & ((1u << low) - 1))) + 1;
      used += low;
      bits >>= used;
      count -= used;
      if (count < pad) return stop(kTruncated);
      if (distance > pos - history) return stop(kBadData);
      if (length > room) return stop(kOutputCap);
      room -= length;
      CopyMatch(out + pos, distance, length);
      pos += length;
    }
    if (pos >= kHistory + kChunk) {
      if (!flush()) return kAborted;
      std::memmove(out, out + pos - kHistory, kHistory);
      pos = written = kHistory;
      history = 0;
    }
  }
  return flush() ? kOk : kAborted;
}

}  // namespace dcl
