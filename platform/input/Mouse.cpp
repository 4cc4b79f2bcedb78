#include "platform/input/Mouse.h"

#include <algorithm>
#include <utility>

#include "platform/display/Window.h"
#include "platform/input/Input.h"
#include "platform/input/Script.h"
#include "platform/video/VideoCard.h"

namespace mouse {
namespace {

int Signed(std::uint16_t value) { return static_cast<std::int16_t>(value); }
std::uint16_t Word(int value) { return static_cast<std::uint16_t>(value); }

// The pointer follows the program's position in a window.
void ShowPosition() {
  const input::MouseState& m = input::Mouse();
  display::WarpPointer(m.x, m.y);
}

}  // namespace

void Int33(Regs& regs) {
  input::MouseState& m = input::Mouse();
  switch (regs.ax) {
    case 0: {  // reset: driver present, three buttons, pointer hidden in the middle
      const video::ScanOut& layout = video::Card().Layout();
      input::ResetMouse(layout.width, layout.height);
      ShowPosition();
      regs.ax = 0xFFFF;
      regs.bx = 3;
      break;
    }
    case 1:  // show and hide: the programs draw their own cursor
    case 2:
      break;
    case 3:  // position and buttons: the program waits for the mouse
      input::Wait(input::WaitKind::Mouse);
      regs.bx = input::ReadButtons();
      regs.cx = Word(m.x);
      regs.dx = Word(m.y);
      script::NoteMouseRead(static_cast<std::uint8_t>(regs.bx));
      break;
    case 4:
      input::SetMousePosition(Signed(regs.cx), Signed(regs.dx));
      ShowPosition();
      break;
    case 7:
    case 8: {  // ranges; a minimum above the maximum is swapped
      int low = Signed(regs.cx), high = Signed(regs.dx);
      if (low > high) std::swap(low, high);
      if (regs.ax == 7) {
        m.min_x = low;
        m.max_x = high;
      } else {
        m.min_y = low;
        m.max_y = high;
      }
      int x = m.x, y = m.y;
      input::SetMousePosition(x, y);
      if (m.x != x || m.y != y) ShowPosition();
      break;
    }
    default:
      break;
  }
}

}  // namespace mouse
