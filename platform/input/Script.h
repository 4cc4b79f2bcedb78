#pragma once
// Input scripts (TARNO_INPUT=FILE): one event per line, handed over only
// when the program waits for input, so a run is the same on any machine.
// The syntax is in README.md. Tests load a script from a string:
//
//   ASSERT_TRUE(script::Load("key Enter\nmove 10 20\nclick left\n"));
//   ...                       // code that reads keys and the mouse
//   EXPECT_EQ(script::Remaining(), 0u);
//   script::Reset();
//
// When a script runs out while a headless program waits, the program ends
// with a message on stderr and exit code 3 (EXPECT_EXIT in tests).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace script {

// Replaces any script by `text` and clears the keyboard, the mouse, the
// console lines and the virtual clock. On a syntax error nothing changes
// and `error` (if given) says which line is wrong.
bool Load(std::string_view text, std::string* error = nullptr);
bool LoadFile(const std::string& path, std::string* error = nullptr);
// No script; keyboard, mouse, lines and clock cleared as by Load.
void Reset();

bool Active();
// Steps not yet taken: each key of a `text` counts, an `idle N` counts N.
std::size_t Remaining();
// The virtual clock (milliseconds of Delay) of a headless run.
std::uint64_t ClockMs();

// Used by the input layer: one step at a wait (false when the script has
// nothing left), a mouse read that saw `buttons`, and the hand-over to the
// user in a window once the script has run out.
bool Step();
void NoteMouseRead(std::uint8_t buttons);
void Finish();

}  // namespace script
