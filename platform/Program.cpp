/*
 * Reads the settings from the environment, opens the display with them, and ends the process in a
 * fixed order. Start checks each setting before the display opens and registers its exit handler
 * last. Halt does the same clean-up by hand, after putting the card back in text mode. A request
 * to close halts at once, or is remembered until the count of live holds is back to zero.
 */
#include "platform/Program.h"

#include <errno.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/display/Display.h"
#include "platform/input/Script.h"
#include "platform/input/Terminal.h"
#include "platform/video/VideoCard.h"

namespace platform {
namespace {

std::string program_name;
int close_holds = 0;
bool close_pending = false;

[[noreturn]] void Refuse(const std::string& message) {
  std::fprintf(stderr, "%s: %s\n", program_name.c_str(), message.c_str());
  std::exit(1);
}

// An unset variable and one set to nothing both give an empty string, so callers treat them alike.
std::string Setting(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

display::Backend ChooseBackend() {
  std::string video = Setting("TARNO_VIDEO");
  if (video == "window") return display::Backend::Window;
  if (video == "headless") return display::Backend::Headless;
  if (!video.empty()) Refuse("TARNO_VIDEO must be window or headless, not \"" + video + "\"");
  if (!Setting("DISPLAY").empty() || !Setting("WAYLAND_DISPLAY").empty()) return display::Backend::Window;
  Refuse("no display to open a window on (DISPLAY and WAYLAND_DISPLAY are not set); "
         "set TARNO_VIDEO=headless to run without a window");
}

int ChooseScale() {
  std::string text = Setting("TARNO_SCALE");
  if (text.empty()) return 1;
  // Digits only, as written in the README: no sign, blank or leading zero.
  int scale = 0;
  bool plain = text.size() <= 2 && text[0] != '0';
  for (char ch : text) {
    plain = plain && ch >= '0' && ch <= '9';
    scale = scale * 10 + (ch - '0');
  }
  if (!plain || scale < 1 || scale > 16) Refuse("TARNO_SCALE must be a whole number from 1 to 16, not \"" + text + "\"");
  return scale;
}

void LeaveGraphicsMode() {
  video::VideoCard& card = video::Card();
  // RunError comes through here twice, the second time by way of Halt; a card already in text mode
  // gets no further mode set.
  if (card.Layout().text) return;
  video::Regs regs;
  regs.ax = 0x0003;
  card.Int10(regs);
}

void AtExit() {
  display::Close();
  terminal::Restore();
}

}  // namespace

void Start(std::string_view name) {
  program_name = std::string(name);
  display::Backend backend = ChooseBackend();
  int scale = ChooseScale();
  std::string chipset = Setting("TARNO_CHIPSET");
  if (!chipset.empty() && !video::MakeChipset(chipset)) Refuse("TARNO_CHIPSET names no chipset we know: \"" + chipset + "\"");
  std::string input = Setting("TARNO_INPUT");
  std::string error;
  if (!input.empty() && !script::LoadFile(input, &error)) Refuse("TARNO_INPUT: " + error);
  if (!display::Open(name, backend, scale, &error)) {
    Refuse("no display could be opened for a window (" + error + "); set TARNO_VIDEO=headless to run without a window");
  }
  // Registered last, so a Refuse above exits without closing a display that never opened.
  std::atexit(AtExit);
}

std::string_view ProgramName() {
  return program_name.empty() ? std::string_view(program_invocation_short_name) : std::string_view(program_name);
}

// _Exit skips atexit handlers and stream flushing, so both are done here by hand. Only the low
// byte of the code survives: 256 exits as 0.
void Halt(int code) {
  LeaveGraphicsMode();
  display::Close();
  terminal::Restore();
  std::fflush(nullptr);
  // No destructors of static objects: Halt may be called from inside them.
  std::_Exit(code & 0xFF);
}

void CloseRequested() {
  if (close_holds > 0) {
    close_pending = true;
    return;
  }
  Halt(0);
}

CloseHold::CloseHold() { ++close_holds; }

CloseHold::~CloseHold() {
  // With two nested holds the inner one takes the count from 2 to 1 and nothing happens; the outer
  // one reaches 0 and halts from inside its destructor.
  if (--close_holds == 0 && close_pending) Halt(0);
}

void RunError(int code) {
  LeaveGraphicsMode();
  display::Close();
  // Flushed first so that the program's own output comes out ahead of the error message.
  std::fflush(stdout);
  std::fprintf(stderr, "Runtime error %d\n", code);
  Halt(code);
}

}  // namespace platform
