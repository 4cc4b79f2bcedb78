/*
 * Runs a loop that peeks at a key, lets LineEditor act on it and then consumes it. Insertions and
 * deletions build the new text beside the old one, because RedrawLine compares the two, and store
 * it afterwards. The caller's string is written once, after Enter.
 */
#include "graphics2d/LineEditor.h"

#include "graphics2d/KeyStack.h"
#include "platform/input/Keyboard.h"

namespace g2d {

namespace {

constexpr std::size_t kMaxLine = 255;

}  // namespace

void RedrawLine(std::string_view old_text, std::string_view new_text, int old_pos, int new_pos,
                TextWindow& field) {
  field.GotoXY(1, 1);
  field.SetClearCells(true);
  field.SetUnderline(false);
  const int width = field.Width();
  for (int i = 1; i <= width; ++i) {
    const auto at = static_cast<std::size_t>(i - 1);
    const std::string_view cell = at < new_text.size() ? new_text.substr(at, 1) : " ";
    if (i == new_pos) {
      field.SetUnderline(true);
      field.WriteText(cell);
      // An empty old_text makes every cell count as changed, which is how EditLine gets its first
      // full drawing.
      field.SetUnderline(false);
    } else if (i == old_pos || at >= old_text.size() || cell[0] != old_text[at]) {
      field.WriteText(cell);
    } else if (i < width) {
      field.GotoXY(i + 1, 1);
    }
  }
}

void LineEditor::MoveCursor(int n) {
  if (n == Pos || n < 1 || n > Width) return;
  RedrawLine(Text, Text, Pos, n, *Field);
  Pos = n;
}

void LineEditor::InsertChar(char ch) {
  // EditLine pads the text to Width, so this catches an empty text in a field without cells, where
  // t[at] and pop_back would have no character to work on.
  if (static_cast<std::size_t>(Pos) > Text.size()) return;
  const int new_pos = Pos < Width ? Pos + 1 : Pos;
  std::string t = Text;
  const auto at = static_cast<std::size_t>(Pos - 1);
  if (InsertMode) {
    t.insert(at, 1, ch);
    // Keeps the length constant at the cost of the last character: X inserted at Pos 2 of "abcd"
    // gives "aXbc".
    t.pop_back();
  } else {
    t[at] = ch;
  }
  RedrawLine(Text, t, Pos, new_pos, *Field);
  Text = std::move(t);
  Pos = new_pos;
}

void LineEditor::DeleteChar() {
  if (static_cast<std::size_t>(Pos) > Text.size()) return;
  std::string t = Text;
  t.erase(static_cast<std::size_t>(Pos - 1), 1);
  t += ' ';
  RedrawLine(Text, t, Pos, Pos, *Field);
  Text = std::move(t);
}

void EditLine(TextWindow& field, std::string& text) {
  LineEditor ed;
  ed.Field = &field;
  ed.Width = field.Width();
  ed.Text = text.substr(0, kMaxLine);
  ed.InsertMode = false;
  ed.Pos = 1;
  if (ed.Width > 0 && ed.Text.size() < static_cast<std::size_t>(ed.Width)) ed.Text.resize(static_cast<std::size_t>(ed.Width), ' ');
  RedrawLine("", ed.Text, 1, 1, field);

  while (KeyPressedOrPending()) DropKey();

  for (;;) {
    const char key = PeekKey();
    // Special keys arrive as 0 and then a scan code, so two drops are needed. Left and Right may
    // ask for position 0 or Width + 1, which MoveCursor ignores.
    if (key == 0) {
      DropKey();
      switch (PeekKey()) {
        case crt::scan::Home: ed.MoveCursor(1); break;
        case crt::scan::Left: ed.MoveCursor(ed.Pos - 1); break;
        case crt::scan::Right: ed.MoveCursor(ed.Pos + 1); break;
        case crt::scan::End: ed.MoveCursor(ed.Width); break;
        case crt::scan::Ins: ed.InsertMode = !ed.InsertMode; break;
        case crt::scan::Del: ed.DeleteChar(); break;
        default: break;
      }
      DropKey();
    } else if (key == crt::Enter) {
      break;  // left on the stack
    } else if (key == crt::Backspace) {
      ed.MoveCursor(ed.Pos - 1);
      ed.DeleteChar();
      DropKey();
    } else if (key >= 32 && key <= 126) {
      ed.InsertChar(key);
      DropKey();
    } else {
      // Unused keys must be consumed too, or PeekKey would return the same one forever.
      DropKey();
    }
  }

  // For "ab  " the last non-blank is at 1, so erasing starts at 2; a line of blanks comes back
  // empty.
  const std::size_t end = ed.Text.find_last_not_of(' ');
  ed.Text.erase(end == std::string::npos ? 0 : end + 1);
  text = std::move(ed.Text);
}

}  // namespace g2d
