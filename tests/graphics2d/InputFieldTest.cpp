/*
 * Drives input fields with scripted keys and checks three things: the characters shown in the
 * cells, the value stored in the caller's variable, and the screen left behind. A field is bound
 * to a variable by Init, draws it on Show, and stores the edited text back when Edit ends; Done
 * then gives the covered screen back. Cells are read by comparing their pixels with glyphs, and
 * restored screens by comparing the whole video memory.
 */
#include "graphics2d/InputField.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "TextScreen.h"
#include "graphics2d/GraphList.h"
#include "graphics2d/KeyStack.h"
#include "graphics2d/TextWindow.h"
#include "platform/bgi/Graph.h"
#include "platform/input/Script.h"

namespace {

class InputFieldTest : public text_test::TextScreenTest {};

// The characters that the field's cells show, by comparison with glyphs.
std::string Shown(const g2d::TextWindow& field, const std::string& alphabet, int background) {
  std::string shown;
  for (int col = 1; col <= field.Width(); ++col) {
    const bgi::PointType corner = field.CellCorner(col, 1);
    const std::string cell = text_test::CellAt(corner.x, corner.y, background);
    // A cell that matches no glyph of the alphabet in this background reads as '?'.
    char found = '?';
    for (const char ch : alphabet)
      if (text_test::GlyphOf(ch) == cell) found = ch;
    shown += found;
  }
  return shown;
}

// The blank is included so that empty cells are recognised as well.
const std::string kNumberGlyphs = " 0123456789.-%E+";

struct IntegerEdit {
  std::int16_t value;
  const char* keys;
  std::int16_t stored;
};

// The cursor starts on the first character and typing overwrites, so 7 over 12 gives 72, while Ins
// first makes the minus an insertion and gives -12. 32768 keeps its low 16 bits and becomes
// -32768. A leading $ reads as hexadecimal. Empty text and 12x both store 0.
TEST_F(InputFieldTest, IntegerFieldTypedByScriptStoresTheLow16Bits) {
  const IntegerEdit cases[] = {
      {12, "key Enter\n", 12},
      {12, "text 32768\nkey Enter\n", -32768},
      {12, "key Del\nkey Del\nkey Enter\n", 0},
      {12, "text 7\nkey Enter\n", 72},
      {12, "key Ins\ntext -\nkey Enter\n", -12},
      {12, "text $ff\nkey Enter\n", 255},
      {12, "key End\ntext x\nkey Enter\n", 0},
      {-5, "key Enter\n", -5},
  };
  for (const auto& c : cases) {
    std::int16_t value = c.value;
    g2d::IntegerField field;
    field.Init(20, 10, 5, 2, value);
    field.SetBorder(1, 0);
    field.Show();
    ASSERT_TRUE(script::Load(c.keys));
    field.Edit();
    EXPECT_EQ(value, c.stored) << c.value << " with " << c.keys;
    EXPECT_EQ(script::Remaining(), 0u);
    field.Done();
    // The key stack is shared by all fields, so each case starts with it empty.
    g2d::KeyStackInit();
  }
}

TEST_F(InputFieldTest, IntegerFieldShowsItsValueAndChangesItOnlyAtTheEndOfAnEdit) {
  std::int16_t value = 12;
  g2d::IntegerField field;
  field.Init(20, 10, 5, 2, value);
  field.SetBorder(1, 0);
  field.Show();
  EXPECT_EQ(Shown(field, kNumberGlyphs, 2), "12   ");
  // Shown again, the field clears the cells it writes.
  value = -345;
  field.Show();
  // The rewritten cells now have background 0. The fifth cell is beyond the four characters of
  // -345 and is left out of the comparison.
  EXPECT_EQ(Shown(field, kNumberGlyphs, 0).substr(0, 4), "-345");
  ASSERT_TRUE(script::Load("text 9\nkey Enter\n"));
  field.Edit();
  // The 9 overwrites the minus of -345, which leaves 9345.
  EXPECT_EQ(value, 9345);
  // The field shows the edited text again in its own colour.
  EXPECT_EQ(Shown(field, kNumberGlyphs, 2), "9345 ");
  field.Done();
}

struct RealEdit {
  double value;
  const char* shown;
  const char* keys;
  double stored;
};

// What is stored is read from the text, so Enter alone can change a value: 12345.6 is shown as
// 12346 and becomes that, and 1000000 does not fit, shows percent signs and reads back as 0.
// Backspace after two steps right removes the middle digit of 100 and leaves 10. A comma in place
// of the point makes the text no number, so 0 is stored.
TEST_F(InputFieldTest, RealFieldShowsRealToStrAndReadsTheEditedTextBack) {
  const RealEdit cases[] = {
      {3.0, "3    ", "key Enter\n", 3.0},
      {-0.5, "-0.5 ", "key Enter\n", -0.5},
      // Six characters in five cells: edited as a whole, read back unchanged.
      {0.0001, "0.000", "key Enter\n", 0.0001},
      {1e6, "%%%%%", "key Enter\n", 0.0},
      {2.5, "2.5  ", "text 1e3\nkey Enter\n", 1000.0},
      {2.5, "2.5  ", "key Right\ntext ,\nkey Enter\n", 0.0},
      {100.0, "100  ", "key Right\nkey Right\nkey Backspace\nkey Enter\n", 10.0},
      {12345.6, "12346", "key Enter\n", 12346.0},
  };
  for (const auto& c : cases) {
    double value = c.value;
    g2d::RealField field;
    field.Init(20, 10, 5, 2, value);
    field.SetBorder(1, 0);
    field.Show();
    EXPECT_EQ(Shown(field, kNumberGlyphs, 2), c.shown) << c.value;
    ASSERT_TRUE(script::Load(c.keys));
    field.Edit();
    EXPECT_EQ(value, c.stored) << c.value << " with " << c.keys;
    field.Done();
    g2d::KeyStackInit();
  }
}

TEST_F(InputFieldTest, StringFieldEditsTheCallersString) {
  std::string name = "abc";
  g2d::StringField field;
  field.Init(20, 10, 8, 3, name);
  field.SetBorder(1, 0);
  field.Show();
  EXPECT_EQ(Shown(field, " abcX", 3), "abc     ");
  ASSERT_TRUE(script::Load("text X\nkey Enter\n"));
  field.Edit();
  EXPECT_EQ(name, "Xbc");
  field.Done();
}

// The plain field is initialised first, so an entry of its own would shift the indices of the
// three typed ones.
TEST_F(InputFieldTest, TypedFieldsEnterGraphListAndAPlainFieldDoesNot) {
  std::string text;
  std::int16_t integer = 0;
  double real = 0.0;
  g2d::InputField plain;
  plain.Init(1, 1, 5, 2, text);
  g2d::StringField string_field;
  string_field.Init(1, 2, 5, 2, text);
  g2d::IntegerField integer_field;
  integer_field.Init(1, 3, 5, 2, integer);
  g2d::RealField real_field;
  real_field.Init(1, 4, 5, 2, real);
  ASSERT_EQ(g2d::GraphList().Count(), 3);
  EXPECT_EQ(g2d::GraphListAt<g2d::InputField>(0), &string_field);
  EXPECT_EQ(g2d::GraphListAt<g2d::InputField>(1), &integer_field);
  EXPECT_EQ(g2d::GraphListAt<g2d::InputField>(2), &real_field);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(g2d::GraphList().At(i)->Kind(), g2d::ListedKind::InputField);
}

// The pattern makes a stray write visible: with no Show there is no saved background, and neither
// Hide nor Done may touch the screen.
TEST_F(InputFieldTest, DoneOfAFieldNeverShownRestoresNothing) {
  text_test::FillScreenWithPattern();
  const std::vector<std::uint8_t> before = text_test::VideoMemory();
  std::string text = "abc";
  g2d::StringField field;
  field.Init(20, 10, 5, 2, text);
  field.Hide();
  field.Done();
  EXPECT_EQ(text_test::VideoMemory(), before);
}

// Places and widths far outside the screen draw what lies on it and give
// the screen back, without overflowing on the way.
TEST_F(InputFieldTest, FieldFarOutsideTheScreenGivesTheScreenBack) {
  struct Place {
    int col, line, width;
  };
  // At these limits a plain int sum of place and width would overflow. The last place starts on
  // the screen and runs off its right edge.
  const Place places[] = {{1, 1, INT_MAX}, {INT_MAX, 1, 5}, {INT_MIN, 1, 5}, {1, INT_MAX, 5},
                          {1, INT_MIN, 5}, {1, 1, INT_MIN}, {70, 3, 300}};
  text_test::FillScreenWithPattern();
  const std::vector<std::uint8_t> before = text_test::VideoMemory();
  for (const auto& p : places) {
    std::string text = "abc";
    g2d::StringField field;
    field.Init(p.col, p.line, p.width, 2, text);
    field.SetBorder(1, 0);
    field.Show();
    field.Done();
    EXPECT_EQ(text_test::VideoMemory(), before) << p.col << "," << p.line << " width " << p.width;
  }
}

// A dialog as the editor runs them: a centred window with labels, fields
// shown, edited top down, GraphList emptied, every field and the window
// closed. The screen is as it was, and the variables hold what was typed.
TEST_F(InputFieldTest, DialogLeavesTheScreenAsItWasAndTheTypedValuesBehind) {
  text_test::FillScreenWithPattern();
  bgi::SetViewPort(0, 20, 668, 521, true);  // the drawing area: 83 x 50 cells
  const std::vector<std::uint8_t> before = text_test::VideoMemory();
  double length = 100.0;
  std::int16_t pn = 2;

  g2d::TextWindow dialog;
  dialog.InitCentered(22, 10, 2);
  ASSERT_EQ(dialog.Col1, 31);
  ASSERT_EQ(dialog.Line1, 21);
  dialog.Show();
  dialog.GotoXY(8, 1);
  dialog.WriteText("Wuerfel");
  dialog.GotoXY(1, 4);
  dialog.WriteText("Length:  l  = ");
  dialog.GotoXY(1, 5);
  dialog.WriteText("PN:      pn = ");
  g2d::RealField length_field;
  length_field.Init(45, 24, 5, 2, length);
  g2d::IntegerField pn_field;
  pn_field.Init(45, 25, 5, 2, pn);
  length_field.SetBorder(1, 0);
  pn_field.SetBorder(1, 0);
  length_field.Show();
  pn_field.Show();

  // One script serves both edits. Typing 50 over 100 gives 500, and Del removes the last 0; in the
  // second field Del removes the 2 before 7 is typed.
  ASSERT_TRUE(script::Load("text 50\nkey Del\nkey Enter\nkey Del\ntext 7\nkey Enter\n"));
  length_field.Edit();
  pn_field.Edit();
  EXPECT_EQ(script::Remaining(), 0u);
  EXPECT_EQ(g2d::GraphList().Count(), 3);
  // Emptying the list does not close anything: the fields and the dialog still give back their
  // background in the calls below.
  g2d::GraphList().DeleteAll();
  // The fields close before the dialog because they cover cells of it; closed later, they would
  // put pieces of the dialog back on the screen.
  length_field.Done();
  pn_field.Done();
  dialog.Done();

  EXPECT_EQ(length, 50.0);
  EXPECT_EQ(pn, 7);
  EXPECT_EQ(text_test::VideoMemory(), before);
}

}  // namespace
