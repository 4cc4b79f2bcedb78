#pragma once
// The virtual video card: 1 MiB of video memory, the DAC, the 64 KiB
// window at A000h with read and write banks, port I/O, the video BIOS
// (int 10h) and the chipset that answers the card-specific registers.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace video {

constexpr std::size_t kMemoryBytes = 1u << 20;
constexpr std::size_t kBankBytes = 1u << 16;
constexpr std::uint16_t kWindowSegment = 0xA000;

// Registers of a BIOS call (int 10h). Carry is the carry flag on return.
struct Regs {
  std::uint16_t ax = 0, bx = 0, cx = 0, dx = 0, si = 0, di = 0, es = 0;
  bool carry = false;
  std::uint8_t al() const { return ax & 0xFF; }
  std::uint8_t ah() const { return ax >> 8; }
  std::uint8_t bl() const { return bx & 0xFF; }
  std::uint8_t bh() const { return bx >> 8; }
};

// How the visible picture is laid out in video memory.
struct ScanOut {
  int width = 80 * 8, height = 25 * 16;
  int bits_per_pixel = 0;          // 0 text mode, 4, 8 or 24
  std::uint32_t line_bytes = 0;    // bytes a scan line
  std::uint32_t start = 0;         // display start address in video memory
  bool text = true;
};

struct Rgb666 {
  std::uint8_t r = 0, g = 0, b = 0;  // 6 bits each
  constexpr bool operator==(const Rgb666&) const = default;
};

class VideoCard;

// A chipset answers the ports, ROM bytes and BIOS functions that differ
// between cards. Return false to let the card handle the access as a
// plain VGA would (undefined registers read FFh, writes are ignored).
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

 protected:
  VideoCard* card_ = nullptr;
};

class VideoCard {
 public:
  explicit VideoCard(std::unique_ptr<Chipset> chipset);
  ~VideoCard();

  // Port I/O. A word write is the low byte to port, then the high byte
  // to port + 1 (index then data).
  std::uint8_t In(std::uint16_t port);
  void Out(std::uint16_t port, std::uint8_t value);
  void OutW(std::uint16_t port, std::uint16_t value);

  // The video BIOS: AH=00h mode set (text 03h, graphics modes), AX=1010h,
  // 1012h, 1017h DAC registers; the chipset sees every call first.
  // Blocks for 1012h/1017h are passed through `block` (3 bytes an entry).
  void Int10(Regs& regs, std::uint8_t* block = nullptr);

  // The window at segment A000h/A800h: reads through the read bank, writes
  // through the write bank.
  std::uint8_t ReadWindow(std::uint16_t segment, std::uint16_t offset) const;
  void WriteWindow(std::uint16_t segment, std::uint16_t offset, std::uint8_t value);
  std::uint8_t ReadRom(std::uint32_t offset) const { return chipset_->Rom(offset); }

  // Bank registers as the chipset decodes them (byte offsets of 64 KiB banks).
  void SetBanks(unsigned read_bank, unsigned write_bank);
  unsigned ReadBank() const { return read_bank_; }
  unsigned WriteBank() const { return write_bank_; }

  // Linear video memory, as the graphics library draws into it.
  std::uint8_t* Memory() { return memory_.data(); }
  const std::uint8_t* Memory() const { return memory_.data(); }

  // The DAC: 256 entries of 6-bit red, green, blue.
  Rgb666 DacEntry(int index) const { return dac_[index & 0xFF]; }
  void SetDacEntry(int index, Rgb666 value);
  void LoadStandardVgaColours();  // entries 0-15, as a mode set does

  // What the display shows; set by mode sets and the display start.
  const ScanOut& Layout() const { return layout_; }
  void SetLayout(const ScanOut& layout) { layout_ = layout; }
  void SetDisplayStart(std::uint32_t start) { layout_.start = start; }
  std::uint8_t BiosMode() const { return bios_mode_; }

  Chipset& GetChipset() { return *chipset_; }
  // Counts every change of video memory or DAC; display back-ends and the
  // input script use it to tell whether anything was drawn.
  std::uint64_t ChangeCount() const { return changes_; }
  void NoteChange() { ++changes_; }

 private:
  std::array<std::uint8_t, kMemoryBytes> memory_{};
  std::array<Rgb666, 256> dac_{};
  // DAC port state (3C7h read index, 3C8h write index, 3C9h data).
  std::uint8_t dac_read_index_ = 0, dac_write_index_ = 0, dac_component_ = 0;
  std::uint8_t dac_latch_[3] = {};
  bool dac_reading_ = false;
  unsigned read_bank_ = 0, write_bank_ = 0;
  ScanOut layout_;
  std::uint8_t bios_mode_ = 3;
  std::uint64_t changes_ = 0;
  std::unique_ptr<Chipset> chipset_;
};

// The program's card, built on first use from TARNO_CHIPSET (default ET4000).
VideoCard& Card();
// Replaces the program's card (tests build their own).
void SetCard(std::unique_ptr<VideoCard> card);
// The chipset named by a setting ("et4000", "ati", ...); null if unknown.
std::unique_ptr<Chipset> MakeChipset(const std::string& name);

}  // namespace video
