#include "demos/TrueColorMode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core3d/GraphicsStart.h"
#include "demos/DemoStart.h"
#include "platform/bgi/Graph.h"
#include "platform/video/ScanOut.h"
#include "tests/core3d/GraphicsFixture.h"

namespace demos {
namespace {

// One access of the program to the card, from its first 24-bit mode call on.
struct Access {
  char kind;             // 'B' BIOS call (AX, BX), 'I' port read, 'O' port write
  std::uint16_t a, b;    // AX and BX, or port and value
  bool operator==(const Access&) const = default;
};

std::string Describe(const std::vector<Access>& log) {
  std::string text;
  char item[32];
  for (const Access& access : log) {
    std::snprintf(item, sizeof item, "%c %04X %02X\n", access.kind, access.a, access.b);
    text += item;
  }
  return text;
}

constexpr std::uint8_t kLeftByBios = 0x5A;  // what the BIOS leaves in video memory

// How the card's BIOS answers the two 24-bit calls.
enum class Bios {
  Et4000,      // the ET4000's own: AX=10F0h sets the mode
  SecondOnly,  // refuses AX=10F0h, answers AX=10E0h with 0010h
  RefusesBoth,
};

// An ET4000 that records what the program does and answers the 24-bit
// calls as `bios` says; after either call video memory holds kLeftByBios,
// and CRTC 3Fh `crtc3f`, so a read-modify-write shows.
class RecordingEt4000 final : public video::Chipset {
 public:
  RecordingEt4000(Bios bios, std::uint8_t crtc3f, std::vector<Access>& log)
      : inner_(video::MakeChipset("et4000")), bios_(bios), crtc3f_(crtc3f), log_(log) {}

  std::string Name() const override { return inner_->Name(); }
  void Attach(video::VideoCard& card) override {
    Chipset::Attach(card);
    inner_->Attach(card);
  }
  bool In(std::uint16_t port, std::uint8_t& value) override {
    if (!recording_) return inner_->In(port, value);
    // The whole card's answer, the VGA's where the ET4000 has none.
    recording_ = false;
    value = card_->In(port);
    recording_ = true;
    log_.push_back({'I', port, value});
    return true;
  }
  bool Out(std::uint16_t port, std::uint8_t value) override {
    if (recording_) log_.push_back({'O', port, value});
    return inner_->Out(port, value);
  }
  bool Int10(video::Regs& regs) override {
    if (regs.ax != 0x10F0 && regs.ax != 0x10E0) return inner_->Int10(regs);
    recording_ = false;
    const std::uint16_t ax = regs.ax, bx = regs.bx;
    bool handled = true;
    switch (bios_) {
      case Bios::Et4000: handled = inner_->Int10(regs); break;
      case Bios::SecondOnly:
        if (ax == 0x10E0) regs.ax = 0x0010;
        break;
      case Bios::RefusesBoth: break;
    }
    card_->Out(card_->CrtcPort(), 0x3F);
    card_->Out(card_->CrtcPort() + 1, crtc3f_);
    std::fill_n(card_->Memory(), video::kMemoryBytes, kLeftByBios);
    log_.push_back({'B', ax, bx});
    recording_ = true;
    return handled;
  }
  std::uint8_t Rom(std::uint32_t offset) const override { return inner_->Rom(offset); }
  bool ModeLayout(std::uint8_t mode, video::ScanOut& layout) const override {
    return inner_->ModeLayout(mode, layout);
  }
  void OnModeSet(std::uint8_t mode) override { inner_->OnModeSet(mode); }

 private:
  std::unique_ptr<video::Chipset> inner_;
  Bios bios_;
  std::uint8_t crtc3f_;
  std::vector<Access>& log_;
  bool recording_ = false;
};

class TrueColorModeTest : public core3d::GraphicsFixture {
 protected:
  void TearDown() override {
    if (started_) bgi::CloseGraph();
    GraphicsFixture::TearDown();
  }

  void UseCard(std::unique_ptr<video::Chipset> chipset) {
    video::SetCard(std::make_unique<video::VideoCard>(std::move(chipset)));
  }
  void Start() {
    StartDemoGraphics(kTrueColorDemo);
    started_ = true;
  }
  static void WritePalette(const core3d::Palette256& palette) {
    WriteFile("standard.pal", palette.data(), sizeof palette);
  }
  static bool MemoryAll(std::uint8_t value) {
    const std::uint8_t* memory = video::Card().Memory();
    return std::all_of(memory, memory + video::kMemoryBytes, [&](std::uint8_t b) { return b == value; });
  }

  std::vector<Access> log_;

