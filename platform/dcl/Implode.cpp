#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>
#include <new>

#include "platform/dcl/Dcl.h"
#include "platform/dcl/Format.h"

namespace dcl {
namespace {

using namespace detail;

constexpr unsigned kDictMax = 4096;
// History of kDictMax bytes, kDictMax bytes of new input, and a longest
// match beyond them; the window slides by kDictMax.
constexpr unsigned kWindowSize = 2 * kDictMax + kMaxMatch + 2;
constexpr unsigned kWindowPad = 16;  // word compares read past the data
constexpr unsigned kHash3Bits = 12;
constexpr unsigned kHash2Bits = 11;
constexpr unsigned kOutSize = 2048;

// Match search effort: candidates tried per position, fewer once a match of
// kGoodLength is in hand; a match of kLazyLength or more is taken at once.
constexpr unsigned kMaxChain = 64;
constexpr unsigned kGoodLength = 32;
constexpr unsigned kLazyLength = 258;

// Lives in the caller's work buffer. Positions are window offsets; an entry
// may be stale or collide, so every candidate is checked against the data.
struct ImplodeState {
  std::uint16_t head3[1u << kHash3Bits];  // last position of a 3-byte hash
  std::uint16_t prev[kDictMax];           // previous position, same hash
  std::uint16_t head2[1u << kHash2Bits];  // last position of a 2-byte hash
  std::uint8_t window[kWindowSize + kWindowPad];
  std::uint8_t out[kOutSize + 8];
};
static_assert(sizeof(ImplodeState) + alignof(ImplodeState) - 1 <= kWorkBufSize);

// Length code with its extra bits and the flag bit in front, by length.
struct LengthEntry {
  std::uint32_t bits = 0;
  std::uint8_t count = 0;
};
constexpr std::array<LengthEntry, kEndLength + 1> MakeLengthEntries() {
  std::array<LengthEntry, kEndLength + 1> table{};
  for (unsigned length = kMinMatch; length <= kEndLength; ++length) {
    unsigned s = 15;
    while (kLengthBase[s] > length) --s;
    const Code code = kLengthCode[s];
    const std::uint32_t bits = 1u | (code.bits | (length - kLengthBase[s]) << code.length) << 1;
    table[length] = {bits, static_cast<std::uint8_t>(1 + code.length + kLengthExtra[s])};
  }
  return table;
}
constexpr auto kLengthEntries = MakeLengthEntries();

inline unsigned Hash3(const std::uint8_t* p) {
  return ((LoadLe32(p) & 0xFFFFFFu) * 2654435761u) >> (32 - kHash3Bits);
}
inline unsigned Hash2(const std::uint8_t* p) {
  return ((LoadLe32(p) & 0xFFFFu) * 2654435761u) >> (32 - kHash2Bits);
}

// How many of the first `limit` bytes at a and b agree.
inline unsigned MatchLength(const std::uint8_t* a, const std::uint8_t* b, unsigned limit) {
  for (unsigned i = 0; i < limit; i += 8) {
    const std::uint64_t diff = LoadLe64(a + i) ^ LoadLe64(b + i);
    if (diff != 0) return std::min(limit, i + (static_cast<unsigned>(std::countr_zero(diff)) >> 3));
  }
  return limit;
}

class Imploder {
 public:
  Imploder(ImplodeState& s, ReadFn read, WriteFn write, void* param, bool coded,
           unsigned dict_bits)
      : s_(s), read_(read), write_(write), param_(param), coded_(coded),
        dict_bits_(dict_bits), dict_size_(1u << (dict_bits + 6)) {}

  unsigned Run();

 private:
  void Fill();
  void Slide();
  void Insert(unsigned q);
  unsigned Find(unsigned p, unsigned prev_length, unsigned& distance);
  unsigned MatchBits(unsigned length, unsigned distance) const;
  unsigned LiteralBits(std::uint8_t byte) const {
    return coded_ ? 1u + kLiteralCode[byte].length : 9u;
  }
  void PutLiteral(std::uint8_t byte);
  void PutMatch(unsigned length, unsigned distance);
  void Put(std::uint32_t bits, unsigned count);
  void FlushOut();

