// Tseng ET3000: the segment select register 3CDh holds both banks and reads
// back what was written. It has no CRT controller register 33h, which tells
// it from the ET4000.
#include "platform/video/ChipsetModel.h"
#include "platform/video/Chipsets.h"

namespace video {
namespace {

class Et3000 final : public ChipsetModel {
 public:
  Et3000() : ChipsetModel({{0x2F, 640, 400}, {0x2E, 640, 480}, {0x30, 800, 600}}) {}

  std::string Name() const override { return "Tseng ET3000"; }
  void OnModeSet(std::uint8_t) override { segment_ = 0x40; }
  bool SelectBank(unsigned bank) override {
    if (bank > 7 || card_ == nullptr) return false;
    card_->Out(0x3CD, Et3000Segment(bank));
    return true;
  }

 protected:
  bool ReadPort(std::uint16_t port, std::uint8_t& value) override {
    if (port != 0x3CD) return false;
    value = segment_;
    return true;
  }
  bool WritePort(std::uint16_t port, std::uint8_t value) override {
    if (port != 0x3CD) return false;
    segment_ = value;
    MapBanks(Et3000ReadBank(value), Et3000WriteBank(value));
    return true;
  }

 private:
  std::uint8_t segment_ = 0x40;  // 64 KiB segments, banks 0
};

}  // namespace

std::unique_ptr<Chipset> MakeEt3000() { return std::make_unique<Et3000>(); }

}  // namespace video
