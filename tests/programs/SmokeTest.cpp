// The smoke program end to end: headless by script with a PNG shot, by
// piped keys, and in a real window on a virtual X screen when there is one.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "platform/bgi/Graph.h"
#include "platform/video/ScanOut.h"
#include "platform/video/VideoCard.h"
#include "tests/programs/SmokeDrawing.h"
#include "tests/support/Png.h"
#include "tests/support/RunProgram.h"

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

#ifdef TARNO_HAVE_X11
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#endif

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

#ifdef TARNO_HAVE_X11

// An X error (say, grabbing a window while it is being mapped) must not end
// the test program, as Xlib's own handler would: the grab is tried again.
int x_errors = 0;
int CountXError(Display*, XErrorEvent*) {
  ++x_errors;
  return 0;
}

// A virtual X screen (Xvfb) for the length of a test.
class VirtualScreen {
 public:
  VirtualScreen() {
    XSetErrorHandler(CountXError);
    // A display number of our own: another test's server may hold one, so
    // the screen's height carries a tag that tells ours from theirs.
    for (int attempt = 0; attempt < 20 && !display_; ++attempt) {
      int number = 100 + static_cast<int>((getpid() * 7 + attempt * 131) % 800);
      int height = 1536 + static_cast<int>((getpid() + attempt) % 256);
      if (!Launch(number, height)) Stop();
    }
  }
  ~VirtualScreen() {
    if (display_) XCloseDisplay(display_);
    Stop();
  }
  Display* display() const { return display_; }
  const std::string& name() const { return name_; }

  // The top-level window with this title, waiting for it to appear.
  Window Find(const std::string& title, std::chrono::seconds limit) {
    auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
      if (Window found = Search(DefaultRootWindow(display_), title)) return found;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return 0;
  }

  Picture Grab(Window window) {
    Picture picture;
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display_, window, &attributes) || attributes.map_state != IsViewable) return picture;
    int errors_before = x_errors;
    XImage* image = XGetImage(display_, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    XSync(display_, False);
    if (!image || x_errors != errors_before) {
      if (image) XDestroyImage(image);
      return picture;
    }
    picture.width = attributes.width;
    picture.height = attributes.height;
    picture.rgb.resize(static_cast<std::size_t>(picture.width) * picture.height);
    for (int y = 0; y < picture.height; ++y) {
      for (int x = 0; x < picture.width; ++x) {
        picture.rgb[static_cast<std::size_t>(y) * picture.width + x] =
            static_cast<std::uint32_t>(XGetPixel(image, x, y) & 0xFFFFFF);
      }
    }
    XDestroyImage(image);
    return picture;
  }

  // What the close button of a window manager sends.
  void Close(Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display_, window, False, NoEventMask, &event);
    XFlush(display_);
  }

 private:
  bool Launch(int number, int height) {
    std::string name = ":" + std::to_string(number);
    std::string screen = "2048x" + std::to_string(height) + "x24";
    pid_ = fork();
    if (pid_ == 0) {
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      int quiet = open("/dev/null", O_WRONLY);
      dup2(quiet, STDERR_FILENO);
      execlp("Xvfb", "Xvfb", name.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
             static_cast<char*>(nullptr));
      _exit(127);
    }
    for (int tries = 0; tries < 500; ++tries) {
      if (waitpid(pid_, nullptr, WNOHANG) == pid_) {  // the number was taken
        pid_ = -1;
        return false;
      }
      if (Display* display = XOpenDisplay(name.c_str())) {
        if (DisplayHeight(display, DefaultScreen(display)) == height) {
          display_ = display;
          name_ = name;
          return true;
        }
        XCloseDisplay(display);  // another test's server
        return false;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
  }

  void Stop() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
    pid_ = -1;
  }

  Window Search(Window parent, const std::string& title) {
    Window root, up, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display_, parent, &root, &up, &children, &count)) return 0;
    Window found = 0;
    for (unsigned i = 0; i < count && !found; ++i) {
      char* name = nullptr;
      if (XFetchName(display_, children[i], &name) && name) {
        if (title == name) found = children[i];
        XFree(name);
      }
      if (!found) found = Search(children[i], title);
    }
    if (children) XFree(children);
    return found;
  }

  pid_t pid_ = -1;
  std::string name_;
  Display* display_ = nullptr;
};

