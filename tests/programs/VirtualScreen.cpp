/*
 * Starts a private Xvfb server as a child process, connects to it, and lets tests find, read and
 * operate program windows there, while a second thread runs the program under test. Everything
 * goes through the one display connection opened in the constructor, so the window and input
 * methods need ok() to be true first. Windows are looked up by title, and an unusable window
 * yields 0 or an empty picture, which callers such as GrabUntil take as a cue to retry. X errors
 * are only counted, and Grab compares the count before and after reading pixels.
 */
#include "tests/programs/VirtualScreen.h"

#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

namespace window_test {
namespace {

// An X error (say, grabbing a window while it is being mapped) must not end
// the test program, as Xlib's own handler would: the grab is tried again.
std::atomic<int> x_errors{0};
int CountXError(Display*, XErrorEvent*) {
  ++x_errors;
  return 0;
}

constexpr const char* kScreen = "2048x1536x24";

}  // namespace

VirtualScreen::VirtualScreen() {
  XSetErrorHandler(CountXError);
  int ready[2];
  if (pipe(ready) != 0) {
    why_ = "no pipe for Xvfb";
    return;
  }
  pid_ = fork();
  if (pid_ == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    close(ready[0]);
    int quiet = open("/dev/null", O_WRONLY);
    dup2(quiet, STDOUT_FILENO);
    dup2(quiet, STDERR_FILENO);
    const std::string fd = std::to_string(ready[1]);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", kScreen, "-nolisten", "tcp",
           static_cast<char*>(nullptr));
    // Reached only when execlp failed; the parent reads status 127 as a missing Xvfb. _exit skips
    // the exit handlers and stdio buffers copied from the parent.
    _exit(127);
  }
  // With the parent's copy closed, the child's death ends the pipe and read returns 0; otherwise
  // the loop would wait out its whole minute.
  close(ready[1]);
  // Xvfb writes its display number once it takes clients; a loaded machine
  // may need a while.
  std::string number;
  const auto deadline = Clock::now() + std::chrono::seconds(60);
  // The newline marks the number as complete: "1" followed by "2\n" is display 12, not display 1.
  while (Clock::now() < deadline && number.find('\n') == std::string::npos) {
    pollfd wait{ready[0], POLLIN, 0};
    if (poll(&wait, 1, 200) <= 0) continue;
    char buffer[32];
    ssize_t got = read(ready[0], buffer, sizeof buffer);
    if (got <= 0) break;
    number.append(buffer, static_cast<std::size_t>(got));
  }
  close(ready[0]);
  if (number.find('\n') == std::string::npos) {
    int status = 0;
    bool ended = pid_ > 0 && waitpid(pid_, &status, WNOHANG) == pid_;
    // The child is reaped already, so the destructor must not signal or wait for this pid again.
    if (ended) pid_ = -1;
    why_ = ended && WIFEXITED(status) && WEXITSTATUS(status) == 127
               ? "Xvfb is not installed: the window tests need it (./dev installs the xvfb package)"
               : "Xvfb did not start";
    return;
  }
  name_ = ":" + number.substr(0, number.find('\n'));
  display_ = XOpenDisplay(name_.c_str());
  int event, error, major, minor;
  if (!display_) {
    why_ = "cannot connect to Xvfb on " + name_;
  } else if (!XTestQueryExtension(display_, &event, &error, &major, &minor)) {
    why_ = "Xvfb has no XTEST extension";
    // ok() tests display_, so the connection is closed and nulled here; the server itself is left
    // to the destructor.
    XCloseDisplay(display_);
    display_ = nullptr;
  }
}

VirtualScreen::~VirtualScreen() {
  // The connection goes before the server: Xlib ends the whole process when it loses a server it
  // is still talking to.
  if (display_) XCloseDisplay(display_);
  if (pid_ > 0) {
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
}

Window VirtualScreen::Find(const std::string& title, std::chrono::milliseconds limit) {
  const auto deadline = Clock::now() + limit;
  // The search comes before the time check, so a limit of 0 still looks once.
  do {
    if (Window found = Search(DefaultRootWindow(display_), title)) return found;
    std::this_thread::sleep_for(milliseconds(20));
  } while (Clock::now() < deadline);
  return 0;
}

// Depth first below `parent`, which is not itself tested. The title must match in full and the
// window be viewable, that is, mapped along with its ancestors. Returns 0 if nothing fits or the
// tree cannot be read.
Window VirtualScreen::Search(Window parent, const std::string& title) {
  Window root, up, *children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(display_, parent, &root, &up, &children, &count)) return 0;
  Window found = 0;
  for (unsigned i = 0; i < count && !found; ++i) {
    XWindowAttributes attributes;
    char* name = nullptr;
    if (XFetchName(display_, children[i], &name) && name) {
      if (title == name && XGetWindowAttributes(display_, children[i], &attributes) &&
          attributes.map_state == IsViewable) {
        found = children[i];
      }
      XFree(name);
    }
    if (!found) found = Search(children[i], title);
  }
  if (children) XFree(children);
  return found;
}

