#pragma once
// The real window under test: a virtual X screen (Xvfb) of the test's own,
// events sent to it as a user's (XTEST), the window read back, and a
// program run on a thread of its own while the test looks on.
//
//   VirtualScreen screen;
//   ASSERT_TRUE(screen.ok()) << screen.why();
//   WindowRun run(screen, "tarno", script);
//   Window window = screen.Find("tarno", std::chrono::seconds(60));
//   screen.MoveTo(window, 734, 300);
//   screen.Click(1, std::chrono::milliseconds(150));
//   support::Picture seen = screen.Grab(window);
#include <X11/Xlib.h>
#include <sys/types.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <thread>

#include "tests/support/Png.h"
#include "tests/support/RunProgram.h"

namespace window_test {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

class VirtualScreen {
 public:
  // Starts Xvfb on a display number it picks itself (-displayfd), so tests
  // running at the same time never meet.
  VirtualScreen();
  ~VirtualScreen();
  VirtualScreen(const VirtualScreen&) = delete;
  VirtualScreen& operator=(const VirtualScreen&) = delete;

  bool ok() const { return display_ != nullptr; }
  const std::string& why() const { return why_; }
  Display* display() const { return display_; }
  const std::string& name() const { return name_; }

  // The top-level window with this title, waiting up to `limit` for it.
  Window Find(const std::string& title, std::chrono::milliseconds limit);
  // The window's pixels as RGB; empty while it cannot be read.
  support::Picture Grab(Window window);
  // What a window manager's close button sends.
  void Close(Window window);

  // Events as a user makes them: the pointer onto pixel (x, y) of the
  // window, a button (1 left, 2 middle, 3 right) or a key down and up.
  void MoveTo(Window window, int x, int y);
  void Button(int button, bool down);
  void Click(int button, std::chrono::milliseconds held);
  void Key(unsigned long keysym, bool down);
  void Type(unsigned long keysym);

 private:
  Window Search(Window parent, const std::string& title);

  pid_t pid_ = -1;
  std::string name_, why_;
  Display* display_ = nullptr;
};

// A program of the system in a window of the screen, run on its own thread.
struct WindowRun {
  support::RunOptions options;
  support::RunResult result;
  std::atomic<bool> done{false};
  std::thread thread;

  WindowRun(const VirtualScreen& screen, const std::string& program, std::optional<std::string> script,
            std::map<std::string, std::string> env = {});
  ~WindowRun();
  void Join();
  // Waits up to `limit` for the program to end by itself.
  bool EndsWithin(std::chrono::milliseconds limit);
};

// Grabs the window again and again until `wanted` holds of a grab or
// `limit` has passed; the last grab is left in `seen`.
bool GrabUntil(VirtualScreen& screen, const std::string& title, std::chrono::milliseconds limit,
               const std::function<bool(const support::Picture&)>& wanted, support::Picture* seen = nullptr);

}  // namespace window_test