bool HaveXvfb() { return std::system("command -v Xvfb >/dev/null 2>&1") == 0; }

// The program in a window, run on its own thread while the test looks on.
struct WindowRun {
  support::RunOptions options;
  support::RunResult result;
  std::atomic<bool> done{false};
  std::thread thread;

  WindowRun(const VirtualScreen& screen, std::optional<std::string> script) {
    options.dir = support::TempDir();
    options.script = std::move(script);
    options.timeout_s = 120;
    // X and GL libraries keep memory to the end; our own leaks are checked headless.
    options.env = {{"TARNO_VIDEO", "window"}, {"DISPLAY", screen.name()}, {"TARNO_SCALE", "2"},
                   {"ASAN_OPTIONS", "detect_leaks=0"}};
    thread = std::thread([this] {
      result = support::RunProgram("smoke", options);
      done = true;
    });
  }
  ~WindowRun() {
    if (thread.joinable()) thread.join();
  }
  void Join() { thread.join(); }
};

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

TEST(SmokeWindow, ShowsThePictureScaledWhileItWaitsAndEndsOnTheCloseButton) {
  if (!HaveXvfb()) GTEST_SKIP() << "no Xvfb";
  VirtualScreen screen;
  ASSERT_NE(screen.display(), nullptr) << "Xvfb did not start";
  WindowRun run(screen, std::nullopt);
  Window window = screen.Find("smoke", std::chrono::seconds(60));
  ASSERT_NE(window, 0u) << run.result.err;
  bool shown = false;
  Picture seen;
  for (int tries = 0; tries < 200 && !shown; ++tries) {
    // SDL may replace its first window by one that suits its renderer:
    // look for the window anew each time.
    if (Window now = screen.Find("smoke", std::chrono::seconds(1))) window = now;
    seen = screen.Grab(window);
    shown = ShowsExpectedPicture(seen);
    if (!shown) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  if (!shown && !seen.rgb.empty()) support::WritePng("smoke-window-actual.png", seen);
  EXPECT_TRUE(shown) << "the window does not show the drawing scaled by 2; see smoke-window-actual.png";
  EXPECT_FALSE(run.done);
  screen.Close(window);
  run.Join();
  EXPECT_EQ(run.result.exit_code, 0) << run.result.err;
}

TEST(SmokeWindow, AScriptRunsInTheWindowAsHeadlessAndThenHandsOverToTheUser) {
  if (!HaveXvfb()) GTEST_SKIP() << "no Xvfb";
  VirtualScreen screen;
  ASSERT_NE(screen.display(), nullptr) << "Xvfb did not start";
  {
    WindowRun run(screen, "shot smoke.png\nkey Enter\n");
    run.Join();
    EXPECT_EQ(run.result.exit_code, 0) << run.result.err;
    ExpectPicture(Shot(run.options.dir), "smoke-window-script");
  }
  // A script that runs out in a window leaves the program to the user. A
  // screen of its own, where no window of the first run can linger.
  VirtualScreen second;
  ASSERT_NE(second.display(), nullptr) << "Xvfb did not start";
  WindowRun run(second, "shot smoke.png\n");
  for (int tries = 0; tries < 600 && !fs::exists(Shot(run.options.dir)); ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  Window window = second.Find("smoke", std::chrono::seconds(60));
  ASSERT_NE(window, 0u) << run.result.err;
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  EXPECT_FALSE(run.done) << run.result.err;
  second.Close(second.Find("smoke", std::chrono::seconds(1)));
  run.Join();
  EXPECT_EQ(run.result.exit_code, 0) << run.result.err;
}

#endif  // TARNO_HAVE_X11

}  // namespace
