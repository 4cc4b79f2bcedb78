/*
 * Drives the emulated graphics card through its ports, its BIOS call Int10 and its memory window,
 * then checks the result in video memory, the DAC, the layout and the rendered picture. Mode sets
 * and register writes decide the layout, bank registers decide where window writes land, and
 * RenderVisible turns memory into RGB values by way of that layout. Most tests build a card of
 * their own, so no bank, colour or memory carries over; the test of the replaceable card works on
 * the process-wide one and drops it at the end.
 */
#include "platform/video/VideoCard.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/video/ScanOut.h"

namespace video {
namespace {

std::unique_ptr<VideoCard> NewCard(const char* chipset = "et4000") {
  return std::make_unique<VideoCard>(MakeChipset(chipset));
}

// The 8-bit mode leaves AH at 0, the function that sets a mode. Bit 7 of the mode asks for memory
// to be kept.
void SetBiosMode(VideoCard& card, std::uint8_t mode) {
  Regs r;
  r.ax = mode;
  card.Int10(r);
}

// Packs a colour as RenderVisible delivers it, red on top: 255, 170, 4 gives 0xFFAA04.
std::uint32_t Rgb(int r, int g, int b) { return static_cast<std::uint32_t>((r << 16) | (g << 8) | b); }

// ---- Banks and the window ----

TEST(VideoCardBanks, Port3CDSelectsWriteBankLowNibbleAndReadBankHighNibble) {
  auto card = NewCard();
  for (unsigned bank = 0; bank < 16; ++bank) {
    // Times 0x11 puts the number in both nibbles: bank 5 gives 0x55, for writing and reading
    // alike.
    card->Out(0x3CD, static_cast<std::uint8_t>(bank * 0x11));
    card->WriteWindow(0xA000, 0x1234, static_cast<std::uint8_t>(0xA0 + bank));
  }
  // Checked after all the writes, so a bank that aliased another would show the later value.
  for (unsigned bank = 0; bank < 16; ++bank) {
    EXPECT_EQ(card->Memory()[bank * kBankBytes + 0x1234], 0xA0 + bank) << "bank " << bank;
  }
  // Split: write bank 2, read bank 5.
  card->Out(0x3CD, 0x52);
  EXPECT_EQ(card->In(0x3CD), 0x52);
  EXPECT_EQ(card->WriteBank(), 2u);
  EXPECT_EQ(card->ReadBank(), 5u);
  card->WriteWindow(0xA000, 0x10, 0x77);
  EXPECT_EQ(card->Memory()[2 * kBankBytes + 0x10], 0x77);
  // Bank 5 still holds the 0xA5 of the first loop; the write above went to bank 2.
  EXPECT_EQ(card->ReadWindow(0xA000, 0x1234), 0xA5) << "reads come through the read bank";
}

TEST(VideoCardBanks, UpperHalfSegmentA800AndAddressesOutsideTheWindow) {
  auto card = NewCard();
  card->Out(0x3CD, 0x33);
  // A800:0000 is the same address as A000:8000, so it lands in the upper half of bank 3.
  card->WriteWindow(0xA800, 0x0000, 0x11);
  card->WriteWindow(0xA800, 0x7FFF, 0x22);
  EXPECT_EQ(card->Memory()[3 * kBankBytes + 0x8000], 0x11);
  EXPECT_EQ(card->Memory()[3 * kBankBytes + 0xFFFF], 0x22);
  EXPECT_EQ(card->ReadWindow(0xA000, 0x8000), 0x11);
  // A800:8000 is past the 64 KiB window; 9000:xxxx is below it.
  const std::uint64_t before = card->ChangeCount();
  card->WriteWindow(0xA800, 0x8000, 0x99);
  card->WriteWindow(0x9000, 0xFFFF, 0x99);
  EXPECT_EQ(card->ChangeCount(), before);
  EXPECT_EQ(card->ReadWindow(0xA800, 0x8000), 0xFF);
  // Without the limit, A800:8000 in bank 3 would have spilled into the first byte of bank 4.
  EXPECT_EQ(card->Memory()[4 * kBankBytes], 0);
}

TEST(VideoCardBanks, PlainVgaHasNoBankRegister) {
  auto card = NewCard("vga");
  EXPECT_EQ(card->In(0x3CD), 0xFF);
  card->Out(0x3CD, 0x11);
  EXPECT_EQ(card->WriteBank(), 0u);
  EXPECT_EQ(card->ReadBank(), 0u);
}

TEST(VideoCardBanks, WindowBasesWithFinerGranularityWrapAtOneMebibyte) {
  auto card = NewCard("vga");
  // The read base comes first and the write base second; they are byte addresses, not multiples of
  // 64 KiB.
  card->SetWindowBases(0x1000, 0xFF000);
  card->WriteWindow(0xA000, 0x1000, 0x5A);  // 0xFF000 + 0x1000 wraps to 0
  EXPECT_EQ(card->Memory()[0], 0x5A);
  card->Memory()[0x1000 + 0x20] = 0x3C;
  EXPECT_EQ(card->ReadWindow(0xA000, 0x20), 0x3C);
}

// ---- The 24-bit mode ----

// The true-colour switch as the demonstration performs it: 640 x 480 x 256
// first, then the BIOS's 24-bit mode and the line offset of 100h.
void EnterTrueColour(VideoCard& card) {
  SetBiosMode(card, 0x2E);
  Regs r;
  r.ax = 0x10F0;
  r.bx = 0x2EFF;
  card.Int10(r);
  // A failure returns from this helper only, and the calling test goes on with a card that is not
  // switched.
  ASSERT_EQ(r.ax, 0x0010);
  card.Out(0x3BF, 0x03);
  // Bit 0 of the miscellaneous output tells whether the card's movable ports answer at 3Dxh or
  // 3Bxh.
  const std::uint16_t mode_control = (card.In(0x3CC) & 1) ? 0x3D8 : 0x3B8;
  card.Out(mode_control, 0xA0);
  card.Out(0x3D4, 0x13);
  card.Out(0x3D5, 0x00);
  card.Out(0x3D4, 0x3F);
  // Bit 7 here is bit 8 of the line offset, whose low byte was just set to 0 in register 13h. That
  // makes 100h units of 8 bytes, 2048 a line. The other bits are read first so that they stay.
  const std::uint8_t v = card.In(0x3D5) | 0x80;
  card.Out(0x3D4, 0x3F);
  card.Out(0x3D5, v);
  card.Out(mode_control, 0x29);
  card.Out(0x3BF, 0x01);
}

// One 24-bit pixel written the way the library's RGB pixel routine does.
void PutPixelRgb(VideoCard& card, int x, int y, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  // A line uses 3 x 640 = 1920 of its 2048 bytes, and 32 lines fill a bank exactly. A pixel
  // therefore never straddles two banks, and one bank switch serves its three bytes.
  const std::uint32_t o = static_cast<std::uint32_t>(y) * 2048 + 3 * static_cast<std::uint32_t>(x);
  card.Out(0x3CD, static_cast<std::uint8_t>(o >> 16));
  const auto off = static_cast<std::uint16_t>(o & 0xFFFF);
  // The bytes lie in memory as blue, green, red.
  card.WriteWindow(0xA000, off, b);
  card.WriteWindow(0xA000, static_cast<std::uint16_t>(off + 1), g);
  card.WriteWindow(0xA000, static_cast<std::uint16_t>(off + 2), r);
}

TEST(VideoCardTrueColour, Et4000RegistersGiveTheLayoutOf2048ByteLines) {
  auto card = NewCard();
  EnterTrueColour(*card);
  const ScanOut& layout = card->Layout();
  EXPECT_FALSE(layout.text);
  EXPECT_EQ(layout.bits_per_pixel, 24);
  EXPECT_EQ(layout.width, 640);
  EXPECT_EQ(layout.height, 480);
  EXPECT_EQ(layout.line_bytes, 2048u);
}

TEST(VideoCardTrueColour, BiosModeAloneHasPackedLinesAndModeSetResetsTheOffset) {
  auto card = NewCard();
  Regs r;
  r.ax = 0x10F0;
  r.bx = 0x2EFF;
  card->Int10(r);
  EXPECT_EQ(r.ax, 0x0010);
  // Without the offset registers the lines follow each other directly: 640 x 3 = 1920 bytes.
  EXPECT_EQ(card->Layout().line_bytes, 1920u);
  EnterTrueColour(*card);
  SetBiosMode(*card, 0x2E);
  EXPECT_EQ(card->Layout().bits_per_pixel, 8);
  EXPECT_EQ(card->Layout().line_bytes, 640u);
  card->Out(0x3D4, 0x3F);
  // The mode set must clear bit 7 again, or the 8-bit mode would inherit the long lines.
  EXPECT_EQ(card->In(0x3D5), 0x00);
}

TEST(VideoCardTrueColour, PixelAddressesAndBanks) {
  auto card = NewCard();
  EnterTrueColour(*card);
  // 32 x 2048 = 65536, the first byte of bank 1.
  PutPixelRgb(*card, 0, 32, 1, 2, 3);
  EXPECT_EQ(card->WriteBank(), 1u);
  EXPECT_EQ(card->Memory()[65536], 3);
  EXPECT_EQ(card->Memory()[65537], 2);
  EXPECT_EQ(card->Memory()[65538], 1);
  PutPixelRgb(*card, 10, 0, 200, 100, 50);
  EXPECT_EQ(card->WriteBank(), 0u);
  EXPECT_EQ(card->Memory()[30], 50);
  EXPECT_EQ(card->Memory()[31], 100);
  EXPECT_EQ(card->Memory()[32], 200);
  PutPixelRgb(*card, 639, 479, 9, 8, 7);

  std::vector<std::uint32_t> rgb;
  int w = 0, h = 0;
  RenderVisible(*card, rgb, w, h);
  ASSERT_EQ(w, 640);
  ASSERT_EQ(h, 480);
  // The picture is packed by its width, so the index uses 640 and not the 2048 bytes of a line in
  // memory.
  EXPECT_EQ(rgb[32 * 640 + 0], Rgb(1, 2, 3));
  EXPECT_EQ(rgb[10], Rgb(200, 100, 50));
  EXPECT_EQ(rgb[479 * 640 + 639], Rgb(9, 8, 7));
  EXPECT_EQ(rgb[11], 0u);
}

TEST(VideoCardTrueColour, RefusedWhereItDoesNotExistOrDoesNotFit) {
  struct Case { const char* chipset; std::uint16_t bx; };
  // The VGA has no such function. 800 x 600 x 3 is 1,440,000 bytes and 1024 x 768 x 3 is
  // 2,359,296, both more than the 1 MiB of memory, and 99h is no mode.
  for (const Case c : {Case{"vga", 0x2EFF}, Case{"et4000", 0x30FF}, Case{"et4000", 0x38FF},
                       Case{"et4000", 0x99FF}}) {
    auto card = NewCard(c.chipset);
    // Gives the refused call a known 8-bit mode that it must leave standing.
    SetBiosMode(*card, 0x13);
    Regs r;
    r.ax = 0x10F0;
    r.bx = c.bx;
    card->Int10(r);
    EXPECT_NE(r.ax, 0x0010) << c.chipset << " " << std::hex << c.bx;
    EXPECT_EQ(card->Layout().bits_per_pixel, 8);
  }
}

// ---- The DAC ----

TEST(VideoCardDac, PortsWriteAndReadTripletsWithAutoIncrement) {
  auto card = NewCard();
  card->Out(0x3C8, 254);
  // Nine values are three entries: 254, 255 and, after the wrap, 0. The last value, 0xFF, is cut
  // to 63.
  for (std::uint8_t v : {1, 2, 3, 4, 5, 6, 7, 8, 0xFF}) card->Out(0x3C9, v);
  EXPECT_EQ(card->DacEntry(254), (Rgb666{1, 2, 3}));
  EXPECT_EQ(card->DacEntry(255), (Rgb666{4, 5, 6}));
  EXPECT_EQ(card->DacEntry(0), (Rgb666{7, 8, 63})) << "the index wraps and values keep 6 bits";
  EXPECT_EQ(card->In(0x3C8), 1);

  // An entry changes only when its blue value arrives.
  card->Out(0x3C8, 10);
  card->Out(0x3C9, 33);
  card->Out(0x3C9, 34);
  EXPECT_EQ(card->DacEntry(10), (Rgb666{}));
  card->Out(0x3C9, 35);
  EXPECT_EQ(card->DacEntry(10), (Rgb666{33, 34, 35}));

  card->Out(0x3C7, 254);
  // 3 reports that the DAC was last set up for reading.
  EXPECT_EQ(card->In(0x3C7), 0x03);
  std::vector<int> read;
  for (int i = 0; i < 9; ++i) read.push_back(card->In(0x3C9));
  EXPECT_EQ(read, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 63}));
}

