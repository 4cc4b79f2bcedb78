/*
 * Starts and ends the platform layer inside the child processes of GoogleTest death tests and
 * judges each run by its exit code and what it wrote to stderr. Apply puts a set of environment
 * variables in place, then platform::Start reads them and either ends the child with code 1 and a
 * message or returns. Calls that do return run into an _Exit with a number of their own, so a
 * wrong path shows up as a wrong code. The environment is changed in the child, which leaves the
 * test process as it was.
 */
#include "platform/Program.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/display/Display.h"
#include "platform/input/Keyboard.h"
#include "platform/input/Script.h"
#include "platform/video/VideoCard.h"

namespace {

// Settings of one run; applied inside the child process of a death test.
struct Settings {
  // A null field means the variable is removed, not left alone, so nothing set in the tester's
  // shell leaks into a case.
  const char* video;
  const char* scale;
  const char* input;
  const char* chipset;
  const char* display;
};

void Apply(const Settings& s) {
  auto set = [](const char* name, const char* value) {
    if (value) setenv(name, value, 1);
    else unsetenv(name);
  };
  set("TARNO_VIDEO", s.video);
  set("TARNO_SCALE", s.scale);
  set("TARNO_INPUT", s.input);
  set("TARNO_CHIPSET", s.chipset);
  set("DISPLAY", s.display);
  // Removed in all cases: otherwise the case with a null display could still find a Wayland
  // session and not fail.
  unsetenv("WAYLAND_DISPLAY");
}

TEST(ProgramDeathTest, SettingsThatCannotBeUsedEndTheStartWithAMessage) {
  struct Case {
    Settings settings;
    const char* message;
  };
  // The messages are regular expressions searched for in stderr, so a shortened one matches the
  // full text too.
  const Case cases[] = {
      {{nullptr, nullptr, nullptr, nullptr, nullptr}, "smoke: no display to open a window on"},
      {{"fullscreen", nullptr, nullptr, nullptr, nullptr}, "TARNO_VIDEO must be window or headless, not \"fullscreen\""},
      {{"headless", "0", nullptr, nullptr, nullptr}, "TARNO_SCALE must be a whole number from 1 to 16"},
      {{"headless", "2x", nullptr, nullptr, nullptr}, "TARNO_SCALE must be"},
      // one plain form: digits, no blank, sign or leading zero
      {{"headless", " 2", nullptr, nullptr, nullptr}, "TARNO_SCALE must be"},
      {{"headless", "2 ", nullptr, nullptr, nullptr}, "TARNO_SCALE must be"},
      {{"headless", "+3", nullptr, nullptr, nullptr}, "TARNO_SCALE must be"},
      {{"headless", "02", nullptr, nullptr, nullptr}, "TARNO_SCALE must be"},
      {{"headless", "17", nullptr, nullptr, nullptr}, "TARNO_SCALE must be"},
      {{"headless", nullptr, "/dev/zero", nullptr, nullptr}, "TARNO_INPUT: /dev/zero is not a regular file"},
      {{"headless", nullptr, "/nonexistent/script", nullptr, nullptr}, "TARNO_INPUT: cannot read /nonexistent/script"},
      {{"headless", nullptr, nullptr, "cirrus9999", nullptr}, "TARNO_CHIPSET names no chipset we know"},
  };
  for (const Case& c : cases) {
    EXPECT_EXIT(
        {
          Apply(c.settings);
          platform::Start("smoke");
          std::_Exit(0);
        },
        ::testing::ExitedWithCode(1), c.message);
  }
}

TEST(ProgramDeathTest, StartTakesTheScriptAndTheHeadlessBackend) {
  std::string path = std::filesystem::temp_directory_path() / ("tarno-start-" + std::to_string(getpid()) + ".txt");
  // The unnamed stream closes at the end of the statement, so the text is on disk before the child
  // opens it.
  std::ofstream(path) << "key q\nbad line\n";
  EXPECT_EXIT(
      {
        Apply({"headless", "3", path.c_str(), "ET4000", ":99"});
        platform::Start("smoke");
      },
      ::testing::ExitedWithCode(1), "TARNO_INPUT: " + path + " line 2: unknown event \"bad\"");
  std::ofstream(path) << "key q\n";
  // Codes 10, 11 and 12 tell which check failed: backend or script, program name, scripted key. 42
  // needs all of them to hold.
  EXPECT_EXIT(
      {
        Apply({"headless", "3", path.c_str(), "ET4000", ":99"});
        platform::Start("smoke");
        if (display::Current() != display::Backend::Headless || !script::Active()) std::_Exit(10);
        if (platform::ProgramName() != "smoke") std::_Exit(11);
        platform::Halt(crt::ReadKey() == 'q' ? 42 : 12);
      },
      ::testing::ExitedWithCode(42), "");
  std::filesystem::remove(path);
}

TEST(ProgramDeathTest, ARunErrorSaysSoOnStderrAndExitsWithItsNumber) {
  // The anchored pattern allows nothing else on stderr, although the error is raised in graphics
  // mode 13h.
  for (int code : {2, 100, 101, 105}) {
    EXPECT_EXIT(
        {
          video::Regs regs;
          regs.ax = 0x0013;
          video::Card().Int10(regs);
          platform::RunError(code);
        },
        ::testing::ExitedWithCode(code), "^Runtime error " + std::to_string(code) + "\n$");
  }
}

TEST(ProgramDeathTest, AClosedWindowEndsTheProgramOnceNoFileStepHoldsItOff) {
  EXPECT_EXIT(
      {
        platform::CloseRequested();
        std::_Exit(3);
      },
      ::testing::ExitedWithCode(0), "");
  // Held off by nested steps, it ends the program when the outer one ends.
  EXPECT_EXIT(
      {
        {
          const platform::CloseHold outer;
          {
            const platform::CloseHold inner;
            platform::CloseRequested();
            std::fputs("inner\n", stderr);
          }
          std::fputs("outer\n", stderr);
        }
        std::_Exit(3);
      },
      ::testing::ExitedWithCode(0), "^inner\nouter\n$");
  // A hold that ends with no close requested does nothing, so the child gets as far as its own
  // exit code 3.
  EXPECT_EXIT(
      {
        { const platform::CloseHold hold; }
        std::_Exit(3);
      },
      ::testing::ExitedWithCode(3), "");
}

}  // namespace
