#include "platform/video/Et4000.h"

namespace video {

bool Et4000::In(std::uint16_t port, std::uint8_t& value) {
  if (port == 0x3CD) {
    value = segment_select_;
    return true;
  }
  if (port == card_->CrtcPort() + 1) {
    switch (card_->CrtcIndex()) {
      case 0x33: value = crtc33_; return true;
      case 0x3F: value = crtc3f_; return true;
      default: return false;
    }
  }
  return false;
}

bool Et4000::Out(std::uint16_t port, std::uint8_t value) {
  if (port == 0x3CD) {
    WritePort3CD(value);
    return true;
  }
  if (port == card_->CrtcPort() + 1) {
    switch (card_->CrtcIndex()) {
      case 0x13:
        card_->SetCrtc(0x13, value);
        UpdateLineBytes();
        return true;
      case 0x33: crtc33_ = value; return true;
      case 0x3F:
        crtc3f_ = value;
        UpdateLineBytes();
        return true;
      default: return false;
    }
  }
  // 3BFh (Hercules compatibility) and 3D8h/3B8h (mode control) carry the
  // key that opens the extended registers; this model keeps them open.
  return port == 0x3BF || port == 0x3D8 || port == 0x3B8;
}

bool Et4000::SelectBank(unsigned bank) {
  if (bank > 0x0F || card_ == nullptr) return false;
  card_->Out(0x3CD, static_cast<std::uint8_t>(bank * 0x11));
  return true;
}

// 3CDh segment select: bits 0-3 the write bank, bits 4-7 the read bank.
void Et4000::WritePort3CD(std::uint8_t value) {
  segment_select_ = value;
  card_->SetBanks(value >> 4, value & 0x0F);
}

// Scan line length in the 256-colour and 24-bit modes: the line offset
// (CRTC 13h, bit 8 in bit 7 of 3Fh) counts units of 8 bytes.
void Et4000::UpdateLineBytes() {
  ScanOut layout = card_->Layout();
  if (layout.text || layout.bits_per_pixel < 8) return;
  const unsigned offset = card_->Crtc(0x13) | ((crtc3f_ & 0x80u) << 1);
  layout.line_bytes = offset * 8;
  card_->SetLayout(layout);
}

bool Et4000::ModeLayout(std::uint8_t mode, ScanOut& layout) const {
  switch (mode) {
    case 0x2D: layout = {640, 350, 8, 640, 0, false}; return true;
    case 0x2E: layout = {640, 480, 8, 640, 0, false}; return true;
    case 0x2F: layout = {640, 400, 8, 640, 0, false}; return true;
    case 0x30: layout = {800, 600, 8, 800, 0, false}; return true;
    case 0x38: layout = {1024, 768, 8, 1024, 0, false}; return true;
    default: return false;
  }
}

void Et4000::OnModeSet(std::uint8_t) {
  segment_select_ = 0;
  crtc33_ = 0;
  crtc3f_ = 0;
}

bool Et4000::Int10(Regs& regs) {
  // AX=10F0h with BL=FFh: the 24-bit mode of the resolution whose
  // 256-colour mode number is in BH; AX=0010h when it is set.
  if (regs.ax != 0x10F0 || regs.bl() != 0xFF) return false;
  ScanOut layout;
  if (!ModeLayout(regs.bh(), layout)) return true;
  layout.bits_per_pixel = 24;
  layout.line_bytes = static_cast<std::uint32_t>(layout.width) * 3;
  // Only the resolutions whose 24-bit picture fits video memory.
  if (static_cast<std::size_t>(layout.line_bytes) * layout.height > kMemoryBytes) return true;
  card_->SetMode(regs.bh(), layout);
  regs.ax = 0x0010;
  return true;
}

std::unique_ptr<Chipset> MakeEt4000() { return std::make_unique<Et4000>(); }

}  // namespace video