TEST(VideoCardDac, BiosBlocksAndSingleRegisters) {
  auto card = NewCard();
  std::vector<std::uint8_t> block(768);
  // Entry n starts at byte 3n, so entry 255 holds 765, 766 and 767 modulo 64: 61, 62, 63.
  for (int i = 0; i < 768; ++i) block[i] = static_cast<std::uint8_t>(i % 64);
  Regs r;
  r.ax = 0x1012;
  r.bx = 0;
  r.cx = 256;
  card->Int10(r, block.data());
  EXPECT_EQ(card->DacEntry(1), (Rgb666{3, 4, 5}));
  EXPECT_EQ(card->DacEntry(255), (Rgb666{765 % 64, 766 % 64, 767 % 64}));

  // The filler is no 6-bit value, so a byte that was not written back would stand out.
  std::vector<std::uint8_t> back(768, 0xEE);
  r.ax = 0x1017;
  r.bx = 0;
  r.cx = 256;
  card->Int10(r, back.data());
  EXPECT_EQ(back, block);

  // Sixteen entries from 240 on: 16 x 3 bytes move, the rest stay.
  std::vector<std::uint8_t> sixteen(48, 0x3F);
  r.ax = 0x1012;
  r.bx = 240;
  r.cx = 16;
  card->Int10(r, sixteen.data());
  // 717 modulo 64 is 13, so the entry just below the block still reads 13, 14, 15.
  EXPECT_EQ(card->DacEntry(239), (Rgb666{(239 * 3) % 64, (239 * 3 + 1) % 64, (239 * 3 + 2) % 64}));
  EXPECT_EQ(card->DacEntry(240), (Rgb666{63, 63, 63}));

  // A block that runs past entry 255 stops there.
  std::vector<std::uint8_t> past(30, 0x01);
  r.ax = 0x1012;
  r.bx = 250;
  r.cx = 10;
  card->Int10(r, past.data());
  EXPECT_EQ(card->DacEntry(255), (Rgb666{1, 1, 1}));
  // Entries 250 to 255 take six of the ten triplets and the other four are dropped. Here the index
  // does not wrap as it does at the ports.
  EXPECT_EQ(card->DacEntry(0), (Rgb666{0, 1, 2}));

  r.ax = 0x1010;
  r.bx = 7;
  r.dx = 0x2100;  // DH red
  r.cx = 0x2223;  // CH green, CL blue
  card->Int10(r);
  EXPECT_EQ(card->DacEntry(7), (Rgb666{0x21, 0x22, 0x23}));
  // Cleared so that the colour read below cannot be a leftover of the registers just written.
  r = Regs{};
  r.ax = 0x1015;
  r.bx = 7;
  card->Int10(r);
  EXPECT_EQ(r.dh(), 0x21);
  EXPECT_EQ(r.ch(), 0x22);
  EXPECT_EQ(r.cl(), 0x23);
}

