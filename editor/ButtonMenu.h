#pragma once
// A menu: its buttons in insertion order (the order of drawing and of
// testing), the point last picked in it and the colour of the cross-hair
// used while picking in it. It does not know where it lies on the screen:
// it draws and is hit in the world of the active window.
#include <memory>
#include <string_view>

#include "editor/MenuButton.h"
#include "platform/tv/Collection.h"

namespace editor {

// Command numbers: 100 ends a menu loop, -1 means no button was hit.
constexpr int kNoCommand = -1;
constexpr int kDone = 100;

// The menu's buttons; it owns them.
class ButtonList : public tv::Collection<MenuButton> {
 public:
  ButtonList() : tv::Collection<MenuButton>(5, 5) {}
  ~ButtonList() override { FreeAll(); }
};

class ButtonMenu {
 public:
  // No buttons until Init: the editor's menus are static objects built once
  // the graphics mode is open.
  ButtonMenu() = default;
  explicit ButtonMenu(int colour) { Init(colour); }
  // Frees the buttons without drawing (the screen may be closed by then).
  virtual ~ButtonMenu() = default;
  ButtonMenu(const ButtonMenu&) = delete;
  ButtonMenu& operator=(const ButtonMenu&) = delete;

  // An empty button list (buttons of an earlier Init are freed unseen),
  // picked point (0, 0), and the pen moved to the world origin.
  void Init(int colour);
  // Erases every button from the active window and frees it.
  virtual void Done();
  void AddButton(double x, double y, double w, double h, std::string_view text, int command);
  virtual void Draw();
  // Tests every button with (PickX, PickY): each one that contains it
  // flashes and the menu is drawn again; the last such button's command,
  // or kNoCommand.
  int Hit();

  std::unique_ptr<ButtonList> Buttons;
  double PickX = 0.0, PickY = 0.0;
  int CursorColor = 0;
};

}  // namespace editor
