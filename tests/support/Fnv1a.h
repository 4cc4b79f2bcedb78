#pragma once
// FNV-1a, 64 bits: the digest the tests keep of screens, scenes and shadows.
#include <cstddef>
#include <cstdint>

namespace support {

struct Fnv1a {
  std::uint64_t value = 14695981039346656037ull;
  void Add(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) {
      value ^= bytes[i];
      value *= 1099511628211ull;
    }
  }
  // Each value adds the bytes of its own type, so a digest depends on it.
  void Add(std::uint8_t v) { Add(&v, sizeof v); }
  void Add(int v) { Add(&v, sizeof v); }
  void Add(std::int64_t v) { Add(&v, sizeof v); }
  void Add(double v) { Add(&v, sizeof v); }
};

}  // namespace support
