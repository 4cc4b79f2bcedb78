#include "graphics2d/StatusLine.h"

#include "platform/bgi/Graph.h"
#include "platform/input/Keyboard.h"
#include "platform/input/Mouse.h"

namespace g2d {

namespace {

// Saves text settings and drawing colour, then the viewport; gives them back
// with the viewport's clipping on. The current position is not kept.
class DrawingStateSaver {
 public:
  DrawingStateSaver() {
    bgi::GetTextSettings(text_);
    colour_ = bgi::GetColor();
    bgi::SetTextJustify(bgi::LeftText, bgi::TopText);
    bgi::GetViewSettings(view_);
  }
  ~DrawingStateSaver() {
    bgi::SetViewPort(view_.x1, view_.y1, view_.x2, view_.y2, true);
    bgi::SetColor(colour_);
    bgi::SetTextStyle(text_.font, text_.direction, text_.char_size);
    bgi::SetTextJustify(text_.horiz, text_.vert);
  }
  DrawingStateSaver(const DrawingStateSaver&) = delete;
  DrawingStateSaver& operator=(const DrawingStateSaver&) = delete;

 private:
  bgi::TextSettingsType text_;
  bgi::ViewPortType view_;
  int colour_ = 0;
};

constexpr int kStripRows = 11;
constexpr int kPromptWidth = 156;

int MouseButtons() {
  mouse::Regs regs;
  regs.ax = 3;
  mouse::Int33(regs);
  return regs.bx;
}

bool OneButton(int buttons) { return buttons == 1 || buttons == 2 || buttons == 4; }

}  // namespace

bool press_taken = false;

void StatusMessage(std::string_view text, int colour) {
  DrawingStateSaver saver;
  const int max_x = bgi::GetMaxX(), max_y = bgi::GetMaxY();
  bgi::SetViewPort(0, max_y - (kStripRows - 1), max_x, max_y, true);
  bgi::ClearViewPort();
  bgi::SetColor(colour);
  bgi::SetTextStyle(bgi::DefaultFont, bgi::HorizDir, 1);
  bgi::OutTextXY(3, 1, text);
}

void ShowMessage(std::string_view text, int colour) { StatusMessage(text, colour); }

void WaitKeyOrMouse() {
  DrawingStateSaver saver;
  const int max_x = bgi::GetMaxX(), max_y = bgi::GetMaxY();
  bgi::SetViewPort(max_x - (kPromptWidth - 1), max_y - (kStripRows - 1), max_x, max_y, true);
  bgi::Image under;
  bgi::GetImage(0, 0, kPromptWidth - 1, kStripRows - 1, under);
  bgi::ClearViewPort();
  bgi::SetColor(14);
  bgi::SetTextStyle(bgi::DefaultFont, bgi::HorizDir, 1);
  bgi::OutTextXY(0, 1, "Weiter: Taste/Maus");

  // A button still held from the click that led here does not count; a
  // chord of buttons does not either, until all but one are let go. The key
  // is looked for before each mouse read, so a key that came with the last
  // read ends the wait without another one.
  while (!crt::KeyPressed() && MouseButtons() != 0) {
  }
  while (!crt::KeyPressed() && !OneButton(MouseButtons())) {
  }
  if (crt::KeyPressed()) crt::ReadKey();
  press_taken = true;

  bgi::ClearViewPort();
  bgi::PutImage(0, 0, under, bgi::CopyPut);
}

}  // namespace g2d
