/*
 * Identifies the graphics chipset from ROM contents, BIOS calls and register probes, sets a
 * 256-colour mode on it and switches its 64 KiB banks. Open tries the detectors in order, turns
 * the first match into a Plan and from that fills ChipKind, BiosMode, the screen limits and the
 * bank tables. PrepareChipset and SelectBank branch on ChipKind, so they depend on Open having set
 * it. CurrentBank records the bank last selected.
 */
#include "paledit/SuperVga.h"

#include <optional>
#include <string_view>

#include "platform/Program.h"
#include "platform/dos/Console.h"
#include "platform/input/Keyboard.h"

namespace paledit {
namespace {

constexpr std::uint16_t kSequencer = 0x3C4, kGraphics = 0x3CE;
constexpr std::uint16_t kChipsIndex = 0x3D6, kChipsData = 0x3D7;
constexpr std::uint16_t kTsengSegment = 0x3CD;
constexpr std::uint16_t kMiscRead = 0x3CC, kMiscWrite = 0x3C2;
constexpr std::string_view kFalse = "False";

struct Size {
  int width, max_x, max_y;
};
constexpr Size kSizes[5] = {
    {320, 319, 199}, {640, 639, 399}, {640, 639, 479}, {800, 799, 599}, {1024, 1023, 767}};

// What a family offers: its ChipKind (none when it cannot be driven), its
// BIOS mode for each index (0 for none) and the indices it refuses.
struct Plan {
  // Without a value Open refuses every mode index, whatever the other fields hold.
  std::optional<std::uint8_t> kind;
  std::array<std::uint8_t, 5> modes{};
  unsigned refused = 0;  // bit i: index i
};
constexpr unsigned Index(int i) { return 1u << i; }
// Without a bank switch only the first 64 KiB can be drawn: every mode but
// 320 x 200 would run over the top of the screen.
constexpr unsigned kAbove64K = Index(1) | Index(2) | Index(3) | Index(4);

enum class Family { Ahead, Ati, Chips, Everex, Genoa, Paradise, Trident, Tseng, Video7 };

// The names compared here must match the detectors' results to the letter; a changed spelling
// would fall through to the family's last return without notice.
Plan PlanFor(Family family, const std::string& name) {
  switch (family) {
    case Family::Ahead:
      if (name == "Ahead A") return {kAheadA, {0x13, 0x60, 0x61, 0x62, 0x63}, Index(4) | kAbove64K};
      return {kAheadB, {0x13, 0x60, 0x61, 0x62, 0x63}, kAbove64K};
    case Family::Ati:
      return {kAti, {0x13, 0x61, 0x62, 0x63, 0}, Index(4)};
    case Family::Chips:
      if (name == "Chips & Technologies 82c452")
        return {kChips, {0x13, 0x78, 0x79, 0x7C, 0x7E}, Index(3) | Index(4)};
      if (name == "Chips & Technologies 82c453")
        return {kChips, {0x13, 0x78, 0x79, 0x7C, 0x7E}, Index(4)};
      // The 82c451, 82c455, 82c456 and chips without a number end up here and get no mode.
      return {std::nullopt, {}, 0x1F};
    case Family::Everex:
      if (name == "Everex Ev678" || name == "Everex Ev236")
        return {kTrident, {0x13, 0x14, 0x30, 0x31, 0x32}, 0};
      return {kEverex, {0x13, 0x14, 0x30, 0x31, 0x32}, kAbove64K};
    case Family::Genoa:
      // DetectGenoa can report this Tseng name; such a card then uses the ET3000 bank switch, not
      // Genoa's.
      if (name == "Tseng ET3000") return {kEt3000, {0x13, 0x2F, 0x2E, 0x30, 0}, Index(4)};
      return {kGenoa, {0x13, 0x7E, 0x5C, 0x6C, 0}, Index(4)};
    case Family::Paradise:
      return {kParadise, {0x13, 0x5E, 0x5F, 0x5C, 0},
              Index(4) | (name == "Paradise WD90C11" ? 0 : Index(3))};
    case Family::Trident:
      return {kTrident, {0x13, 0x5C, 0x5D, 0x5E, 0x62},
              name == "Trident 8800CS" ? Index(3) | Index(4) : 0};
    case Family::Tseng:
      if (name == "Tseng ET3000") return {kEt3000, {0x13, 0x2F, 0x2E, 0x30, 0x38}, Index(4)};
      return {kEt4000, {0x13, 0x2F, 0x2E, 0x30, 0x38}, 0};
    case Family::Video7:
      return {kVideo7, {0x13, 0x66, 0x67, 0x69, 0}, Index(4)};
  }
  return {};
}

}  // namespace

std::uint8_t SuperVga::ReadReg(std::uint16_t index_port, std::uint8_t index) {
  Out(index_port, index);
  return In(index_port + 1);
}

void SuperVga::WriteReg(std::uint16_t index_port, std::uint8_t index, std::uint8_t value) {
  // One 16-bit write sends the low byte to the index port and the high byte to the data port above
  // it: index 0x0B with value 0x12 goes out as 0x120B. The index stays selected, and the detectors
  // rely on that when they read back with a plain In.
  OutW(index_port, static_cast<std::uint16_t>(index | (value << 8)));
}

// Whether `bit` of a register follows a write that clears it and one that
// sets it; the register is restored.
bool SuperVga::BitFollows(std::uint16_t index_port, std::uint8_t index, std::uint8_t bit) {
  // Both directions are tried because a bit stuck at 0 or at 1 would pass one of them.
  const std::uint8_t saved = ReadReg(index_port, index);
  WriteReg(index_port, index, saved & ~bit);
  const bool cleared = (In(index_port + 1) & bit) == 0;
  WriteReg(index_port, index, saved | bit);
  const bool set = (In(index_port + 1) & bit) != 0;
  WriteReg(index_port, index, saved);
  return cleared && set;
}

// Bit 0 of the miscellaneous output register tells whether the CRTC answers at its colour or its
// monochrome address.
std::uint16_t SuperVga::CrtcPort() { return (In(kMiscRead) & 0x01) ? 0x3D4 : 0x3B4; }

std::uint16_t SuperVga::RomWord(std::uint32_t offset) const {
  return static_cast<std::uint16_t>(RomByte(offset) | (RomByte(offset + 1) << 8));
}

std::string SuperVga::DetectAhead() {
  OutW(kGraphics, 0x200F);
  if (In(kGraphics + 1) == 0x20) return "Ahead A";
  if (In(kGraphics + 1) == 0x21) return "Ahead B";
  return std::string(kFalse);
}

std::string SuperVga::DetectAti() {
  constexpr std::string_view kSignature = "761295520";
  for (std::size_t i = 0; i < kSignature.size(); ++i) {
    if (RomByte(0x31 + static_cast<std::uint32_t>(i)) != static_cast<std::uint8_t>(kSignature[i]))
      return std::string(kFalse);
  }
  if (RomWord(0x40) != 0x3331) return std::string(kFalse);
  video::Regs regs;
  regs.ax = 0x1255;
  regs.bx = 0x5506;
  regs.bp = 0xFFFF;
  regs.si = 0;
  card_.Int10(regs);
  // BP went in as FFFF. If it comes back unchanged, the BIOS is taken not to have answered, which
  // counts as revision 1.
  return regs.bp == 0xFFFF ? "ATI Super VGA Revision 1" : "ATI Super VGA Revision 2/3";
}

std::string SuperVga::DetectChips() {
  Out(0x3C3, In(0x3C3) | 0x10);  // setup mode
  const std::uint8_t id = In(0x104);
  // Setup mode ends before the ID is judged, so neither return leaves the card in it.
  Out(0x3C3, In(0x3C3) & ~0x10);
  if (id != 0xA5) return std::string(kFalse);
  std::string name = "Chips & Technologies";
  // The high nibble selects the chip. Nibble 1 covers two of them, told apart by whether register
  // 3A holds a written value.
  switch (ReadReg(kChipsIndex, 0x00) >> 4) {
    case 1: {
      const std::uint8_t saved = ReadReg(kChipsIndex, 0x3A);
      WriteReg(kChipsIndex, 0x3A, 0xAA);
      const std::uint8_t back = In(kChipsData);
      WriteReg(kChipsIndex, 0x3A, saved);
      name += back == 0xAA ? " 82c452" : " 82c451";
      break;
    }
    case 2: name += " 82c455"; break;
    case 3: name += " 82c453"; break;
    case 5: name += " 82c456"; break;
    default: break;
  }
  return name;
}

std::string SuperVga::DetectEverex() {
  video::Regs regs;
  regs.ax = 0x7000;
  regs.bx = 0;
  card_.Int10(regs);
  if (regs.al() != 0x70) return std::string(kFalse);
  // The low four bits are dropped: DX = 6781 hex compares as 678.
  const unsigned code = regs.dx >> 4;
  if (code == 0x678) return "Everex Ev678";
  if (code == 0x236) return "Everex Ev236";
  return "Everex Ev" + std::to_string(code);
}

std::string SuperVga::DetectGenoa() {
  // The byte at 37 hex is itself a ROM offset. At that place 77 must stand, then the model byte,
  // then 99 and 66.
  const std::uint8_t p = RomByte(0x37);
  if (RomByte(p) != 0x77 || RomWord(p + 2u) != 0x6699) return std::string(kFalse);
  switch (RomByte(p + 1u)) {
    case 0x00: return "Genoa 6200/6300";
    case 0x11: return "Genoa 6400/6600";
    case 0x22: return "Genoa 6100";
    case 0x33:
    case 0x55: return "Tseng ET3000";
    default: return std::string(kFalse);
  }
}

std::string SuperVga::DetectParadise() {
  constexpr std::string_view kText = "VGA=";
  for (std::size_t i = 0; i < kText.size(); ++i) {
    if (RomByte(0x7D + static_cast<std::uint32_t>(i)) != static_cast<std::uint8_t>(kText[i]))
      return std::string(kFalse);
  }
  std::string name = "Paradise";
  // The tests narrow the model step by step: a register 2B that does not hold AA means PVGA1A,
  // then one bit each in sequencer registers 12 and 10 separates the WD chips.
  const std::uint16_t crtc = CrtcPort();
  const std::uint8_t saved = ReadReg(crtc, 0x2B);
  WriteReg(crtc, 0x2B, 0xAA);
  const std::uint8_t back = In(crtc + 1);
  WriteReg(crtc, 0x2B, saved);
  if (back != 0xAA) return name + " PVGA1A";
  if (!BitFollows(kSequencer, 0x12, 0x40)) return name + " WD90C00";
  return name + (BitFollows(kSequencer, 0x10, 0x04) ? " WD90C11" : " WD90C10");
}

std::string SuperVga::DetectTrident() {
  const std::uint8_t saved = ReadReg(kSequencer, 0x0E);
  WriteReg(kSequencer, 0x0E, 0x00);
  // Zero was written, so a 2 here means that bit 1 reads back inverted. SelectBank flips the same
  // bit when it writes this register.
  const std::uint8_t nibble = In(kSequencer + 1) & 0x0F;
  WriteReg(kSequencer, 0x0E, saved);
  if (nibble != 2) return std::string(kFalse);
  std::string name = "Trident";
  Out(kSequencer, 0x0B);
  if (In(kSequencer + 1) == 0x23) return name + " 9000";
  if (In(kSequencer + 1) == 0x03) return name + " 8900";
  if (In(kSequencer + 1) == 0x02) return name + " 8800CS";
  if (In(kSequencer + 1) == 0x01) return name + " 8800BR";
  return name;
}

std::string SuperVga::DetectTseng() {
  const std::uint8_t saved = In(kTsengSegment);
  Out(kTsengSegment, 0x55);
  const std::uint8_t back = In(kTsengSegment);
  Out(kTsengSegment, saved);
  if (back != 0x55) return std::string(kFalse);
  const std::uint16_t crtc = CrtcPort();
  const std::uint8_t v = ReadReg(crtc, 0x33);
  // Flipping the low nibble gives a value that surely differs from the old one: 03 becomes 0C. If
  // it reads back, the chip is taken for an ET4000.
  WriteReg(crtc, 0x33, v ^ 0x0F);
  const std::uint8_t w = In(crtc + 1);
  WriteReg(crtc, 0x33, v);
  return w == (v ^ 0x0F) ? "Tseng ET4000" : "Tseng ET3000";
}

std::string SuperVga::DetectVideo7() {
  const std::uint16_t crtc = CrtcPort();
  const std::uint8_t saved = ReadReg(crtc, 0x0C);
  WriteReg(crtc, 0x0C, 0x55);
  const std::uint8_t id = ReadReg(crtc, 0x1F);
  WriteReg(crtc, 0x0C, saved);
  // The ID register has to return the value just put in register 0C, exclusive-ored with EA: 55
  // gives BF.
  if (id != (0x55 ^ 0xEA)) return std::string(kFalse);
  std::string name = "Video7";
  const std::uint8_t revision = ReadReg(kSequencer, 0x8E);
  // Tested from the top down, so the next line means 70 to 7F. Revisions between the ranges, such
  // as 5A, keep the plain name.
  if (revision >= 0x80) return name + " VEGA VGA";
  if (revision >= 0x70) return name + " V7VGA FASTWRITE/VRAM";
  if (revision >= 0x50 && revision <= 0x59) return name + " V7VGA Version 5";
  if (revision >= 0x41 && revision <= 0x49) return name + " 1024i";
  return name;
}

OpenResult SuperVga::Open(int mode_index) {
  console::TextColor(12);  // light red
  console::WriteLn();
  console::WriteLn();

  using Detector = std::string (SuperVga::*)();
  constexpr struct {
    Family family;
    Detector detect;
  } kDetectors[] = {
      {Family::Ahead, &SuperVga::DetectAhead},       {Family::Ati, &SuperVga::DetectAti},
      {Family::Chips, &SuperVga::DetectChips},       {Family::Everex, &SuperVga::DetectEverex},
      {Family::Genoa, &SuperVga::DetectGenoa},       {Family::Paradise, &SuperVga::DetectParadise},
      {Family::Trident, &SuperVga::DetectTrident},   {Family::Tseng, &SuperVga::DetectTseng},
      {Family::Video7, &SuperVga::DetectVideo7},
  };
  std::optional<Family> family;
  // The first match wins and later families are not probed. Genoa stands before Tseng, so a ROM
  // with the Genoa signature is claimed there even if it names a Tseng chip.
  for (const auto& d : kDetectors) {
    if ((this->*d.detect)() == kFalse) continue;
    // The second call takes the name, so the family's probes run twice.
    CardName = (this->*d.detect)();
    family = d.family;
    break;
  }
  if (!family) {
    console::Write("Graphics card Unrecognizable......");
    return OpenResult::Unrecognized;
  }

  const Plan plan = PlanFor(*family, CardName);
  // The range test must come first, as it guards the shift in Index and the array reads below. No
  // mode has been set yet, so the refusal still appears on the text screen.
  if (mode_index < 0 || mode_index > 4 || (plan.refused & Index(mode_index)) || !plan.kind) {
    console::WriteLn();
    console::Write(" Mode not supported.");
    return OpenResult::ModeNotSupported;
  }
  ChipKind = *plan.kind;
  BiosMode = plan.modes[mode_index];

  const Size size = kSizes[mode_index];
  VgaWidth = size.width;
  VgaMaxX = size.max_x;
  VgaMaxY = size.max_y;
  // Row and column where each bank begins: at width 800, bank 1 starts at row 81, column 736,
  // since 81 * 800 + 736 = 65536. Eleven boundaries are enough because 1024 x 768 fills exactly
  // twelve banks.
  for (int k = 1; k <= 11; ++k) {
    BankRow[k] = static_cast<int>((k * 65536L) / VgaWidth);
    BankCol[k] = static_cast<int>((k * 65536L) % VgaWidth);
  }

  console::Write(CardName + " Card Detected");
  crt::Delay(1000);

  // Video7 gets its mode from its own BIOS call in PrepareChipset instead.
  if (ChipKind != kVideo7) {
    video::Regs regs;
    regs.ax = BiosMode;
    card_.Int10(regs);
  }
  PrepareChipset();
  // The BIOS may leave any bank selected; drawing assumes the recorded one.
  SelectBank(0);
  return OpenResult::Opened;
}

void SuperVga::PrepareChipset() {
  switch (ChipKind) {
    case kAti: {
      // The ATI register port is not a constant; its address comes from the video ROM. Of register
      // BE only bit 3 is cleared.
      const std::uint16_t port = RomWord(0x10);
      Out(port, 0xBE);
      const std::uint8_t value = In(port + 1);
      OutW(port, static_cast<std::uint16_t>(0xBE | ((value & ~0x08) << 8)));
      break;
    }
    case kChips:
      WriteReg(kChipsIndex, 0x0B, ReadReg(kChipsIndex, 0x0B) & ~0x02);
      break;
    case kParadise:
      OutW(kGraphics, 0x050F);
      OutW(0x3D4, 0x8529);
      OutW(kSequencer, 0x4806);
      WriteReg(kSequencer, 0x11, ReadReg(kSequencer, 0x11) & ~0x80);
      WriteReg(kGraphics, 0x0B, ReadReg(kGraphics, 0x0B) & ~0x08);
      break;
    case kVideo7: {
      video::Regs regs;
      regs.ax = 0x6F05;
      regs.bx = BiosMode;
      card_.Int10(regs);
      OutW(kSequencer, 0xEA06);
      break;
    }
    default:
      break;
  }
}

// Returns only with the mode set. On a refusal Open has already printed the reason, and the
// program ends with code 1.
void SuperVga::OpenSuperVga(int mode_index) {
  if (Open(mode_index) == OpenResult::Opened) return;
  RestoreConsoleColour(LineEnd::Open);
  platform::Halt(1);
}

void RestoreConsoleColour(LineEnd line_end) {
  console::NormVideo();
  // With LineEnd::Closed the caller has already ended its line, so another would leave a blank
  // one.
  if (line_end == LineEnd::Open && console::IsTerminal()) console::WriteLn();
}

void SuperVga::SelectBank(std::uint8_t bank) {
  CurrentBank = bank;
  switch (ChipKind) {
    case kAti: {
      const std::uint16_t port = RomWord(0x10);
      Out(port, 0xB2);
      const std::uint8_t old = In(port + 1);
      // The bank goes into bits 1 to 4, so bank 5 becomes 0A; the remaining bits keep their old
      // values.
      OutW(port, static_cast<std::uint16_t>(0xB2 | (((old & 0xE1) | (bank << 1)) << 8)));
      break;
    }
    case kChips:
      WriteReg(kChipsIndex, 0x10, static_cast<std::uint8_t>(bank << 2));
      break;
    case kGenoa: {
      const std::uint8_t old = ReadReg(kSequencer, 0x06);
      // Here the field is bits 3 to 5: bank 5 becomes 28 hex.
      WriteReg(kSequencer, 0x06, static_cast<std::uint8_t>((old & 0xC7) | ((bank & 7) << 3)));
      break;
    }
    case kParadise:
      WriteReg(kGraphics, 0x09, static_cast<std::uint8_t>(bank << 4));
      break;
    case kTrident:
      WriteReg(kSequencer, 0x0E, bank ^ 0x02);
      break;
    case kEt3000:
      Out(kTsengSegment, (In(kTsengSegment) & 0xF8) | (bank & 0x07));
      break;
    case kEt4000:
      // Four bits, against three on the ET3000, hold the banks 0 to 11 that 1024 x 768 needs.
      Out(kTsengSegment, (In(kTsengSegment) & 0xF0) | (bank & 0x0F));
      break;
    case kVideo7: {
      // The bank number is spread over three registers, lowest bit first. Bank 6, binary 110,
      // writes 0 to F9, sets bit 5 of the miscellaneous register and puts 1 in the low bits of F6.
      WriteReg(kSequencer, 0xF9, bank & 0x01);
      const std::uint8_t misc = In(kMiscRead);
      Out(kMiscWrite, static_cast<std::uint8_t>((misc & ~0x20) | (((bank >> 1) & 1) << 5)));
      const std::uint8_t old = ReadReg(kSequencer, 0xF6);
      WriteReg(kSequencer, 0xF6, static_cast<std::uint8_t>((old & 0xFC) | ((bank >> 2) & 0x03)));
      break;
    }
    default:  // Ahead and the plain Everex switch nothing
      break;
  }
}

void SuperVga::CloseSuperVga() {
  video::Regs regs;
  // AH = 0 is the BIOS mode set and AL = 3 the 80 x 25 colour text mode.
  regs.ax = 0x0003;
  card_.Int10(regs);
}

}  // namespace paledit
