#pragma once
// The colour DAC: 256 entries of three 6-bit values and its port
// interface (3C6h mask, 3C7h read index, 3C8h write index, 3C9h data).
#include <array>
#include <cstdint>

namespace video {

struct Rgb666 {
  std::uint8_t r = 0, g = 0, b = 0;  // 6 bits each
  constexpr bool operator==(const Rgb666&) const = default;
};

// The 16 colours a mode set loads into entries 0-15.
constexpr std::array<Rgb666, 16> kStandardVgaColours = {{
    {0, 0, 0},    {0, 0, 42},   {0, 42, 0},   {0, 42, 42},
    {42, 0, 0},   {42, 0, 42},  {42, 21, 0},  {42, 42, 42},
    {21, 21, 21}, {21, 21, 63}, {21, 63, 21}, {21, 63, 63},
    {63, 21, 21}, {63, 21, 63}, {63, 63, 21}, {63, 63, 63},
}};

// 6-bit DAC value to 8 bits, the full range kept (63 -> 255).
constexpr std::uint8_t Expand6To8(std::uint8_t v) {
  return static_cast<std::uint8_t>(((v & 0x3F) << 2) | ((v & 0x3F) >> 4));
}
static_assert(Expand6To8(63) == 255 && Expand6To8(0) == 0 && Expand6To8(42) == 170);

class Dac {
 public:
  Rgb666 Entry(int index) const { return entries_[index & 0xFF]; }
  // Values are taken to their low 6 bits, as the DAC stores them.
  void SetEntry(int index, Rgb666 value);
  void LoadStandardColours();

  // 3C6h: pixel mask (stored, not applied: every mode here uses FFh).
  std::uint8_t ReadPort3C6() const { return mask_; }
  void WritePort3C6(std::uint8_t value) { mask_ = value; }
  // 3C7h read: DAC state, 03h after a read index was set, 00h after a write index.
  std::uint8_t ReadPort3C7() const { return reading_ ? 0x03 : 0x00; }
  // 3C7h write: start reading at entry `value`.
  void WritePort3C7(std::uint8_t value);
  // 3C8h: the write index; writing it starts writing at entry `value`.
  std::uint8_t ReadPort3C8() const { return write_index_; }
  void WritePort3C8(std::uint8_t value);
  // 3C9h: red, green, blue of the current entry, then the index steps on.
  // A write takes effect when its third (blue) value arrives.
  std::uint8_t ReadPort3C9();
  void WritePort3C9(std::uint8_t value);

 private:
  std::array<Rgb666, 256> entries_{};
  std::uint8_t read_index_ = 0, write_index_ = 0;
  std::uint8_t read_component_ = 0, write_component_ = 0;
  std::uint8_t latch_[3] = {};
  std::uint8_t mask_ = 0xFF;
  bool reading_ = false;
};

}  // namespace video
