// Video7 (Headland). CRT controller register 1Fh reads register 0Ch xor
// EAh. Sequencer 06h enables the extensions (EAh on, AEh off; reads 1 or
// 0); 8Eh holds the chip revision. The 64 KiB bank number is spread over
// three places: bit 0 in sequencer F9h, bit 1 in bit 5 (page select) of the
// miscellaneous output register, bits 2-3 in sequencer F6h (bits 0-1 for
// writes, 2-3 for reads). The extended 256-colour modes are set through
// BIOS function 6F05h only.
#include "platform/video/ChipsetModel.h"
#include "platform/video/Chipsets.h"

namespace video {
namespace {

class Video7 final : public ChipsetModel {
 public:
  explicit Video7(std::uint8_t revision)
      : ChipsetModel({{0x66, 640, 400}, {0x67, 640, 480}, {0x69, 800, 600}}), revision_(revision) {}

  std::string Name() const override { return "Video7, revision " + Hex(revision_, 2) + "h"; }

  bool Int10(Regs& regs) override {
    if (regs.ax != 0x6F05) return false;
    if (card_ == nullptr) return true;
    // The card's own mode set, with this chipset's modes admitted.
    Regs mode_set;
    mode_set.ax = regs.bl();
    extended_mode_set_ = true;
    card_->Int10(mode_set);
    extended_mode_set_ = false;
    return true;
  }

  bool ModeLayout(std::uint8_t mode, ScanOut& layout) const override {
    return extended_mode_set_ && ChipsetModel::ModeLayout(mode, layout);
  }

  // Opens the extensions, then bit 0 to F9h, bit 1 to the page bit of the
  // miscellaneous output, bits 2-3 to both halves of F6h.
  bool SelectBank(unsigned bank) override {
    if (bank > 0x0F || card_ == nullptr) return false;
    OutIndexed(0x3C4, 0x06, 0xEA);
    OutIndexed(0x3C4, 0xF9, static_cast<std::uint8_t>(bank & 0x01));
    const std::uint8_t misc = card_->In(0x3CC);
    card_->Out(0x3C2, static_cast<std::uint8_t>((misc & ~0x20) | (((bank >> 1) & 0x01) << 5)));
    const unsigned high = (bank >> 2) & 0x03;
    OutIndexed(0x3C4, 0xF6, static_cast<std::uint8_t>(high | (high << 2)));
    return true;
  }

  // The BIOS maps bank 0 and closes the extensions.
  void OnModeSet(std::uint8_t) override {
    enabled_ = false;
    bank_low_ = bank_high_ = 0;
  }

 protected:
  bool ReadIndexed(File file, std::uint8_t index, std::uint8_t& value) override {
    if (file == File::Crtc) {
      if (index != 0x1F) return false;
      value = card_->Crtc(0x0C) ^ 0xEA;
      return true;
    }
    if (file != File::Sequencer) return false;
    switch (index) {
      case 0x06: value = enabled_ ? 1 : 0; return true;
      case 0x8E:
      case 0x8F: value = revision_; return true;
      case 0xF6: value = enabled_ ? bank_high_ : 0xFF; return true;
      case 0xF9: value = enabled_ ? bank_low_ : 0xFF; return true;
      default: return false;
    }
  }
  bool WriteIndexed(File file, std::uint8_t index, std::uint8_t value) override {
    if (file == File::Crtc) return index == 0x1F;  // read only
    if (file != File::Sequencer) return false;
    switch (index) {
      case 0x06:
        if (value == 0xEA) enabled_ = true;
        if (value == 0xAE) enabled_ = false;
        return true;
      case 0x8E:
      case 0x8F: return true;
      case 0xF6:
        if (enabled_) bank_high_ = value;
        break;
      case 0xF9:
        if (enabled_) bank_low_ = value;
        break;
      default: return false;
    }
    Decode(card_->MiscOutput());
    return true;
  }
  // The card keeps the miscellaneous output register; its page bit is
  // part of the bank.
  bool WritePort(std::uint16_t port, std::uint8_t value) override {
    if (port == 0x3C2) Decode(value);
    return false;
  }

 private:
  void Decode(std::uint8_t misc) {
    const unsigned shared = (bank_low_ & 0x01) | (((misc >> 5) & 0x01) << 1);
    MapBanks(shared | (((bank_high_ >> 2) & 0x03) << 2), shared | ((bank_high_ & 0x03) << 2));
  }

  std::uint8_t revision_;
  bool extended_mode_set_ = false;
  bool enabled_ = false;
  std::uint8_t bank_low_ = 0, bank_high_ = 0;
};

}  // namespace

std::unique_ptr<Chipset> MakeVideo7(std::uint8_t revision) {
  return std::make_unique<Video7>(revision);
}

}  // namespace video
