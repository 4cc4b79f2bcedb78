#pragma once
// The editor's one way of asking for values: DialogWindow centred in the
// active viewport (the drawing area), a title and labels at cells of the
// window, and input fields at absolute cells of the viewport, edited from
// the top down, each ended with Enter. A dialog cannot be cancelled: the
// values standing when the last field is left are the answer.
//
//   Dialog dialog(22, 10, 2);          // window, shown
//   dialog.Text(7, 1, "Zylinder");     // window column, line
//   dialog.Real(45, 24, radius);       // absolute column, line (width 5)
//   dialog.Integer(45, 25, pn);
//   dialog.Edit();                     // borders, shows, edits top down
//   dialog.Close();                    // GraphList emptied, fields and window gone
//
// In the 800 x 600 mode the drawing area holds 83 x 50 cells, so a window
// W x H starts at column (83 - W) div 2 + 1 and line (50 - H) div 2 + 1.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "graphics2d/InputField.h"

namespace editor {

// Every field of the dialogs but the file names' is this wide.
constexpr int kFieldWidth = 5;

// A value as a 16-bit Integer field holds it: clamped to its range.
std::int16_t ToField(int value);

class Dialog {
 public:
  // DialogWindow: width x height cells in `colour`, centred in the active
  // viewport, and shown. The fields take the window's colour.
  Dialog(int width, int height, int colour);
  // Closes the dialog if the caller has not.
  ~Dialog();
  Dialog(const Dialog&) = delete;
  Dialog& operator=(const Dialog&) = delete;

  // Text at window column `col`, line `line`.
  void Text(int col, int line, std::string_view text);

  // A field at absolute cell (col, line) of the active viewport, bound to
  // the caller's variable; it shows the variable's value when shown and
  // stores the edited value back when its edit ends.
  void Real(int col, int line, double& value, int width = kFieldWidth);
  void Integer(int col, int line, std::int16_t& value, int width = kFieldWidth);
  // An Integer kept wider than a field: edited as 16 bits (out-of-range
  // values show clamped) and stored back after the edit.
  void Integer(int col, int line, int& value, int width = kFieldWidth);
  void String(int col, int line, std::string& value, int width);

  // Every field gets border width 1 in colour 0 (no visible frame) and is
  // shown, then each is edited in the order it was added.
  void Edit();
  // GraphList emptied (the window and the fields entered it), every field
  // closed, then the window, which puts back the screen beneath.
  void Close();

 private:
  struct Wide {
    int* target;
    std::int16_t value;
  };
  std::vector<std::unique_ptr<g2d::InputField>> fields_;
  // Stable places for the 16-bit copies of wide Integers.
  std::vector<std::unique_ptr<Wide>> wide_;
  bool open_ = true;
};

}  // namespace editor
