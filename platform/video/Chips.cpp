// Chips & Technologies 82c45x. Setting bit 4 of port 3C3h puts the chip in
// setup mode, where port 104h reads A5h. The extended registers sit at
// 3D6h (index) and 3D7h (data): 00h the version, 0Bh the paging control
// (bit 1: dual paging, 10h maps reads and 11h writes; clear: 10h maps
// both), 10h and 11h the window base in 16 KiB units, 3Ah a scratch register on
// the 82c452.
#include "platform/video/ChipsetModel.h"
#include "platform/video/Chipsets.h"

namespace video {
namespace {

class Chips final : public ChipsetModel {
 public:
  Chips(std::uint8_t version, bool scratch_3a)
      : ChipsetModel({{0x78, 640, 400}, {0x79, 640, 480}, {0x7C, 800, 600}, {0x7E, 1024, 768}}),
        version_(version),
        scratch_3a_(scratch_3a) {}

  void OnModeSet(std::uint8_t) override {
    bank_low_ = bank_high_ = 0;
    Decode();
  }

  // Single paging, so that register 10h maps reads and writes; 16 KiB units.
  bool SelectBank(unsigned bank) override {
    if (bank > 0x0F || card_ == nullptr) return false;
    card_->Out(0x3D6, 0x0B);
    const std::uint8_t paging = card_->In(0x3D7);
    card_->Out(0x3D7, static_cast<std::uint8_t>(paging & ~0x02));
    OutIndexed(0x3D6, 0x10, static_cast<std::uint8_t>(bank * 4));
    return true;
  }

  std::string Name() const override {
    switch (version_ >> 4) {
      case 1: return scratch_3a_ ? "Chips & Technologies 82c452" : "Chips & Technologies 82c451";
      case 2: return "Chips & Technologies 82c455";
      case 3: return "Chips & Technologies 82c453";
      case 5: return "Chips & Technologies 82c456";
      default: return "Chips & Technologies";
    }
  }

 protected:
  bool ReadPort(std::uint16_t port, std::uint8_t& value) override {
    switch (port) {
      case 0x3C3: value = setup_; return true;
      case 0x104:
        if ((setup_ & 0x10) == 0) return false;
        value = 0xA5;
        return true;
      case 0x3D7: return ReadExtended(value);
      default: return false;
    }
  }
  bool WritePort(std::uint16_t port, std::uint8_t value) override {
    switch (port) {
      case 0x3C3: setup_ = value; return true;
      case 0x3D6: index_ = value; return true;
      case 0x3D7: return WriteExtended(value);
      default: return false;
    }
  }

 private:
  bool ReadExtended(std::uint8_t& value) const {
    switch (index_) {
      case 0x00: value = version_; return true;
      case 0x0B: value = paging_; return true;
      case 0x10: value = bank_low_; return true;
      case 0x11: value = bank_high_; return true;
      case 0x3A:
        if (!scratch_3a_) return false;
        value = scratch_;
        return true;
      default: return false;
    }
  }
  bool WriteExtended(std::uint8_t value) {
    switch (index_) {
      case 0x00: return true;  // read only
      case 0x0B: paging_ = value; break;
      case 0x10: bank_low_ = value; break;
      case 0x11: bank_high_ = value; break;
      case 0x3A:
        if (!scratch_3a_) return false;
        scratch_ = value;
        return true;
      default: return false;
    }
    Decode();
    return true;
  }
  void Decode() {
    constexpr std::uint32_t kUnit = 16 * 1024;
    const std::uint32_t low = bank_low_ * kUnit, high = bank_high_ * kUnit;
    MapWindow(low, (paging_ & 0x02) ? high : low);
  }

  std::uint8_t version_;
  bool scratch_3a_;
  std::uint8_t setup_ = 0x01;  // video subsystem enabled
  std::uint8_t index_ = 0, paging_ = 0, bank_low_ = 0, bank_high_ = 0, scratch_ = 0;
};

}  // namespace

std::unique_ptr<Chipset> MakeChips(std::uint8_t version, bool scratch_3a) {
  return std::make_unique<Chips>(version, scratch_3a);
}

}  // namespace video
