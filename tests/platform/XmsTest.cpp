/*
 * Checks what Int2F leaves in AX, BX and ES for a present and an absent XMS driver. The driver is
 * chosen by SetDriver or, failing that, by the TARNO_XMS environment variable; both outlast a
 * single call, so tests must undo them.
 */
#include "platform/xms/Xms.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace xms {
namespace {

class XmsTest : public ::testing::Test {
 protected:
  // Runs after failed tests too; the settings test needs it, as it calls Int2F before any
  // SetDriver of its own.
  void TearDown() override { ClearDriver(); }
};

TEST_F(XmsTest, InstallationCheckAnswersInAlOnly) {
  const struct {
    Driver driver;
    std::uint16_t ax_in, ax_out;
  } cases[] = {
      {Driver::Present, 0x4300, 0x4380},
      {Driver::Absent, 0x4300, 0x4300},
  };
  for (const auto& c : cases) {
    SetDriver(c.driver);
    Regs regs;
    regs.ax = c.ax_in;
    // Nonzero marks, so that a handler clearing BX or ES is noticed as well.
    regs.bx = 0x1234;
    regs.es = 0x5678;
    Int2F(regs);
    EXPECT_EQ(regs.ax, c.ax_out);
    EXPECT_EQ(regs.bx, 0x1234);
    EXPECT_EQ(regs.es, 0x5678);
  }
}

TEST_F(XmsTest, EntryPointOnlyFromAnInstalledDriver) {
  SetDriver(Driver::Present);
  Regs regs;
  regs.ax = 0x4310;
  Int2F(regs);
  EXPECT_EQ(regs.es, kEntrySegment);
  EXPECT_EQ(regs.bx, kEntryOffset);

  SetDriver(Driver::Absent);
  Regs none;
  none.ax = 0x4310;
  Int2F(none);
  EXPECT_EQ(none.es, 0);
  EXPECT_EQ(none.bx, 0);
}

TEST_F(XmsTest, OtherFunctionsAreNotAnswered) {
  SetDriver(Driver::Present);
  // 0x4301 and 0x43FF share AH with the answered calls, so a match on AH alone fails here.
  for (std::uint16_t ax : {0x4301, 0x1600, 0x0000, 0x43FF}) {
    Regs regs;
    regs.ax = ax;
    Int2F(regs);
    EXPECT_EQ(regs.ax, ax);
    EXPECT_EQ(regs.bx, 0);
    EXPECT_EQ(regs.es, 0);
  }
}

TEST_F(XmsTest, TheSettingChoosesUntilATestDoes) {
  const struct {
    const char* value;
    Driver driver;
  } cases[] = {{nullptr, Driver::Present}, {"", Driver::Present}, {"present", Driver::Present}, {"absent", Driver::Absent}};
  for (const auto& c : cases) {
    // The 1 overwrites the value left by the previous case.
    if (c.value) setenv("TARNO_XMS", c.value, 1);
    else unsetenv("TARNO_XMS");
    EXPECT_EQ(SettingDriver(), c.driver) << (c.value ? c.value : "unset");
    Regs regs;
    regs.ax = 0x4300;
    Int2F(regs);
    EXPECT_EQ(regs.ax == 0x4380, c.driver == Driver::Present);
  }
  SetDriver(Driver::Present);
  Regs regs;
  regs.ax = 0x4300;
  Int2F(regs);
  EXPECT_EQ(regs.ax, 0x4380);  // the hook wins over TARNO_XMS=absent
  unsetenv("TARNO_XMS");
}

TEST_F(XmsTest, ASettingThatCannotBeUsedEndsTheProgram) {
  // The statement runs in a child process, so its setenv does not reach other tests; should Int2F
  // return, _Exit(0) gives the wrong code and the test fails.
  EXPECT_EXIT(
      {
        setenv("TARNO_XMS", "yes", 1);
        Regs regs;
        regs.ax = 0x4300;
        Int2F(regs);
        std::_Exit(0);
      },
      ::testing::ExitedWithCode(1), "TARNO_XMS must be present or absent, not \"yes\"");
}

}  // namespace
}  // namespace xms
