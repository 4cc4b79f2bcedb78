/*
 * Turns the bytes of standard input into keys or console lines. Both paths draw on one buffer,
 * `pending`, through NextByte, so bytes read ahead by one are left for the other. Keys are pushed
 * to the input layer, lines are returned. On a terminal, reading a key switches to raw mode, which
 * stays on until a line is read, Restore is called or a handled signal arrives.
 */
#include "platform/input/Terminal.h"

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>

#include "platform/input/Input.h"
#include "platform/input/Keyboard.h"
#include "platform/text/Cp437.h"

namespace terminal {
namespace {

// How long the rest of an escape sequence may take to arrive.
constexpr int kSequenceMs = 30;

std::string pending;
bool at_end = false;
struct termios saved_mode;
// Set while saved_mode holds the settings to give back; the signal handler reads it too, hence the
// type.
volatile std::sig_atomic_t raw = 0;
bool handlers_installed = false;

// Reads what standard input has into `pending`; waits up to `timeout_ms`
// (-1: as long as it takes). False when nothing came.
bool Fill(int timeout_ms) {
  if (at_end) return false;
  pollfd fd{STDIN_FILENO, POLLIN, 0};
  int ready = poll(&fd, 1, timeout_ms);
  if (ready <= 0) return false;
  char buffer[4096];
  ssize_t got = read(STDIN_FILENO, buffer, sizeof buffer);
  // End of input and a read error both end the input for good; a timeout above does not.
  if (got <= 0) {
    at_end = true;
    return false;
  }
  pending.append(buffer, static_cast<std::size_t>(got));
  return true;
}

// -1 means either that the time ran out or that the input has ended.
int NextByte(int timeout_ms = -1) {
  while (pending.empty()) {
    if (!Fill(timeout_ms)) return -1;
  }
  unsigned char byte = static_cast<unsigned char>(pending.front());
  pending.erase(0, 1);
  return byte;
}

void LeaveRaw() {
  if (raw) {
    tcsetattr(STDIN_FILENO, TCSANOW, &saved_mode);
    raw = 0;
  }
}

void OnSignal(int signal) {
  if (raw) tcsetattr(STDIN_FILENO, TCSANOW, &saved_mode);
  // With the default action back in place, raising the signal again ends the process as that
  // signal would have.
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

void EnterRaw() {
  // When already raw, saved_mode must not be read again: it would then hold the raw settings.
  if (raw || tcgetattr(STDIN_FILENO, &saved_mode) != 0) return;
  if (!handlers_installed) {
    for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) std::signal(signal, OnSignal);
    handlers_installed = true;
  }
  struct termios mode = saved_mode;
  // ISIG stays set, so Ctrl-C still raises SIGINT. Without ICRNL, Enter arrives as a carriage
  // return.
  mode.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO | IEXTEN));
  mode.c_iflag &= static_cast<tcflag_t>(~(ICRNL | INLCR | IXON));
  mode.c_cc[VMIN] = 1;
  mode.c_cc[VTIME] = 0;
  if (tcsetattr(STDIN_FILENO, TCSANOW, &mode) == 0) raw = 1;
}

struct Sequence {
  const char* text;  // after ESC
  std::uint8_t scan;
};
constexpr Sequence kSequences[] = {
    {"[A", crt::scan::Up},    {"[B", crt::scan::Down},  {"[C", crt::scan::Right}, {"[D", crt::scan::Left},
    {"OA", crt::scan::Up},    {"OB", crt::scan::Down},  {"OC", crt::scan::Right}, {"OD", crt::scan::Left},
    {"[H", crt::scan::Home},  {"OH", crt::scan::Home},  {"[1~", crt::scan::Home}, {"[7~", crt::scan::Home},
    {"[F", crt::scan::End},   {"OF", crt::scan::End},   {"[4~", crt::scan::End},  {"[8~", crt::scan::End},
    {"[2~", crt::scan::Ins},  {"[3~", crt::scan::Del},  {"[5~", crt::scan::PgUp}, {"[6~", crt::scan::PgDn},
    {"OP", crt::scan::F1},    {"OQ", crt::scan::F2},    {"OR", crt::scan::F3},    {"OS", crt::scan::F4},
    {"[11~", crt::scan::F1},  {"[12~", crt::scan::F2},  {"[13~", crt::scan::F3},  {"[14~", crt::scan::F4},
    {"[[A", crt::scan::F1},   {"[[B", crt::scan::F2},   {"[[C", crt::scan::F3},   {"[[D", crt::scan::F4},
    {"[[E", crt::scan::F5},   {"[15~", crt::scan::F5},  {"[17~", crt::scan::F6},  {"[18~", crt::scan::F7},
    {"[19~", crt::scan::F8},  {"[20~", crt::scan::F9},  {"[21~", crt::scan::F10},
};

