#pragma once
// Ends a program in an orderly way when memory runs out: an allocation that
// cannot be satisfied writes "FEHLER 203: Heap-Überlauf: Speicher voll!" as
// one console line and ends the program with exit code 203, through the
// platform's normal end (which also leaves the graphics mode).
#include <string>

namespace g2d {

constexpr int kHeapOverflowError = 203;

struct HeapGuardState {
  int ErrorCode = 0;      // code of the raised error; 0 until a raise
  std::string ErrorText;  // its text (code page 437); empty until a raise
  bool active = false;    // a raise is being handled
};
extern HeapGuardState heap_guard;

// Unit start: clears the state and installs HeapOverflow as the new-handler.
void HeapGuardInit();

// Writes "FEHLER <code>: <text>" and ends the program with the code.
[[noreturn]] void RaiseError(int code, std::string text);

// The new-handler: raises error 203 with its text.
[[noreturn]] void HeapOverflow();

}  // namespace g2d
