#pragma once
// The virtual video card: 1 MiB of video memory, the DAC, the 64 KiB
// window at A000h with read and write banks, port I/O, the video BIOS
// (int 10h) and the chipset that answers the card-specific registers.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/video/Dac.h"

namespace video {

constexpr std::size_t kMemoryBytes = 1u << 20;
constexpr std::size_t kBankBytes = 1u << 16;
constexpr std::uint16_t kWindowSegment = 0xA000;

// Registers of a BIOS call (int 10h). Carry is the carry flag on return.
struct Regs {
  std::uint16_t ax = 0, bx = 0, cx = 0, dx = 0, si = 0, di = 0, es = 0, bp = 0;
  bool carry = false;
  std::uint8_t al() const { return ax & 0xFF; }
  std::uint8_t ah() const { return ax >> 8; }
  std::uint8_t bl() const { return bx & 0xFF; }
  std::uint8_t bh() const { return bx >> 8; }
  std::uint8_t cl() const { return cx & 0xFF; }
  std::uint8_t ch() const { return cx >> 8; }
  std::uint8_t dl() const { return dx & 0xFF; }
  std::uint8_t dh() const { return dx >> 8; }
};

// How the visible picture is laid out in video memory.
struct ScanOut {
  int width = 80 * 8, height = 25 * 16;
  // 0 text mode; 4: 16 colours, one byte a pixel (low 4 bits) through DAC
  // entries 0-15; 8: one byte a pixel through the DAC; 24: B, G, R bytes.
  int bits_per_pixel = 0;
  std::uint32_t line_bytes = 0;    // bytes a scan line
  std::uint32_t start = 0;         // display start address in video memory
  bool text = true;
};

class VideoCard;

// A chipset answers the ports, ROM bytes and BIOS functions that differ
// between cards. Return false to let the card handle the access as a
// plain VGA would (undefined registers read FFh, writes are ignored).
// Indexed registers: the card's current indices (SequencerIndex() ...)
// tell which register a data port access means.
class Chipset {
 public:
  virtual ~Chipset() = default;
  virtual std::string Name() const = 0;
  virtual void Attach(VideoCard& card) { card_ = &card; }
  virtual bool In(std::uint16_t port, std::uint8_t& value) { (void)port; (void)value; return false; }
  virtual bool Out(std::uint16_t port, std::uint8_t value) { (void)port; (void)value; return false; }
  virtual bool Int10(Regs& regs) { (void)regs; return false; }
  // Video BIOS ROM byte at C000:offset (0 when the chipset has none there).
  virtual std::uint8_t Rom(std::uint32_t offset) const { (void)offset; return 0; }
  // BIOS mode number to layout, for modes this chipset adds. False if unknown.
  virtual bool ModeLayout(std::uint8_t mode, ScanOut& layout) const { (void)mode; (void)layout; return false; }
  // Called after every mode set, so the chipset can reset its extended registers.
  virtual void OnModeSet(std::uint8_t mode) { (void)mode; }
  // The driver's side: writes this chipset's bank registers through the
  // card's ports, as a driver for it does, so that the window reads and
  // writes 64 KiB bank `bank`. False when the chipset has no bank register
  // that reaches it (nothing is then written).
  virtual bool SelectBank(unsigned bank) { (void)bank; return false; }

 protected:
  VideoCard* card_ = nullptr;
};

class VideoCard {
 public:
  explicit VideoCard(std::unique_ptr<Chipset> chipset);
  ~VideoCard();
  VideoCard(const VideoCard&) = delete;
  VideoCard& operator=(const VideoCard&) = delete;

  // Port I/O. A word write is the low byte to port, then the high byte
  // to port + 1 (index then data).
  std::uint8_t In(std::uint16_t port);
  void Out(std::uint16_t port, std::uint8_t value);
  void OutW(std::uint16_t port, std::uint16_t value);

  // The video BIOS: AH=00h mode set (text 03h, 12h, 13h and the chipset's
  // modes; AL bit 7 keeps video memory), AH=0Fh current mode, AH=1Ah
  // display combination, AX=1010h/1015h one DAC register (DH red, CH
  // green, CL blue), 1012h/1017h a block of CX registers from BX; the
  // chipset sees every call first. Blocks are passed through `block`
  // (3 bytes an entry, room for CX entries); entries past 255 are not moved.
  void Int10(Regs& regs, std::uint8_t* block = nullptr);

  // Sets a mode: layout, video memory cleared (unless `clear` is false),
  // entries 0-15 of the DAC the standard colours, banks 0, the line
  // offset register; then the chipset's OnModeSet.
  void SetMode(std::uint8_t bios_mode, const ScanOut& layout, bool clear = true);

  // The window at segment A000h/A800h: reads through the read bank, writes
  // through the write bank. Addresses outside the 64 KiB window read FFh
  // and ignore writes.
  std::uint8_t ReadWindow(std::uint16_t segment, std::uint16_t offset) const;
  void WriteWindow(std::uint16_t segment, std::uint16_t offset, std::uint8_t value);
  std::uint8_t ReadRom(std::uint32_t offset) const { return chipset_->Rom(offset); }