 private:
  bool started_ = false;
};

std::vector<Access> FallbackLog() {
  std::vector<Access> log = {{'B', 0x10F0, 0x2EFF}, {'B', 0x10E0, 0xFF2E}};
  for (std::uint16_t bank = 0; bank < 16; ++bank) log.push_back({'O', 0x3CD, bank});
  return log;
}

TEST_F(TrueColorModeTest, TheCardsAnswerDecidesTheModeAndWhatIsWritten) {
  const struct {
    const char* what;
    Bios bios;
    bool active;
    std::vector<Access> log;
    std::uint8_t memory;  // every byte of video memory afterwards
    int bits_per_pixel;
    std::uint32_t line_bytes;
  } cases[] = {
      {"the ET4000 sets the mode", Bios::Et4000, true,
       {{'B', 0x10F0, 0x2EFF},
        {'O', 0x3BF, 0x03}, {'I', 0x3CC, 0x67}, {'O', 0x3D8, 0xA0},  // the key
        {'O', 0x3D4, 0x13}, {'O', 0x3D5, 0x00},                      // line offset, low 8 bits
        {'O', 0x3D4, 0x3F}, {'I', 0x3D5, 0x15}, {'O', 0x3D4, 0x3F}, {'O', 0x3D5, 0x95},  // bit 8
        {'O', 0x3D8, 0x29}, {'O', 0x3BF, 0x01}},                     // the key closed
       kLeftByBios, 24, 2048},
      {"only the second call is answered", Bios::SecondOnly, true, FallbackLog(), 0, 8, 640},
      {"neither call is answered", Bios::RefusesBoth, false, FallbackLog(), 0, 8, 640},
  };
  for (const auto& c : cases) {
    log_.clear();
    UseCard(std::make_unique<RecordingEt4000>(c.bios, 0x15, log_));
    Start();
    SetTrueColorMode();
    EXPECT_EQ(core3d::TrueColorActive, c.active) << c.what;
    EXPECT_EQ(Describe(log_), Describe(c.log)) << c.what;
    EXPECT_TRUE(MemoryAll(c.memory)) << c.what;
    const video::ScanOut& layout = video::Card().Layout();
    EXPECT_EQ(layout.width, 640) << c.what;
    EXPECT_EQ(layout.height, 480) << c.what;
    EXPECT_EQ(layout.bits_per_pixel, c.bits_per_pixel) << c.what;
    EXPECT_EQ(layout.line_bytes, c.line_bytes) << c.what;
    // The graphics library stays in its 640 x 480 mode with 256 colours.
    EXPECT_EQ(bgi::GetMaxX(), 639) << c.what;
    EXPECT_EQ(bgi::GetMaxColor(), 255) << c.what;
    bgi::CloseGraph();
  }
}

// The key's mode control port follows the colour bit of the Miscellaneous
// Output register; the CRT controller is written at 3D4h all the same.
TEST_F(TrueColorModeTest, TheKeyGoesToTheMonochromeModeControlPortWhenTheCardSaysSo) {
  UseCard(std::make_unique<RecordingEt4000>(Bios::Et4000, 0, log_));
  Start();
  video::Card().Out(0x3C2, 0x66);
  SetTrueColorMode();
  std::vector<Access> mode_control;
  for (const Access& access : log_)
    if (access.kind == 'O' && (access.a == 0x3D8 || access.a == 0x3B8)) mode_control.push_back(access);
  EXPECT_EQ(Describe(mode_control), Describe({{'O', 0x3B8, 0xA0}, {'O', 0x3B8, 0x29}}));
  EXPECT_TRUE(core3d::TrueColorActive);
}

// In the 24-bit mode a pixel written by the library shows where it belongs,
// also on rows past the first 64 KB bank.
TEST_F(TrueColorModeTest, PixelsOfTheTrueColourScreenShowOnScanLinesOf2048Bytes) {
  Start();
  SetTrueColorMode();
  ASSERT_TRUE(core3d::TrueColorActive);
  EXPECT_EQ(video::Card().Crtc(0x13), 0);
  const struct { int x, y; std::uint8_t r, g, b; } pixels[] = {
      {0, 0, 255, 0, 0}, {639, 0, 0, 255, 0}, {1, 31, 1, 2, 3}, {1, 32, 200, 100, 50},
      {320, 240, 9, 8, 7}, {639, 479, 255, 255, 255},
  };
  for (const auto& p : pixels) core3d::PutPixelRGB(p.x, p.y, p.r, p.g, p.b);
  std::vector<std::uint32_t> rgb;
  int width = 0, height = 0;
  video::RenderVisible(video::Card(), rgb, width, height);
  ASSERT_EQ(width, 640);
  ASSERT_EQ(height, 480);
  int lit = 0;
  for (std::uint32_t pixel : rgb) lit += pixel != 0;
  EXPECT_EQ(lit, static_cast<int>(std::size(pixels)));
  for (const auto& p : pixels) {
    EXPECT_EQ(rgb[static_cast<std::size_t>(p.y) * width + p.x],
              (std::uint32_t{p.r} << 16) | (std::uint32_t{p.g} << 8) | p.b)
        << p.x << "," << p.y;
  }
}

// The mode switch starts from mode 2, which reads "standard.pal" again, on
// every card.
TEST_F(TrueColorModeTest, StandardPaletteIsReadAgainWhateverTheCardAnswers) {
  for (Bios bios : {Bios::Et4000, Bios::SecondOnly, Bios::RefusesBoth}) {
    UseCard(std::make_unique<RecordingEt4000>(bios, 0, log_));
    WritePalette(Distinct(1));
    Start();
    WritePalette(Distinct(2));
    SetTrueColorMode();
    EXPECT_EQ(core3d::CurrentPalette, Distinct(2));
    EXPECT_EQ(core3d::SavedPalette, Distinct(2));
    bgi::CloseGraph();
  }
}

// Cards of other chipsets know neither call: the program goes on in
// 640 x 480 with 256 colours and the palette of the file.
TEST_F(TrueColorModeTest, OtherChipsetsStayIn256Colours) {
  for (const char* chipset : {"vga", "trident", "paradise", "et3000"}) {
    UseCard(video::MakeChipset(chipset));
    WritePalette(Distinct(3));
    Start();
    core3d::RampStride = 16;
    SetTrueColorMode();
    EXPECT_FALSE(core3d::TrueColorActive) << chipset;
    EXPECT_EQ(video::Card().Layout().bits_per_pixel, 8) << chipset;
    EXPECT_EQ(video::Card().Layout().width, 640) << chipset;
    EXPECT_EQ(DacContents(), Distinct(3)) << chipset;
    EXPECT_EQ(bgi::GetMaxColor(), 255) << chipset;
    bgi::CloseGraph();
  }
}

}  // namespace
}  // namespace demos
