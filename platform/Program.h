#pragma once
// A program's life on the platform: start-up (settings, display, input
// script) and every way it ends.
#include <string_view>

namespace platform {

// Called first by every program's main, with the program's name (the
// window title). Reads TARNO_VIDEO, TARNO_SCALE, TARNO_INPUT, TARNO_CHIPSET;
// a setting it cannot use ends the program with a message and exit code 1.
void Start(std::string_view program_name);

// The name given to Start (the executable's name before Start).
std::string_view ProgramName();

// Ends the program: leaves the graphics mode (text mode 03h on the card),
// closes the window, restores the terminal, flushes output, exits with `code`.
[[noreturn]] void Halt(int code);

// The window was closed: the program ends now, or while a CloseHold lives,
// when the last one ends.
void CloseRequested();

// Holds a close of the window off while a file step is under way, so that
// it is never left half done (a partial file beside the old one).
class CloseHold {
 public:
  CloseHold();
  ~CloseHold();
  CloseHold(const CloseHold&) = delete;
  CloseHold& operator=(const CloseHold&) = delete;
};

// An unchecked input/output error: "Runtime error N" on stderr, exit code N.
[[noreturn]] void RunError(int code);

}  // namespace platform
