// Everex: the BIOS answers function 7000h with AL = 70h and the board code
// in the upper 12 bits of DX (the revision in the low nibble). Boards 678h
// and 236h carry a Trident chip: sequencer register 0Eh is their bank
// register, bit 1 inverted on write. The other boards switch no bank.
#include "platform/video/ChipsetModel.h"
#include "platform/video/Chipsets.h"

namespace video {
namespace {

class Everex final : public ChipsetModel {
 public:
  explicit Everex(std::uint16_t board_code)
      : ChipsetModel({{0x14, 640, 400}, {0x30, 640, 480}, {0x31, 800, 600}, {0x32, 1024, 768}}),
        board_code_(board_code & 0x0FFF),
        trident_(board_code_ == 0x678 || board_code_ == 0x236) {}

  std::string Name() const override {
    return "Everex board " + Hex(board_code_, 3) + "h";
  }

  void OnModeSet(std::uint8_t) override { mode_control_ = 0; }

  // Only the boards with the Trident chip have a bank register.
  bool SelectBank(unsigned bank) override {
    if (!trident_ || bank > 0x0F) return false;
    OutIndexed(0x3C4, 0x0E, static_cast<std::uint8_t>(bank ^ 0x02));
    return true;
  }

  bool Int10(Regs& regs) override {
    if (regs.ax != 0x7000) return false;
    regs.ax = 0x7070;
    regs.dx = static_cast<std::uint16_t>(board_code_ << 4);
    return true;
  }

 protected:
  bool ReadIndexed(File file, std::uint8_t index, std::uint8_t& value) override {
    if (!trident_ || file != File::Sequencer || index != 0x0E) return false;
    value = mode_control_;
    return true;
  }
  bool WriteIndexed(File file, std::uint8_t index, std::uint8_t value) override {
    if (!trident_ || file != File::Sequencer || index != 0x0E) return false;
    mode_control_ = value ^ 0x02;
    MapBanks(mode_control_ & 0x0F, mode_control_ & 0x0F);
    return true;
  }

 private:
  std::uint16_t board_code_;
  bool trident_;
  std::uint8_t mode_control_ = 0;
};

}  // namespace

std::unique_ptr<Chipset> MakeEverex(std::uint16_t board_code) {
  return std::make_unique<Everex>(board_code);
}

}  // namespace video
