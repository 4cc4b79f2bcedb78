// ATI VGA Wonder: the ROM carries the signature "761295520" at 31h and the
// chip code "13" at 40h; the word at 10h is the port of the extended
// registers (index there, data at the next port). Extended register B2h
// holds the bank: bits 1-4 the write bank and, in dual-bank mode (bit 3 of
// register BEh), bits 5-7 and 0 the read bank; in single-bank mode reads
// use the write bank.
#include "platform/video/ChipsetModel.h"
#include "platform/video/Chipsets.h"

namespace video {
namespace {

constexpr std::uint16_t kExtendedPort = 0x01CE;

class Ati final : public ChipsetModel {
 public:
  explicit Ati(AtiRevision revision)
      : ChipsetModel({{0x61, 640, 400}, {0x62, 640, 480}, {0x63, 800, 600}}), revision_(revision) {
    PlaceRomWord(0x10, kExtendedPort);
    PlaceRom(0x31, "761295520");
    PlaceRom(0x40, "13");
  }

  std::string Name() const override {
    return revision_ == AtiRevision::One ? "ATI VGA Wonder, revision 1"
                                         : "ATI VGA Wonder, revision 2/3";
  }

  // Function 1255h is only known to the later BIOS revisions, which
  // answer in BP.
  void OnModeSet(std::uint8_t) override {
    b2_ = be_ = 0;
    Decode();
  }

  // B2h with the bank in both fields, so that it holds in single-bank and
  // dual-bank mode alike.
  bool SelectBank(unsigned bank) override {
    if (bank > 0x0F || card_ == nullptr) return false;
    const std::uint16_t port =
        static_cast<std::uint16_t>(card_->ReadRom(0x10) | (card_->ReadRom(0x11) << 8));
    const unsigned write_field = bank << 1, read_field = ((bank & 0x07) << 5) | (bank >> 3);
    OutIndexed(port, 0xB2, static_cast<std::uint8_t>(write_field | read_field));
    return true;
  }

  bool Int10(Regs& regs) override {
    if (regs.ax != 0x1255 || revision_ == AtiRevision::One) return false;
    regs.bp = 0x0000;
    return true;
  }

 protected:
  bool ReadPort(std::uint16_t port, std::uint8_t& value) override {
    if (port != kExtendedPort + 1) return false;
    switch (index_) {
      case 0xB2: value = b2_; return true;
      case 0xBE: value = be_; return true;
      default: return false;
    }
  }
  bool WritePort(std::uint16_t port, std::uint8_t value) override {
    if (port == kExtendedPort) {
      index_ = value;
      return true;
    }
    if (port != kExtendedPort + 1) return false;
    switch (index_) {
      case 0xB2: b2_ = value; break;
      case 0xBE: be_ = value; break;
      default: return false;
    }
    Decode();
    return true;
  }

 private:
  // Derived on every write of B2h or BEh.
  void Decode() {
    const unsigned write_bank = (b2_ >> 1) & 0x0F;
    const bool dual = (be_ & 0x08) != 0;
    const unsigned read_bank = dual ? (((b2_ >> 5) & 0x07) | ((b2_ & 0x01) << 3)) : write_bank;
    MapBanks(read_bank, write_bank);
  }

  AtiRevision revision_;
  std::uint8_t index_ = 0, b2_ = 0, be_ = 0;
};

}  // namespace

std::unique_ptr<Chipset> MakeAti(AtiRevision revision) { return std::make_unique<Ati>(revision); }

}  // namespace video
