#pragma once
// The fixed codes of the implode format, shared by implode and explode.
// Each code is given by the bit length of every symbol. Codes are assigned
// canonically (shorter codes first, equal lengths in symbol order) and sent
// with every bit inverted, the code's first bit first, into a stream that is
// read from the lowest bit of each byte up.
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace dcl::detail {

constexpr int kMinMatch = 2;
constexpr int kMaxMatch = 518;
constexpr int kEndLength = 519;     // the length that marks the end of a stream
constexpr int kMaxDistance2 = 256;  // a length-2 match has only 2 low distance bits

// Match lengths: 16 symbols, each a base and a number of extra bits.
constexpr std::array<std::uint16_t, 16> kLengthBase = {
    2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 16, 24, 40, 72, 136, 264};
constexpr std::array<std::uint8_t, 16> kLengthExtra = {
    0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8};
constexpr std::array<std::uint8_t, 16> kLengthCodeBits = {
    3, 2, 3, 3, 4, 4, 4, 5, 5, 5, 5, 6, 6, 6, 7, 7};

// The high part of a distance: (distance - 1) >> low bits, 0 to 63.
constexpr std::array<std::uint8_t, 64> kDistanceCodeBits = {
    2, 4, 4, 5, 5, 5, 5, 6, 6, 6, 6, 6, 6, 6, 6, 6,
    6, 6, 6, 6, 6, 6, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7,
    7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7,
    8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8};

// Literals in the coded (ASCII) mode, by byte value.
constexpr std::array<std::uint8_t, 256> kLiteralCodeBits = {
    11, 12, 12, 12, 12, 12, 12, 12, 12,  8,  7, 12, 12,  7, 12, 12,  // 00
    12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 13, 12, 12, 12, 12, 12,  // 10
     4, 10,  8, 12, 10, 12, 10,  8,  7,  7,  8,  9,  7,  6,  7,  8,  // 20
     7,  6,  7,  7,  7,  7,  8,  7,  7,  8,  8, 12, 11,  7,  9, 11,  // 30
    12,  6,  7,  6,  6,  5,  7,  8,  8,  6, 11,  9,  6,  7,  6,  6,  // 40
     7, 11,  6,  6,  6,  7,  9,  8,  9,  9, 11,  8, 11,  9, 12,  8,  // 50
    12,  5,  6,  6,  6,  5,  6,  6,  6,  5, 11,  7,  5,  6,  5,  5,  // 60
     6, 10,  5,  5,  5,  5,  8,  7,  8,  8, 10, 11, 11, 12, 12, 12,  // 70
    13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13,  // 80
    13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13,  // 90
    13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13,  // A0
    12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12,  // B0
    12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12,  // C0
    12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12,  // D0
    13, 12, 13, 13, 13, 12, 13, 13, 13, 12, 13, 13, 13, 13, 12, 13,  // E0
    13, 13, 12, 12, 12, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13,  // F0
};

// A code word as it goes into the stream: `bits` lowest first.
struct Code {
  std::uint16_t bits = 0;
  std::uint8_t length = 0;
};

template <std::size_t N>
constexpr std::array<Code, N> MakeCode(const std::array<std::uint8_t, N>& lengths) {
  int count[16] = {};
  for (auto l : lengths) ++count[l];
  int next[16] = {};
  int code = 0;
  for (int len = 1; len < 16; ++len) {
    code = (code + count[len - 1]) << 1;
    next[len] = code;
  }
  std::array<Code, N> out{};
  for (std::size_t s = 0; s < N; ++s) {
    const int len = lengths[s];
    const int inverted = ~next[len]++ & ((1 << len) - 1);
    int sent = 0;
    for (int i = 0; i < len; ++i) sent |= ((inverted >> (len - 1 - i)) & 1) << i;
    out[s] = {static_cast<std::uint16_t>(sent), static_cast<std::uint8_t>(len)};
  }
  return out;
}

inline constexpr auto kLengthCode = MakeCode(kLengthCodeBits);
inline constexpr auto kDistanceCode = MakeCode(kDistanceCodeBits);
inline constexpr auto kLiteralCode = MakeCode(kLiteralCodeBits);

// A decoding table indexed by the next kBits bits of the stream:
// symbol | code length << 8.
template <int kBits, std::size_t N>
constexpr std::array<std::uint16_t, (1u << kBits)> MakeDecoder(const std::array<Code, N>& code) {
  std::array<std::uint16_t, (1u << kBits)> table{};
  for (std::size_t s = 0; s < N; ++s)
    for (unsigned i = code[s].bits; i < table.size(); i += 1u << code[s].length)
      table[i] = static_cast<std::uint16_t>(s | code[s].length << 8);
  return table;
}

// True when every bit pattern starts with exactly one code word: the code
// is prefix-free and leaves no pattern undecodable.
template <int kBits, std::size_t N>
constexpr bool IsCompleteCode(const std::array<Code, N>& code) {
  std::array<int, (1u << kBits)> hits{};
  for (std::size_t s = 0; s < N; ++s) {
    if (code[s].length < 1 || code[s].length > kBits) return false;
    for (unsigned i = code[s].bits; i < hits.size(); i += 1u << code[s].length) ++hits[i];
  }
  for (int h : hits)
    if (h != 1) return false;
  return true;
}

constexpr int kLengthLookupBits = 7;
constexpr int kDistanceLookupBits = 8;
constexpr int kLiteralLookupBits = 13;
static_assert(IsCompleteCode<kLengthLookupBits>(kLengthCode));
static_assert(IsCompleteCode<kDistanceLookupBits>(kDistanceCode));
static_assert(IsCompleteCode<kLiteralLookupBits>(kLiteralCode));

// Little-endian loads and stores of the stream's bit buffers.
inline std::uint64_t LoadLe64(const std::uint8_t* p) {
  std::uint64_t v;
  std::memcpy(&v, p, 8);
  if constexpr (std::endian::native == std::endian::big) v = __builtin_bswap64(v);
  return v;
}
inline std::uint32_t LoadLe32(const std::uint8_t* p) {
  std::uint32_t v;
  std::memcpy(&v, p, 4);
  if constexpr (std::endian::native == std::endian::big) v = __builtin_bswap32(v);
  return v;
}
inline void StoreLe32(std::uint8_t* p, std::uint32_t v) {
  if constexpr (std::endian::native == std::endian::big) v = __builtin_bswap32(v);
  std::memcpy(p, &v, 4);
}

}  // namespace dcl::detail
