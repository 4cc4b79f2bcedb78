/*
 * Parses a text script of input events and plays it back into the key queue, line queue and mouse
 * state kept by `input`. Load builds the complete event list before it replaces the running
 * script, so a bad line leaves the old one in force. While a script is active, input::Wait calls
 * Step, which uses up one wait by an input event, an idle count or the release of a click; shots
 * are taken on the way. A click spans several calls: HandOver presses, NoteMouseRead records that
 * the program saw it, and a later Step releases.
 */
#include "platform/input/Script.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/display/Display.h"
#include "platform/display/Window.h"
#include "platform/input/Input.h"
#include "platform/input/Keyboard.h"
#include "platform/text/Cp437.h"

namespace script {
namespace {

enum class Kind { Key, Line, Move, Press, Release, Click, Shot, Idle };

struct Event {
  Kind kind = Kind::Key;
  std::uint8_t code = 0;      // key: the byte, or the scan code when extended
  bool extended = false;
  std::string text;           // line, shot
  int x = 0, y = 0;           // move
  std::uint8_t button = 0;    // press, release, click
  std::size_t count = 0;      // idle
};

struct State {
  // Stays true after the last event has been handed over, until Finish, Reset or a new Load; host
  // input is refused for as long.
  bool active = false;
  std::vector<Event> events;
  std::size_t next = 0;
  std::size_t idle_left = 0;  // of the idle event at `next`, once reached
  bool in_idle = false;
  std::uint8_t held = 0;      // the button of a click not yet released
  bool held_seen = false;     // ... and the program has read it down
};

State& S() {
  static State state;
  return state;
}

// A script is a few thousand lines; more than this is no script.
constexpr std::size_t kMaxScriptBytes = 8u << 20;
// Waits one idle may span; the longest runs of the programs need far fewer.
constexpr long kMaxIdle = 1'000'000;

struct KeyName {
  const char* name;
  std::uint8_t code;
  bool extended;
};
constexpr KeyName kKeyNames[] = {
    {"Enter", crt::Enter, false},    {"Esc", crt::Esc, false},         {"Tab", crt::Tab, false},
    {"Backspace", crt::Backspace, false},
    {"Up", crt::scan::Up, true},     {"Down", crt::scan::Down, true},  {"Left", crt::scan::Left, true},
    {"Right", crt::scan::Right, true}, {"Home", crt::scan::Home, true}, {"End", crt::scan::End, true},
    {"PgUp", crt::scan::PgUp, true}, {"PgDn", crt::scan::PgDn, true},  {"Ins", crt::scan::Ins, true},
    {"Del", crt::scan::Del, true},   {"F1", crt::scan::F1, true},      {"F2", crt::scan::F2, true},
    {"F3", crt::scan::F3, true},     {"F4", crt::scan::F4, true},      {"F5", crt::scan::F5, true},
    {"F6", crt::scan::F6, true},     {"F7", crt::scan::F7, true},      {"F8", crt::scan::F8, true},
    {"F9", crt::scan::F9, true},     {"F10", crt::scan::F10, true},
};

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// Length of the UTF-8 sequence that starts with `lead` (1 for a stray byte).
std::size_t Utf8Length(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

// The copy gives strtol the terminating zero that a string_view lacks. Trailing characters make it
// fail ("12x" stops at the x), while a number too large for long saturates and is left to the
// caller's range check.
bool ParseInt(std::string_view text, long& value) {
  std::string digits(Trim(text));
  if (digits.empty()) return false;
  char* end = nullptr;
  value = std::strtol(digits.c_str(), &end, 10);
  return *end == '\0';
}

bool ParseButton(std::string_view word, std::uint8_t& button) {
  if (word == "left") button = 1;
  else if (word == "right") button = 2;
  else if (word == "middle") button = 4;
  else return false;
  return true;
}

// One line of a script into events; an error text when it is no event.
std::string ParseLine(std::string_view line, std::vector<Event>& events) {
  // A line of blanks yields npos, which min turns into the line's size; substr would throw on npos
  // itself.
  std::string_view body = line.substr(std::min(line.find_first_not_of(" \t"), line.size()));
  if (body.empty() || body.front() == '#') return {};
  std::size_t blank = body.find_first_of(" \t");
  std::string_view word = body.substr(0, blank);
  // The argument after one blank keeps the rest as typed: `text` and `line`
  // type trailing blanks too, and `key` followed by a blank is the blank key.
  std::string_view raw = blank == std::string_view::npos ? std::string_view() : body.substr(blank + 1);
  std::string_view arg = Trim(raw);
  Event event;
  if (word == "key") {
    auto one_character = [](std::string_view text) {
      // One character means that the length announced by the first byte is the whole text, so a
      // two-byte UTF-8 letter passes and "Up" does not.
      return !text.empty() && Utf8Length(static_cast<unsigned char>(text[0])) == text.size();
    };
    // The untrimmed text is tried first, or the blank key would be trimmed away. With `key` and
    // two blanks, raw is one blank and is taken; with two blanks and then `a`, raw has two
    // characters and the trimmed "a" is used.
    if (one_character(raw) || one_character(arg)) {
      std::string_view typed = one_character(raw) ? raw : arg;
      std::optional<std::string> cp = cp437::ExactFromUtf8(typed);
      if (!cp) return "no code page 437 character for \"" + std::string(typed) + "\"";
      event.code = static_cast<std::uint8_t>((*cp)[0]);
    } else {
      const KeyName* found = nullptr;
      for (const KeyName& key : kKeyNames) {
        if (SameIgnoringCase(arg, key.name)) found = &key;
      }
      if (!found) return "unknown key \"" + std::string(arg) + "\"";
      event.code = found->code;
      event.extended = found->extended;
    }
    events.push_back(event);
  } else if (word == "text") {
    if (raw.empty()) return "text needs the characters to type";
    std::optional<std::string> cp = cp437::ExactFromUtf8(raw);
    if (!cp) return "no code page 437 character for all of \"" + std::string(raw) + "\"";
    // Each character becomes an event of its own, with the default kind Key, so typing "abc" takes
    // three waits.
    for (char ch : *cp) {
      event.code = static_cast<std::uint8_t>(ch);
      events.push_back(event);
    }
  } else if (word == "line") {
    // An empty argument is accepted here, unlike for `text`: it stands for an empty console line.
    event.kind = Kind::Line;
    event.text = cp437::FromUtf8(raw);
    events.push_back(event);
  } else if (word == "move") {
    std::size_t split = arg.find_first_of(" \t");
    long x = 0, y = 0;
    // Splitting at the first blank is enough, since ParseInt trims the rest: in "10   20" the
    // second part still parses as 20. The limits are those of a signed 16-bit word, the form in
    // which the mouse driver passes positions.
    if (split == std::string_view::npos || !ParseInt(arg.substr(0, split), x) ||
        !ParseInt(arg.substr(split + 1), y) || x < -32768 || x > 32767 || y < -32768 || y > 32767) {
      return "move needs two whole numbers X Y";
    }
    event.kind = Kind::Move;
    event.x = static_cast<int>(x);
    event.y = static_cast<int>(y);
    events.push_back(event);
  } else if (word == "press" || word == "release" || word == "click") {
    if (!ParseButton(arg, event.button)) return std::string(word) + " needs left, right or middle";
    event.kind = word == "press" ? Kind::Press : word == "release" ? Kind::Release : Kind::Click;
    events.push_back(event);
  } else if (word == "shot") {
    if (arg.empty()) return "shot needs a file name";
    event.kind = Kind::Shot;
    event.text = std::string(arg);
    events.push_back(event);
  } else if (word == "idle") {
    long count = 0;
    // Zero is allowed, and Step then passes over the event without using a wait.
    if (!ParseInt(arg, count) || count < 0 || count > kMaxIdle) return "idle needs a count of waits";
    event.kind = Kind::Idle;
    event.count = static_cast<std::size_t>(count);
    events.push_back(event);
  } else {
    return "unknown event \"" + std::string(word) + "\"";
  }
  return {};
}

void TakeShot(const std::string& path) {
  // A failed shot is reported but does not stop the playback.
  if (!display::SavePng(path)) std::fprintf(stderr, "input script: cannot write the shot %s\n", path.c_str());
}

void HandOver(const Event& event) {
  State& s = S();
  input::MouseState& mouse = input::Mouse();
  switch (event.kind) {
    case Kind::Key:
      if (event.extended) input::PushExtendedKey(event.code);
      else input::PushKey(event.code);
      break;
    case Kind::Line:
      input::PushLine(event.text);
      break;
    case Kind::Move:
      input::SetMousePosition(event.x, event.y);
      // The clamped position is used, not the event's: with the default range, `move 700 50` puts
      // the pointer at 639, 50.
      display::WarpPointer(mouse.x, mouse.y);
      break;
    case Kind::Press:
      // This sets the current state and leaves `unseen` alone, so unlike a host press it is not
      // kept for a later status read once released.
      mouse.buttons |= event.button;
      break;
    case Kind::Release:
      mouse.buttons &= static_cast<std::uint8_t>(~event.button);
      // An explicit release also ends a pending click of that button; otherwise Step would spend a
      // further wait on releasing it again.
      s.held &= static_cast<std::uint8_t>(~event.button);
      break;
    case Kind::Click:
      // A click not yet seen down gives way to the new one.
      mouse.buttons &= static_cast<std::uint8_t>(~s.held);
      mouse.buttons |= event.button;
      s.held = event.button;
      s.held_seen = false;
      break;
    case Kind::Shot:
    // Step deals with these two itself, so they do not arrive here.
    case Kind::Idle:
      break;
  }
}

}  // namespace

bool Load(std::string_view text, std::string* error) {
  std::vector<Event> events;
  std::size_t line_number = 0;
  std::size_t start = 0;
  // The bound includes the size itself, so a text ending in a newline gives one last empty line,
  // which adds no event. For "key a\n" start runs 0, 6, 7 and the loop ends.
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    ++line_number;
    std::string problem = ParseLine(line, events);
    if (!problem.empty()) {
      if (error) *error = "line " + std::to_string(line_number) + ": " + problem;
      return false;
    }
    start = end + 1;
  }
  // Keys, lines, clock and mouse state left from before are dropped, so that playback starts from
  // the same state each time.
  input::ResetState();
  State& s = S();
  s = State{};
  s.active = true;
  s.events = std::move(events);
  return true;
}

bool LoadFile(const std::string& path, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  // Not blocking: a named pipe must not hold the start-up for a writer.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return fail("cannot read " + path);
  std::string content;
  struct stat info {};
  bool regular = fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
  // A size already over the bound saves the read; the count of bytes really read is checked again
  // below.
  bool too_large = regular && static_cast<std::uint64_t>(info.st_size) > kMaxScriptBytes;
  bool read_error = false;
  if (regular && !too_large) {
    // Read at most one byte past the bound: the file may grow meanwhile.
    content.resize(kMaxScriptBytes + 1);
    std::size_t got = 0;
    while (got < content.size()) {
      ssize_t n = read(fd, content.data() + got, content.size() - got);
      // A signal that interrupts the read is no failure, so the read is tried again.
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        read_error = n < 0;
        break;
      }
      got += static_cast<std::size_t>(n);
    }
    content.resize(got);
    too_large = got > kMaxScriptBytes;
  }
  // Closed before any of the checks below can return, so no failure path leaks the descriptor.
  close(fd);
  if (!regular) return fail(path + " is not a regular file");
  if (too_large) return fail(path + " is larger than " + std::to_string(kMaxScriptBytes >> 20) + " MB");
  if (read_error) return fail("cannot read " + path);
  std::string problem;
  if (!Load(content, &problem)) {
    if (error) *error = path + " " + problem;
    return false;
  }
  return true;
}

