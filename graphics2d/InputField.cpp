#include "graphics2d/InputField.h"

#include <algorithm>

#include "graphics2d/LineEditor.h"
#include "graphics2d/NumberText.h"

namespace g2d {

namespace {

// Place and width are bytes: anything beyond them would only overflow the
// pixel arithmetic of a field that cannot be on the screen anyway.
int Byte(int value) { return std::clamp(value, 0, 255); }

}  // namespace

void InputField::Init(int col, int line, int width, int colour, std::string& text) {
  SetCellStyle();
  col = Byte(col);
  line = Byte(line);
  width = Byte(width);
  SetPlace(col, line, col + width - 1, line, colour);
  BoundText = &text;
}

void InputField::Show() {
  DefaultBorder();
  if (!Drawn) {
    SaveUnder(Background);
    Drawn = true;
  }
  const Bounds b = OuterBounds();
  ClearRect(b.x1, b.y1, b.x2, b.y2);
  Frame();
  GotoXY(1, 1);
  if (BoundText != nullptr) WriteText(*BoundText);
  GotoXY(1, 1);
  ClearCells = true;
  Visible = true;
}

void InputField::Hide() {
  if (Drawn) {
    PutBack(Background);
    bgi::Image().swap(Background);
    Drawn = false;
  }
  Visible = false;
}

void InputField::Edit() {
  if (BoundText == nullptr) return;
  EditLine(*this, *BoundText);
  ClearText();
  WriteText(*BoundText);
  // Back to the state of a new field, but with the screen under it still
  // saved (when it is) and the border kept.
  SetCellStyle();
  GotoXY(1, 1);
  Underline = false;
  ClearCells = false;
  Visible = false;
  Drawn = !Background.empty();
  BorderSet = true;
  InputField::Show();
}

void StringField::Init(int col, int line, int width, int colour, std::string& text) {
  InputField::Init(col, line, width, colour, text);
  RegisterInGraphList();
}

void IntegerField::Init(int col, int line, int width, int colour, std::int16_t& value) {
  BoundValue = &value;
  InputField::Init(col, line, width, colour, own_text_);
  RegisterInGraphList();
}

void IntegerField::Show() {
  if (BoundValue != nullptr) own_text_ = StrInteger(*BoundValue);
  InputField::Show();
}

void IntegerField::Edit() {
  if (BoundValue == nullptr) return;
  own_text_ = StrInteger(*BoundValue);
  InputField::Edit();
  *BoundValue = ValInteger(own_text_);
}

void RealField::Init(int col, int line, int width, int colour, double& value) {
  BoundValue = &value;
  InputField::Init(col, line, width, colour, own_text_);
  RegisterInGraphList();
}

void RealField::Show() {
  if (BoundValue != nullptr) own_text_ = RealToStr(*BoundValue, Width());
  InputField::Show();
}

void RealField::Edit() {
  if (BoundValue == nullptr) return;
  own_text_ = RealToStr(*BoundValue, Width());
  InputField::Edit();
  *BoundValue = ValReal(own_text_);
}

}  // namespace g2d