// ---- Modes ----

TEST(VideoCardModes, ModeSetLoadsStandardColoursAndClearsMemory) {
  struct Case { std::uint8_t mode; int w, h, bpp; std::uint32_t line; };
  // The line length is in bytes. Mode 12h has 640 although it is a 4-bit mode, since a pixel takes
  // a whole byte in this memory.
  for (const Case c : {Case{0x13, 320, 200, 8, 320}, Case{0x12, 640, 480, 4, 640}, Case{0x2E, 640, 480, 8, 640},
                       Case{0x2F, 640, 400, 8, 640}, Case{0x30, 800, 600, 8, 800}, Case{0x38, 1024, 768, 8, 1024}}) {
    auto card = NewCard();
    // Colours, memory and banks are made dirty first, so the checks below show what the mode set
    // itself puts right.
    card->SetDacEntry(3, {1, 1, 1});
    card->SetDacEntry(16, {9, 9, 9});
    card->Memory()[12345] = 7;
    card->Out(0x3CD, 0x55);
    SetBiosMode(*card, c.mode);
    SCOPED_TRACE(static_cast<int>(c.mode));
    EXPECT_EQ(card->BiosMode(), c.mode);
    EXPECT_FALSE(card->Layout().text);
    EXPECT_EQ(card->Layout().width, c.w);
    EXPECT_EQ(card->Layout().height, c.h);
    EXPECT_EQ(card->Layout().bits_per_pixel, c.bpp);
    EXPECT_EQ(card->Layout().line_bytes, c.line);
    EXPECT_EQ(card->DacEntry(3), (Rgb666{0, 42, 42}));
    EXPECT_EQ(card->DacEntry(16), (Rgb666{9, 9, 9})) << "entries above 15 are kept";
    EXPECT_EQ(card->Memory()[12345], 0);
    EXPECT_EQ(card->WriteBank(), 0u);
  }
}

