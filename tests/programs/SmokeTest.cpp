// The smoke program end to end: headless by script with a PNG shot, by
// piped keys, and in a real window on a virtual X screen.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <optional>
#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <thread>

#include "platform/bgi/Graph.h"
#include "platform/video/ScanOut.h"
#include "platform/video/VideoCard.h"
#include "tests/programs/SmokeDrawing.h"
#include "tests/programs/VirtualScreen.h"
#include "tests/support/Png.h"
#include "tests/support/RunProgram.h"

namespace {

namespace fs = std::filesystem;
using support::Picture;

// The picture the smoke program should show, drawn here in process.
const Picture& Expected() {
  static const Picture picture = [] {
    Picture p;
    EXPECT_TRUE(smoke::OpenScreen());
    smoke::DrawPicture();
    video::RenderVisible(video::Card(), p.rgb, p.width, p.height);
    bgi::CloseGraph();
    return p;
  }();
  return picture;
}

// Compares a shot with the expected picture; on a mismatch the shot is kept
// as NAME-actual.png beside the test for a look.
void ExpectPicture(const std::string& shot, const std::string& name) {
  Picture actual;
  ASSERT_TRUE(support::ReadPng(shot, actual)) << shot;
  const Picture& expected = Expected();
  ASSERT_EQ(actual.width, expected.width);
  ASSERT_EQ(actual.height, expected.height);
  if (actual.rgb != expected.rgb) {
    support::WritePng(name + "-actual.png", actual);
    ADD_FAILURE() << "the shot differs from the drawing; see " << name << "-actual.png";
  }
}

std::string Shot(const std::string& dir) { return dir + "/smoke.png"; }

TEST(Smoke, DrawsWhatItDrawsThroughTheDacIntoTheShot) {
  const Picture& expected = Expected();
  ASSERT_EQ(expected.width, 800);
  ASSERT_EQ(expected.height, 600);
  // A few pixels by hand, so the comparison itself stands on firm ground:
  // the standard colours through the DAC's 6 to 8 bits.
  struct Case {
    int x, y;
    std::uint32_t rgb;
  } cases[] = {
      {150, 150, 0xAA0000},  // the red bar
      {10, 300, 0xFFFFFF},   // the white frame
      {600, 150, 0x00AA00},  // the green ellipse
      {400, 360, 0x55FFFF},  // the top of the cyan circle
      {50, 300, 0x000000},   // background
  };
  for (const Case& c : cases) EXPECT_EQ(expected.At(c.x, c.y), c.rgb) << c.x << "," << c.y;
  int text_pixels = 0;
  for (int y = 300; y < 308; ++y) {
    for (int x = 320; x < 320 + 12 * 8; ++x) text_pixels += expected.At(x, y) == 0xFFFFFF;
  }
  EXPECT_GT(text_pixels, 40);

  support::RunOptions options;
  options.dir = support::TempDir();
  options.script = "# the picture, then the key it waits for\nshot smoke.png\nkey Enter\n";
  support::RunResult run = support::RunProgram("smoke", options);
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.err, "");
  ExpectPicture(Shot(options.dir), "smoke");
}

TEST(Smoke, TheSameScriptGivesTheSameBytes) {
  std::string first, second;
  for (std::string* bytes : {&first, &second}) {
    support::RunOptions options;
    options.dir = support::TempDir();
    options.script = "shot smoke.png\nkey x\n";
    support::RunResult run = support::RunProgram("smoke", options);
    ASSERT_EQ(run.exit_code, 0) << run.err;
    *bytes = support::FileBytes(Shot(options.dir));
  }
  EXPECT_FALSE(first.empty());
  EXPECT_TRUE(first == second);
}

TEST(Smoke, AScriptWithoutTheKeyEndsWithCodeThreeAndSaysWhy) {
  support::RunOptions options;
  options.dir = support::TempDir();
  options.script = "shot smoke.png\n";
  support::RunResult run = support::RunProgram("smoke", options);
  EXPECT_EQ(run.exit_code, 3);
  EXPECT_EQ(run.err, "smoke: the input script has ended while the program waits for a key\n");
  ExpectPicture(Shot(options.dir), "smoke-ran-out");  // the shot before the end is still taken
}

