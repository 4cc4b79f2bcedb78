/*
 * Emulates the card's ports, its 64 KiB window and int 10h. Port accesses and BIOS calls go to the
 * chipset first, and the plain VGA code here runs when it declines. Window accesses become an
 * offset from 0 to FFFFh, which is added to the read or write base and wrapped into the 1 MiB of
 * memory. Window writes, DAC data and mode sets raise one change count. One lazily built card
 * serves the whole program.
 */
#include "platform/video/VideoCard.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace video {

namespace {
constexpr std::uint32_t kWindowBytes = kBankBytes;
// Works as a modulo because the memory size is a power of two: 100000h - 1 = FFFFFh.
constexpr std::uint32_t kMemoryMask = kMemoryBytes - 1;

// The window byte of segment:offset, or -1 when it lies outside A000:0000-A000:FFFF.
long WindowOffset(std::uint16_t segment, std::uint16_t offset) {
  // Signed arithmetic, so that addresses below the window come out negative. A800:0010 gives
  // A8010h - A0000h = 8010h, and 9FFF:0010 gives 0, the window's first byte.
  const long linear = (static_cast<long>(segment) << 4) + offset - (static_cast<long>(kWindowSegment) << 4);
  return (linear >= 0 && linear < static_cast<long>(kWindowBytes)) ? linear : -1;
}
}  // namespace

// The chipset must not be null: it is used here at once. Attach comes in the body, when every
// member is already built, and the base version keeps the card's address.
VideoCard::VideoCard(std::unique_ptr<Chipset> chipset)
    : memory_(kMemoryBytes, 0), chipset_(std::move(chipset)) {
  chipset_->Attach(*this);
}

VideoCard::~VideoCard() = default;

// ---- Ports ----

std::uint8_t VideoCard::In(std::uint16_t port) {
  std::uint8_t value = 0xFF;
  if (chipset_->In(port, value)) return value;
  if (InVga(port, value)) return value;
  return 0xFF;
}

void VideoCard::Out(std::uint16_t port, std::uint8_t value) {
  // The chipset sees the value before any VGA register changes. It can take note of a write and
  // still decline it, so that the register is stored here too.
  if (chipset_->Out(port, value)) return;
  OutVga(port, value);
}

void VideoCard::OutW(std::uint16_t port, std::uint16_t value) {
  // The order matters: the low byte selects the register that the high byte then fills. Writing
  // 020Eh to 3C4h puts 02h into sequencer register 0Eh.
  Out(port, value & 0xFF);
  Out(static_cast<std::uint16_t>(port + 1), value >> 8);
}

bool VideoCard::InVga(std::uint16_t port, std::uint8_t& value) {
  // Worked out on each access, since bit 0 of the miscellaneous output moves the pair. The
  // starting value 67h has it set, so 3D4h/3D5h answer and 3B4h/3B5h read FFh.
  const std::uint16_t crtc = CrtcPort();
  if (port == crtc) { value = crtc_index_; return true; }
  if (port == crtc + 1) { value = Crtc(crtc_index_); return true; }
  switch (port) {
    case 0x3C3: value = subsystem_enable_; return true;
    case 0x3C4: value = seq_index_; return true;
    case 0x3C5: value = Sequencer(seq_index_); return true;
    case 0x3C6: value = dac_.ReadPort3C6(); return true;
    case 0x3C7: value = dac_.ReadPort3C7(); return true;
    case 0x3C8: value = dac_.ReadPort3C8(); return true;
    case 0x3C9: value = dac_.ReadPort3C9(); return true;
    case 0x3CC: value = misc_output_; return true;
    case 0x3CE: value = gc_index_; return true;
    case 0x3CF: value = Graphics(gc_index_); return true;
    case 0x3BA:
    case 0x3DA:
      // Input status 1: bit 3 vertical retrace, bit 0 display disabled.
      // Toggles on each read, so that retrace waits end.
      retrace_ = !retrace_;
      value = retrace_ ? 0x09 : 0x00;
      return true;
    default: return false;
  }
}