TEST(VideoCardModes, TextModeUnknownModesAndKeepingMemory) {
  auto card = NewCard();
  SetBiosMode(*card, 0x30);
  card->Memory()[5] = 9;
  SetBiosMode(*card, 0x30 | 0x80);
  EXPECT_EQ(card->Memory()[5], 9) << "bit 7 keeps video memory";
  SetBiosMode(*card, 0x6A);  // no such mode on this card
  // A refused mode leaves the current one in place.
  EXPECT_EQ(card->BiosMode(), 0x30);
  SetBiosMode(*card, 0x03);
  EXPECT_TRUE(card->Layout().text);
  Regs r;
  r.ax = 0x0F00;
  card->Int10(r);
  EXPECT_EQ(r.al(), 0x03);
  // AH returns the number of text columns.
  EXPECT_EQ(r.ah(), 80);
  // Functions the card lacks leave the registers as they were.
  r = Regs{};
  r.ax = 0x7000;
  card->Int10(r);
  EXPECT_EQ(r.ax, 0x7000);
  // The plain VGA does not know the Tseng modes.
  auto vga = NewCard("vga");
  SetBiosMode(*vga, 0x30);
  EXPECT_TRUE(vga->Layout().text);
}

// ---- Register files ----

TEST(VideoCardRegisters, IndexedRegistersWordWritesAndUndefinedIndices) {
  auto card = NewCard();
  // A word write sends the low byte to the index port and the high byte to the data port above it.
  card->OutW(0x3C4, 0x0F02);  // sequencer 02h := 0Fh
  EXPECT_EQ(card->Sequencer(2), 0x0F);
  card->Out(0x3C4, 0x02);
  EXPECT_EQ(card->In(0x3C5), 0x0F);
  card->OutW(0x3C4, 0x000E);  // no sequencer 0Eh on a VGA
  EXPECT_EQ(card->In(0x3C5), 0xFF);
  card->OutW(0x3CE, 0x200F);  // nor graphics controller 0Fh
  EXPECT_EQ(card->In(0x3CF), 0xFF);
  card->OutW(0x3D4, 0x550C);
  card->Out(0x3D4, 0x0C);
  EXPECT_EQ(card->In(0x3D5), 0x55);
  card->Out(0x3D4, 0x1F);
  EXPECT_EQ(card->In(0x3D5), 0xFF);
  EXPECT_EQ(card->In(0x104), 0xFF) << "nothing answers an unknown port";

  // With bit 0 of the miscellaneous output clear the CRTC moves to 3B4h.
  card->Out(0x3C2, card->In(0x3CC) & 0xFE);
  card->OutW(0x3B4, 0x330C);
  EXPECT_EQ(card->Crtc(0x0C), 0x33);
  EXPECT_EQ(card->In(0x3D5), 0xFF);
}