TEST(Smoke, KeysCanBePipedInWithoutAScript) {
  support::RunOptions options;
  options.dir = support::TempDir();
  options.input = "\n";
  EXPECT_EQ(support::RunProgram("smoke", options).exit_code, 0);
  options.input.clear();
  support::RunResult run = support::RunProgram("smoke", options);
  EXPECT_EQ(run.exit_code, 3);
  EXPECT_EQ(run.err, "smoke: standard input has ended while the program waits for a key\n");
}

TEST(Smoke, WithoutADisplayOrSettingItSaysSo) {
  support::RunOptions options;
  options.dir = support::TempDir();
  options.env = {{"TARNO_VIDEO", ""}, {"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}};
  support::RunResult run = support::RunProgram("smoke", options);
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_NE(run.err.find("no display to open a window on"), std::string::npos) << run.err;
}

// A DISPLAY that names no server (a stale one over ssh) must not leave the
// program waiting in an invisible window of SDL's offscreen driver.
TEST(Smoke, ADisplayWithNoServerIsRefusedAtOnce) {
  support::RunOptions options;
  options.dir = support::TempDir();
  options.timeout_s = 30;
  options.env = {{"TARNO_VIDEO", "window"}, {"DISPLAY", ":64999"}, {"WAYLAND_DISPLAY", ""}};
  support::RunResult run = support::RunProgram("smoke", options);
  EXPECT_FALSE(run.timed_out);
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_NE(run.err.find("smoke: no display could be opened"), std::string::npos) << run.err;
}

using window_test::milliseconds;
using window_test::VirtualScreen;
using window_test::WindowRun;

bool ShowsExpectedPicture(const Picture& window) {
  const Picture& expected = Expected();
  if (window.width != 2 * expected.width || window.height != 2 * expected.height) return false;
  for (int y = 0; y < window.height; ++y) {
    for (int x = 0; x < window.width; ++x) {
      if (window.At(x, y) != expected.At(x / 2, y / 2)) return false;
    }
  }
  return true;
}

const std::map<std::string, std::string> kScaleTwo = {{"TARNO_SCALE", "2"}};

TEST(SmokeWindow, ShowsThePictureScaledWhileItWaitsAndEndsOnTheCloseButton) {
  VirtualScreen screen;
  ASSERT_TRUE(screen.ok()) << screen.why();
  WindowRun run(screen, "smoke", std::nullopt, kScaleTwo);
  ASSERT_NE(screen.Find("smoke", std::chrono::seconds(60)), 0u) << run.result.err;
  Picture seen;
  const bool shown = window_test::GrabUntil(screen, "smoke", std::chrono::seconds(20), ShowsExpectedPicture, &seen);
  if (!shown && !seen.rgb.empty()) support::WritePng("smoke-window-actual.png", seen);
  EXPECT_TRUE(shown) << "the window does not show the drawing scaled by 2; see smoke-window-actual.png";
  EXPECT_FALSE(run.done);
  screen.Close(screen.Find("smoke", std::chrono::seconds(1)));
  EXPECT_TRUE(run.EndsWithin(std::chrono::seconds(30)));
  EXPECT_EQ(run.result.exit_code, 0) << run.result.err;
}

TEST(SmokeWindow, AScriptRunsInTheWindowAsHeadlessAndThenHandsOverToTheUser) {
  {
    VirtualScreen screen;
    ASSERT_TRUE(screen.ok()) << screen.why();
    WindowRun run(screen, "smoke", "shot smoke.png\nkey Enter\n", kScaleTwo);
    run.Join();
    EXPECT_EQ(run.result.exit_code, 0) << run.result.err;
    ExpectPicture(Shot(run.options.dir), "smoke-window-script");
  }
  // A script that runs out in a window leaves the program to the user. A
  // screen of its own, where no window of the first run can linger.
  VirtualScreen screen;
  ASSERT_TRUE(screen.ok()) << screen.why();
  WindowRun run(screen, "smoke", "shot smoke.png\n", kScaleTwo);
  for (int tries = 0; tries < 600 && !fs::exists(Shot(run.options.dir)); ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  ASSERT_NE(screen.Find("smoke", std::chrono::seconds(60)), 0u) << run.result.err;
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  EXPECT_FALSE(run.done) << run.result.err;
  screen.Close(screen.Find("smoke", std::chrono::seconds(1)));
  EXPECT_TRUE(run.EndsWithin(std::chrono::seconds(30)));
  EXPECT_EQ(run.result.exit_code, 0) << run.result.err;
}

}  // namespace