bool VideoCard::OutVga(std::uint16_t port, std::uint8_t value) {
  const std::uint16_t crtc = CrtcPort();
  if (port == crtc) { crtc_index_ = value; return true; }
  if (port == crtc + 1) { SetCrtc(crtc_index_, value); return true; }
  switch (port) {
    case 0x3C2: misc_output_ = value; return true;
    case 0x3C3: subsystem_enable_ = value; return true;
    case 0x3C4: seq_index_ = value; return true;
    case 0x3C5: SetSequencer(seq_index_, value); return true;
    case 0x3C6: dac_.WritePort3C6(value); return true;
    case 0x3C7: dac_.WritePort3C7(value); return true;
    case 0x3C8: dac_.WritePort3C8(value); return true;
    case 0x3C9: dac_.WritePort3C9(value); NoteChange(); return true;
    case 0x3CE: gc_index_ = value; return true;
    case 0x3CF: SetGraphics(gc_index_, value); return true;
    default: return false;
  }
}

// The bounds checks here and below keep guest-chosen indices inside the arrays: the last valid
// ones are 4 for the sequencer, 8 for graphics and 18h for the CRT controller.
std::uint8_t VideoCard::Sequencer(std::uint8_t index) const { return index < seq_.size() ? seq_[index] : 0xFF; }
std::uint8_t VideoCard::Graphics(std::uint8_t index) const { return index < gc_.size() ? gc_[index] : 0xFF; }
std::uint8_t VideoCard::Crtc(std::uint8_t index) const { return index < crtc_.size() ? crtc_[index] : 0xFF; }
void VideoCard::SetSequencer(std::uint8_t index, std::uint8_t value) { if (index < seq_.size()) seq_[index] = value; }
void VideoCard::SetGraphics(std::uint8_t index, std::uint8_t value) { if (index < gc_.size()) gc_[index] = value; }
void VideoCard::SetCrtc(std::uint8_t index, std::uint8_t value) { if (index < crtc_.size()) crtc_[index] = value; }

// ---- Window and banks ----

std::uint8_t VideoCard::ReadWindow(std::uint16_t segment, std::uint16_t offset) const {
  const long at = WindowOffset(segment, offset);
  if (at < 0) return 0xFF;
  // The sum may pass the end of memory and then wraps: base F8000h plus offset 9000h is 101000h,
  // which reads byte 01000h.
  return memory_[(read_base_ + static_cast<std::uint32_t>(at)) & kMemoryMask];
}

void VideoCard::WriteWindow(std::uint16_t segment, std::uint16_t offset, std::uint8_t value) {
  const long at = WindowOffset(segment, offset);
  if (at < 0) return;
  memory_[(write_base_ + static_cast<std::uint32_t>(at)) & kMemoryMask] = value;
  NoteChange();
}

void VideoCard::SetBanks(unsigned read_bank, unsigned write_bank) {
  // Bank 17 becomes bank 1, base 10000h. Moving the window does not alter the picture, so no
  // change is counted.
  SetWindowBases(static_cast<std::uint32_t>((read_bank % 16) * kBankBytes),
                 static_cast<std::uint32_t>((write_bank % 16) * kBankBytes));
}

void VideoCard::SetWindowBases(std::uint32_t read_base, std::uint32_t write_base) {
  read_base_ = read_base & kMemoryMask;
  write_base_ = write_base & kMemoryMask;
}

// ---- DAC ----

void VideoCard::SetDacEntry(int index, Rgb666 value) {
  dac_.SetEntry(index, value);
  NoteChange();
}

void VideoCard::LoadStandardVgaColours() {
  dac_.LoadStandardColours();
  NoteChange();
}

// ---- Modes and the BIOS ----

bool VideoCard::StandardLayout(std::uint8_t mode, ScanOut& layout) const {
  // Mode 12h is kept at one byte a pixel, hence 640 bytes a line. An unknown mode leaves the
  // layout untouched.
  switch (mode) {
    case 0x03: layout = ScanOut{}; return true;
    case 0x12: layout = {640, 480, 4, 640, 0, false}; return true;
    case 0x13: layout = {320, 200, 8, 320, 0, false}; return true;
    default: return false;
  }
}

