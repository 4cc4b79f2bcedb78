// Trident 8800/8900/9000. Sequencer register 0Bh reads the chip version;
// sequencer 0Eh is the bank register, with bit 1 inverted on every write,
// so writing 00h reads back 02h.
#include "platform/video/ChipsetModel.h"
#include "platform/video/Chipsets.h"

namespace video {
namespace {

class Trident final : public ChipsetModel {
 public:
  explicit Trident(std::uint8_t version)
      : ChipsetModel({{0x5C, 640, 400}, {0x5D, 640, 480}, {0x5E, 800, 600}, {0x62, 1024, 768}}),
        version_(version) {}

  void OnModeSet(std::uint8_t) override { mode_control_ = 0; }

  // The chip inverts bit 1 of what is written, so the driver inverts it first.
  bool SelectBank(unsigned bank) override {
    if (bank > 0x0F) return false;
    OutIndexed(0x3C4, 0x0E, static_cast<std::uint8_t>(bank ^ 0x02));
    return true;
  }

  std::string Name() const override {
    switch (version_) {
      case 0x23: return "Trident 9000";
      case 0x03: return "Trident 8900";
      case 0x02: return "Trident 8800CS";
      case 0x01: return "Trident 8800BR";
      default: return "Trident, version " + Hex(version_, 2) + "h";
    }
  }

 protected:
  bool ReadIndexed(File file, std::uint8_t index, std::uint8_t& value) override {
    if (file != File::Sequencer) return false;
    if (index == 0x0B) {
      value = version_;
      return true;
    }
    if (index != 0x0E) return false;
    value = mode_control_;
    return true;
  }
  bool WriteIndexed(File file, std::uint8_t index, std::uint8_t value) override {
    if (file != File::Sequencer) return false;
    if (index == 0x0B) return true;  // read only
    if (index != 0x0E) return false;
    mode_control_ = value ^ 0x02;
    MapBanks(mode_control_ & 0x0F, mode_control_ & 0x0F);
    return true;
  }

 private:
  std::uint8_t version_;
  std::uint8_t mode_control_ = 0;
};

}  // namespace

std::unique_ptr<Chipset> MakeTrident(std::uint8_t version) {
  return std::make_unique<Trident>(version);
}

}  // namespace video
