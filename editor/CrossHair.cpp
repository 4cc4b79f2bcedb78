#include "editor/CrossHair.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "graphics2d/Drag.h"
#include "graphics2d/StatusLine.h"
#include "graphics2d/WorldGraph.h"
#include "platform/bgi/Graph.h"
#include "platform/input/Keyboard.h"
#include "platform/input/Mouse.h"

namespace editor {

PickState pick;

namespace {

constexpr int kArm = 10;  // pixels from the centre to each end
// The read-out's box at the lower right of the viewport.
constexpr int kReadoutWidth = 130, kReadoutHeight = 9;

// X then Y, fixed with 2 decimals, each right-aligned in 8 characters.
std::string ReadoutText(double x, double y) {
  const int size = std::snprintf(nullptr, 0, "%8.2f%8.2f", x, y);
  std::string text(static_cast<std::size_t>(std::max(size, 0)) + 1, '\0');
  std::snprintf(text.data(), text.size(), "%8.2f%8.2f", x, y);
  text.resize(text.size() - 1);
  return text;
}

// Text and line settings and the drawing colour of the caller, given back
// when the pick ends.
class PickStateSaver {
 public:
  PickStateSaver() {
    bgi::GetTextSettings(text_);
    bgi::GetLineSettings(line_);
  }
  ~PickStateSaver() {
    bgi::SetColor(pick.PickSavedColor);
    bgi::SetTextStyle(text_.font, text_.direction, text_.char_size);
    bgi::SetTextJustify(text_.horiz, text_.vert);
    bgi::SetLineStyle(line_.line_style, line_.pattern, line_.thickness);
  }
  PickStateSaver(const PickStateSaver&) = delete;
  PickStateSaver& operator=(const PickStateSaver&) = delete;

 private:
  bgi::TextSettingsType text_;
  bgi::LineSettingsType line_;
};

class Pick {
 public:
  Pick(double& x, double& y) : x_(x), y_(y) {}

  void Run() {
    bgi::SetTextJustify(bgi::LeftText, bgi::TopText);
    bgi::SetTextStyle(bgi::DefaultFont, bgi::HorizDir, 1);
    if (!pick.PickStartSet) pick.PickSavedColor = bgi::GetColor();

    bgi::GetViewSettings(view_);
    width_ = view_.x2 - view_.x1;
    height_ = view_.y2 - view_.y1;
    if (pick.PickStartSet) {
      sx_ = pick.PickStartX;
      sy_ = pick.PickStartY;
    } else {
      sx_ = width_ / 2;
      sy_ = height_ / 2;
      pick.PickCursorColor = 15;
      pick.PickStartX = sx_;
      pick.PickStartY = sy_;
    }
    g2d::ScreenToWorld(sx_, sy_, x_, y_);
    if (pick.PickReadout) DrawReadout();

    bgi::SetLineStyle(bgi::SolidLn, 0, bgi::NormWidth);
    bgi::SetWriteMode(bgi::XORPut);
    Cross();

    // The pointer cannot leave the active window.
    g2d::MouseReset();
    const g2d::WorldWindow& w = g2d::world.window;
    g2d::MouseRange(w.WX1, w.WY1, w.WX2, w.WY2);

    Phase phase = Phase::Waiting;
    while (phase != Phase::End) {
      switch (phase) {
        case Phase::Waiting: phase = Waiting(); break;
        case Phase::Mouse: phase = Mouse(); break;
        case Phase::Keys: phase = Keys(); break;
        case Phase::End: break;
      }
    }

    if (left_ || right_) g2d::press_taken = true;
    g2d::MouseHide();
    Cross();
    bgi::SetWriteMode(bgi::CopyPut);
    if (pick.PickReadout) {
      bgi::SetColor(bgi::GetBkColor());
      bgi::OutTextXY(width_ - kReadoutWidth, height_ - kReadoutHeight, readout_);
    }
    g2d::ScreenToWorld(sx_, sy_, x_, y_);
  }

 private:
  enum class Phase { Waiting, Mouse, Keys, End };

  void Cross() const { DrawCrossHair(sx_, sy_, pick.PickCursorColor); }

  void DrawReadout() {
    readout_ = ReadoutText(x_, y_);
    bgi::SetColor(pick.PickCursorColor);
    bgi::OutTextXY(width_ - kReadoutWidth, height_ - kReadoutHeight, readout_);
  }

  // The box is cleared within the window (a window narrower than the box
  // is cleared whole), then the text drawn anew.
  void ShowCoordinates(bool recompute) {
    bgi::SetViewPort(std::max(view_.x2 - kReadoutWidth, view_.x1), std::max(view_.y2 - kReadoutHeight, view_.y1),
                     view_.x2, view_.y2, true);
    bgi::ClearViewPort();
    bgi::SetViewPort(view_.x1, view_.y1, view_.x2, view_.y2, true);
    if (recompute) g2d::ScreenToWorld(sx_, sy_, x_, y_);
    DrawReadout();
  }

