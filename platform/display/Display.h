#pragma once
// Display back-ends: a window (SDL2) showing the visible page, or none
// (headless). Drawing code calls Tick often; it is cheap and presents the
// picture and answers the window when it is time to (at most at the frame
// rate). The window opens when the card first enters a graphics mode.
#include <string>
#include <string_view>

namespace display {

enum class Backend { Window, Headless };
Backend Current();

// Chooses the back-end; a window is scaled by a whole `scale`. False (with
// the reason) when no window can be had.
bool Open(std::string_view title, Backend backend, int scale, std::string* error = nullptr);
void Tick();     // cheap; presents at most at the frame rate
void Present();  // now
void Close();

// Writes the visible page through the DAC as a PNG. False on failure.
bool SavePng(const std::string& path);

}  // namespace display
