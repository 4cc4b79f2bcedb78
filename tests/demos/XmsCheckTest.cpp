/*
 * Checks how XmsInit and XmsPresent react to a driver that is present or absent, chosen through
 * xms::SetDriver or the TARNO_XMS environment variable. Results are read from the global xms_state
 * and from captured standard output, so state and driver are put back around each test.
 */
#include "demos/XmsCheck.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "platform/xms/Xms.h"

namespace demos {
namespace {

class XmsCheckTest : public ::testing::Test {
 protected:
  void SetUp() override { xms_state = XmsState{}; }
  void TearDown() override { xms::ClearDriver(); }

  // XmsInit's console output.
  static std::string Init() {
    testing::internal::CaptureStdout();
    XmsInit();
    return testing::internal::GetCapturedStdout();
  }
};

TEST_F(XmsCheckTest, ADriverIsRecordedSilently) {
  xms::SetDriver(xms::Driver::Present);
  EXPECT_TRUE(XmsPresent());
  EXPECT_EQ(Init(), "");
  EXPECT_TRUE(xms_state.XmsAvailable);
  EXPECT_EQ(xms_state.XmsEntry, (FarAddress{xms::kEntrySegment, xms::kEntryOffset}));
}

TEST_F(XmsCheckTest, WithoutADriverTheNoticeIsWrittenAndTheProgramGoesOn) {
  xms::SetDriver(xms::Driver::Absent);
  // Starts as true, so the check below shows that XmsInit clears the flag.
  xms_state.XmsAvailable = true;
  EXPECT_FALSE(XmsPresent());
  EXPECT_EQ(Init(), "XMS not supported!\n");
  EXPECT_FALSE(xms_state.XmsAvailable);
  EXPECT_EQ(xms_state.XmsEntry, FarAddress{});
}

TEST_F(XmsCheckTest, OurPlatformHasADriverUnlessTheSettingSaysAbsent) {
  unsetenv("TARNO_XMS");
  EXPECT_TRUE(XmsPresent());
  setenv("TARNO_XMS", "absent", 1);
  EXPECT_FALSE(XmsPresent());
  unsetenv("TARNO_XMS");
}

TEST_F(XmsCheckTest, ANoticeThatCannotBeWrittenIsARunTimeError) {
  xms::SetDriver(xms::Driver::Absent);
  // The block runs in a child process, so redirecting stdout cannot disturb other tests. Exit
  // codes 99 and 0 mark a failed redirect and a missed error.
  EXPECT_EXIT(
      {
        if (!std::freopen("/dev/full", "w", stdout)) std::_Exit(99);
        XmsInit();
        std::_Exit(0);
      },
      ::testing::ExitedWithCode(101), "Runtime error 101");
}

}  // namespace
}  // namespace demos
