#pragma once
// A bevelled menu button: a face, a label and four edges that give it a
// raised look. Its coordinates are world units of whatever window is
// active when it draws or is hit.
//
//   light edges: left (BevelWidth wide) and top (one unit high, to X2)
//   dark edges:  right (BevelWidth wide, one unit above the face) and
//                bottom (one unit high, under the whole button)
#include <string_view>

#include "graphics2d/RectElement.h"
#include "graphics2d/TextElement.h"

namespace editor {

enum class Bevels { Raised, Pressed };

class MenuButton {
 public:
  // The face covers x .. x + w by y .. y + h. Reads BevelWidth now. The six
  // elements enter GraphList, label first.
  MenuButton(double x, double y, double w, double h, std::string_view text, int command);
  virtual ~MenuButton() = default;
  MenuButton(const MenuButton&) = delete;
  MenuButton& operator=(const MenuButton&) = delete;

  // Erases every element from the active window (each one's Done); the
  // owner frees the button afterwards.
  virtual void Done();
  // Face, label, then the four bevels.
  void Draw();
  // The bevels alone, raised (light top left) or pressed (dark top left).
  void DrawBevels(Bevels look);
  // Looks pressed for 100 ms; face and label are not drawn again.
  void Flash();
  // Strictly inside the face: its edges and the bevels are outside.
  bool Contains(double x, double y) const;
  int Command() const { return command_; }

  double X1 = 0.0, Y1 = 0.0, X2 = 0.0, Y2 = 0.0;

  g2d::TextElement Label;
  g2d::RectElement Face;
  g2d::RectElement LeftBevel;
  g2d::RectElement TopBevel;
  g2d::RectElement RightBevel;
  g2d::RectElement BottomBevel;

 private:
  int command_ = 0;
};

}  // namespace editor
