#pragma once
// Keyboard and time, as the programs' run-time library offered them.
// A key with an extended code arrives as #0, then its scan code.
namespace crt {

bool KeyPressed();       // does not consume
char ReadKey();          // one byte; waits
void Delay(unsigned ms);  // real time in a window, a virtual clock headless

// Scan codes of the extended keys (read after #0).
namespace scan {
constexpr char F1 = 59, F2 = 60, F3 = 61, F4 = 62, F5 = 63, F6 = 64, F7 = 65, F8 = 66,
               F9 = 67, F10 = 68, Home = 71, Up = 72, PgUp = 73, Left = 75, Right = 77,
               End = 79, Down = 80, PgDn = 81, Ins = 82, Del = 83;
}
constexpr char Enter = 13, Backspace = 8, Esc = 27, Tab = 9;

}  // namespace crt
