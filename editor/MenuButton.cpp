/*
 * Assembles a button from a text and five filled rectangles in world units, then shows, recolours
 * or erases them together. The constructor lays everything out once from the corner, the size and
 * settings.BevelWidth; Draw and DrawBevels reuse those elements without moving them. Contains
 * answers from the stored corners X1 to Y2, so hit testing and drawing share one geometry.
 */
#include "editor/MenuButton.h"

#include "editor/EditorState.h"
#include "platform/bgi/Graph.h"
#include "platform/input/Keyboard.h"

namespace editor {

namespace {

constexpr int kFaceColour = 120, kLabelColour = 15, kLight = 7, kDark = 8;
constexpr unsigned kFlashMs = 100;

void Colour(g2d::RectElement& rect, int colour) {
  rect.SetFill(colour, bgi::SolidFill);
  rect.SetLine(colour, bgi::SolidLn, bgi::NormWidth);
}

}  // namespace

MenuButton::MenuButton(double x, double y, double w, double h, std::string_view text, int command)
    : X1(x), Y1(y), X2(x + w), Y2(y + h), command_(command) {
  const double b = settings.BevelWidth;
  // Default font, size 1, justified left and bottom: the text's lower-left
  // corner sits 3 units into the face.
  Label.Init(x + 3, y + 3, text);
  Label.TextColor = kLabelColour;

  Face.Init(x, y, w, h);
  Face.SetFill(kFaceColour, bgi::SolidFill);
  Face.SetLine(0, bgi::SolidLn, bgi::NormWidth);

  // With x = 10, w = 80 and b = 2 the left bevel spans 8 to 10, the top one 8 to 90, the right one
  // 90 to 92 and the bottom one 8 to 92.
  LeftBevel.Init(x - b, Y1, b, Y2 - Y1);
  TopBevel.Init(x - b, Y2, w + b, 1);
  RightBevel.Init(X2, Y1, b, Y2 - Y1 + 1);
  BottomBevel.Init(x - b, Y1 - 1, w + 2 * b, 1);
  Colour(LeftBevel, kLight);
  Colour(TopBevel, kLight);
  Colour(RightBevel, kDark);
  Colour(BottomBevel, kDark);
}

void MenuButton::Done() {
  Face.Done();
  Label.Done();
  LeftBevel.Done();
  TopBevel.Done();
  RightBevel.Done();
  BottomBevel.Done();
}

void MenuButton::Draw() {
  Face.Show();
  Label.Show();
  LeftBevel.Show();
  TopBevel.Show();
  RightBevel.Show();
  BottomBevel.Show();
}

void MenuButton::DrawBevels(Bevels look) {
  const int top_left = look == Bevels::Raised ? kLight : kDark;
  const int bottom_right = look == Bevels::Raised ? kDark : kLight;
  Colour(LeftBevel, top_left);
  Colour(TopBevel, top_left);
  Colour(RightBevel, bottom_right);
  Colour(BottomBevel, bottom_right);
  LeftBevel.Show();
  TopBevel.Show();
  RightBevel.Show();
  BottomBevel.Show();
}

// Blocks for kFlashMs between the two looks and ends raised.
void MenuButton::Flash() {
  DrawBevels(Bevels::Pressed);
  crt::Delay(kFlashMs);
  DrawBevels(Bevels::Raised);
}

bool MenuButton::Contains(double x, double y) const { return X1 < x && x < X2 && Y1 < y && y < Y2; }

}  // namespace editor
