#include "graphics2d/LineEditor.h"

#include <gtest/gtest.h>

#include <string>

#include "TextScreen.h"
#include "graphics2d/GraphList.h"
#include "graphics2d/KeyStack.h"
#include "graphics2d/TextWindow.h"
#include "platform/bgi/Graph.h"
#include "platform/input/Input.h"
#include "platform/input/Keyboard.h"
#include "platform/input/Script.h"

namespace {

class LineEditorTest : public text_test::TextScreenTest {
 protected:
  // A one-line field of `width` cells in colour 2, shown as the dialogs do.
  void OpenField(int width) {
    field.Init(10, 5, 10 + width - 1, 5, 2);
    field.SetBorder(1, 0);
    field.Show();
  }

  // Edits `text` with the keys of `keys` (an input script).
  std::string Edit(const std::string& text, const std::string& keys) {
    EXPECT_TRUE(script::Load(keys)) << keys;
    std::string edited = text;
    g2d::EditLine(field, edited);
    EXPECT_EQ(script::Remaining(), 0u) << keys;
    return edited;
  }

  g2d::TextWindow field;
};

struct KeyCase {
  const char* text;
  int width;
  const char* keys;
  const char* result;
};

TEST_F(LineEditorTest, EditingKeys) {
  const KeyCase cases[] = {
      {"", 5, "key Enter\n", ""},
      {"abc", 5, "key Enter\n", "abc"},
      // Overwrite: the sixth letter lands on the last cell.
      {"", 5, "text abcdef\nkey Enter\n", "abcdf"},
      {"hello", 5, "text J\nkey Enter\n", "Jello"},
      // Insert shifts the rest right and drops the last character.
      {"abcde", 5, "key Ins\nkey Right\ntext X\nkey Enter\n", "aXbcd"},
      {"abcde", 5, "key Ins\nkey Ins\nkey Right\ntext X\nkey Enter\n", "aXcde"},
      // Home, End, Left and Right; no step past either end.
      {"abc", 5, "key Right\nkey Right\nkey Home\ntext Q\nkey Enter\n", "Qbc"},
      {"abc", 5, "key End\ntext Z\nkey Enter\n", "abc Z"},
      {"abc", 5, "key Left\ntext X\nkey Enter\n", "Xbc"},
      {"abc", 3, "key Right\nkey Right\nkey Right\ntext X\nkey Enter\n", "abX"},
      {"abcd", 5, "key End\nkey Left\nkey Left\ntext X\nkey Enter\n", "abXd"},
      // Del turns the last character into a blank; Backspace on the first
      // position deletes the first character.
      {"abcde", 5, "key End\nkey Del\nkey Enter\n", "abcd"},
      {"abcde", 5, "key Del\nkey Enter\n", "bcde"},
      {"abc", 5, "key Backspace\nkey Enter\n", "bc"},
      {"abc", 5, "key Right\nkey Right\nkey Backspace\nkey Enter\n", "ac"},
      {"abc", 5, "key Del\nkey Del\nkey Del\nkey Enter\n", ""},
      // Leading blanks stay, trailing ones go.
      {"  ab ", 6, "key Enter\n", "  ab"},
      {"     ", 5, "key Enter\n", ""},
      // A text longer than the field keeps its tail; insert pushes out its end.
      {"abcdefgh", 5, "key Enter\n", "abcdefgh"},
      {"abcdefgh", 5, "key Ins\ntext X\nkey Enter\n", "Xabcdefg"},
      {"abcdefgh", 5, "key End\nkey Del\nkey Enter\n", "abcdfgh"},
      // Keys without an editing meaning change nothing.
      {"ab", 5, "key Esc\nkey Tab\nkey Up\nkey PgDn\nkey F1\nkey Enter\n", "ab"},
      {"ab", 5, "text ä~\nkey Enter\n", "~b"},
  };
  for (const auto& c : cases) {
    OpenField(c.width);
    EXPECT_EQ(Edit(c.text, c.keys), c.result) << '"' << c.text << "\" with " << c.keys;
    // The Enter that ended the edit stays on the stack.
    ASSERT_EQ(g2d::key_stack.count, 1) << c.keys;
    EXPECT_EQ(g2d::PeekKey(), crt::Enter);
    g2d::KeyStackInit();
    field.Done();
    g2d::GraphList().DeleteAll();
  }
}

TEST_F(LineEditorTest, KeysQueuedBeforeTheEditStartsDoNotReachIt) {
  OpenField(5);
  ASSERT_TRUE(script::Load("text ab\nkey Enter\ntext cd\nkey Enter\n"));
  g2d::PushKey('z');
  input::PushKey('x');
  input::PushExtendedKey(crt::scan::Del);
  std::string first = "12345";
  g2d::EditLine(field, first);
  EXPECT_EQ(first, "ab345");
  // The second edit drops the Enter that ended the first.
  std::string second;
  g2d::EditLine(field, second);
  EXPECT_EQ(second, "cd");
  EXPECT_EQ(script::Remaining(), 0u);
}

// The cell's glyph with the underline of the cursor on its lowest row.
std::string Underlined(char ch) {
  std::string cell = text_test::GlyphOf(ch);
  const std::size_t row = static_cast<std::size_t>(text_test::kCellWidth + 1) * (text_test::kCellHeight - 2);
  cell.replace(row, text_test::kCellWidth, std::string(text_test::kCellWidth, '#'));
  return cell;
}

TEST_F(LineEditorTest, CellsShowTheTextOnTheBackgroundWithTheCursorUnderlined) {
  OpenField(5);
  bgi::SetColor(15);
  EXPECT_EQ(Edit("", "key Enter\n"), "");
  for (int col = 1; col <= 5; ++col) {
    const bgi::PointType corner = field.CellCorner(col, 1);
    EXPECT_EQ(text_test::CellAt(corner.x, corner.y, 0), col == 1 ? Underlined(' ') : text_test::GlyphOf(' '))
        << col;
  }

  g2d::KeyStackInit();
  EXPECT_EQ(Edit("", "text abc\nkey Enter\n"), "abc");
  const std::string expected[] = {text_test::GlyphOf('a'), text_test::GlyphOf('b'), text_test::GlyphOf('c'),
                                  Underlined(' '), text_test::GlyphOf(' ')};
  for (int col = 1; col <= 5; ++col) {
    const bgi::PointType corner = field.CellCorner(col, 1);
    EXPECT_EQ(text_test::CellAt(corner.x, corner.y, 0), expected[col - 1]) << col;
  }
}

}  // namespace
