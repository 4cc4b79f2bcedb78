#pragma once
// The state behind the keyboard, the mouse and the console line reader,
// and the one place where the program waits for input. Sources feed it:
// the input script, the window (the user), or standard input.
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

namespace input {

// What the program waits for; used for messages and for how long a window
// source may block.
enum class WaitKind { Key, Mouse, Poll, Line };

struct MouseState {
  int x = 0, y = 0;
  std::uint8_t buttons = 0;  // bit 0 left, 1 right, 2 middle
  std::uint8_t unseen = 0;   // pressed since the last status read
  int min_x = 0, max_x = 639, min_y = 0, max_y = 199;
};

// Keys as bytes: an extended key is #0 followed by its scan code.
void PushKey(std::uint8_t code);
void PushExtendedKey(std::uint8_t scan);
bool HasKey();
std::uint8_t PopKey();
void ClearKeys();

// Console lines handed over by a script.
void PushLine(std::string line);
bool HasLine();
std::string PopLine();

MouseState& Mouse();
// Moves the program's pointer, clamped to the ranges.
void SetMousePosition(int x, int y);
void ResetMouse(int screen_width, int screen_height);
// A button of the host's pointer goes down or up. A press is kept until a
// status read has seen it, as a driver's press counter keeps it: a click
// whose release arrives before the program looks still counts, once.
void HostButton(std::uint8_t button, bool down);
// What a status read reports: the buttons down and the presses not yet
// seen; those count as seen from now on.
std::uint8_t ReadButtons();

// The program waits: hands over what the active source has (one step of a
// script, the window's events, or a key from standard input). Returns when
// something may have changed; may end the program when input has run out.
void Wait(WaitKind kind);

// Counters behind the rules of when a poll is a wait.
void NoteDelay();     // a Delay happened since the last poll
bool KeyPollIsWait();  // an empty KeyPressed: is this one a wait?
void NoteKeyFound();  // a KeyPressed that found a key

// Virtual time of the headless run, in milliseconds.
std::uint64_t ClockMs();
void AdvanceClock(unsigned ms);

// Clears the keys, lines, mouse, clock and counters (tests, script load).
void ResetState();

// Whether the program is in a graphics mode (not text mode) on the card.
bool GraphicsMode();

// Host events from the window; ignored while a script feeds the program.
bool AcceptsHostInput();

}  // namespace input
