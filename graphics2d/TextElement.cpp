/*
 * Draws a text by setting justification, font, size and colour before each output at the world
 * position. Show and Hide take the same path and differ in colour, so position, text, style and
 * world scale must be unchanged between them for the erase to cover the text.
 */
#include "graphics2d/TextElement.h"

#include "graphics2d/GraphWin.h"
#include "graphics2d/WorldGraph.h"
#include "platform/bgi/Graph.h"

namespace g2d {

void TextElement::Init(double x, double y, std::string_view text) {
  GraphElement::Init(x, y);
  Text = std::string(text.substr(0, kMaxText));
  ResetText();
}

void TextElement::ResetText() {
  TextColor = 15;
  Font = bgi::DefaultFont;
  Size = 1;
  Direction = bgi::HorizDir;
  HorizJustify = bgi::LeftText;
  VertJustify = bgi::BottomText;
  UserSize = 0;
  CharHeight = 1.0;
  CharWidth = 1.0;
  LetterSpacing = 0.0;
  SetScaleRotation(1.0, 1.0, 0.0);
  Visible = false;
}

void TextElement::SetStyle(int font, int direction, int size, int colour) {
  Font = font;
  Direction = direction;
  Size = size;
  TextColor = colour;
}

void TextElement::SetJustify(int horiz, int vert) {
  HorizJustify = horiz;
  VertJustify = vert;
}

void TextElement::ApplyTextStyle() const {
  bgi::SetTextJustify(HorizJustify, VertJustify);
  SetWorldTextStyle(Font, Direction, RoundToPixel(YScale * Size));
  // Must follow SetWorldTextStyle, which for fonts 1 to 4 sets a character size of its own and
  // would overwrite this one.
  if (UserSize == 1) SetWorldTextSize(CharWidth * XScale, CharHeight * YScale);
  bgi::SetColor(TextColor);
}

void TextElement::ApplyEraseTextStyle() const {
  ApplyTextStyle();
  // Comes last, because ApplyTextStyle has just selected TextColor.
  bgi::SetColor(graph_win.BackColor);
}

void TextElement::Show() {
  ApplyTextStyle();
  Visible = true;
  WOutTextXY(X, Y, Text);
}

void TextElement::Hide() {
  ApplyEraseTextStyle();
  Visible = false;
  WOutTextXY(X, Y, Text);
}

}  // namespace g2d
