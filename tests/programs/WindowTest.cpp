// The real programs in a real window, as a person meets them: Xvfb, clicks
// and keys sent at real times, the window read back while it runs. A script
// sets a scene up where that is long-winded; then the test takes over as
// the user, as a user takes over when a script runs out.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/bgi/Graph.h"
#include "tests/programs/TarnoRun.h"
#include "tests/programs/VirtualScreen.h"
#include "tests/support/Png.h"
#include "tests/support/RunProgram.h"
#include "tests/support/Screen.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using support::Picture;
using namespace tarno_run;
using namespace window_test;

// Lower edges of the buttons used here.
namespace main_y {
constexpr double kObject = 221, kEdit = 203, kOptions = 113, kAnimate = 77;
}
namespace edit_y {
constexpr double kDelete = 203, kInvert = 167, kColors = 59;
}
constexpr double kCube = 257, kCylinder = 77, kMisc = 41, kDone = -265;

int MenuX(double world_x) { return 669 + static_cast<int>(std::lround((world_x + 399.5) * 130.0 / 799.0)); }

const std::string kMakeCube = Button(main_y::kObject) + Button(kCube) + Enters(2) + Button(kDone);

int Index(const Picture& p, int x, int y) { return Palette().Index(p.At(x, y)); }

// The drawing area inside its frame.
std::vector<std::uint32_t> Drawing(const Picture& p) {
  std::vector<std::uint32_t> out;
  for (int y = 1; y <= 500; ++y)
    for (int x = 1; x <= 667; ++x) out.push_back(p.At(x, y));
  return out;
}
int DrawingLit(const Picture& p) {
  int lit = 0;
  for (int y = 1; y <= 500; ++y)
    for (int x = 1; x <= 667; ++x) lit += Index(p, x, y) != 0;
  return lit;
}

// The status line as it stands with `text` in the notice colour, drawn
// here with the graphics library: palette indices of rows 589 to 599.
std::vector<int> StatusWith(const std::string& text) {
  testsupport::Screen screen;
  bgi::SetColor(9);
  bgi::OutTextXY(3, 590, text);
  std::vector<int> strip;
  for (int y = 589; y < 600; ++y)
    for (int x = 0; x < 800; ++x) strip.push_back(screen.Pixel(x, y));
  return strip;
}
std::vector<int> StatusLine(const Picture& p) {
  std::vector<int> strip;
  for (int y = 589; y < 600; ++y)
    for (int x = 0; x < 800; ++x) strip.push_back(Index(p, x, y));
  return strip;
}

// The editor in a window on a screen of its own, the scene set up by
// `setup`; the test is its user from there.
class EditorWindow {
 public:
  explicit EditorWindow(const std::string& setup) {
    if (!screen.ok()) return;
    run.emplace(screen, "tarno", setup + "shot ready.png\n");
    const std::string ready = run->options.dir + "/ready.png";
    const auto deadline = Clock::now() + 120s;
    while (!fs::exists(ready) && !run->done && Clock::now() < deadline) std::this_thread::sleep_for(20ms);
    window = screen.Find("tarno", 30s);
    std::this_thread::sleep_for(300ms);  // the shot written, the user's turn
  }
  ~EditorWindow() {
    if (run && !run->done) {
      screen.Close(screen.Find("tarno", 1s));
      run->EndsWithin(60s);
    }
  }
  bool Ready() const { return screen.ok() && window != 0 && !run->done; }
  std::string Why() const { return screen.ok() ? "the editor did not come up: " + run->result.err : screen.why(); }

