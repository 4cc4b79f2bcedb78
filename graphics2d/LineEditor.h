#pragma once
// The one-line editor behind every input field: the line is edited in place
// in the field's cells, the cursor shown as an underline, and confirmed with
// Enter, which stays on the key stack until the next edit discards it. Keys
// typed before an edit starts do not reach it. Only cells that change, and
// the old and new cursor cells, are redrawn.
#include <string>
#include <string_view>

#include "graphics2d/TextWindow.h"

namespace g2d {

// The working state of one EditLine call.
struct LineEditor {
  std::string Text;  // padded with blanks to the field's width
  TextWindow* Field = nullptr;
  int Width = 0;
  bool InsertMode = false;  // false: typing overwrites
  int Pos = 1;              // cursor in Text, 1 to Width

  void MoveCursor(int n);
  void InsertChar(char ch);
  void DeleteChar();
};

// Writes the cells of `field` whose character changed from `old_text` to
// `new_text`, the cell at old_pos, and the cell at new_pos underlined.
void RedrawLine(std::string_view old_text, std::string_view new_text, int old_pos, int new_pos,
                TextWindow& field);

// Edits `text` in `field` until Enter; the text comes back without
// trailing blanks. There is no way to cancel.
void EditLine(TextWindow& field, std::string& text);

}  // namespace g2d
