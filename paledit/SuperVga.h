#pragma once
// The palette editor's own Super VGA layer: it recognises the chipset by
// its registers, ROM and BIOS, sets the 256-colour mode of a resolution on
// it, switches the 64 KiB write bank, and draws pixels, lines and boxes
// straight into the window at A000h.
#include <array>
#include <cstdint>
#include <string>

#include "platform/video/VideoCard.h"

namespace paledit {

struct RGBEntry {
  std::uint8_t r = 0, g = 0, b = 0;  // 0..63 on the DAC; files may hold more
  constexpr bool operator==(const RGBEntry&) const = default;
};
using Palette256 = std::array<RGBEntry, 256>;
static_assert(sizeof(Palette256) == 768, "the palette file layout");

// The chipset families, as ChipKind numbers them.
enum ChipKind : std::uint8_t {
  kAheadA = 0, kAheadB = 1, kAti = 2, kChips = 3, kEverex = 4, kGenoa = 5,
  kParadise = 6, kTrident = 7, kEt3000 = 8, kEt4000 = 9, kVideo7 = 10,
};

// How OpenSuperVga can end.
enum class OpenResult { Opened, Unrecognized, ModeNotSupported };

// The console text colour goes back to the terminal's own before the
// program ends (on a terminal only), ending a line left open.
enum class LineEnd { Closed, Open };
void RestoreConsoleColour(LineEnd line_end);

class SuperVga {
 public:
  explicit SuperVga(video::VideoCard& card) : card_(card) {}

  // Each gives the card's name, or "False" when it is not of the family.
  std::string DetectAhead();
  std::string DetectAti();
  std::string DetectChips();
  std::string DetectEverex();
  std::string DetectGenoa();
  std::string DetectParadise();
  std::string DetectTrident();
  std::string DetectTseng();
  std::string DetectVideo7();

  // Detects, sets the mode of `mode_index` (0 320x200, 1 640x400, 2
  // 640x480, 3 800x600, 4 1024x768) and prepares the chipset, with the
  // console messages. OpenSuperVga ends the program (code 1) on anything
  // but Opened.
  OpenResult Open(int mode_index);
  void OpenSuperVga(int mode_index);
  void SelectBank(std::uint8_t bank);
  void CloseSuperVga();

  // Drawing; callers keep to the screen.
  std::uint8_t BankOf(int x, int y) const;
  void PutPixel256(int x, int y, std::uint8_t color);
  void Line256(int x1, int y1, int x2, int y2, std::uint8_t color);
  void Rectangle256(int x1, int y1, int x2, int y2, std::uint8_t color);
  void Bar256(int x1, int y1, int x2, int y2, std::uint8_t color);
  void SetPalette256(const Palette256& palette);

  // The video BIOS, for the program's own calls.
  void Bios(video::Regs& regs) { card_.Int10(regs); }

  // The unit's state.
  std::uint8_t ChipKind = 0;
  std::uint8_t CurrentBank = 0;
  int VgaWidth = 0, VgaMaxX = 0, VgaMaxY = 0;
  std::array<int, 12> BankRow{}, BankCol{};  // entries 1 to 11
  Palette256 VgaPalette{};
  std::string CardName;        // as detected
  std::uint8_t BiosMode = 0;   // the mode set

 private:
  std::uint8_t In(std::uint16_t port) { return card_.In(port); }
  void Out(std::uint16_t port, std::uint8_t value) { card_.Out(port, value); }
  void OutW(std::uint16_t port, std::uint16_t value) { card_.OutW(port, value); }
  std::uint8_t ReadReg(std::uint16_t index_port, std::uint8_t index);
  void WriteReg(std::uint16_t index_port, std::uint8_t index, std::uint8_t value);
  bool BitFollows(std::uint16_t index_port, std::uint8_t index, std::uint8_t bit);
  std::uint16_t CrtcPort();
  std::uint8_t RomByte(std::uint32_t offset) const { return card_.ReadRom(offset); }
  std::uint16_t RomWord(std::uint32_t offset) const;
  void PrepareChipset();
  void WriteRow(int y, int x1, int x2, std::uint8_t color);

  video::VideoCard& card_;
};

}  // namespace paledit