TEST(VideoCardRegisters, Et4000AnswersTheTsengProbes) {
  for (const char* chipset : {"et4000", "vga"}) {
    auto card = NewCard(chipset);
    const bool tseng = std::string(chipset) == "et4000";
    const std::uint8_t saved = card->In(0x3CD);
    card->Out(0x3CD, 0x55);
    // A port without a register reads 0xFF, so on the VGA the written 0x55 does not come back.
    EXPECT_EQ(card->In(0x3CD) == 0x55, tseng) << chipset;
    card->Out(0x3CD, saved);
    card->Out(0x3D4, 0x33);
    const std::uint8_t v = card->In(0x3D5);
    // Flipping bits makes sure the value differs from the one read. The VGA reads 0xFF before and
    // after, which is not the expected 0xF0.
    card->Out(0x3D5, v ^ 0x0F);
    EXPECT_EQ(card->In(0x3D5) == (v ^ 0x0F), tseng) << chipset;
    card->Out(0x3D5, v);
  }
}

TEST(VideoCardRegisters, RetraceStatusToggles) {
  auto card = NewCard();
  // Bit 3 changes from one read to the next, so a loop that waits for either state comes to an
  // end.
  const std::uint8_t a = card->In(0x3DA) & 0x08;
  const std::uint8_t b = card->In(0x3DA) & 0x08;
  EXPECT_NE(a, b);
}