// After ESC from a terminal: an escape sequence (an extended key, or
// nothing for one we do not know) or the Esc key itself.
void ReadEscape() {
  // A lone ESC byte is told from a sequence only by the silence after it.
  if (pending.empty() && !Fill(kSequenceMs)) {
    input::PushKey(crt::Esc);
    return;
  }
  if (pending[0] != '[' && pending[0] != 'O') {
    input::PushKey(crt::Esc);  // Esc, then whatever follows as its own key
    return;
  }
  std::string sequence(1, static_cast<char>(NextByte()));
  // Parameters and intermediates up to the final byte (@ to ~); "[[" is
  // the Linux console's prefix for its function keys.
  while (true) {
    int byte = NextByte(kSequenceMs);
    if (byte < 0) break;
    sequence += static_cast<char>(byte);
    // The second '[' lies within @ to ~ and would end the sequence: "[[A" (F1) would stop at "[["
    // and leave an A as a key.
    bool linux_prefix = sequence == "[[";
    if (byte >= 0x40 && byte <= 0x7E && !linux_prefix) break;
    if (sequence.size() > 16) break;
  }
  for (const Sequence& known : kSequences) {
    if (sequence == known.text) {
      input::PushExtendedKey(known.scan);
      return;
    }
  }
}

// Loops because an unknown escape sequence pushes no key.
bool ReadTerminalKey() {
  while (!input::HasKey()) {
    int byte = NextByte();
    if (byte < 0) return false;
    if (byte == 0x1B) {
      ReadEscape();
    } else if (byte == 0x7F || byte == 0x08) {
      input::PushKey(crt::Backspace);
    } else if (byte == '\r' || byte == '\n') {
      input::PushKey(crt::Enter);
    } else if (byte >= 0xC0) {
      std::string utf8(1, static_cast<char>(byte));
      // The lead byte gives the length: C3h means 2, so C3h A9h (é) becomes the single key 82h. A
      // character cut short comes out as '?'.
      std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : 2;
      while (utf8.size() < length) {
        int next = NextByte(kSequenceMs);
        if (next < 0) break;
        utf8 += static_cast<char>(next);
      }
      for (char ch : cp437::FromUtf8(utf8)) input::PushKey(static_cast<std::uint8_t>(ch));
    } else {
      input::PushKey(static_cast<std::uint8_t>(byte));
    }
  }
  return true;
}

}  // namespace

bool ReadKey() {
  std::fflush(stdout);
  if (isatty(STDIN_FILENO)) {
    EnterRaw();
    return ReadTerminalKey();
  }
  int byte = NextByte();
  if (byte < 0) return false;
  if (byte == 0) {
    // The bytes 0, 48h give extended key 48h; a 0 that ends the input is key 0.
    int scan = NextByte();
    if (scan >= 0) {
      input::PushExtendedKey(static_cast<std::uint8_t>(scan));
    } else {
      input::PushKey(0);
    }
  } else {
    input::PushKey(byte == '\n' ? crt::Enter : static_cast<std::uint8_t>(byte));
  }
  return true;
}

std::optional<std::string> ReadLine() {
  std::fflush(stdout);
  // Line editing and echo are the terminal's own work and need its saved mode.
  LeaveRaw();
  std::string line;
  bool any = false;
  while (true) {
    int byte = NextByte();
    if (byte < 0) break;
    any = true;
    if (byte == '\n') break;
    line += static_cast<char>(byte);
  }
  // An empty line returns "", and a last line without a line feed still counts; only input with no
  // byte left returns nothing.
  if (!any) return std::nullopt;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return cp437::FromUtf8(line);
}

bool AtEnd() { return at_end && pending.empty(); }

void Restore() { LeaveRaw(); }

}  // namespace terminal
