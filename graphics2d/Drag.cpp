/*
 * Wraps the mouse driver's interrupt calls in world coordinates and builds on them the interactive
 * moving of an element. Drag first waits for a key or a button, then switches between a mouse mode
 * and a keyboard mode until the right button or Enter ends it. The last position x, y carries over
 * between the modes, and the mouse calls depend on the window and viewport active at the time.
 */
#include "graphics2d/Drag.h"

#include "graphics2d/GraphElement.h"
#include "graphics2d/WorldGraph.h"
#include "platform/input/Keyboard.h"
#include "platform/input/Mouse.h"

namespace g2d {

namespace {

mouse::Regs CallMouse(std::uint16_t function, int cx = 0, int dx = 0) {
  mouse::Regs regs;
  regs.ax = function;
  regs.cx = static_cast<std::uint16_t>(cx);
  regs.dx = static_cast<std::uint16_t>(dx);
  mouse::Int33(regs);
  return regs;
}

// Absolute screen pixel of a world point of the active window.
void ScreenPixel(double x, double y, int& column, int& row) {
  WorldToScreen(x, y, column, row);
  column += world.viewport.VX1;
  row += world.viewport.VY1;
}

}  // namespace

void MouseReset() { CallMouse(0); }

void MouseHide() { CallMouse(2); }

int MouseState(double& x, double& y, bool& left, bool& right, bool& middle) {
  const mouse::Regs regs = CallMouse(3);
  // The driver's registers are words; positions are signed pixels.
  const int column = static_cast<std::int16_t>(regs.cx), row = static_cast<std::int16_t>(regs.dx);
  // Undoes ScreenPixel's shift: with VX1 = 100, driver column 130 is viewport column 30.
  ScreenToWorld(column - world.viewport.VX1, row - world.viewport.VY1, x, y);
  // The flags are only set, never cleared, so callers reset them before polling. The comparison is
  // exact: left and right together give bx 3 and set neither.
  if (regs.bx == 1) left = true;
  if (regs.bx == 2) right = true;
  if (regs.bx == 4) middle = true;
  return regs.bx;
}

void MouseSetPos(double x, double y) {
  int column = 0, row = 0;
  ScreenPixel(x, y, column, row);
  CallMouse(4, column, row);
}

void MouseRange(double x1, double y1, double x2, double y2) {
  int column1 = 0, row1 = 0, column2 = 0, row2 = 0;
  ScreenPixel(x1, y1, column1, row1);
  ScreenPixel(x2, y2, column2, row2);
  CallMouse(7, column1, column2);
  CallMouse(8, row1, row2);
}

void GraphElement::Drag() {
  int step = kDragSteps[0];
  Show();
  double x = X, y = Y;  // where the element was last moved to
  double wait_x = 0.0, wait_y = 0.0;
  bool left = false, right = false, middle = false;

  MouseReset();
  // Has to follow the reset, which returns the driver's limits to the whole screen.
  MouseRange(world.window.WX1, world.window.WY1, world.window.WX2, world.window.WY2);

  left = false;
  right = false;
  // A key that ends this wait stays unread; the mouse loop sees it and hands over to keyboard
  // mode.
  do {
    MouseState(wait_x, wait_y, left, right, middle);
  } while (!crt::KeyPressed() && !left && !right);

  enum class Mode { Mouse, Keys, End };
  Mode mode = Mode::Mouse;
  while (mode != Mode::End) {
    if (mode == Mode::Mouse) {
      // Brings the pointer to the element, so that coming back from the keys does not start at an
      // old pointer position.
      MouseSetPos(x, y);
      right = false;
      do {
        crt::Delay(1);
        left = false;
        MouseState(wait_x, wait_y, left, right, middle);
        if (left) {
          x = wait_x;
          y = wait_y;
          MoveTo(x, y);
        }
      } while (!right && !crt::KeyPressed());
      mode = crt::KeyPressed() ? Mode::Keys : Mode::End;
      continue;
    }

    // Steps are counted in whole viewport pixels and converted to world units for each move, so
    // rounding does not build up.
    int column = 0, row = 0;
    WorldToScreen(x, y, column, row);
    char key = 0;
    do {
      left = false;
      while (!crt::KeyPressed()) {
        MouseState(wait_x, wait_y, left, right, middle);
        if (left) mode = Mode::Mouse;
        else if (right) mode = Mode::End;
        if (mode != Mode::Keys) break;
      }
      // key cannot be Enter here, as that would have ended the loop, so the mode just chosen
      // survives the test below.
      if (mode != Mode::Keys) break;
      key = crt::ReadKey();
      if (key == 0) key = crt::ReadKey();
      // Plain characters with these codes (";", "<", "=", ">", "H", "P",
      // "K", "M") act the same as the extended keys.
      switch (key) {
        case crt::scan::F1: step = kDragSteps[0]; break;
        case crt::scan::F2: step = kDragSteps[1]; break;
        case crt::scan::F3: step = kDragSteps[2]; break;
        case crt::scan::F4: step = kDragSteps[3]; break;
        case crt::scan::Up: row -= step; break;
        case crt::scan::Down: row += step; break;
        case crt::scan::Left: column -= step; break;
        case crt::scan::Right: column += step; break;
        default: break;
      }
      ScreenToWorld(column, row, x, y);
      MoveTo(x, y);
    } while (key != crt::Enter);
    if (key == crt::Enter) mode = Mode::End;
  }

  MouseHide();
  X = x;
  Y = y;
}

}  // namespace g2d
