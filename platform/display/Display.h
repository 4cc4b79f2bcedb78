#pragma once
// Display back-ends: a window (SDL2) showing the visible page, or none
// (headless). Drawing code calls Tick often; it is cheap and presents the
// picture and pumps window events when it is time to.
#include <string>
#include <string_view>

namespace display {

enum class Backend { Window, Headless };
Backend Current();

void Open(std::string_view title);
void Tick();     // cheap; presents at most at the frame rate
void Present();  // now
void Close();

// Writes the visible page through the DAC as a PNG. False on failure.
bool SavePng(const std::string& path);

}  // namespace display
