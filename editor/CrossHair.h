#pragma once
// The editor's one input step: a point picked in the active window with a
// cross-hair that the mouse or the cursor keys move, ended by a mouse
// button or Enter.
//
// A pick passes through three phases:
//   waiting  ends on a key, a button or a movement, and goes to mouse;
//   mouse    puts the pointer on the cross-hair, which then follows it;
//            a button ends the pick, a key goes to keys;
//   keys     arrows move by the step (F1 1, F2 5, F3 10, F4 20 pixels),
//            Enter or a button ends the pick, a movement goes to waiting.
// Only one button alone counts; a chord counts as none. The cross-hair is
// drawn in XOR, so the picture under it comes back when the pick ends.
//
// Every mouse read is a wait for an input script: a pick by script first
// spends a read on the waiting phase's start and one on its first poll,
// then the mouse phase's polls follow. "key Enter" then "idle 2" ends a
// pick at its start; "idle 1", "move X Y", "move X Y", "click left" picks
// the screen pixel X, Y (the first move wakes the pick, the second moves
// the cross-hair once the pointer was put on it).
//
// A press counts once: after a button ended a pick (or stopped Animate, or
// ended the key-or-mouse wait: g2d::press_taken), the next pick looks at
// nothing before every button is up. Its first read serves as the first read of that wait, so a
// `click` costs a script no extra step, while a `press` is waited out until
// its `release`.
namespace editor {

// Kept between picks. PickStartSet is never cleared once set, so a pick
// without PlaceCursor starts where the last placed one did.
struct PickState {
  bool PickStartSet = false;
  bool PickReadout = true;   // show the coordinates while picking
  int PickCursorColor = 0;
  int PickStartX = 0, PickStartY = 0;  // viewport pixels
  int PickSavedColor = 0;    // drawing colour given back when a pick ends
};
extern PickState pick;

// The next pick starts at world (x, y) in `colour`, with or without the
// coordinate read-out; remembers the drawing colour and moves the pen there.
void PlaceCursor(double x, double y, int colour, bool readout);

// Runs the cross-hair in the active window and returns the world point of
// its pixel. The cross-hair stays inside the window; without a PlaceCursor
// ever, it starts in the window's middle in colour 15 with the read-out on.
void PickPoint(double& x, double& y);

// The right mouse button alone is down. A true answer takes the press, as a
// pick does.
bool RightButtonDown();

// The 21 x 21 cross at viewport pixel (sx, sy); its centre pixel is drawn
// once, so drawing it twice in XOR mode gives the screen back.
void DrawCrossHair(int sx, int sy, int colour);

}  // namespace editor
