#include "platform/input/Mouse.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/Input.h"

#include "platform/input/Script.h"
#include "platform/video/VideoCard.h"

namespace {

class MouseTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(script::Load("idle 1000\n")); }
  void TearDown() override { script::Reset(); }

  static mouse::Regs Call(std::uint16_t ax, std::uint16_t cx = 0, std::uint16_t dx = 0) {
    mouse::Regs regs;
    regs.ax = ax;
    regs.cx = cx;
    regs.dx = dx;
    mouse::Int33(regs);
    return regs;
  }
  static std::pair<int, int> Position() {
    mouse::Regs regs = Call(3);
    return {static_cast<std::int16_t>(regs.cx), static_cast<std::int16_t>(regs.dx)};
  }
};

TEST_F(MouseTest, ResetAnswersADriverWithThreeButtonsAndCentresThePointer) {
  video::Regs mode;
  mode.ax = 0x0013;  // 320 x 200 x 256
  video::Card().Int10(mode);
  mouse::Regs regs = Call(0);
  EXPECT_EQ(regs.ax, 0xFFFF);
  EXPECT_EQ(regs.bx, 3);
  EXPECT_EQ(Position(), std::make_pair(160, 100));
  Call(4, 5000, 5000);  // the ranges are the whole screen
  EXPECT_EQ(Position(), std::make_pair(319, 199));
  Call(2);  // hiding the pointer changes nothing else
  EXPECT_EQ(Position(), std::make_pair(319, 199));
  mode.ax = 0x0003;
  video::Card().Int10(mode);
}

TEST_F(MouseTest, RangesClampThePositionAndASwappedRangeIsPutRight) {
  struct Case {
    int min_x, max_x, min_y, max_y;  // as passed in CX, DX of functions 7 and 8
    int set_x, set_y;                // function 4
    int x, y;                        // function 3 then
  };
  const Case cases[] = {
      {0, 799, 0, 599, 400, 300, 400, 300},
      {0, 799, 0, 599, 900, -3, 799, 0},
      {100, 200, 50, 60, 0, 1000, 100, 60},
      {200, 100, 60, 50, 150, 55, 150, 55},    // swapped: 100..200, 50..60
      {200, 100, 60, 50, 300, 10, 200, 50},
      {-50, 50, -10, 10, -100, 100, -50, 10},  // ranges may start left of the screen
  };
  for (const Case& c : cases) {
    Call(7, static_cast<std::uint16_t>(c.min_x), static_cast<std::uint16_t>(c.max_x));
    Call(8, static_cast<std::uint16_t>(c.min_y), static_cast<std::uint16_t>(c.max_y));
    Call(4, static_cast<std::uint16_t>(c.set_x), static_cast<std::uint16_t>(c.set_y));
    EXPECT_EQ(Position(), std::make_pair(c.x, c.y)) << c.min_x << ".." << c.max_x << " " << c.set_x;
  }
}

TEST_F(MouseTest, ANarrowerRangeMovesThePointerInside) {
  Call(7, 0, 799);
  Call(8, 0, 599);
  Call(4, 700, 500);
  Call(7, 0, 99);
  EXPECT_EQ(Position(), std::make_pair(99, 500));
  Call(8, 510, 520);
  EXPECT_EQ(Position(), std::make_pair(99, 510));
}

// Host button events between status reads, as one pump of the window
// hands them over: "L" left down, "l" left up, "R"/"r" right, "0" a reset,
// "?" a read, whose buttons the next expected value gives.
TEST_F(MouseTest, APressIsSeenByTheNextReadEvenWhenReleasedBeforeAndCountsOnce) {
  struct Case {
    const char* events;
    std::vector<int> reads;
  } cases[] = {
      {"Ll??", {1, 0}},          // a click within one pump: seen once
      {"L??l?", {1, 1, 0}},      // held: down while down
      {"Rl?", {2}},              // a release of another button changes nothing
      {"RrL?l?", {3, 0}},        // both presses, though the right is already up
      {"L?lLl??", {1, 1, 0}},    // a second click after the first was seen
      {"LlLl??", {1, 0}},        // two clicks before a read are one press seen
      {"Ll0?", {0}},             // a reset forgets what it has not been asked
  };
  for (const Case& c : cases) {
    Call(0);
    std::vector<int> reads;
    for (const char* e = c.events; *e; ++e) {
      switch (*e) {
        case 'L': input::HostButton(1, true); break;
        case 'l': input::HostButton(1, false); break;
        case 'R': input::HostButton(2, true); break;
        case 'r': input::HostButton(2, false); break;
        case '0': Call(0); break;
        case '?': reads.push_back(Call(3).bx); break;
      }
    }
    EXPECT_EQ(reads, c.reads) << c.events;
    input::HostButton(1, false);
    input::HostButton(2, false);
  }
}

}  // namespace
