// Text in the 8 x 8 bitmap font: sizes, justification, both directions.
#include <algorithm>
#include <cstdlib>

#include "platform/bgi/GraphState.h"

namespace bgi {

using detail::i64;
using detail::S;
using detail::Saturate;
using detail::Target;

namespace {

constexpr std::uint8_t kFont[256][8] = {
#include "platform/bgi/Font8x8.inc"
};

constexpr int kMaxSize = 10;
constexpr i64 kMaxCell = 4096;

struct Cell {
  i64 w, h;
};

// Pixels of one character cell. Font 0 is the font at whole multiples; the
// stroked fonts are drawn with the same glyphs, 24 pixels at size 4 (their
// natural size) and at a user size of 1:1, SmallFont at half of that.
Cell CellSize() {
  const detail::State& s = S();
  const TextSettingsType& text = s.text;
  if (text.font == DefaultFont) {
    const i64 n = std::clamp(text.char_size, 1, kMaxSize);
    return {8 * n, 8 * n};
  }
  const i64 natural = text.font == SmallFont ? 12 : 24;
  i64 w, h;
  if (text.char_size == UserCharSize) {
    w = natural * s.user_mult_x / s.user_div_x;
    h = natural * s.user_mult_y / s.user_div_y;
  } else {
    w = h = natural * text.char_size / 4;
  }
  return {std::clamp<i64>(w, 1, kMaxCell), std::clamp<i64>(h, 1, kMaxCell)};
}

// One glyph with its cell's top-left corner at (x, y); or, `vertical`,
// turned a quarter counter-clockwise with the cell's bottom-left corner at
// (x, y): its top faces left and the text runs upward.
void Glyph(const Target& t, std::uint8_t ch, i64 x, i64 y, Cell cell, bool vertical, std::uint8_t colour) {
  const std::uint8_t* rows = kFont[ch];
  // Screen rectangle of the cell.
  const i64 left = x, top = vertical ? y - cell.w + 1 : y;
  const i64 right = vertical ? x + cell.h - 1 : x + cell.w - 1, bottom = vertical ? y : y + cell.h - 1;
  const i64 x1 = std::max(left, t.clip.x1), x2 = std::min(right, t.clip.x2);
  const i64 y1 = std::max(top, t.clip.y1), y2 = std::min(bottom, t.clip.y2);
  for (i64 py = y1; py <= y2; ++py) {
    std::uint8_t* row = t.Row(py);
    for (i64 px = x1; px <= x2; ++px) {
      // (u, v): position in the upright cell, u to the right, v down.
      const i64 u = vertical ? bottom - py : px - left;
      const i64 v = vertical ? px - left : py - top;
      const std::uint8_t bits = rows[v * 8 / cell.h];
      if ((bits << (u * 8 / cell.w)) & 0x80) row[px] = colour;
    }
  }
}

}  // namespace

void SetTextStyle(int font, int direction, int char_size) {
  TextSettingsType& text = S().text;
  if (font < DefaultFont || font > GothicFont) {
    S().result = grError;
    font = DefaultFont;
  }
  text.font = font;
  text.direction = direction == VertDir ? VertDir : HorizDir;
  if (font == DefaultFont) text.char_size = std::clamp(char_size, 1, kMaxSize);
  else text.char_size = char_size == UserCharSize ? UserCharSize : std::clamp(char_size, 1, kMaxSize);
}

void SetTextJustify(int horiz, int vert) {
  if (horiz < LeftText || horiz > RightText || vert < BottomText || vert > TopText) {
    S().result = grError;
    return;
  }
  S().text.horiz = horiz;
  S().text.vert = vert;
}

void GetTextSettings(TextSettingsType& settings) { settings = S().text; }

void SetUserCharSize(int mult_x, int div_x, int mult_y, int div_y) {
  detail::State& s = S();
  const auto positive = [](int v) { return v == 0 ? 1 : std::min(std::abs(static_cast<i64>(v)), kMaxCell); };
  s.user_mult_x = static_cast<int>(std::min(std::abs(static_cast<i64>(mult_x)), kMaxCell));
  s.user_div_x = static_cast<int>(positive(div_x));
  s.user_mult_y = static_cast<int>(std::min(std::abs(static_cast<i64>(mult_y)), kMaxCell));
  s.user_div_y = static_cast<int>(positive(div_y));
  if (s.text.font != DefaultFont) s.text.char_size = UserCharSize;
}

int TextWidth(std::string_view text) { return Saturate(static_cast<i64>(text.size()) * CellSize().w); }
int TextHeight(std::string_view) { return Saturate(CellSize().h); }

void OutTextXY(int x, int y, std::string_view text) {
  const detail::State& s = S();
  Target t;
  if (text.empty() || !detail::Begin(t)) return;
  const Cell cell = CellSize();
  const i64 length = static_cast<i64>(text.size()) * cell.w;
  const auto colour = static_cast<std::uint8_t>(s.color);
  // Offsets for the justification along the text and across it.
  const i64 along = s.text.horiz == CenterText ? length / 2 : s.text.horiz == RightText ? length - 1 : 0;
  const i64 across = s.text.vert == CenterText ? cell.h / 2 : s.text.vert == BottomText ? cell.h - 1 : 0;
  if (s.text.direction == VertDir) {
    const i64 left = t.ox + x - across, bottom = t.oy + y + along;
    for (std::size_t i = 0; i < text.size(); ++i)
      Glyph(t, static_cast<std::uint8_t>(text[i]), left, bottom - static_cast<i64>(i) * cell.w, cell, true, colour);
  } else {
    const i64 left = t.ox + x - along, top = t.oy + y - across;
    for (std::size_t i = 0; i < text.size(); ++i) {
      const i64 cx = left + static_cast<i64>(i) * cell.w;
      if (cx > t.clip.x2) break;
      Glyph(t, static_cast<std::uint8_t>(text[i]), cx, top, cell, false, colour);
    }
  }
  detail::End();
}

void OutText(std::string_view text) {
  detail::State& s = S();
  OutTextXY(GetX(), GetY(), text);
  if (s.text.direction == HorizDir && s.text.horiz == LeftText) MoveRel(TextWidth(text), 0);
}

}  // namespace bgi
