#pragma once
// What the Super VGA chipset models share: the data ports of the
// sequencer (3C5h), graphics controller (3CFh) and CRT controller (at the
// card's CRTC port) resolved to the register the card's index selects, an
// image of the video BIOS ROM and the 256-colour BIOS modes the chipset
// adds. A model only answers the registers it defines; everything else
// goes on to the card, which treats it as a plain VGA does.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/video/VideoCard.h"

namespace video {

// A 256-colour BIOS mode: one byte a pixel, rows one after the other.
struct ChipsetMode {
  std::uint8_t number;
  int width, height;
};

class ChipsetModel : public Chipset {
 public:
  bool In(std::uint16_t port, std::uint8_t& value) override;
  bool Out(std::uint16_t port, std::uint8_t value) override;
  std::uint8_t Rom(std::uint32_t offset) const override;
  bool ModeLayout(std::uint8_t mode, ScanOut& layout) const override;

 protected:
  enum class File { Sequencer, Graphics, Crtc };

  // `modes`: the chipset's own; the card knows the standard ones.
  explicit ChipsetModel(std::vector<ChipsetMode> modes);

  // The data register at `index` of `file`. Return true when the model
  // answers it; a write that returns false also reaches the card.
  virtual bool ReadIndexed(File file, std::uint8_t index, std::uint8_t& value);
  virtual bool WriteIndexed(File file, std::uint8_t index, std::uint8_t value);
  // Any other port, with the same contract.
  virtual bool ReadPort(std::uint16_t port, std::uint8_t& value);
  virtual bool WritePort(std::uint16_t port, std::uint8_t value);

  void PlaceRom(std::uint32_t offset, std::string_view bytes);
  void PlaceRomWord(std::uint32_t offset, std::uint16_t word);
  // Hands decoded bank numbers (64 KiB each) to the card, or the byte
  // offsets of the window for chipsets with finer granularity.
  void MapBanks(unsigned read_bank, unsigned write_bank);
  void MapWindow(std::uint32_t read_base, std::uint32_t write_base);
  // A driver's write of an indexed register: the index to `port`, the
  // value to the next port, both through the card.
  void OutIndexed(std::uint16_t port, std::uint8_t index, std::uint8_t value);

 private:
  std::vector<std::uint8_t> rom_;
  std::vector<ChipsetMode> modes_;
};

// `value` as `digits` upper-case hex digits, for the models' names.
std::string Hex(unsigned value, int digits);

// The ET3000 segment select register (3CDh): bits 0-2 the write bank,
// bits 3-5 the read bank. Boards built on the ET3000 decode it alike.
constexpr unsigned Et3000WriteBank(std::uint8_t segment) { return segment & 0x07; }
constexpr unsigned Et3000ReadBank(std::uint8_t segment) { return (segment >> 3) & 0x07; }
// The value that selects `bank` (0-7) for both, in 64 KiB segments.
constexpr std::uint8_t Et3000Segment(unsigned bank) {
  return static_cast<std::uint8_t>(0x40 | (bank << 3) | bank);
}

}  // namespace video
