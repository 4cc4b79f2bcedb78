/*
 * Keeps the colour table and steps through it one component at a time, with separate index and
 * component counters for reading and writing.
 */
#include "platform/video/Dac.h"

namespace video {

void Dac::SetEntry(int index, Rgb666 value) {
  entries_[index & 0xFF] = {static_cast<std::uint8_t>(value.r & 0x3F),
                            static_cast<std::uint8_t>(value.g & 0x3F),
                            static_cast<std::uint8_t>(value.b & 0x3F)};
}

void Dac::LoadStandardColours() {
  for (int i = 0; i < 16; ++i) entries_[i] = kStandardVgaColours[i];
}

void Dac::WritePort3C7(std::uint8_t value) {
  read_index_ = value;
  read_component_ = 0;
  reading_ = true;
}

void Dac::WritePort3C8(std::uint8_t value) {
  write_index_ = value;
  // Drops a half-written colour: after red and green alone, the next data byte counts as red again
  // and the entry stays unchanged.
  write_component_ = 0;
  reading_ = false;
}

std::uint8_t Dac::ReadPort3C9() {
  const Rgb666& e = entries_[read_index_];
  const std::uint8_t v = read_component_ == 0 ? e.r : read_component_ == 1 ? e.g : e.b;
  if (++read_component_ == 3) {
    read_component_ = 0;
    ++read_index_;  // wraps after entry 255
  }
  return v;
}

void Dac::WritePort3C9(std::uint8_t value) {
  latch_[write_component_] = value & 0x3F;
  if (++write_component_ == 3) {
    write_component_ = 0;
    entries_[write_index_] = {latch_[0], latch_[1], latch_[2]};
    // The 8-bit index wraps from 255 to 0.
    ++write_index_;
  }
}

}  // namespace video