  // The pointer onto a menu button. Its first move wakes the cross-hair,
  // which puts the pointer onto itself; the second moves it.
  void PointAt(double button_y) {
    const int y = MenuRow(button_y + 8);
    screen.MoveTo(Current(), kMenuColumn, y + 3);
    std::this_thread::sleep_for(250ms);
    screen.MoveTo(Current(), kMenuColumn, y);
    std::this_thread::sleep_for(250ms);
  }
  // A press and its release sent back to back, as a tap or xdotool's click.
  void Tap(int button) {
    screen.Button(button, true);
    screen.Button(button, false);
  }
  Window Current() {
    if (Window now = screen.Find("tarno", 1s)) window = now;
    return window;
  }
  Picture Grab() { return screen.Grab(Current()); }
  bool GrabUntil(std::chrono::milliseconds limit, const std::function<bool(const Picture&)>& wanted,
                 Picture* seen = nullptr) {
    return window_test::GrabUntil(screen, "tarno", limit, wanted, seen);
  }
  // The window is closed (its close button), and the editor ends with 0.
  void CloseAndExpectExit() {
    screen.Close(Current());
    EXPECT_TRUE(run->EndsWithin(60s));
    EXPECT_EQ(run->result.exit_code, 0) << run->result.err;
  }

  VirtualScreen screen;
  std::optional<WindowRun> run;
  Window window = 0;
};

bool SwatchesShown(const Picture& p) { return Index(p, MenuX(-375 + 50 * 10), MenuRow(-5)) == 10; }

TEST(TarnoWindow, APressAndReleaseBackToBackOnColorsTogglesTheSwatchesOnce) {
  EditorWindow editor(kMakeCube + Button(main_y::kEdit));
  ASSERT_TRUE(editor.Ready()) << editor.Why();
  EXPECT_FALSE(SwatchesShown(editor.Grab()));
  editor.PointAt(edit_y::kColors);
  editor.Tap(1);
  Picture seen;
  EXPECT_TRUE(editor.GrabUntil(10s, SwatchesShown, &seen)) << "the click was lost";
  // Toggled twice would hide them again at once.
  std::this_thread::sleep_for(1500ms);
  seen = editor.Grab();
  EXPECT_TRUE(SwatchesShown(seen)) << "the click counted twice";
  if (::testing::Test::HasFailure()) support::WritePng("window-colors-actual.png", seen);
  editor.CloseAndExpectExit();
}

TEST(TarnoWindow, InvertsNoticeIsOnScreenWhileItsPauseRuns) {
  EditorWindow editor(kMakeCube + Button(main_y::kEdit));
  ASSERT_TRUE(editor.Ready()) << editor.Why();
  const std::vector<int> notice = StatusWith("Invert ausgefuehrt !");
  editor.PointAt(edit_y::kInvert);
  editor.Tap(1);
  // The notice stands for its pause of 400 ms, the button's flash of
  // 100 ms before it; then the line is cleared.
  Picture seen;
  const bool shown = editor.GrabUntil(5s, [&](const Picture& p) { return StatusLine(p) == notice; }, &seen);
  EXPECT_TRUE(shown) << "no grab showed the notice";
  EXPECT_TRUE(editor.GrabUntil(5s, [&](const Picture& p) { return StatusLine(p) != notice; }))
      << "the notice stays after its pause";
  if (!shown) support::WritePng("window-invert-actual.png", seen);
  editor.CloseAndExpectExit();
}

// Options, Misc: RekDepth kept, DelayTime 1000; DONE.
const std::string kSecondPerFrame = Button(main_y::kOptions) + Button(kMisc) + "key Enter\n" +
                                    [] {
                                      std::string s;
                                      for (int i = 0; i < 8; ++i) s += "key Del\n";
                                      return s;
                                    }() +
                                    "text 1000\nkey Enter\n" + Button(kDone);

// Dark bevel pixels left of and above the Animate button's face: more of
// them while the button is flashed pressed.
int AnimateDarkBevels(const Picture& p) {
  int n = 0;
  for (int y = MenuRow(main_y::kAnimate + 18); y <= MenuRow(main_y::kAnimate - 2); ++y)
    for (int x = 686; x <= 715; ++x) n += Index(p, x, y) == 8;
  return n;
}