void Reset() {
  S() = State{};
  input::ResetState();
}

bool Active() { return S().active; }

// Counts a shot as one step although it uses no wait, and leaves out the release of a click. An
// idle already begun counts by what is left: after two waits of `idle 5`, it adds 3.
std::size_t Remaining() {
  const State& s = S();
  std::size_t steps = 0;
  for (std::size_t i = s.next; i < s.events.size(); ++i) {
    const Event& event = s.events[i];
    if (event.kind != Kind::Idle) ++steps;
    else steps += (i == s.next && s.in_idle) ? s.idle_left : event.count;
  }
  return steps;
}

std::uint64_t ClockMs() { return input::ClockMs(); }

// True means that this wait has been answered, even if nothing was handed over; false means that
// the script has nothing more to give.
bool Step() {
  State& s = S();
  while (s.next < s.events.size()) {
    const Event& event = s.events[s.next];
    if (event.kind == Kind::Shot) {
      ++s.next;
      TakeShot(event.text);
      // The loop goes on to the next event within the same wait, so a shot shows the screen as it
      // stood when the program began to wait.
      continue;
    }
    if (event.kind != Kind::Idle) break;
    if (!s.in_idle) {
      s.in_idle = true;
      s.idle_left = event.count;
    }
    if (s.idle_left == 0) {
      s.in_idle = false;
      ++s.next;
      continue;
    }
    // An idle wait hands over nothing, not even the release of a click:
    // `click` then `idle 1` keeps the button down for a second read.
    if (--s.idle_left == 0) {
      s.in_idle = false;
      ++s.next;
    }
    return true;
  }
  // The release takes a wait of its own, ahead of the next event and even after the last one, so
  // the program can read the button up. If no status read saw the click, the script goes on with
  // the button still down.
  if (s.held && s.held_seen) {
    input::Mouse().buttons &= static_cast<std::uint8_t>(~s.held);
    s.held = 0;
    return true;
  }
  if (s.next == s.events.size()) return false;
  HandOver(s.events[s.next++]);
  return true;
}

void NoteMouseRead(std::uint8_t buttons) {
  State& s = S();
  // A read that reports other buttons does not count; the clicked one must be among them.
  if (s.held && (buttons & s.held)) s.held_seen = true;
}

// Called when the script runs out in a window. Clearing the buttons keeps a scripted press from
// staying down for the user, and the fresh state makes Active false, which lets host input in.
// Unlike Reset, it leaves queued keys, lines and the clock as they are.
void Finish() {
  State& s = S();
  input::Mouse().buttons = 0;
  input::Mouse().unseen = 0;
  s = State{};
}

}  // namespace script