  int ReadMouse(double& x, double& y) { return g2d::MouseState(x, y, left_, right_, middle_); }

  Phase Waiting() {
    left_ = false;
    right_ = false;
    int buttons = ReadMouse(last_x_, last_y_);
    if (g2d::press_taken) {
      // The press that was taken last is still held: it must not pick again.
      // Keys wait in the buffer meanwhile.
      while (buttons != 0) buttons = ReadMouse(last_x_, last_y_);
      left_ = false;
      right_ = false;
      g2d::press_taken = false;
    }
    bool moved = false;
    do {
      double mx = 0.0, my = 0.0;
      ReadMouse(mx, my);
      if (mx != last_x_ || my != last_y_) {
        last_x_ = mx;
        last_y_ = my;
        moved = true;
      }
    } while (!crt::KeyPressed() && !left_ && !right_ && !moved);
    return Phase::Mouse;
  }

  Phase Mouse() {
    right_ = false;
    // The pointer goes onto the cross-hair, so the cross-hair does not jump.
    g2d::MouseSetPos(x_, y_);
    last_x_ = x_;
    last_y_ = y_;
    do {
      crt::Delay(1);
      left_ = false;
      ReadMouse(x_, y_);
      if (x_ != last_x_ || y_ != last_y_) {
        last_x_ = x_;
        last_y_ = y_;
        Cross();
        g2d::WorldToScreen(x_, y_, sx_, sy_);
        Cross();
      }
    } while (!left_ && !right_ && !crt::KeyPressed());
    return crt::KeyPressed() ? Phase::Keys : Phase::End;
  }

  Phase Keys() {
    char code = 0;
    do {
      left_ = false;
      while (!crt::KeyPressed()) {
        double mx = 0.0, my = 0.0;
        ReadMouse(mx, my);
        g2d::ScreenToWorld(sx_, sy_, x_, y_);
        if (left_ || right_) return Phase::End;
        if (mx != last_x_ || my != last_y_) {
          last_x_ = mx;
          last_y_ = my;
          return Phase::Waiting;
        }
      }
      code = crt::ReadKey();
      if (code == 0) code = crt::ReadKey();
      Cross();
      // The plain characters with these codes (";", "<", "=", ">", "H",
      // "P", "K", "M") act the same as the extended keys.
      switch (code) {
        case crt::scan::F1: step_ = g2d::kDragSteps[0]; break;
        case crt::scan::F2: step_ = g2d::kDragSteps[1]; break;
        case crt::scan::F3: step_ = g2d::kDragSteps[2]; break;
        case crt::scan::F4: step_ = g2d::kDragSteps[3]; break;
        case crt::scan::Up: sy_ -= step_; break;
        case crt::scan::Down: sy_ += step_; break;
        case crt::scan::Left: sx_ -= step_; break;
        case crt::scan::Right: sx_ += step_; break;
        default: break;
      }
      // Held inside the window, where the mouse is held too: a cross-hair
      // pushed off the window would be lost from sight and pick a point
      // outside it.
      sx_ = std::clamp(sx_, 0, width_);
      sy_ = std::clamp(sy_, 0, height_);
      Cross();
      if (pick.PickReadout) ShowCoordinates(true);
    } while (!right_ && code != crt::Enter);
    return Phase::End;
  }

  double& x_;
  double& y_;
  bgi::ViewPortType view_;
  int width_ = 0, height_ = 0;
  int sx_ = 0, sy_ = 0;
  int step_ = g2d::kDragSteps[0];
  bool left_ = false, right_ = false, middle_ = false;
  double last_x_ = 0.0, last_y_ = 0.0;
  std::string readout_;
};

}  // namespace

void PlaceCursor(double x, double y, int colour, bool readout) {
  int sx = 0, sy = 0;
  g2d::WorldToScreen(x, y, sx, sy);
  pick.PickSavedColor = bgi::GetColor();
  bgi::MoveTo(sx, sy);
  pick.PickCursorColor = colour;
  pick.PickStartX = sx;
  pick.PickStartY = sy;
  pick.PickStartSet = true;
  pick.PickReadout = readout;
}

void PickPoint(double& x, double& y) {
  PickStateSaver saver;
  Pick(x, y).Run();
}

bool RightButtonDown() {
  mouse::Regs regs;
  regs.ax = 3;
  mouse::Int33(regs);
  if (regs.bx != 2) return false;
  g2d::press_taken = true;
  return true;
}

void DrawCrossHair(int sx, int sy, int colour) {
  bgi::SetColor(colour);
  bgi::Line(sx - kArm, sy, sx + kArm, sy);
  bgi::Line(sx, sy - kArm, sx, sy - 1);
  bgi::Line(sx, sy + 1, sx, sy + kArm);
}

}  // namespace editor
