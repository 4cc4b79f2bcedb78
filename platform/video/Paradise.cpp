// Paradise / Western Digital. The ROM carries "VGA=" at 7Dh. Graphics
// controller register 0Fh (PR5) unlocks PR0-PR4 when its low bits are 5;
// PR0A (09h) holds the bank in 4 KiB units. CRT controller 29h unlocks
// PR10-PR17 and 2Bh is a scratch register (not on the PVGA1A); sequencer
// 06h unlocks the sequencer extensions 10h-12h, of which the WD90C10 and
// later can write bit 6 of 12h and the WD90C11 also bit 2 of 10h.
#include "platform/video/ChipsetModel.h"
#include "platform/video/Chipsets.h"

namespace video {
namespace {

class Paradise final : public ChipsetModel {
 public:
  explicit Paradise(ParadiseChip chip)
      : ChipsetModel({{0x5E, 640, 400}, {0x5F, 640, 480}, {0x5C, 800, 600}}), chip_(chip) {
    PlaceRom(0x7D, "VGA=");
  }

  // The BIOS locks the extensions again and maps bank 0.
  void OnModeSet(std::uint8_t) override { pr0a_ = pr5_ = 0; }

  // Unlocks PR0-PR4, then PR0A in 4 KiB units.
  bool SelectBank(unsigned bank) override {
    if (bank > 0x0F) return false;
    OutIndexed(0x3CE, 0x0F, 0x05);
    OutIndexed(0x3CE, 0x09, static_cast<std::uint8_t>(bank * 16));
    return true;
  }

  std::string Name() const override {
    switch (chip_) {
      case ParadiseChip::Pvga1a: return "Paradise PVGA1A";
      case ParadiseChip::Wd90c00: return "Paradise WD90C00";
      case ParadiseChip::Wd90c10: return "Paradise WD90C10";
      case ParadiseChip::Wd90c11: return "Paradise WD90C11";
    }
    return "Paradise";
  }

 protected:
  bool ReadIndexed(File file, std::uint8_t index, std::uint8_t& value) override {
    std::uint8_t* reg = Register(file, index);
    if (reg == nullptr) return false;
    if (file == File::Graphics && index == 0x0F) {
      value = *reg & 0x07;
    } else if (file == File::Graphics && !Unlocked()) {
      value = 0xFF;
    } else {
      value = *reg & ReadMask(file, index);
    }
    return true;
  }
  bool WriteIndexed(File file, std::uint8_t index, std::uint8_t value) override {
    std::uint8_t* reg = Register(file, index);
    if (reg == nullptr) return false;
    if (file == File::Graphics && index != 0x0F && !Unlocked()) return true;
    *reg = value;
    if (file == File::Graphics && index == 0x09) MapWindow(value * 4096u, value * 4096u);
    return true;
  }

 private:
  bool Unlocked() const { return (pr5_ & 0x07) == 0x05; }
  bool AtLeast(ParadiseChip chip) const { return static_cast<int>(chip_) >= static_cast<int>(chip); }

  std::uint8_t* Register(File file, std::uint8_t index) {
    switch (file) {
      case File::Graphics:
        if (index == 0x09) return &pr0a_;
        if (index == 0x0B) return &pr1_;
        if (index == 0x0F) return &pr5_;
        return nullptr;
      case File::Crtc:
        if (index == 0x29) return &pr10_;
        if (index == 0x2B && AtLeast(ParadiseChip::Wd90c00)) return &pr12_;
        return nullptr;
      case File::Sequencer:
        if (!AtLeast(ParadiseChip::Wd90c10)) return nullptr;
        if (index == 0x06) return &pr20_;
        if (index == 0x10) return &pr30_;
        if (index == 0x11) return &pr31_;
        if (index == 0x12) return &pr32_;
        return nullptr;
    }
    return nullptr;
  }
  // Bits a chip cannot store read as 0.
  std::uint8_t ReadMask(File file, std::uint8_t index) const {
    if (file == File::Sequencer && index == 0x10 && !AtLeast(ParadiseChip::Wd90c11)) return 0xFB;
    return 0xFF;
  }

  ParadiseChip chip_;
  std::uint8_t pr0a_ = 0, pr1_ = 0, pr5_ = 0, pr10_ = 0, pr12_ = 0;
  std::uint8_t pr20_ = 0, pr30_ = 0, pr31_ = 0x80, pr32_ = 0;
};

}  // namespace

std::unique_ptr<Chipset> MakeParadise(ParadiseChip chip) { return std::make_unique<Paradise>(chip); }

}  // namespace video
