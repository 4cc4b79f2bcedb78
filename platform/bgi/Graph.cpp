// Drivers, modes, settings, viewport, pages and pixels of the graphics library.
#include <algorithm>
#include <cctype>
#include <cstring>
#include <limits>

#include "platform/bgi/GraphState.h"
#include "platform/display/Display.h"
#include "platform/video/VideoCard.h"

namespace bgi {

using detail::i64;
using detail::S;
using detail::Saturate;

namespace detail {

// Corners are inclusive. Rectangles that don't meet give a left edge past the right one: 0..9 with
// 20..29 gives 20..9.
Rect Rect::Intersect(const Rect& o) const {
  return {std::max(x1, o.x1), std::max(y1, o.y1), std::min(x2, o.x2), std::min(y2, o.y2)};
}

// Built on the first call, so it is ready even for code that runs during static initialisation.
State& S() {
  static State state;
  return state;
}

// Masking works because max_color is 15 or 255, all low bits set: in the 16-colour mode 17 becomes
// 1 and -1 becomes 15.
std::uint8_t Colour(int c) { return static_cast<std::uint8_t>(c & S().info.max_color); }

int Saturate(i64 v) {
  return static_cast<int>(std::clamp<i64>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

constexpr std::uint32_t kPageBytes = 512 * 1024;

// Works out afresh where a drawing call may write, from the current page, mode and viewport. On
// false the target is not filled in, so callers must return without using it or calling End.
bool Begin(Target& t) {
  State& s = S();
  if (!s.active) return false;
  video::VideoCard& card = video::Card();
  const std::uint32_t start = static_cast<std::uint32_t>(s.active_page) * kPageBytes;
  t.page = card.Memory() + start;
  t.pitch = s.info.width;
  // Rows of a mode too large for video memory are not drawn.
  const i64 rows = std::min<i64>(s.info.height, (video::kMemoryBytes - start) / t.pitch);
  t.screen = {0, 0, s.info.width - 1, rows - 1};
  t.viewport = Rect{s.view.x1, s.view.y1, s.view.x2, s.view.y2}.Intersect(t.screen);
  // Turning clipping off widens the limit to the screen, never beyond it, so code that keeps to
  // clip stays within the page's rows. The origin remains the viewport's corner either way.
  t.clip = s.view.clip ? t.viewport : t.screen;
  t.ox = s.view.x1;
  t.oy = s.view.y1;
  t.mask = static_cast<std::uint8_t>(s.info.max_color);
  return true;
}

void End() {
  video::Card().NoteChange();
  display::Tick();
}

}  // namespace detail

namespace {

using detail::ModeInfo;
using detail::State;

constexpr int kFirstUserDriver = 11;
constexpr std::size_t kMaxUserDrivers = 10;
constexpr int kSvga256Modes = 7;

// The svga256 driver's modes: (width, height, the Tseng BIOS mode number).
constexpr ModeInfo kSvga256[kSvga256Modes] = {
    {320, 200, 255, 0x13, 8, 2},  {640, 400, 255, 0x2F, 8, 2},  {640, 480, 255, 0x2E, 8, 2},
    {800, 600, 255, 0x30, 8, 2},  {1024, 768, 255, 0x38, 8, 2}, {640, 350, 255, 0x2D, 8, 2},
    {1280, 1024, 255, 0x7F, 8, 2},  // no BIOS mode of its own
};
constexpr ModeInfo kVgaHi = {640, 480, 15, 0x12, 4, 1};

bool SameName(std::string_view a, std::string_view b) {
  // The sizes are compared first because this form of std::equal reads as many characters from b
  // as a has. The casts matter too: tolower is undefined for negative char values.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

const detail::UserDriver* UserDriverOf(int driver) {
  const State& s = S();
  // Driver 11 is entry 0, 12 is entry 1, and so on; a number outside the installed entries gives
  // null.
  const int index = driver - kFirstUserDriver;
  if (index < 0 || index >= static_cast<int>(s.user_drivers.size())) return nullptr;
  return &s.user_drivers[index];
}

// The mode of a driver, or an error code.
int Lookup(int driver, int mode, ModeInfo& info) {
  if (driver == VGA) {
    if (mode != VGAHi) return grInvalidMode;
    info = kVgaHi;
    return grOk;
  }
  const detail::UserDriver* user = UserDriverOf(driver);
  if (user == nullptr) return grInvalidDriver;
  if (!SameName(user->name, "svga256")) return grFileNotFound;  // no such driver file
  if (mode < 0 || mode >= kSvga256Modes) return grInvalidMode;
  info = kSvga256[mode];
  return grOk;
}

// The mode's data goes into the state first, because GraphDefaults at the end derives the viewport
// and colours from it. Every mode change therefore also resets the drawing settings and both
// pages.
void OpenMode(int driver, int mode, const ModeInfo& info) {
  State& s = S();
  s.driver = driver;
  s.mode = mode;
  s.info = info;
  s.active = true;
  video::ScanOut layout;
  layout.width = info.width;
  layout.height = info.height;
  layout.bits_per_pixel = info.bits_per_pixel;
  // One byte a pixel, even in the 4-bit mode, which matches the pitch that Begin uses.
  layout.line_bytes = static_cast<std::uint32_t>(info.width);
  layout.text = false;
  video::Card().SetMode(info.bios_mode, layout);
  s.active_page = s.visual_page = 0;
  GraphDefaults();
}

void TextMode() {
  video::Card().SetMode(0x03, video::ScanOut{});
}

}  // namespace

// ---- Drivers and modes ----

int InstallUserDriver(std::string_view name, DetectFunc detect) {
  State& s = S();
  for (std::size_t i = 0; i < s.user_drivers.size(); ++i) {
    // Installing a name again, in any letter case, only replaces its detect function and keeps its
    // number, so numbers handed out earlier stay valid.
    if (SameName(s.user_drivers[i].name, name)) {
      s.user_drivers[i].detect = detect;
      return kFirstUserDriver + static_cast<int>(i);
    }
  }
  // Ten entries at most, so driver numbers run from 11 to 20. A full table still accepts a name it
  // already holds, since that case has returned above.
  if (s.user_drivers.size() >= kMaxUserDrivers) {
    s.result = grError;
    return grError;
  }
  s.user_drivers.push_back({std::string(name), detect});
  return kFirstUserDriver + static_cast<int>(s.user_drivers.size() - 1);
}

void DetectGraph(int& driver, int& mode) {
  driver = VGA;
  mode = VGAHi;
}

// Both arguments are read and written. On failure driver receives the error code, which
// GraphResult also reports, and the mode in force is left as it was.
void InitGraph(int& driver, int& mode, std::string_view path) {
  (void)path;  // drivers are built in
  State& s = S();
  if (driver == Detect) {
    bool found = false;
    // Detect functions are asked in the order of installation, and the first answer of 0 or more
    // wins and becomes the mode. If none answers so, the built-in VGA mode is taken.
    for (std::size_t i = 0; i < s.user_drivers.size() && !found; ++i) {
      if (s.user_drivers[i].detect == nullptr) continue;
      const int answer = s.user_drivers[i].detect();
      if (answer >= 0) {
        driver = kFirstUserDriver + static_cast<int>(i);
        mode = answer;
        found = true;
      }
    }
    if (!found) DetectGraph(driver, mode);
  }
  ModeInfo info;
  const int error = Lookup(driver, mode, info);
  if (error != grOk) {
    s.result = error;
    driver = error;
    return;
  }
  OpenMode(driver, mode, info);
}

// Reading the result clears it, so a second call gives grOk; a caller that needs the code twice
// must keep it.
int GraphResult() {
  const int result = S().result;
  S().result = grOk;
  return result;
}

void RestoreCrtMode() {
  State& s = S();
  if (!s.active) return;
  // From here Begin refuses to draw. The driver and mode are kept, so SetGraphMode can go back to
  // graphics without another InitGraph.
  s.active = false;
  TextMode();
}

void CloseGraph() {
  S().driver = 0;  // SetGraphMode needs a new InitGraph now
  RestoreCrtMode();
}

void SetGraphMode(int mode) {
  State& s = S();
  ModeInfo info;
  // Driver 0 is tested before Lookup so that a closed library reports grNoInitGraph and not an
  // invalid driver.
  const int error = s.driver == 0 ? grNoInitGraph : Lookup(s.driver, mode, info);
  if (error != grOk) {
    s.result = error;
    return;
  }
  OpenMode(s.driver, mode, info);
}

int GetGraphMode() { return S().mode; }

// Resets settings only: the picture and the chosen pages stay as they are.
void GraphDefaults() {
  State& s = S();
  s.view = {0, 0, s.info.width - 1, s.info.height - 1, true};
  s.cp_x = s.cp_y = 0;
  s.color = s.info.max_color;
  s.bk_color = 0;
  SetLineStyle(SolidLn, 0xFFFF, NormWidth);
  // All bits set, so UserFill paints solid until SetFillPattern supplies a pattern.
  std::memset(s.user_fill, 0xFF, sizeof s.user_fill);
  SetFillStyle(SolidFill, s.info.max_color);
  s.write_mode = CopyPut;
  s.text = TextSettingsType{};
  s.user_mult_x = s.user_div_x = s.user_mult_y = s.user_div_y = 1;
}

int GetMaxX() { return S().info.width - 1; }
int GetMaxY() { return S().info.height - 1; }
int GetMaxColor() { return S().info.max_color; }

// ---- Colours ----

int GetBkColor() { return S().bk_color; }
void SetBkColor(int color) { S().bk_color = detail::Colour(color); }
int GetColor() { return S().color; }
void SetColor(int color) { S().color = detail::Colour(color); }

// ---- Viewport and pages ----

void SetViewPort(int x1, int y1, int x2, int y2, bool clip) {
  State& s = S();
  // A bad rectangle is refused whole, and the old viewport and position stay. Equal corners are
  // allowed and give a viewport one pixel wide or high.
  if (x1 < 0 || y1 < 0 || x2 > GetMaxX() || y2 > GetMaxY() || x1 > x2 || y1 > y2) {
    s.result = grError;
    return;
  }
  s.view = {x1, y1, x2, y2, clip};
  s.cp_x = s.cp_y = 0;
}

void GetViewSettings(ViewPortType& view) { view = S().view; }

void ClearViewPort() {
  State& s = S();
  detail::Target t;
  if (!detail::Begin(t)) return;
  detail::FillRect(t, t.viewport, static_cast<std::uint8_t>(s.bk_color));
  s.cp_x = s.cp_y = 0;
  detail::End();
}

void ClearDevice() {
  State& s = S();
  detail::Target t;
  if (!detail::Begin(t)) return;
  // FillRect cuts to the clip, so without this line only the viewport would be cleared while
  // clipping is on.
  t.clip = t.screen;
  detail::FillRect(t, t.screen, static_cast<std::uint8_t>(s.bk_color));
  s.cp_x = s.cp_y = 0;
  detail::End();
}

void SetActivePage(int page) {
  State& s = S();
  if (page < 0 || page >= s.info.pages) {
    s.result = grError;
    return;
  }
  s.active_page = page;
}

void SetVisualPage(int page) {
  State& s = S();
  if (page < 0 || page >= s.info.pages) {
    s.result = grError;
    return;
  }
  s.visual_page = page;
  // In text mode the page is only noted, since moving the display start would shift the text
  // screen. OpenMode sets it back to 0 later.
  if (s.active) {
    video::Card().SetDisplayStart(static_cast<std::uint32_t>(page) * detail::kPageBytes);
    display::Tick();
  }
}

int GetActivePage() { return S().active_page; }
int GetVisualPage() { return S().visual_page; }

// ---- Current position ----

int GetX() { return Saturate(S().cp_x); }
int GetY() { return Saturate(S().cp_y); }
void MoveTo(int x, int y) {
  S().cp_x = x;
  S().cp_y = y;
}
void MoveRel(int dx, int dy) {
  // Kept within the int range, so that GetX/GetY and the next move stay exact.
  S().cp_x = Saturate(S().cp_x + dx);
  S().cp_y = Saturate(S().cp_y + dy);
}

// ---- Pixels ----

void PutPixel(int x, int y, int color) {
  State& s = S();
  detail::Target t;
  if (!detail::Begin(t)) return;
  const i64 ax = t.ox + x, ay = t.oy + y;
  // The write mode plays no part here: the pixel is replaced even under XORPut.
  if (t.clip.Contains(ax, ay)) t.Row(ay)[ax] = detail::Colour(color);
  // A fill made of single pixels reports progress every so many of them.
  video::Card().NoteChange();
  if ((++s.pixel_calls & 0xFF) == 0) display::Tick();
}

void PutPixels(int x, int y, int count, const std::uint8_t* colours) {
  State& s = S();
  detail::Target t;
  if (count <= 0 || !detail::Begin(t)) return;
  const i64 ay = t.oy + y;
  if (ay >= t.clip.y1 && ay <= t.clip.y2) {
    const i64 ax = t.ox + x;
    // The source index keeps counting from the unclipped start: with ax = -3 and a clip from 0,
    // the first pixel written takes colours[3].
    const i64 from = std::max<i64>(ax, t.clip.x1), to = std::min<i64>(ax + count - 1, t.clip.x2);
    std::uint8_t* row = t.Row(ay);
    for (i64 px = from; px <= to; ++px) row[px] = colours[px - ax] & t.mask;
  }
  video::Card().NoteChange();
  const unsigned before = s.pixel_calls;
  s.pixel_calls += static_cast<unsigned>(count);
  // Ticks when the count passes a multiple of 256: from 250, ten more pixels give 260, and the
  // shifted value goes from 0 to 1. One call ticks at most once.
  if ((before >> 8) != (s.pixel_calls >> 8)) display::Tick();
}

// Takes a copy of the target, so a later change of page, viewport or mode doesn't reach an object
// that already exists. It should live only across one run of drawing.
PixelRows::PixelRows() {
  detail::Target t;
  if (!detail::Begin(t)) return;
  page_ = t.page;
  pitch_ = t.pitch;
  ox_ = t.ox;
  oy_ = t.oy;
  x1_ = t.clip.x1;
  y1_ = t.clip.y1;
  x2_ = t.clip.x2;
  y2_ = t.clip.y2;
  mask_ = t.mask;
  calls_ = &S().pixel_calls;
}

PixelRows::~PixelRows() {
  if (drawn_) video::Card().NoteChange();
}

void PixelRows::Progress() {
  video::Card().NoteChange();
  display::Tick();
}

int GetPixel(int x, int y) {
  detail::Target t;
  if (!detail::Begin(t)) return 0;
  const i64 ax = t.ox + x, ay = t.oy + y;
  // Coordinates count from the viewport's corner, but the test is against the screen, so pixels
  // outside a clipped viewport can still be read. Elsewhere the answer is 0.
  return t.screen.Contains(ax, ay) ? t.Row(ay)[ax] : 0;
}

// ---- Styles ----

void SetLineStyle(int style, std::uint16_t pattern, int thickness) {
  State& s = S();
  static constexpr std::uint16_t kStyles[] = {0xFFFF, 0xCCCC, 0xFC78, 0xF8F8};
  s.line.line_style = (style >= SolidLn && style <= UserBitLn) ? style : SolidLn;
  s.line.pattern = pattern;
  s.line.thickness = thickness == ThickWidth ? ThickWidth : NormWidth;
  // The given pattern is stored for GetLineSettings whatever the style, but lines use it only with
  // UserBitLn.
  s.line_bits = s.line.line_style == UserBitLn ? pattern : kStyles[s.line.line_style];
}

void GetLineSettings(LineSettingsType& settings) { settings = S().line; }

void SetFillStyle(int pattern, int color) {
  State& s = S();
  static constexpr std::uint8_t kPatterns[12][8] = {
      {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},  // EmptyFill: background
      {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},  // SolidFill
      {0xFF, 0xFF, 0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00},  // LineFill
      {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80},  // LtSlashFill
      {0xE0, 0xC1, 0x83, 0x07, 0x0E, 0x1C, 0x38, 0x70},  // SlashFill
      {0xF0, 0x78, 0x3C, 0x1E, 0x0F, 0x87, 0xC3, 0xE1},  // BkSlashFill
      {0xA5, 0xD2, 0x69, 0xB4, 0x5A, 0x2D, 0x96, 0x4B},  // LtBkSlashFill
      {0xFF, 0x88, 0x88, 0x88, 0xFF, 0x88, 0x88, 0x88},  // HatchFill
      {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81},  // XHatchFill
      {0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33},  // InterleaveFill
      {0x80, 0x00, 0x08, 0x00, 0x80, 0x00, 0x08, 0x00},  // WideDotFill
      {0x88, 0x00, 0x22, 0x00, 0x88, 0x00, 0x22, 0x00},  // CloseDotFill
  };
  // Must come before the copy below, which uses the pattern as a table index.
  if (pattern < EmptyFill || pattern > UserFill) pattern = SolidFill;
  s.fill = {pattern, detail::Colour(color)};
  std::memcpy(s.fill_bits, pattern == UserFill ? s.user_fill : kPatterns[pattern], 8);
}

void SetFillPattern(const FillPatternType pattern, int color) {
  State& s = S();
  // The pattern is stored first because SetFillStyle copies user_fill into the active bits. The
  // size is written out since an array parameter is really a pointer.
  std::memcpy(s.user_fill, pattern, 8);
  SetFillStyle(UserFill, color);
}

void GetFillPattern(FillPatternType pattern) { std::memcpy(pattern, S().user_fill, 8); }
void GetFillSettings(FillSettingsType& settings) { settings = S().fill; }

void SetWriteMode(int mode) {
  // Other values are ignored, and no error is recorded for GraphResult.
  if (mode == CopyPut || mode == XORPut) S().write_mode = mode;
}

}  // namespace bgi