support::Picture VirtualScreen::Grab(Window window) {
  support::Picture picture;
  XWindowAttributes attributes;
  const int errors_before = x_errors;
  if (!window || !XGetWindowAttributes(display_, window, &attributes) || attributes.map_state != IsViewable) {
    return picture;
  }
  XImage* image = XGetImage(display_, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
  // Brings in any outstanding errors before the count is compared. An error in between discards
  // the picture, so a window that vanishes or shrinks during the grab gives an empty one.
  XSync(display_, False);
  if (!image || x_errors != errors_before) {
    if (image) XDestroyImage(image);
    return picture;
  }
  picture.width = attributes.width;
  picture.height = attributes.height;
  picture.rgb.resize(static_cast<std::size_t>(picture.width) * picture.height);
  // This layout already matches 0xRRGGBB in memory, so whole rows can be copied; any other goes
  // pixel by pixel through XGetPixel.
  const bool plain = image->bits_per_pixel == 32 && image->byte_order == LSBFirst && image->red_mask == 0xFF0000 &&
                     image->green_mask == 0xFF00 && image->blue_mask == 0xFF;
  for (int y = 0; y < picture.height; ++y) {
    std::uint32_t* row = &picture.rgb[static_cast<std::size_t>(y) * picture.width];
    if (plain) {
      std::memcpy(row, image->data + static_cast<std::size_t>(y) * image->bytes_per_line,
                  static_cast<std::size_t>(picture.width) * 4);
      // The top byte carries no colour and is cleared so that pictures compare equal: 0xFF123456
      // becomes 0x123456.
      for (int x = 0; x < picture.width; ++x) row[x] &= 0xFFFFFF;
    } else {
      for (int x = 0; x < picture.width; ++x) row[x] = static_cast<std::uint32_t>(XGetPixel(image, x, y) & 0xFFFFFF);
    }
  }
  XDestroyImage(image);
  return picture;
}

void VirtualScreen::Close(Window window) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  // With no event mask, the message goes to the client that created the window, which decides
  // itself whether to end.
  XSendEvent(display_, window, False, NoEventMask, &event);
  XFlush(display_);
}

void VirtualScreen::MoveTo(Window window, int x, int y) {
  int root_x = 0, root_y = 0;
  Window child;
  // XTEST takes root coordinates: for a window at (100, 50), its pixel (734, 300) is (834, 350) on
  // the screen.
  XTranslateCoordinates(display_, window, DefaultRootWindow(display_), x, y, &root_x, &root_y, &child);
  XTestFakeMotionEvent(display_, DefaultScreen(display_), root_x, root_y, CurrentTime);
  // Keys go where a user would have clicked.
  XSetInputFocus(display_, window, RevertToPointerRoot, CurrentTime);
  XFlush(display_);
}

void VirtualScreen::Button(int button, bool down) {
  XTestFakeButtonEvent(display_, static_cast<unsigned>(button), down ? True : False, CurrentTime);
  XFlush(display_);
}

void VirtualScreen::Click(int button, std::chrono::milliseconds held) {
  Button(button, true);
  std::this_thread::sleep_for(held);
  Button(button, false);
}

// Only this one key is sent, so a symbol that needs Shift requires Shift to be held by a Key call
// of its own.
void VirtualScreen::Key(unsigned long keysym, bool down) {
  const KeyCode code = XKeysymToKeycode(display_, static_cast<KeySym>(keysym));
  XTestFakeKeyEvent(display_, code, down ? True : False, CurrentTime);
  XFlush(display_);
}

void VirtualScreen::Type(unsigned long keysym) {
  Key(keysym, true);
  std::this_thread::sleep_for(milliseconds(20));
  Key(keysym, false);
}

WindowRun::WindowRun(const VirtualScreen& screen, const std::string& program, std::optional<std::string> script,
                     std::map<std::string, std::string> env) {
  options.dir = support::FreshRunDir();
  options.script = std::move(script);
  options.timeout_s = 300;
  // X and GL libraries keep memory to the end; our own leaks are checked headless.
  options.env = {{"TARNO_VIDEO", "window"}, {"DISPLAY", screen.name()}, {"WAYLAND_DISPLAY", ""},
                 {"ASAN_OPTIONS", "detect_leaks=0"}};
  for (auto& [name, value] : env) options.env[name] = value;
  // The options must be complete before this thread starts reading them. `program` is copied, as
  // the caller's string may be gone by then; `done` is set last, so once it is true `result` can
  // be read.
  thread = std::thread([this, program] {
    result = support::RunProgram(program, options);
    done = true;
  });
}

WindowRun::~WindowRun() {
  // Blocks until the program has ended; destroying a thread still joinable would terminate the
  // test process.
  if (thread.joinable()) thread.join();
}

void WindowRun::Join() {
  if (thread.joinable()) thread.join();
}

bool WindowRun::EndsWithin(std::chrono::milliseconds limit) {
  const auto deadline = Clock::now() + limit;
  while (!done && Clock::now() < deadline) std::this_thread::sleep_for(milliseconds(10));
  if (done) Join();
  return done;
}

bool GrabUntil(VirtualScreen& screen, const std::string& title, std::chrono::milliseconds limit,
               const std::function<bool(const support::Picture&)>& wanted, support::Picture* seen) {
  const auto deadline = Clock::now() + limit;
  support::Picture last;
  bool found = false;
  do {
    // SDL may replace its first window by one that suits its renderer:
    // look for the window anew each time.
    support::Picture now = screen.Grab(screen.Find(title, milliseconds(0)));
    // An empty grab neither reaches `wanted` nor replaces the last readable picture, so `seen`
    // ends up empty only if no grab succeeded.
    if (!now.rgb.empty()) {
      found = wanted(now);
      last = std::move(now);
    }
    if (!found) std::this_thread::sleep_for(milliseconds(5));
  } while (!found && Clock::now() < deadline);
  if (seen) *seen = std::move(last);
  return found;
}

}  // namespace window_test