// Puts the whole display state back to a known start, whatever start address the given layout
// carries. The line offset register follows from the layout: 320 bytes a line in mode 13h store
// 40.
void VideoCard::SetMode(std::uint8_t bios_mode, const ScanOut& layout, bool clear) {
  if (clear) std::memset(memory_.data(), 0, memory_.size());
  dac_.LoadStandardColours();
  read_base_ = write_base_ = 0;
  layout_ = layout;
  layout_.start = 0;
  bios_mode_ = bios_mode & 0x7F;
  // The line offset counts 8-byte units in the 256-colour and 24-bit modes.
  if (!layout.text && layout.bits_per_pixel >= 8) crtc_[0x13] = static_cast<std::uint8_t>(layout.line_bytes / 8);
  // The bases were zeroed above without passing through the chipset's bank registers, so it resets
  // its own copies here.
  chipset_->OnModeSet(bios_mode_);
  NoteChange();
}

void VideoCard::Int10(Regs& regs, std::uint8_t* block) {
  // A chipset may call back into this function, as Video7 does for 6F05h. The inner call has
  // AH=00h, so it is declined there and goes on to the mode set below.
  if (chipset_->Int10(regs)) return;
  switch (regs.ah()) {
    case 0x00: {
      const std::uint8_t mode = regs.al() & 0x7F;
      ScanOut layout;
      // The chipset's modes take precedence over the standard ones. AL=93h sets mode 13h without
      // clearing memory; a mode neither side knows changes nothing.
      if (chipset_->ModeLayout(mode, layout) || StandardLayout(mode, layout))
        SetMode(mode, layout, (regs.al() & 0x80) == 0);
      return;
    }
    case 0x0F:
      // AH is the number of 8-pixel columns: mode 13h returns 320 / 8 = 40, so AX=2813h. BH, the
      // active page, becomes 0 and BL is kept.
      regs.ax = static_cast<std::uint16_t>(((layout_.text ? 80 : layout_.width / 8) << 8) | bios_mode_);
      regs.bx &= 0x00FF;
      return;
    case 0x1A:
      if (regs.al() == 0x00) {
        regs.ax = 0x001A;
        regs.bx = 0x0008;  // VGA with colour display
      }
      return;
    // The only function that goes on to the second switch, where AL selects the DAC operation.
    case 0x10: break;
    default: return;
  }
  switch (regs.al()) {
    case 0x10:
      SetDacEntry(regs.bx & 0xFF, {regs.dh(), regs.ch(), regs.cl()});
      return;
    case 0x15: {
      const Rgb666 e = dac_.Entry(regs.bx & 0xFF);
      regs.dx = static_cast<std::uint16_t>((e.r << 8) | (regs.dx & 0xFF));
      regs.cx = static_cast<std::uint16_t>((e.g << 8) | e.b);
      return;
    }
    case 0x12:
    case 0x17: {
      if (block == nullptr) return;
      const unsigned first = regs.bx;
      // Both limits hold: BX=250 with CX=10 moves the six entries 250-255 and leaves the rest of
      // the block alone.
      for (unsigned i = 0; i < regs.cx && first + i < 256; ++i) {
        std::uint8_t* rgb = block + 3 * i;
        if (regs.al() == 0x12) {
          dac_.SetEntry(static_cast<int>(first + i), {rgb[0], rgb[1], rgb[2]});
        } else {
          const Rgb666 e = dac_.Entry(static_cast<int>(first + i));
          rgb[0] = e.r; rgb[1] = e.g; rgb[2] = e.b;
        }
      }
      // Entries were written straight to the DAC, so a whole block counts as one change.
      if (regs.al() == 0x12) NoteChange();
      return;
    }
    default: return;
  }
}

// ---- The program's card ----

namespace {
// A static inside the function exists from the first call, whichever of Card and SetCard comes
// first.
std::unique_ptr<VideoCard>& CardSlot() {
  static std::unique_ptr<VideoCard> card;
  return card;
}
}  // namespace

VideoCard& Card() {
  auto& card = CardSlot();
  if (!card) {
    const char* name = std::getenv("TARNO_CHIPSET");
    // An empty setting counts as unset.
    std::unique_ptr<Chipset> chipset = MakeChipset(name && *name ? name : "et4000");
    if (!chipset) {
      std::fprintf(stderr, "TARNO_CHIPSET=%s is not a known chipset; using et4000\n", name);
      chipset = MakeChipset("et4000");
    }
    card = std::make_unique<VideoCard>(std::move(chipset));
  }
  return *card;
}

// The former card is destroyed, which ends references obtained from Card(). After a null pointer,
// the next Card() builds a new one from the setting.
void SetCard(std::unique_ptr<VideoCard> card) { CardSlot() = std::move(card); }

}  // namespace video
