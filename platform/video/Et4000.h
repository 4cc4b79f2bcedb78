#pragma once
// Tseng Labs ET4000: port 3CDh selects the banks (low nibble write bank,
// high nibble read bank), CRT controller registers 33h (extended start)
// and 3Fh (bit 7: bit 8 of the line offset), the BIOS's 256-colour modes
// 2Dh-38h and its 24-bit mode (int 10h AX=10F0h, BL=FFh, BH=mode).
#include <memory>

#include "platform/video/VideoCard.h"

namespace video {

class Et4000 final : public Chipset {
 public:
  std::string Name() const override { return "Tseng ET4000"; }
  bool In(std::uint16_t port, std::uint8_t& value) override;
  bool Out(std::uint16_t port, std::uint8_t value) override;
  bool Int10(Regs& regs) override;
  bool ModeLayout(std::uint8_t mode, ScanOut& layout) const override;
  void OnModeSet(std::uint8_t mode) override;
  bool SelectBank(unsigned bank) override;

 private:
  void WritePort3CD(std::uint8_t value);
  void UpdateLineBytes();

  std::uint8_t segment_select_ = 0;  // port 3CDh
  std::uint8_t crtc33_ = 0, crtc3f_ = 0;
};

std::unique_ptr<Chipset> MakeEt4000();

}  // namespace video
