#include "editor/ButtonMenu.h"

#include "graphics2d/WorldGraph.h"

namespace editor {

namespace {
constexpr int kPenFlag = 1;
}

void ButtonMenu::Init(int colour) {
  Buttons = std::make_unique<ButtonList>();
  PickX = 0.0;
  PickY = 0.0;
  CursorColor = colour;
  g2d::WMoveToPen(0.0, 0.0, 15, kPenFlag);
}

void ButtonMenu::Done() {
  if (!Buttons) return;
  for (MenuButton* button : *Buttons) button->Done();
  Buttons.reset();
}

void ButtonMenu::AddButton(double x, double y, double w, double h, std::string_view text, int command) {
  if (!Buttons) Buttons = std::make_unique<ButtonList>();
  auto button = std::make_unique<MenuButton>(x, y, w, h, text, command);
  if (Buttons->Insert(button.get())) button.release();
}

void ButtonMenu::Draw() {
  if (!Buttons) return;
  for (MenuButton* button : *Buttons) button->Draw();
}

int ButtonMenu::Hit() {
  int result = kNoCommand;
  if (!Buttons) return result;
  // Every button is tested, so of overlapping buttons the last one wins;
  // the editor's menus do not overlap.
  for (int i = 0; i < Buttons->Count(); ++i) {
    MenuButton* button = Buttons->At(i);
    if (!button->Contains(PickX, PickY)) continue;
    button->Flash();
    result = button->Command();
    Draw();
  }
  return result;
}

}  // namespace editor
