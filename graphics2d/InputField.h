#pragma once
// Input fields: one-line text windows bound to a caller's variable, which
// show its value, let the user edit it with the line editor and store the
// result back. A plain field and a string field edit a string; an integer
// and a real field hold their own text, made from the variable whenever
// they are shown or edited and read back at the end of an edit (a text that
// is not a number stores 0). The string, integer and real fields enter
// GraphList when initialised; a plain field does not.
#include <cstdint>
#include <string>

#include "graphics2d/TextWindow.h"

namespace g2d {

class InputField : public TextWindow {
 public:
  InputField() : TextWindow(ListedKind::InputField) {}

  // Width cells from (col, line) of the current viewport; no size test.
  void Init(int col, int line, int width, int colour, std::string& text);

  // Saves the screen under the field the first time only, then draws the
  // field with its text.
  void Show() override;
  // Puts the saved screen back.
  void Hide() override;
  // Edits the bound text and draws the field again with the result.
  void Edit();

  std::string* BoundText = nullptr;
};

class StringField : public InputField {
 public:
  void Init(int col, int line, int width, int colour, std::string& text);
};

class IntegerField : public InputField {
 public:
  void Init(int col, int line, int width, int colour, std::int16_t& value);
  void Show() override;
  // The variable changes only here, once Enter ends the edit.
  void Edit();

  std::int16_t* BoundValue = nullptr;

 private:
  std::string own_text_;
};

class RealField : public InputField {
 public:
  void Init(int col, int line, int width, int colour, double& value);
  void Show() override;
  void Edit();

  double* BoundValue = nullptr;

 private:
  std::string own_text_;
};

}  // namespace g2d
