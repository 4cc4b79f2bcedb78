#pragma once
// The one status line of the graphics programs (the bottom 11 pixel rows)
// and the key-or-mouse wait with its prompt at the line's right end. Both
// draw in screen pixels whatever window is active, and give back the text
// settings, the drawing colour and the viewport (always with clipping on).
#include <string_view>

namespace g2d {

// Message colours by the callers' convention.
constexpr int kMessageClear = 0, kMessageError = 4, kMessageNotice = 9, kMessageCaption = 12;

void StatusMessage(std::string_view text, int colour);
void ShowMessage(std::string_view text, int colour);

// Shows "Weiter: Taste/Maus" and returns once a key was pressed (its first
// byte is read; the scan code of an extended key stays queued) or exactly
// one mouse button is down after all were up. It takes the press.
void WaitKeyOrMouse();

// A press counts once: set when a button was taken (by the wait, or by the
// editor's pick), whose next pick then waits until every button is up.
// Set by the wait whatever ended it; a key leaves the buttons up.
extern bool press_taken;

}  // namespace g2d
