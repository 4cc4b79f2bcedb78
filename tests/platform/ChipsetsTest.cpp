/*
 * Tests the chipset models at the level a driver or BIOS caller sees: port reads and writes, INT
 * 10h calls and SelectBank. NewCard turns a chipset name into a fresh VideoCard, and ReadIndexed
 * and WriteIndexed reach its indexed registers. The tests then read back the bank window
 * (ReadBank, WriteBank and their byte bases) or the screen layout. Most of them are tables of
 * cases run on a new card per case, so register state doesn't carry over from one case to the
 * next.
 */
#include "platform/video/Chipsets.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/video/VideoCard.h"

namespace video {
namespace {

// Every name TARNO_CHIPSET takes for the Super VGA models, and the card
// each builds.
const std::vector<std::pair<std::string, std::string>> kNames = {
    {"ahead", "Ahead B"},
    {"ahead-a", "Ahead A"},
    {"ahead-b", "Ahead B"},
    {"ati", "ATI VGA Wonder, revision 2/3"},
    {"ati-1", "ATI VGA Wonder, revision 1"},
    {"chips", "Chips & Technologies 82c453"},
    {"chips-451", "Chips & Technologies 82c451"},
    {"chips-452", "Chips & Technologies 82c452"},
    {"chips-453", "Chips & Technologies 82c453"},
    {"chips-455", "Chips & Technologies 82c455"},
    {"chips-456", "Chips & Technologies 82c456"},
    {"everex", "Everex board 678h"},
    {"everex-678", "Everex board 678h"},
    {"everex-236", "Everex board 236h"},
    {"everex-620", "Everex board 620h"},
    {"genoa", "Genoa, model 11h"},
    {"genoa-6200", "Genoa, model 00h"},
    {"genoa-6400", "Genoa, model 11h"},
    {"genoa-6100", "Genoa, model 22h"},
    {"genoa-et3000", "Genoa on Tseng ET3000, model 33h"},
    {"paradise", "Paradise WD90C11"},
    {"paradise-pvga1a", "Paradise PVGA1A"},
    {"paradise-wd90c00", "Paradise WD90C00"},
    {"paradise-wd90c10", "Paradise WD90C10"},
    {"paradise-wd90c11", "Paradise WD90C11"},
    {"trident", "Trident 9000"},
    {"trident-9000", "Trident 9000"},
    {"trident-8900", "Trident 8900"},
    {"trident-8800cs", "Trident 8800CS"},
    {"trident-8800br", "Trident 8800BR"},
    {"et3000", "Tseng ET3000"},
    {"video7", "Video7, revision 70h"},
    {"video7-vega", "Video7, revision 80h"},
    {"video7-vram", "Video7, revision 70h"},
    {"video7-v5", "Video7, revision 50h"},
    {"video7-1024i", "Video7, revision 41h"},
};

// Returns null for a name MakeChipset doesn't know, so callers can assert on the card. The card
// takes ownership of the chipset.
std::unique_ptr<VideoCard> NewCard(const std::string& name) {
  std::unique_ptr<Chipset> chipset = MakeChipset(name);
  if (!chipset) return nullptr;
  return std::make_unique<VideoCard>(std::move(chipset));
}

// Uses the VGA's pairing of an index port with its data port one above. The index register is left
// at the given index.
std::uint8_t ReadIndexed(VideoCard& card, std::uint16_t index_port, std::uint8_t index) {
  card.Out(index_port, index);
  return card.In(index_port + 1);
}

// A word written to a port puts its low byte there and its high byte on the port above, so one
// OutW sets index and data: index 0Eh with value 07h goes out as 070Eh.
void WriteIndexed(VideoCard& card, std::uint16_t index_port, std::uint8_t index, std::uint8_t value) {
  card.OutW(index_port, static_cast<std::uint16_t>(index | (value << 8)));
}

TEST(Chipsets, EveryNameBuildsItsCardWhateverTheCase) {
  for (const auto& [name, card_name] : kNames) {
    std::unique_ptr<Chipset> chipset = MakeChipset(name);
    ASSERT_NE(chipset, nullptr) << name;
    EXPECT_EQ(chipset->Name(), card_name) << name;
  }
  // Names match whatever their case, but only whole: "trident-8800" without its suffix yields null
  // and not some 8800 model.
  ASSERT_NE(MakeChipset("Paradise-WD90C11"), nullptr);
  EXPECT_EQ(MakeChipset("Paradise-WD90C11")->Name(), "Paradise WD90C11");
  EXPECT_EQ(MakeChipset("trident-8800"), nullptr);
  EXPECT_EQ(MakeChipset("s3"), nullptr);
}

// What no model defines reads FFh and keeps nothing; the index registers
// keep all 8 bits; a BIOS function no model knows leaves every register.
TEST(Chipsets, UndefinedRegistersIndicesAndBiosFunctionsBehaveAsOnAPlainVga) {
  // kNames leaves out these two models, so they're added by hand to cover the full range of cards.
  std::vector<std::string> names = {"et4000", "vga"};
  for (const auto& entry : kNames) names.push_back(entry.first);
  for (const std::string& name : names) {
    auto card = NewCard(name);
    ASSERT_NE(card, nullptr) << name;
    // A VGA's CRTC sits at a colour or a monochrome address, so the port is asked of the card and
    // not written as a constant.
    const std::uint16_t crtc = card->CrtcPort();
    for (std::uint16_t index_port : {std::uint16_t{0x3C4}, std::uint16_t{0x3CE}, crtc}) {
      // The value written differs from the FFh expected back, so a register that stored it would
      // be caught.
      WriteIndexed(*card, index_port, 0x77, 0x12);
      EXPECT_EQ(ReadIndexed(*card, index_port, 0x77), 0xFF) << name << " port " << index_port;
      // A7h has bits set at both ends of the byte; a model that masked the index to the few bits a
      // standard VGA needs would return a smaller number.
      card->Out(index_port, 0xA7);
      EXPECT_EQ(card->In(index_port), 0xA7) << name << " port " << index_port;
    }
    card->Out(0x2E0, 0x5A);
    EXPECT_EQ(card->In(0x2E0), 0xFF) << name;

    Regs regs;
    // The registers get values that differ from one another, so a handler that overwrites or swaps
    // one of them shows up in the comparison with before.
    regs.ax = 0x5F42;
    regs.bx = 0x1234;
    regs.cx = 0x5678;
    regs.dx = 0x9ABC;
    regs.si = 0x1111;
    regs.di = 0x2222;
    regs.es = 0x3333;
    regs.bp = 0x4444;
    const Regs before = regs;
    card->Int10(regs);
    EXPECT_EQ(regs.ax, before.ax) << name;
    EXPECT_EQ(regs.bx, before.bx) << name;
    EXPECT_EQ(regs.cx, before.cx) << name;
    EXPECT_EQ(regs.dx, before.dx) << name;
    EXPECT_EQ(regs.si, before.si) << name;
    EXPECT_EQ(regs.di, before.di) << name;
    EXPECT_EQ(regs.es, before.es) << name;
    EXPECT_EQ(regs.bp, before.bp) << name;
    EXPECT_EQ(regs.carry, before.carry) << name;
  }
}

// Each chipset's bank register as its BIOS programmers knew it: the steps
// give the banks the card's window then maps.
TEST(Chipsets, BankRegistersDecodeIntoTheWindow) {
  struct Case {
    const char* chipset;
    const char* what;
    std::function<void(VideoCard&)> steps;
    unsigned read_bank, write_bank;
    // ~0u stands for "not given": the base is then expected to be the bank times kBankBytes. Rows
    // give a base of their own when the window starts inside a bank, as 14000h does in bank 1.
    std::uint32_t read_base = ~0u, write_base = ~0u;  // when not whole banks
  };
  // With the mode number in AX, AH is 0, the BIOS function that sets a video mode.
  auto set_mode = [](VideoCard& card, std::uint8_t mode) {
    Regs regs;
    regs.ax = mode;
    card.Int10(regs);
  };
  // The first row reads 0Ah as binary 1010: bits 1-4 hold 5, used for reads and writes alike.
  const std::vector<Case> cases = {
      {"ati", "B2h bits 1-4, single bank",
       [](VideoCard& c) { WriteIndexed(c, 0x1CE, 0xB2, 0x0A); }, 5, 5},
      {"ati", "dual bank: read bank in bits 5-7 and 0",
       [](VideoCard& c) {
         // BEh turns on dual banking, which changes how B2h is decoded. In 67h, bits 1-4 give
         // write bank 3; bits 5-7 give 3 and bit 0 adds 8, so the read bank is 11.
         WriteIndexed(c, 0x1CE, 0xBE, 0x08);
         WriteIndexed(c, 0x1CE, 0xB2, 0x67);
       },
       11, 3},
      {"chips-453", "10h in 16 KiB units",
       [](VideoCard& c) { WriteIndexed(c, 0x3D6, 0x10, 7 << 2); }, 7, 7},
      {"chips-453", "16 KiB steps", [](VideoCard& c) { WriteIndexed(c, 0x3D6, 0x10, 5); }, 1, 1, 0x14000, 0x14000},
      {"chips-453", "dual paging: 11h the write bank",
       [](VideoCard& c) {
         // With dual paging on, 10h moves only the read window. Both registers count 16 KiB, so
         // the shift by 2 turns a 64 KiB bank number into their units.
         WriteIndexed(c, 0x3D6, 0x0B, 0x02);
         WriteIndexed(c, 0x3D6, 0x10, 2 << 2);
         WriteIndexed(c, 0x3D6, 0x11, 9 << 2);
       },
       2, 9},
      {"genoa", "sequencer 06h: bits 0-2 read, 3-5 write",
       [](VideoCard& c) { WriteIndexed(c, 0x3C4, 0x06, 0x40 | (6 << 3) | 1); }, 1, 6},
      {"genoa-et3000", "3CDh of its ET3000",
       [](VideoCard& c) { c.Out(0x3CD, 0x40 | (4 << 3) | 3); }, 4, 3},
      {"et3000", "3CDh: bits 0-2 write, 3-5 read",
       [](VideoCard& c) { c.Out(0x3CD, 0x40 | (2 << 3) | 7); }, 2, 7},
      {"trident", "0Eh with bit 1 inverted on write",
       [](VideoCard& c) { WriteIndexed(c, 0x3C4, 0x0E, 5 ^ 0x02); }, 5, 5},
      {"everex-678", "its Trident's 0Eh",
       [](VideoCard& c) { WriteIndexed(c, 0x3C4, 0x0E, 6 ^ 0x02); }, 6, 6},
      {"everex-620", "no bank register",
       [](VideoCard& c) { WriteIndexed(c, 0x3C4, 0x0E, 6 ^ 0x02); }, 0, 0},
      {"ahead-b", "no bank register of the editor's",
       [](VideoCard& c) { WriteIndexed(c, 0x3CE, 0x0D, 0x33); }, 0, 0},
      {"paradise", "PR0A locked",
       [](VideoCard& c) { WriteIndexed(c, 0x3CE, 0x09, 3 << 4); }, 0, 0},
      {"paradise", "PR0A in 4 KiB units once PR5 opens it",
       [](VideoCard& c) {
         // The unlock has to come first: the row above makes the same bank write without it and
         // stays at bank 0. The value 3 << 4 is 48 units of 4 KiB, or 192 KiB, the start of bank
         // 3.
         WriteIndexed(c, 0x3CE, 0x0F, 0x05);
         WriteIndexed(c, 0x3CE, 0x09, 3 << 4);
       },
       3, 3},
      {"paradise", "4 KiB steps",
       [](VideoCard& c) {
         WriteIndexed(c, 0x3CE, 0x0F, 0x05);
         // 13h is 19 units of 4 KiB, which is 13000h: bank 1 plus 12 KiB.
         WriteIndexed(c, 0x3CE, 0x09, 0x13);
       },
       1, 1, 0x13000, 0x13000},
      {"paradise", "a mode set locks PR0-PR4 again",
       [&](VideoCard& c) {
         // The registers are opened before the mode set and not after it, so the bank write that
         // follows must be ignored.
         WriteIndexed(c, 0x3CE, 0x0F, 0x05);
         set_mode(c, 0x13);
         WriteIndexed(c, 0x3CE, 0x09, 3 << 4);
       },
       0, 0},
      {"video7", "extensions closed",
       [](VideoCard& c) {
         // Clears bit 5, the page bit, which counts as bank bit 1 on this chipset. The result then
         // depends only on whether F9h is ignored while the extensions are closed.
         c.Out(0x3C2, 0x67 & ~0x20);
         WriteIndexed(c, 0x3C4, 0xF9, 1);
       },
       0, 0},
      {"video7", "bit 0 in F9h, bit 1 the page bit, bits 2-3 in F6h",
       [](VideoCard& c) {
         // EAh in sequencer register 06h opens the extensions, and the writes to F9h and F6h need
         // that first.
         WriteIndexed(c, 0x3C4, 0x06, 0xEA);
         WriteIndexed(c, 0x3C4, 0xF9, 1);
         // The VGA's Miscellaneous Output register is read at 3CCh but written at 3C2h; reading it
         // first keeps its other bits.
         c.Out(0x3C2, c.In(0x3CC) | 0x20);
         // Bits 0-1 are for writing and bits 2-3 for reading. With the lower bank bits at 3, the
         // write bank is 3 + 12 = 15 and the read bank 3 + 8 = 11.
         WriteIndexed(c, 0x3C4, 0xF6, (2 << 2) | 3);
       },
       1 | 2 | (2 << 2), 1 | 2 | (3 << 2)},
  };
  for (const Case& c : cases) {
    auto card = NewCard(c.chipset);
    ASSERT_NE(card, nullptr) << c.chipset;
    c.steps(*card);
    EXPECT_EQ(card->ReadBank(), c.read_bank) << c.chipset << ": " << c.what;
    EXPECT_EQ(card->WriteBank(), c.write_bank) << c.chipset << ": " << c.what;
    EXPECT_EQ(card->ReadBase(), c.read_base != ~0u ? c.read_base : c.read_bank * kBankBytes) << c.chipset << ": " << c.what;
    EXPECT_EQ(card->WriteBase(), c.write_base != ~0u ? c.write_base : c.write_bank * kBankBytes) << c.chipset << ": " << c.what;
  }
}

// A driver's bank switch maps one bank for reads and writes alike, also
// where the chipset was left in a mode of two banks; banks past its
// register's reach, and cards without one, are refused and change nothing.
TEST(Chipsets, SelectBankMapsTheWindowTheWayEachChipsetDecodesIt) {
  // The highest bank a model's register can select, or -1 for one without a bank register. The
  // prefix test for genoa also takes in genoa-et3000.
  auto last_bank = [](const std::string& name) {
    if (name == "vga" || name.starts_with("ahead") || name == "everex-620") return -1;
    if (name == "et3000" || name.starts_with("genoa")) return 7;  // three bits
    return 15;
  };
  std::vector<std::string> names = ChipsetNames();
  // Ties ChipsetNames to the table above: a model added to one and not the other fails here.
  EXPECT_EQ(names.size(), kNames.size() + 2) << "every Super VGA model, the ET4000 and the plain VGA";
  for (const std::string& name : names) {
    for (const bool dual : {false, true}) {
      auto card = NewCard(name);
      ASSERT_NE(card, nullptr) << name;
      if (dual) {
        // These writes go to all models and mean something only to ATI and Chips. The Chips card
        // then starts with its write window at bank 9 and its read window at 0, so SelectBank must
        // bring both together.
        WriteIndexed(*card, 0x1CE, 0xBE, 0x08);  // ATI: dual bank
        WriteIndexed(*card, 0x3D6, 0x0B, 0x02);  // Chips: dual paging
        WriteIndexed(*card, 0x3D6, 0x11, 9 << 2);
      }
      for (unsigned bank = 0; bank < 16; ++bank) {
        // Taken afresh before each attempt, because a refused bank must leave the window at the
        // last accepted one: on an ET3000, banks 8 to 15 leave it at bank 7.
        const unsigned read = card->ReadBase(), write = card->WriteBase();
        // The cast keeps the comparison signed. Compared as unsigned, -1 would become the largest
        // value and each bank would count as reachable.
        const bool reaches = static_cast<int>(bank) <= last_bank(name);
        EXPECT_EQ(card->SelectBank(bank), reaches) << name << " bank " << bank;
        EXPECT_EQ(card->ReadBase(), reaches ? bank * kBankBytes : read) << name << " bank " << bank << " dual " << dual;
        EXPECT_EQ(card->WriteBase(), reaches ? bank * kBankBytes : write) << name << " bank " << bank << " dual " << dual;
      }
    }
  }
}

TEST(Chipsets, TridentReadsBackItsBankRegisterWithBit1Inverted) {
  auto card = NewCard("trident-8900");
  // Writing 00h selects bank 2, and the read gives that bank, not the byte written. Code that
  // saves and restores the register has to flip bit 1 before writing it back, or it would land in
  // another bank.
  WriteIndexed(*card, 0x3C4, 0x0E, 0x00);
  EXPECT_EQ(ReadIndexed(*card, 0x3C4, 0x0E), 0x02);
  EXPECT_EQ(ReadIndexed(*card, 0x3C4, 0x0B), 0x03);
}

// The 256-colour modes each chipset's BIOS sets: one byte a pixel, rows one
// after the other. Video7's own modes come only through function 6F05h.
TEST(Chipsets, BiosModesGiveTheirScreens) {
  struct Case {
    const char* chipset;
    std::uint8_t mode;
    int width, height;
  };
  // Mode numbers are private to a chipset: 5Ch is 640 x 480 on Genoa, 800 x 600 on Paradise and
  // 640 x 400 on Trident. A bare family name picks that family's default model.
  const std::vector<Case> cases = {
      {"ahead", 0x60, 640, 400},        {"ahead", 0x61, 640, 480},        {"ahead", 0x62, 800, 600},
      {"ahead", 0x63, 1024, 768},       {"ati", 0x61, 640, 400},          {"ati", 0x62, 640, 480},
      {"ati", 0x63, 800, 600},          {"chips", 0x78, 640, 400},        {"chips", 0x79, 640, 480},
      {"chips", 0x7C, 800, 600},        {"chips", 0x7E, 1024, 768},       {"everex", 0x14, 640, 400},
      {"everex", 0x30, 640, 480},       {"everex", 0x31, 800, 600},       {"everex", 0x32, 1024, 768},
      {"genoa", 0x7E, 640, 400},        {"genoa", 0x5C, 640, 480},        {"genoa", 0x6C, 800, 600},
      {"genoa-et3000", 0x2F, 640, 400}, {"genoa-et3000", 0x2E, 640, 480}, {"genoa-et3000", 0x30, 800, 600},
      {"paradise", 0x5E, 640, 400},     {"paradise", 0x5F, 640, 480},     {"paradise", 0x5C, 800, 600},
      {"trident", 0x5C, 640, 400},      {"trident", 0x5D, 640, 480},      {"trident", 0x5E, 800, 600},
      {"trident", 0x62, 1024, 768},     {"et3000", 0x2F, 640, 400},       {"et3000", 0x2E, 640, 480},
      {"et3000", 0x30, 800, 600},       {"vga", 0x13, 320, 200},          {"trident", 0x13, 320, 200},
  };
  for (const Case& c : cases) {
    auto card = NewCard(c.chipset);
    Regs regs;
    regs.ax = c.mode;
    card->Int10(regs);
    const ScanOut& layout = card->Layout();
    EXPECT_EQ(card->BiosMode(), c.mode) << c.chipset << " mode " << int(c.mode);
    EXPECT_FALSE(layout.text) << c.chipset << " mode " << int(c.mode);
    EXPECT_EQ(layout.bits_per_pixel, 8) << c.chipset << " mode " << int(c.mode);
    EXPECT_EQ(layout.width, c.width) << c.chipset << " mode " << int(c.mode);
    EXPECT_EQ(layout.height, c.height) << c.chipset << " mode " << int(c.mode);
    EXPECT_EQ(layout.line_bytes, static_cast<std::uint32_t>(c.width)) << c.chipset << " mode " << int(c.mode);
  }

  // A mode of another chipset is unknown: nothing changes.
  auto trident = NewCard("trident");
  Regs regs;
  // 6Ch is Genoa's 800 x 600 mode. The Trident must stay in text mode 3, where a new card starts.
  regs.ax = 0x6C;
  trident->Int10(regs);
  EXPECT_TRUE(trident->Layout().text);
  EXPECT_EQ(trident->BiosMode(), 3);

  for (std::uint8_t mode : {0x66, 0x67, 0x69}) {
    auto video7 = NewCard("video7");
    Regs plain;
    // The plain call comes first on the same card, to show that it leaves the text screen up
    // before 6F05h, with the mode in BX, sets it.
    plain.ax = mode;
    video7->Int10(plain);
    EXPECT_TRUE(video7->Layout().text) << "mode " << int(mode) << " through AH = 00h";
    Regs own;
    own.ax = 0x6F05;
    own.bx = mode;
    video7->Int10(own);
    EXPECT_EQ(video7->BiosMode(), mode);
    EXPECT_FALSE(video7->Layout().text);
    EXPECT_EQ(video7->Layout().width, mode == 0x69 ? 800 : 640);
    EXPECT_EQ(video7->Layout().height, mode == 0x66 ? 400 : mode == 0x67 ? 480 : 600);
  }
}

}  // namespace
}  // namespace video