// ---- Scan-out ----

TEST(VideoCardScanOut, IndexedPixelsThroughTheDacFromTheDisplayStart) {
  auto card = NewCard();
  SetBiosMode(*card, 0x30);
  card->SetDacEntry(200, {63, 42, 1});
  card->Memory()[0] = 15;
  // The last pixel of the top row on a page that starts at 512 KiB; it must stay unseen until the
  // display start moves there.
  card->Memory()[512 * 1024 + 799] = 200;
  std::vector<std::uint32_t> rgb;
  int w = 0, h = 0;
  RenderVisible(*card, rgb, w, h);
  EXPECT_EQ(w, 800);
  EXPECT_EQ(h, 600);
  EXPECT_EQ(rgb[0], Rgb(255, 255, 255));
  EXPECT_EQ(rgb[1], 0u);
  card->SetDisplayStart(512 * 1024);
  RenderVisible(*card, rgb, w, h);
  // The 6-bit DAC values spread over 8 bits: 63 becomes 255, 42 becomes 170, 1 becomes 4.
  EXPECT_EQ(rgb[799], Rgb(255, 170, 4));
  EXPECT_EQ(rgb[0], 0u);
}

TEST(VideoCardScanOut, SixteenColoursTextModeAndLinesPastTheEndOfMemory) {
  auto card = NewCard();
  SetBiosMode(*card, 0x12);
  // The high nibble is ignored. At one byte a pixel, 640 is the start of the second row.
  card->Memory()[640] = 0x1C;  // low nibble: colour 12
  std::vector<std::uint32_t> rgb;
  int w = 0, h = 0;
  RenderVisible(*card, rgb, w, h);
  EXPECT_EQ(rgb[640], Rgb(255, 85, 85));

  SetBiosMode(*card, 0x38);
  // All of memory is white, so lines that wrapped to address 0 would show up white where black is
  // expected.
  std::fill(card->Memory(), card->Memory() + kMemoryBytes, 15);
  card->SetDisplayStart(512 * 1024);  // 768 lines of 1024 bytes do not fit
  RenderVisible(*card, rgb, w, h);
  // From 512 KiB on there is room for 512 lines of 1024 bytes; row 511 is the last one drawn from
  // memory.
  EXPECT_EQ(rgb[511 * 1024 + 1023], Rgb(255, 255, 255));
  EXPECT_EQ(rgb[512 * 1024], 0u);
  EXPECT_EQ(rgb[767 * 1024 + 1023], 0u);

  SetBiosMode(*card, 0x03);
  RenderVisible(*card, rgb, w, h);
  EXPECT_EQ(w, 640);
  EXPECT_EQ(h, 400);
  EXPECT_EQ(rgb[0], 0u);
}

// ---- The program's card ----

TEST(VideoCardProgram, ChipsetsByNameAndTheReplaceableCard) {
  EXPECT_NE(MakeChipset("ET4000"), nullptr);
  EXPECT_EQ(MakeChipset("et4000")->Name(), "Tseng ET4000");
  EXPECT_EQ(MakeChipset("no such card"), nullptr);
  auto card = NewCard("vga");
  VideoCard* raw = card.get();
  // Ownership moves to the program's card. The raw pointer stays good until the card is replaced
  // below.
  SetCard(std::move(card));
  EXPECT_EQ(&Card(), raw);
  EXPECT_EQ(Card().GetChipset().Name(), "VGA");
  SetCard(nullptr);
  EXPECT_EQ(Card().GetChipset().Name(), "Tseng ET4000") << "built anew with the default chipset";
  // Drops the card that the line above had built, so later tests start with a new one.
  SetCard(nullptr);
}

TEST(VideoCardProgram, ChangesAreCounted) {
  auto card = NewCard();
  std::uint64_t n = card->ChangeCount();
  card->WriteWindow(0xA000, 0, 1);
  EXPECT_GT(card->ChangeCount(), n);
  n = card->ChangeCount();
  card->Out(0x3C8, 0);
  // All three writes are needed, as the entry changes with the third.
  for (int i = 0; i < 3; ++i) card->Out(0x3C9, 5);
  EXPECT_GT(card->ChangeCount(), n);
  n = card->ChangeCount();
  // The start is counted as a change even though it was 0 already.
  card->SetDisplayStart(0);
  EXPECT_GT(card->ChangeCount(), n);
}

}  // namespace
}  // namespace video
