/*
 * Collects input fields bound to the caller's variables, in the order they are added, and edits
 * them in that order. A wide int cannot be bound directly, so its field works on a 16-bit copy
 * that Edit writes back at the end. Close releases the fields before the window and may be reached
 * twice, by the caller and by the destructor.
 */
#include "editor/Dialog.h"

#include <algorithm>
#include <limits>

#include "editor/EditorState.h"
#include "graphics2d/GraphList.h"

namespace editor {

Dialog::Dialog(int width, int height, int colour) {
  DialogWindow.InitCentered(width, height, colour);
  DialogWindow.Show();
}

Dialog::~Dialog() { Close(); }

void Dialog::Text(int col, int line, std::string_view text) {
  DialogWindow.GotoXY(col, line);
  DialogWindow.WriteText(text);
}

void Dialog::Real(int col, int line, double& value, int width) {
  auto field = std::make_unique<g2d::RealField>();
  field->Init(col, line, width, DialogWindow.Color, value);
  fields_.push_back(std::move(field));
}

void Dialog::Integer(int col, int line, std::int16_t& value, int width) {
  auto field = std::make_unique<g2d::IntegerField>();
  field->Init(col, line, width, DialogWindow.Color, value);
  fields_.push_back(std::move(field));
}

std::int16_t ToField(int value) {
  using Limits = std::numeric_limits<std::int16_t>;
  return static_cast<std::int16_t>(std::clamp(value, static_cast<int>(Limits::min()), static_cast<int>(Limits::max())));
}

// The field is bound to the copy in Wide, which has its own allocation and so stays put while
// wide_ grows. An untouched value is written back too: 40000 goes in as 32767 and returns as
// 32767.
void Dialog::Integer(int col, int line, int& value, int width) {
  wide_.push_back(std::make_unique<Wide>(Wide{&value, ToField(value)}));
  Integer(col, line, wide_.back()->value, width);
}

void Dialog::String(int col, int line, std::string& value, int width) {
  auto field = std::make_unique<g2d::StringField>();
  field->Init(col, line, width, DialogWindow.Color, value);
  fields_.push_back(std::move(field));
}

void Dialog::Edit() {
  for (auto& field : fields_) {
    field->SetBorder(1, 0);
    field->Show();
  }
  // Each kind edits through its own Edit, which converts the text.
  for (auto& field : fields_) {
    if (auto* real = dynamic_cast<g2d::RealField*>(field.get()))
      real->Edit();
    else if (auto* integer = dynamic_cast<g2d::IntegerField*>(field.get()))
      integer->Edit();
    else
      field->Edit();
  }
  for (const auto& wide : wide_) *wide->target = wide->value;
}

void Dialog::Close() {
  // Makes the destructor's call do nothing after an explicit Close.
  if (!open_) return;
  open_ = false;
  g2d::GraphList().DeleteAll();
  for (auto& field : fields_) field->Done();
  DialogWindow.Done();
  fields_.clear();
}

}  // namespace editor
