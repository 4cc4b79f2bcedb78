// Genoa: the ROM byte at 37h points to a signature of four bytes: 77h, the
// model, 99h, 66h. The Genoa chips hold the banks in sequencer register
// 06h (bits 0-2 read, 3-5 write, bit 6 the 64 KiB bank mode); the models
// 33h and 55h are boards built on a Tseng ET3000, whose segment select
// register 3CDh holds the banks instead.
#include "platform/video/ChipsetModel.h"
#include "platform/video/Chipsets.h"

namespace video {
namespace {

constexpr std::uint8_t kSignatureAt = 0x50;

bool BuiltOnEt3000(std::uint8_t model) { return model == 0x33 || model == 0x55; }

std::vector<ChipsetMode> GenoaModes(std::uint8_t model) {
  if (BuiltOnEt3000(model)) return {{0x2F, 640, 400}, {0x2E, 640, 480}, {0x30, 800, 600}};
  return {{0x7E, 640, 400}, {0x5C, 640, 480}, {0x6C, 800, 600}};
}

class Genoa final : public ChipsetModel {
 public:
  explicit Genoa(std::uint8_t model)
      : ChipsetModel(GenoaModes(model)), model_(model), et3000_(BuiltOnEt3000(model)) {
    const char pointer[1] = {static_cast<char>(kSignatureAt)};
    PlaceRom(0x37, std::string_view(pointer, 1));
    const char signature[4] = {'\x77', static_cast<char>(model), '\x99', '\x66'};
    PlaceRom(kSignatureAt, std::string_view(signature, 4));
  }

  void OnModeSet(std::uint8_t) override { memory_control_ = segment_ = 0x40; }

  // Banks 0-7, in 64 KiB bank mode.
  bool SelectBank(unsigned bank) override {
    if (bank > 7 || card_ == nullptr) return false;
    if (et3000_) {
      card_->Out(0x3CD, Et3000Segment(bank));
    } else {
      OutIndexed(0x3C4, 0x06, static_cast<std::uint8_t>(0x40 | (bank << 3) | bank));
    }
    return true;
  }

  std::string Name() const override {
    return (et3000_ ? "Genoa on Tseng ET3000, model " : "Genoa, model ") + Hex(model_, 2) + "h";
  }

 protected:
  bool ReadIndexed(File file, std::uint8_t index, std::uint8_t& value) override {
    if (et3000_ || file != File::Sequencer || index != 0x06) return false;
    value = memory_control_;
    return true;
  }
  bool WriteIndexed(File file, std::uint8_t index, std::uint8_t value) override {
    if (et3000_ || file != File::Sequencer || index != 0x06) return false;
    memory_control_ = value;
    MapBanks(value & 0x07, (value >> 3) & 0x07);
    return true;
  }
  bool ReadPort(std::uint16_t port, std::uint8_t& value) override {
    if (!et3000_ || port != 0x3CD) return false;
    value = segment_;
    return true;
  }
  bool WritePort(std::uint16_t port, std::uint8_t value) override {
    if (!et3000_ || port != 0x3CD) return false;
    segment_ = value;
    MapBanks(Et3000ReadBank(value), Et3000WriteBank(value));
    return true;
  }

 private:
  std::uint8_t model_;
  bool et3000_;
  std::uint8_t memory_control_ = 0x40, segment_ = 0x40;
};

}  // namespace

std::unique_ptr<Chipset> MakeGenoa(std::uint8_t model) { return std::make_unique<Genoa>(model); }

}  // namespace video