  // Bank registers as the chipset decodes them: 64 KiB bank numbers
  // (taken modulo the 16 banks), or byte offsets for chipsets with a finer
  // granularity. The window maps [base, base + 64 KiB) modulo 1 MiB.
  void SetBanks(unsigned read_bank, unsigned write_bank);
  // Switches the window to `bank` for reads and writes the way this card's
  // chipset does; false when it cannot reach that bank.
  bool SelectBank(unsigned bank) { return chipset_->SelectBank(bank); }
  void SetWindowBases(std::uint32_t read_base, std::uint32_t write_base);
  unsigned ReadBank() const { return read_base_ / kBankBytes; }
  unsigned WriteBank() const { return write_base_ / kBankBytes; }
  std::uint32_t ReadBase() const { return read_base_; }
  std::uint32_t WriteBase() const { return write_base_; }

  // Linear video memory, as the graphics library draws into it.
  std::uint8_t* Memory() { return memory_.data(); }
  const std::uint8_t* Memory() const { return memory_.data(); }

  // The DAC: 256 entries of 6-bit red, green, blue.
  Rgb666 DacEntry(int index) const { return dac_.Entry(index); }
  void SetDacEntry(int index, Rgb666 value);
  void LoadStandardVgaColours();  // entries 0-15, as a mode set does

  // Standard VGA register files, for chipsets and tests. Indices outside
  // the VGA's own registers read FFh and ignore writes.
  std::uint8_t SequencerIndex() const { return seq_index_; }
  std::uint8_t GraphicsIndex() const { return gc_index_; }
  std::uint8_t CrtcIndex() const { return crtc_index_; }
  std::uint8_t Sequencer(std::uint8_t index) const;
  std::uint8_t Graphics(std::uint8_t index) const;
  std::uint8_t Crtc(std::uint8_t index) const;
  void SetSequencer(std::uint8_t index, std::uint8_t value);
  void SetGraphics(std::uint8_t index, std::uint8_t value);
  void SetCrtc(std::uint8_t index, std::uint8_t value);
  // Miscellaneous output (written at 3C2h, read at 3CCh); bit 0 puts the
  // CRT controller at 3D4h/3D5h, else at 3B4h/3B5h.
  std::uint8_t MiscOutput() const { return misc_output_; }
  std::uint16_t CrtcPort() const { return (misc_output_ & 1) ? 0x3D4 : 0x3B4; }

  // What the display shows; set by mode sets and the display start.
  const ScanOut& Layout() const { return layout_; }
  void SetLayout(const ScanOut& layout) { layout_ = layout; NoteChange(); }
  void SetDisplayStart(std::uint32_t start) {
    layout_.start = start;
    NoteChange();
    start_change_ = changes_;
  }
  // The change count right after the display start was last set: equal to
  // ChangeCount() while nothing has been drawn since a page was shown.
  std::uint64_t DisplayStartChange() const { return start_change_; }
  std::uint8_t BiosMode() const { return bios_mode_; }

  Chipset& GetChipset() { return *chipset_; }
  // Counts every change of video memory, the DAC or the layout; display
  // back-ends and the input script use it to tell whether anything was drawn.
  std::uint64_t ChangeCount() const { return changes_; }
  void NoteChange() { ++changes_; }

 private:
  bool OutVga(std::uint16_t port, std::uint8_t value);
  bool InVga(std::uint16_t port, std::uint8_t& value);
  bool StandardLayout(std::uint8_t mode, ScanOut& layout) const;

  std::vector<std::uint8_t> memory_;
  Dac dac_;
  std::uint32_t read_base_ = 0, write_base_ = 0;
  std::array<std::uint8_t, 5> seq_{};
  std::array<std::uint8_t, 9> gc_{};
  std::array<std::uint8_t, 25> crtc_{};
  std::uint8_t seq_index_ = 0, gc_index_ = 0, crtc_index_ = 0;
  std::uint8_t misc_output_ = 0x67;
  std::uint8_t subsystem_enable_ = 0x01;  // port 3C3h
  bool retrace_ = false;                  // toggles on each 3DAh read
  ScanOut layout_;
  std::uint8_t bios_mode_ = 3;
  std::uint64_t changes_ = 0;
  std::uint64_t start_change_ = 0;
  std::unique_ptr<Chipset> chipset_;
};

// The program's card, built on first use from TARNO_CHIPSET (default ET4000).
VideoCard& Card();
// Replaces the program's card (tests build their own).
void SetCard(std::unique_ptr<VideoCard> card);
// The chipset named by a setting ("et4000", "vga", ...; case does not
// matter); null if unknown.
std::unique_ptr<Chipset> MakeChipset(const std::string& name);
// Every name MakeChipset knows, in lower case.
std::vector<std::string> ChipsetNames();

}  // namespace video
