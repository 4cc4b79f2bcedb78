#pragma once
// What the input layer needs of the display: presenting before it waits,
// answering the window's events, real time, and the host pointer.
#include <cstdint>

namespace display {

// Presents a changed picture and answers the window when due; cheap otherwise.
void Service();
// Before the program waits: shows a picture that changed since it was last
// shown (a blocking wait always; a polling one at most at the frame rate,
// or once the drawing has stopped).
void PresentIfStale(bool blocking);
// Answers the window's events, waiting up to `timeout_ms` for the first.
// True when any came.
bool PumpEvents(int timeout_ms);
// Delay in a window: shows what was drawn before it, then waits real time
// with the window answered meanwhile.
void Sleep(unsigned ms);
// Puts the host pointer on screen pixel (x, y) when it is over the window.
void WarpPointer(int x, int y);
// Calls of Tick so far: one per primitive drawn by the graphics library.
std::uint64_t TickCount();

}  // namespace display
