#include "demos/TrueColorMode.h"

#include <cstdint>

#include "core3d/GraphicsStart.h"
#include "demos/DemoStart.h"
#include "platform/video/VideoCard.h"

namespace demos {
namespace {

constexpr std::uint16_t kAccepted = 0x0010;  // AX after a 24-bit mode set
constexpr int kVideoBanks = 16;

std::uint16_t ModeControlPort(video::VideoCard& card) {
  // 3CCh reads the Miscellaneous Output register; bit 0: colour addresses.
  return (card.In(0x3CC) & 0x01) ? 0x3D8 : 0x3B8;
}

// Line offset 100h: CRTC 13h := 0 and bit 7 of 3Fh (bit 8 of the offset)
// set, so that a scan line takes 2048 bytes. 3Fh lies behind the ET4000's
// key: 03h to 3BFh (Hercules compatibility) and A0h to the mode control
// port open it, 29h and 01h close it again.
void SetLongLines(video::VideoCard& card) {
  card.Out(0x3BF, 0x03);
  const std::uint16_t mode_control = ModeControlPort(card);
  card.Out(mode_control, 0xA0);
  card.Out(0x3D4, 0x13);
  card.Out(0x3D5, 0x00);
  card.Out(0x3D4, 0x3F);
  const std::uint8_t overflow = card.In(0x3D5);
  card.Out(0x3D4, 0x3F);
  card.Out(0x3D5, static_cast<std::uint8_t>(overflow | 0x80));
  card.Out(mode_control, 0x29);
  card.Out(0x3BF, 0x01);
}

void ClearVideoMemory(video::VideoCard& card) {
  for (int bank = 0; bank < kVideoBanks; ++bank) {
    card.Out(0x3CD, static_cast<std::uint8_t>(bank));
    for (std::uint32_t offset = 0; offset < video::kBankBytes; ++offset) {
      card.WriteWindow(video::kWindowSegment, static_cast<std::uint16_t>(offset), 0);
    }
  }
}

}  // namespace

void SetTrueColorMode() {
  SelectGraphMode(2);
  video::VideoCard& card = video::Card();
  video::Regs regs;
  regs.ax = 0x10F0;
  regs.bx = 0x2EFF;  // BH: the 640 x 480 mode, BL: 24 bits
  card.Int10(regs);
  if (regs.ax == kAccepted) {
    SetLongLines(card);
  } else {
    regs = video::Regs{};
    regs.ax = 0x10E0;
    regs.bx = 0xFF2E;
    card.Int10(regs);
    ClearVideoMemory(card);
  }
  core3d::TrueColorActive = regs.ax == kAccepted;
}

}  // namespace demos