  ImplodeState& s_;
  ReadFn read_;
  WriteFn write_;
  void* param_;
  const bool coded_;
  const unsigned dict_bits_;
  const unsigned dict_size_;

  unsigned end_ = 0;  // bytes of the window holding input
  bool at_end_ = false;
  bool failed_ = false;
  std::uint64_t acc_ = 0;  // bits not yet stored, lowest first
  unsigned acc_count_ = 0;
  unsigned out_len_ = 0;
};

void Imploder::Fill() {
  while (!at_end_ && end_ < kWindowSize) {
    unsigned size = kWindowSize - end_;
    const unsigned n = read_(reinterpret_cast<char*>(s_.window + end_), size, param_);
    if (n == kCallbackFailed || n > size) failed_ = true;
    if (failed_ || n == 0) {
      at_end_ = true;
      break;
    }
    end_ += n;
  }
}

void Imploder::Slide() {
  std::memmove(s_.window, s_.window + kDictMax, end_ - kDictMax);
  end_ -= kDictMax;
  auto rebase = [](std::uint16_t& e) {
    e = static_cast<std::uint16_t>(e >= kDictMax ? e - kDictMax : 0);
  };
  std::for_each(std::begin(s_.head3), std::end(s_.head3), rebase);
  std::for_each(std::begin(s_.prev), std::end(s_.prev), rebase);
  std::for_each(std::begin(s_.head2), std::end(s_.head2), rebase);
}

inline void Imploder::Insert(unsigned q) {
  if (q + 3 > end_) return;
  const std::uint8_t* p = s_.window + q;
  std::uint16_t& head = s_.head3[Hash3(p)];
  s_.prev[q & (kDictMax - 1)] = head;
  head = static_cast<std::uint16_t>(q);
  s_.head2[Hash2(p)] = static_cast<std::uint16_t>(q);
}

// The longest match at p within the dictionary (0 if none worth sending),
// the nearest of equal ones.
unsigned Imploder::Find(unsigned p, unsigned prev_length, unsigned& distance) {
  const std::uint8_t* const w = s_.window;
  const unsigned limit = std::min<unsigned>(kMaxMatch, end_ - p);
  if (limit < kMinMatch) return 0;
  unsigned best = 0;
  if (limit >= 3) {
    unsigned chain = prev_length >= kGoodLength ? kMaxChain / 4 : kMaxChain;
    unsigned c = s_.head3[Hash3(w + p)];
    // c < p and p - c <= dict_size_ in one unsigned compare.
    while (p - c - 1 < dict_size_) {
      if (w[c + best] == w[p + best]) {
        const unsigned length = MatchLength(w + c, w + p, limit);
        if (length > best) {
          best = length;
          distance = p - c;
          if (length == limit) break;
        }
      }
      if (--chain == 0) break;
      const unsigned next = s_.prev[c & (kDictMax - 1)];
      if (next >= c) break;
      c = next;
    }
  }
  if (best == 2 && distance > kMaxDistance2) best = 0;
  if (best < 2) {
    const unsigned c = s_.head2[Hash2(w + p)];
    if (c < p && p - c <= kMaxDistance2 && w[c] == w[p] && w[c + 1] == w[p + 1]) {
      best = 2;
      distance = p - c;
    }
  }
  // In the coded mode short matches can cost more than their literals.
  if (coded_ && best >= 2 && best <= 3) {
    unsigned literal_bits = 0;
    for (unsigned i = 0; i < best; ++i) literal_bits += LiteralBits(w[p + i]);
    if (MatchBits(best, distance) >= literal_bits) best = 0;
  }
  return best;
}

unsigned Imploder::MatchBits(unsigned length, unsigned distance) const {
  const unsigned low = length == 2 ? 2 : dict_bits_;
  return kLengthEntries[length].count + kDistanceCode[(distance - 1) >> low].length + low;
}

inline void Imploder::Put(std::uint32_t bits, unsigned count) {
  acc_ |= std::uint64_t{bits} << acc_count_;
  acc_count_ += count;
  if (acc_count_ >= 32) {
    StoreLe32(s_.out + out_len_, static_cast<std::uint32_t>(acc_));
    out_len_ += 4;
    acc_ >>= 32;
    acc_count_ -= 32;
    if (out_len_ >= kOutSize) FlushOut();
  }
}

void Imploder::FlushOut() {
  unsigned size = out_len_;
  if (size > 0 && !failed_ && write_(reinterpret_cast<char*>(s_.out), size, param_) != size)
    failed_ = true;
  out_len_ = 0;
}

inline void Imploder::PutLiteral(std::uint8_t byte) {
  if (coded_) {
    const Code code = kLiteralCode[byte];
    Put(std::uint32_t{code.bits} << 1, 1u + code.length);
  } else {
    Put(std::uint32_t{byte} << 1, 9);
  }
}

inline void Imploder::PutMatch(unsigned length, unsigned distance) {
  const LengthEntry entry = kLengthEntries[length];
  const unsigned low = length == 2 ? 2 : dict_bits_;
  const unsigned d = distance - 1;
  const Code code = kDistanceCode[d >> low];
  const std::uint32_t bits = code.bits | (d & ((1u << low) - 1)) << code.length;
  Put(entry.bits | bits << entry.count, entry.count + code.length + low);
}

unsigned Imploder::Run() {
  std::memset(&s_, 0, sizeof(s_));
  s_.out[0] = static_cast<std::uint8_t>(coded_ ? kAscii : kBinary);
  s_.out[1] = static_cast<std::uint8_t>(dict_bits_);
  out_len_ = 2;

  // Lazy matching: the match found at p - 1 (`pending`) is sent only when the
  // one at p is no longer; otherwise p - 1 goes out as a literal.
  unsigned p = 0;
  bool pending = false;
  unsigned prev_length = 0;
  unsigned prev_distance = 0;
  Fill();
  while (!failed_) {
    if (!at_end_ && end_ - p < kMaxMatch) {
      if (p >= 2 * kDictMax) {
        Slide();
        p -= kDictMax;
      }
      Fill();
      continue;
    }
    if (p >= end_) break;
    unsigned distance = 0;
    const unsigned length =
        pending && prev_length >= kLazyLength ? 0 : Find(p, prev_length, distance);
    if (pending && prev_length >= kMinMatch && length <= prev_length) {
      PutMatch(prev_length, prev_distance);
      const unsigned match_end = p - 1 + prev_length;
      for (unsigned q = p; q < match_end; ++q) Insert(q);
      p = match_end;
      pending = false;
      continue;
    }
    if (pending) PutLiteral(s_.window[p - 1]);
    Insert(p);
    pending = true;
    prev_length = length;
    prev_distance = distance;
    ++p;
  }
  if (failed_) return kAborted;
  if (pending) {
    if (prev_length >= kMinMatch)
      PutMatch(prev_length, prev_distance);
    else
      PutLiteral(s_.window[p - 1]);
  }
  const LengthEntry end = kLengthEntries[kEndLength];
  Put(end.bits, end.count);
  while (acc_count_ > 0) {
    s_.out[out_len_++] = static_cast<std::uint8_t>(acc_);
    acc_ >>= 8;
    acc_count_ = acc_count_ > 8 ? acc_count_ - 8 : 0;
  }
  FlushOut();
  return failed_ ? kAborted : kOk;
}

}  // namespace

unsigned implode(ReadFn read, WriteFn write, char* work_buf, void* param,
                 unsigned& type, unsigned& dict_size) {
  if (type != kBinary && type != kAscii) return kInvalidMode;
  unsigned dict_bits;
  switch (dict_size) {
    case 1024: dict_bits = 4; break;
    case 2048: dict_bits = 5; break;
    case 4096: dict_bits = 6; break;
    default: return kInvalidDictSize;
  }
  void* where = work_buf;
  std::size_t space = kWorkBufSize;
  auto* state = new (std::align(alignof(ImplodeState), sizeof(ImplodeState), where, space))
      ImplodeState;
  Imploder imploder(*state, read, write, param, type == kAscii, dict_bits);
  return imploder.Run();
}

}  // namespace dcl