TEST(TarnoWindow, AnAnimateFrameIsOnScreenAsItsPauseBegins) {
  EditorWindow editor(kMakeCube + kSecondPerFrame);
  ASSERT_TRUE(editor.Ready()) << editor.Why();
  const Picture before = editor.Grab();
  const std::vector<std::uint32_t> still = Drawing(before);
  const int raised = AnimateDarkBevels(before);
  editor.PointAt(main_y::kAnimate);
  auto start = Clock::now();
  editor.Tap(1);
  // When the button's flash and each drawing first show. After the flash
  // of 100 ms a frame of the cube is drawn in a few milliseconds; then it
  // stands its second. Timed from the flash, as the click may wait for a
  // loaded machine.
  bool flash_seen = false;
  std::vector<Clock::time_point> changes;
  std::vector<std::uint32_t> last = still;
  while (Clock::now() - start < 4s) {
    const Picture p = editor.Grab();
    if (p.rgb.empty()) continue;
    if (!flash_seen && AnimateDarkBevels(p) > raised + 4) {
      flash_seen = true;
      start = Clock::now();
    }
    std::vector<std::uint32_t> now = Drawing(p);
    if (now != last) changes.push_back(Clock::now());
    last = std::move(now);
  }
  EXPECT_TRUE(flash_seen) << "the button's flash was not shown";
  ASSERT_GE(changes.size(), 2u) << "Animate shows no frames";
  // Shown a pause late, the first frame would come a second after the flash.
  EXPECT_LT(changes[0] - start, 600ms) << "the first frame came late";
  for (std::size_t i = 1; i < changes.size(); ++i) {
    EXPECT_GT(changes[i] - changes[i - 1], 800ms) << "frame " << i << " stood less than its pause";
  }
  editor.CloseAndExpectExit();
}

// DELETE held 150 ms, longer than its flash: one press deletes one object.
TEST(TarnoWindow, AClickHeldOnDeleteDeletesOneOfTwoObjects) {
  const std::string two_objects = kMakeCube + Button(main_y::kObject) + Button(kCylinder) + Enters(4) + Button(kDone) +
                                  Button(main_y::kEdit);
  // The drawing after one DELETE, from a headless run by script.
  support::RunOptions options;
  options.dir = support::FreshRunDir();
  options.script = two_objects + Button(edit_y::kDelete) + ShotAfter("one.png") + Button(kDone) +
                   Button(-265) + "key Enter\n";
  const support::RunResult reference = support::RunProgram("tarno", options);
  ASSERT_EQ(reference.exit_code, 0) << reference.err;
  Picture one;
  ASSERT_TRUE(support::ReadPng(options.dir + "/one.png", one));
  ASSERT_GT(DrawingLit(one), 0);

  EditorWindow editor(two_objects);
  ASSERT_TRUE(editor.Ready()) << editor.Why();
  const Picture before = editor.Grab();
  ASSERT_TRUE(Drawing(before) != Drawing(one)) << "the two objects show as one";
  editor.PointAt(edit_y::kDelete);
  editor.screen.Click(1, 150ms);
  Picture seen;
  EXPECT_TRUE(editor.GrabUntil(5s, [&](const Picture& p) { return Drawing(p) == Drawing(one); }, &seen))
      << (DrawingLit(seen) == 0 ? "both objects were deleted" : "the drawing is not that of one DELETE");
  std::this_thread::sleep_for(1s);
  seen = editor.Grab();
  EXPECT_TRUE(Drawing(seen) == Drawing(one)) << "a second object went";
  if (::testing::Test::HasFailure()) support::WritePng("window-delete-actual.png", seen);
  editor.CloseAndExpectExit();
}

