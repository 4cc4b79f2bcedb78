/*
 * Opens the graphics mode on a simulated video card through the fixture, then checks the mode
 * globals, page flipping and true-colour pixels against the card's own memory and registers.
 * FlipPage moves drawing to the other page at once, while the visible page changes with ShowPage,
 * so the page test reads both after each call.
 */
#include "core3d/GraphicsStart.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/core3d/GraphicsFixture.h"

namespace core3d {
namespace {

class GraphicsStartTest : public GraphicsFixture {};

TEST_F(GraphicsStartTest, OpensTheSvgaModeAndSetsTheModeGlobals) {
  // Set wrong beforehand, because the fixture already leaves TrueColorActive false and the checks
  // below would hold without InitGraphics touching it.
  RampStride = 3;
  TrueColorActive = true;
  OpenGraphics();
  EXPECT_EQ(bgi::GetMaxX(), 799);
  EXPECT_EQ(bgi::GetMaxY(), 599);
  EXPECT_EQ(bgi::GetMaxColor(), 255);
  EXPECT_EQ(RampStride, 16);
  EXPECT_FALSE(TrueColorActive);
  EXPECT_EQ(Svga256Detect(), 3);
}

TEST_F(GraphicsStartTest, RampStrideFollowsTheColoursOfTheMode) {
  OpenGraphics();
  const struct { int driver, mode, stride; } modes[] = {
      {bgi::VGA, bgi::VGAHi, 0}, {bgi::CurrentDriver, 2, 16}, {bgi::CurrentDriver, 3, 16},
  };
  const int svga256 = bgi::InstallUserDriver("svga256", Svga256Detect);
  for (const auto& m : modes) {
    int driver = m.driver == bgi::CurrentDriver ? svga256 : m.driver, mode = m.mode;
    bgi::InitGraph(driver, mode, "");
    EXPECT_EQ(ModeRampStride(), m.stride) << m.driver << "/" << m.mode;
  }
}

// The program ends before anything is drawn or written.
TEST_F(GraphicsStartTest, ADriverThatCannotBeInstalledEndsTheProgramWithCode1) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");  // a fresh driver table
  auto fill_the_driver_table_then_start = [] {
    // Takes up the free driver slots until the table refuses another, so that the install inside
    // InitGraphics is the one that fails.
    for (int i = 0; bgi::InstallUserDriver("drv" + std::to_string(i), nullptr) != bgi::grError; ++i) {
    }
    InitGraphics("c:\\tp\\bgi");
  };
  EXPECT_EXIT(fill_the_driver_table_then_start(), ::testing::ExitedWithCode(1), "^$");
}

TEST_F(GraphicsStartTest, RunsThePaletteStepOfTheProgram) {
  static int calls;
  // The counter is static so that the lambda can reach it without a capture, and it is reset
  // because a static keeps its value when the test is repeated.
  calls = 0;
  OpenGraphics([] { ++calls; });
  EXPECT_EQ(calls, 1);
}

TEST_F(GraphicsStartTest, FlipPageTwiceReturnsToThePageItStartedFrom) {
  OpenGraphics();
  ShowPage();
  const std::uint32_t page0_start = video::Card().Layout().start;
  FlipPage();
  EXPECT_EQ(ActivePage, 1);
  EXPECT_EQ(bgi::GetVisualPage(), 0);
  ShowPage();
  EXPECT_EQ(bgi::GetVisualPage(), 1);
  const std::uint32_t page1_start = video::Card().Layout().start;
  EXPECT_NE(page1_start, page0_start);

  // Drawing goes to the active page only.
  bgi::PutPixel(0, 0, 9);
  EXPECT_EQ(video::Card().Memory()[page1_start], 9);
  EXPECT_EQ(video::Card().Memory()[page0_start], 0);

  FlipPage();
  EXPECT_EQ(ActivePage, 0);
  ShowPage();
  EXPECT_EQ(video::Card().Layout().start, page0_start);
  EXPECT_EQ(bgi::GetPixel(0, 0), 0);
}

TEST_F(GraphicsStartTest, PutPixelRGBAddressesTheBankAndOffset) {
  OpenGraphics();
  // The address is y * 2048 + 3 * x and the bank its upper part: row 32 starts bank 1 at 65536,
  // while (639, 31) gives 65405, still in bank 0.
  const struct { int x, y; std::uint32_t address; } cases[] = {
      {10, 0, 30}, {0, 32, 65536}, {639, 31, 31 * 2048 + 1917}, {5, 100, 100 * 2048 + 15},
  };
  std::uint8_t rgb = 1;
  for (const auto& c : cases) {
    PutPixelRGB(c.x, c.y, rgb, std::uint8_t(rgb + 1), std::uint8_t(rgb + 2));
    const std::uint8_t* memory = video::Card().Memory();
    EXPECT_EQ(memory[c.address], rgb + 2) << c.x << "," << c.y;      // blue first
    EXPECT_EQ(memory[c.address + 1], rgb + 1) << c.x << "," << c.y;  // green
    EXPECT_EQ(memory[c.address + 2], rgb) << c.x << "," << c.y;      // red
    EXPECT_EQ(video::Card().WriteBank(), c.address >> 16) << c.x << "," << c.y;
    rgb = std::uint8_t(rgb + 10);
  }
}

}  // namespace
}  // namespace core3d
