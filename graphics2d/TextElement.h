#pragma once
// A text at a world position, in the library's fonts and justification.
#include <string>
#include <string_view>

#include "graphics2d/GraphElement.h"

namespace g2d {

class TextElement : public GraphElement {
 public:
  TextElement() = default;
  TextElement(double x, double y, std::string_view text) { Init(x, y, text); }

  void Init(double x, double y, std::string_view text);
  // Every text field to its default; unit scale, no rotation, invisible.
  void ResetText();
  void SetStyle(int font, int direction, int size, int colour);
  void SetJustify(int horiz, int vert);
  void ApplyTextStyle() const;
  void ApplyEraseTextStyle() const;

  void Show() override;
  // Draws the same text again in the background colour.
  void Hide() override;

  static constexpr std::size_t kMaxText = 255;

  int TextColor = 15;
  int Font = 0;
  int Size = 1;
  int Direction = 0;
  int HorizJustify = 0;  // 0 left, 1 centre, 2 right
  int VertJustify = 0;   // 0 bottom, 1 centre, 2 top
  int UserSize = 0;      // 1: CharWidth and CharHeight set the world size
  std::string Text;      // at most kMaxText characters (code page 437)
  double CharHeight = 1.0;
  double CharWidth = 1.0;
  double LetterSpacing = 0.0;
};

}  // namespace g2d