// Animate runs until the right button or a key; then it is over, and the
// drawing stands still.
TEST(TarnoWindow, ARightClickOrEnterEndsAnimateForGood) {
  struct Case {
    const char* what;
    std::function<void(EditorWindow&)> stop;
  } cases[] = {
      {"a right click held 150 ms", [](EditorWindow& e) { e.screen.Click(3, 150ms); }},
      {"Enter", [](EditorWindow& e) { e.screen.Type(XK_Return); }},
  };
  for (const Case& c : cases) {
    EditorWindow editor(kMakeCube);
    ASSERT_TRUE(editor.Ready()) << editor.Why();
    const std::vector<std::uint32_t> still = Drawing(editor.Grab());
    editor.PointAt(main_y::kAnimate);
    editor.Tap(1);
    ASSERT_TRUE(editor.GrabUntil(10s, [&](const Picture& p) { return Drawing(p) != still; })) << "Animate did not start";
    std::this_thread::sleep_for(500ms);
    c.stop(editor);
    std::this_thread::sleep_for(1s);
    const std::vector<std::uint32_t> after = Drawing(editor.Grab());
    // Running, the cube turns from frame to frame.
    EXPECT_FALSE(editor.GrabUntil(2s, [&](const Picture& p) { return Drawing(p) != after; }))
        << c.what << " did not end Animate for good";
    editor.CloseAndExpectExit();
  }
}

// The finished picture of truecolordemo, from a headless run by script: the
// shot at the console line it ends with.
const Picture& TrueColorPicture() {
  static const Picture picture = [] {
    support::RunOptions options;
    options.dir = support::FreshRunDir();
    options.script = "shot done.png\nline\n";
    const support::RunResult run = support::RunProgram("truecolordemo", options);
    EXPECT_EQ(run.exit_code, 0) << run.err;
    Picture p;
    EXPECT_TRUE(support::ReadPng(options.dir + "/done.png", p));
    return p;
  }();
  return picture;
}

TEST(TrueColorWindow, ShowsTheFinishedPictureAndEndsOnEnterTypedInTheWindow) {
  const Picture& finished = TrueColorPicture();
  ASSERT_EQ(finished.width, 640);
  VirtualScreen screen;
  ASSERT_TRUE(screen.ok()) << screen.why();
  WindowRun run(screen, "truecolordemo", std::nullopt);
  Picture seen;
  const bool shown = GrabUntil(screen, "truecolordemo", 180s, [&](const Picture& p) { return p.rgb == finished.rgb; },
                               &seen);
  if (!shown && !seen.rgb.empty()) support::WritePng("window-truecolor-actual.png", seen);
  ASSERT_TRUE(shown) << "the window never showed the finished picture; see window-truecolor-actual.png";
  std::this_thread::sleep_for(500ms);
  ASSERT_FALSE(run.done) << run.result.err;
  // The line typed, with a character taken back, is echoed as a console line.
  screen.MoveTo(screen.Find("truecolordemo", 1s), 320, 240);
  for (unsigned long key : {XK_o, XK_k, XK_x, XK_BackSpace, XK_Return}) screen.Type(key);
  EXPECT_TRUE(run.EndsWithin(30s)) << "Enter in the window did not end it";
  EXPECT_EQ(run.result.exit_code, 0) << run.result.err;
  EXPECT_EQ(run.result.out, "ok\n");
}

TEST(TrueColorWindow, ItsCloseButtonEndsIt) {
  const Picture& finished = TrueColorPicture();
  VirtualScreen screen;
  ASSERT_TRUE(screen.ok()) << screen.why();
  WindowRun run(screen, "truecolordemo", std::nullopt);
  ASSERT_TRUE(GrabUntil(screen, "truecolordemo", 180s, [&](const Picture& p) { return p.rgb == finished.rgb; }));
  screen.Close(screen.Find("truecolordemo", 1s));
  EXPECT_TRUE(run.EndsWithin(30s)) << "the close button did not end it";
  EXPECT_EQ(run.result.exit_code, 0) << run.result.err;
}

}  // namespace
