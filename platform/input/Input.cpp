#include "platform/input/Input.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "platform/Program.h"
#include "platform/display/Display.h"
#include "platform/display/Window.h"
#include "platform/input/Script.h"
#include "platform/input/Terminal.h"
#include "platform/video/VideoCard.h"

namespace input {
namespace {

// A run of this many empty KeyPressed calls with nothing drawn in between
// is a program that waits for a key.
constexpr int kPollsPerWait = 64;
// Empty window polls in a row before a poll loop may sleep a millisecond.
constexpr int kBusyPolls = 32;

struct State {
  std::deque<std::uint8_t> keys;
  std::deque<std::string> lines;
  MouseState mouse;
  std::uint64_t clock_ms = 0;
  bool delayed = false;
  std::uint64_t delay_mark = 0;
  int empty_polls = 0;
  std::uint64_t poll_mark = 0;
  std::uint64_t seen_start_change = 0;
  int idle_window_polls = 0;
  std::uint64_t window_mark = 0;
};

State& S() {
  static State state;
  return state;
}

// Changes whenever anything is drawn: a primitive of the graphics library
// or a change of video memory or the DAC.
std::uint64_t DrawMark() { return display::TickCount() + video::Card().ChangeCount(); }

const char* WhatIsAwaited(WaitKind kind) {
  switch (kind) {
    case WaitKind::Key: return "a key";
    case WaitKind::Mouse: return "the mouse";
    case WaitKind::Poll: return "a key or the mouse";
    case WaitKind::Line: return "a console line";
  }
  return "input";
}

[[noreturn]] void RanOut(WaitKind kind, const char* source) {
  std::fflush(stdout);
  std::fprintf(stderr, "%s: %s has ended while the program waits for %s\n",
               std::string(platform::ProgramName()).c_str(), source, WhatIsAwaited(kind));
  platform::Halt(3);
}

void WaitInWindow(WaitKind kind) {
  State& s = S();
  int timeout_ms = 0;
  if (kind == WaitKind::Key || kind == WaitKind::Line) {
    timeout_ms = 100;
  } else if (s.idle_window_polls >= kBusyPolls) {
    timeout_ms = 1;  // a poll loop with nothing to do: let the machine breathe
  }
  bool got_event = display::PumpEvents(timeout_ms);
  std::uint64_t mark = DrawMark();
  if (got_event || mark != s.window_mark) {
    s.idle_window_polls = 0;
  } else {
    ++s.idle_window_polls;
  }
  s.window_mark = mark;
}

}  // namespace

void PushKey(std::uint8_t code) { S().keys.push_back(code); }
void PushExtendedKey(std::uint8_t scan) {
  S().keys.push_back(0);
  S().keys.push_back(scan);
}
bool HasKey() { return !S().keys.empty(); }
std::uint8_t PopKey() {
  std::uint8_t code = S().keys.front();
  S().keys.pop_front();
  return code;
}
void ClearKeys() { S().keys.clear(); }

void PushLine(std::string line) { S().lines.push_back(std::move(line)); }
bool HasLine() { return !S().lines.empty(); }
std::string PopLine() {
  std::string line = std::move(S().lines.front());
  S().lines.pop_front();
  return line;
}

MouseState& Mouse() { return S().mouse; }

void SetMousePosition(int x, int y) {
  MouseState& m = S().mouse;
  m.x = std::clamp(x, m.min_x, m.max_x);
  m.y = std::clamp(y, m.min_y, m.max_y);
}

void HostButton(std::uint8_t button, bool down) {
  MouseState& m = S().mouse;
  if (down) {
    m.buttons |= button;
    m.unseen |= button;
  } else {
    m.buttons &= static_cast<std::uint8_t>(~button);
  }
}

std::uint8_t ReadButtons() {
  MouseState& m = S().mouse;
  std::uint8_t seen = m.buttons | m.unseen;
  m.unseen = 0;
  return seen;
}

void ResetMouse(int screen_width, int screen_height) {
  MouseState& m = S().mouse;
  m.unseen = 0;
  m.min_x = 0;
  m.max_x = std::max(screen_width, 1) - 1;
  m.min_y = 0;
  m.max_y = std::max(screen_height, 1) - 1;
  SetMousePosition(screen_width / 2, screen_height / 2);
}

void Wait(WaitKind kind) {
  State& s = S();
  s.empty_polls = 0;
  s.delayed = false;
  const bool window = display::Current() == display::Backend::Window;
  if (window) display::PresentIfStale(kind == WaitKind::Key || kind == WaitKind::Line);
  if (script::Active()) {
    if (script::Step()) return;
    if (!window) RanOut(kind, "the input script");
    script::Finish();  // from here on the user at the window answers
  }
  if (window && GraphicsMode()) {
    WaitInWindow(kind);
    return;
  }
  if (kind == WaitKind::Line) return;  // the console reads standard input itself
  if (!terminal::ReadKey()) RanOut(kind, "standard input");
}

void NoteDelay() {
  S().delayed = true;
  S().delay_mark = DrawMark();
}

bool KeyPollIsWait() {
  State& s = S();
  std::uint64_t mark = DrawMark();
  if (mark != s.poll_mark) {
    s.poll_mark = mark;
    s.empty_polls = 0;
  }
  ++s.empty_polls;
  // A page just shown with nothing drawn since is a finished frame: an
  // animation that tests for a key once a frame waits there.
  const video::VideoCard& card = video::Card();
  const bool frame_shown = card.DisplayStartChange() != s.seen_start_change &&
                           card.ChangeCount() == card.DisplayStartChange();
  s.seen_start_change = card.DisplayStartChange();
  // A pause with nothing drawn after it is a program that waits; a pause
  // followed by drawing (a button's flash before a fill) is not.
  const bool after_pause = s.delayed && s.delay_mark == mark;
  bool wait = after_pause || frame_shown || s.empty_polls >= kPollsPerWait;
  s.delayed = false;
  return wait;
}

void NoteKeyFound() {
  S().empty_polls = 0;
  S().delayed = false;
}

std::uint64_t ClockMs() { return S().clock_ms; }
void AdvanceClock(unsigned ms) { S().clock_ms += ms; }

void ResetState() {
  S() = State{};
  S().seen_start_change = video::Card().DisplayStartChange();  // no frame shown yet
}

bool GraphicsMode() { return !video::Card().Layout().text; }

bool AcceptsHostInput() { return !script::Active(); }

}  // namespace input
