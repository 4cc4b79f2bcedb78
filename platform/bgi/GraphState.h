#pragma once
// Inside the graphics library: the unit's state and the drawing target of
// one primitive. Coordinates are 64-bit inside, so that any int a caller
// passes, plus the viewport origin, stays exact.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/bgi/Graph.h"

namespace bgi::detail {

using i64 = std::int64_t;

struct Rect {
  i64 x1 = 0, y1 = 0, x2 = -1, y2 = -1;  // inclusive
  bool Empty() const { return x1 > x2 || y1 > y2; }
  bool Contains(i64 x, i64 y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
  Rect Intersect(const Rect& o) const;
};

struct ModeInfo {
  int width = 0, height = 0;
  int max_color = 0;  // 255 or 15; colours are taken modulo max_color + 1
  std::uint8_t bios_mode = 0;
  int bits_per_pixel = 8;
  int pages = 1;
};

struct UserDriver {
  std::string name;
  DetectFunc detect = nullptr;
};

struct State {
  std::vector<UserDriver> user_drivers;
  int result = grOk;
  bool active = false;  // a graphics mode is on
  int driver = 0, mode = 0;
  ModeInfo info;
  int active_page = 0, visual_page = 0;

  ViewPortType view;
  i64 cp_x = 0, cp_y = 0;
  int color = 0, bk_color = 0;
  LineSettingsType line;
  std::uint16_t line_bits = 0xFFFF;  // the pattern lines are drawn with
  FillSettingsType fill;
  std::uint8_t fill_bits[8] = {};   // the pattern fills are drawn with
  std::uint8_t user_fill[8] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
  int write_mode = CopyPut;
  TextSettingsType text;
  int user_mult_x = 1, user_div_x = 1, user_mult_y = 1, user_div_y = 1;

  unsigned pixel_calls = 0;  // PutPixel reports progress every so many calls

  // Reused work areas, so that fills allocate only when a larger one is
  // first needed.
  std::vector<std::uint8_t> flood_seen;
  std::vector<std::pair<i64, i64>> flood_stack;
};

State& S();

// Where one primitive draws: the active page, the drawable part of the
// screen (rows that fit video memory), the clip rectangle (the viewport
// when its clip flag is set, else the screen) and the viewport origin.
struct Target {
  std::uint8_t* page = nullptr;
  i64 pitch = 0;
  Rect screen, clip, viewport;
  i64 ox = 0, oy = 0;
  std::uint8_t mask = 0;
  std::uint8_t* Row(i64 y) const { return page + y * pitch; }
};

// False when no graphics mode is on (the primitive then draws nothing).
bool Begin(Target& t);
// Counts the change and lets the display show progress.
void End();

std::uint8_t Colour(int c);  // modulo the mode's colours
int Saturate(i64 v);         // clamped to the int range

// Drawing helpers shared by the primitives. Coordinates are absolute
// screen pixels; every helper clips to t.clip.
void DrawLine(const Target& t, i64 x1, i64 y1, i64 x2, i64 y2);  // current style and write mode
void FillSpan(const Target& t, i64 y, i64 x1, i64 x2);           // current fill style
void FillRect(const Target& t, Rect r, std::uint8_t colour);     // solid, clipped

}  // namespace bgi::detail
