#pragma once
// Our graphics library, with the operations and effects of the Borland
// Graphics Interface that the programs rely on. It draws linearly into the
// video card's memory at the active page; coordinates are relative to the
// viewport. Any value is accepted: colours are taken modulo the mode's
// colours, unknown patterns and line styles draw solid, far coordinates
// are clipped.
//
// Drivers: the user driver "svga256" (modes 0 320x200, 1 640x400,
// 2 640x480, 3 800x600, 4 1024x768, 5 640x350, 6 1280x1024, all with 256
// colours and two pages, page p at p x 512 KiB; what does not fit 1 MiB is
// not drawn) and VGA (mode VGAHi, 640x480 with 16 colours, one page).
// InitGraph with Detect asks the user drivers' detect callbacks in the
// order of installation, then detects VGA/VGAHi. The BGI directory is not
// used. InitGraph and SetGraphMode reset every setting (GraphDefaults):
// full-screen viewport with clipping on, colour GetMaxColor, background 0,
// solid thin lines, solid fill in GetMaxColor, font 0 size 1 horizontal,
// left/top justification, copy write mode, current position (0, 0).
//
// The write mode applies to lines (Line, LineTo, LineRel, Rectangle,
// DrawPoly and FillPoly's border); fills, pixels, text and ellipses copy.
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace bgi {

// Drivers and results.
constexpr int Detect = 0, CGA = 1, EGA = 3, VGA = 9, CurrentDriver = -128;
constexpr int grOk = 0, grNoInitGraph = -1, grNotDetected = -2, grFileNotFound = -3,
              grInvalidDriver = -4, grNoLoadMem = -5, grInvalidMode = -10, grError = -11;
constexpr int VGAHi = 2;  // 640 x 480 x 16 on the VGA driver

// Line styles and widths.
constexpr int SolidLn = 0, DottedLn = 1, CenterLn = 2, DashedLn = 3, UserBitLn = 4;
constexpr int NormWidth = 1, ThickWidth = 3;
// Fill patterns.
constexpr int EmptyFill = 0, SolidFill = 1, LineFill = 2, LtSlashFill = 3, SlashFill = 4,
              BkSlashFill = 5, LtBkSlashFill = 6, HatchFill = 7, XHatchFill = 8,
              InterleaveFill = 9, WideDotFill = 10, CloseDotFill = 11, UserFill = 12;
// Write modes and put operations.
constexpr int CopyPut = 0, XORPut = 1, OrPut = 2, AndPut = 3, NotPut = 4;
// Text.
constexpr int DefaultFont = 0, TriplexFont = 1, SmallFont = 2, SansSerifFont = 3, GothicFont = 4;
constexpr int HorizDir = 0, VertDir = 1, UserCharSize = 0;
constexpr int LeftText = 0, CenterText = 1, RightText = 2, BottomText = 0, TopText = 2;

struct PointType { int x = 0, y = 0; };
struct ViewPortType { int x1 = 0, y1 = 0, x2 = 0, y2 = 0; bool clip = true; };
struct LineSettingsType { int line_style = SolidLn; std::uint16_t pattern = 0xFFFF; int thickness = NormWidth; };
struct FillSettingsType { int pattern = SolidFill; int color = 0; };
struct TextSettingsType { int font = DefaultFont, direction = HorizDir, char_size = 1, horiz = LeftText, vert = TopText; };
using FillPatternType = std::uint8_t[8];
// A saved image: two 16-bit words (width - 1, height - 1), then the pixels.
using Image = std::vector<std::uint8_t>;

// The user driver's detect callback: answers a mode number or grError.
using DetectFunc = int (*)();

int InstallUserDriver(std::string_view name, DetectFunc detect);
void DetectGraph(int& driver, int& mode);
void InitGraph(int& driver, int& mode, std::string_view path);
int GraphResult();  // the last error, then grOk again
void CloseGraph();
void GraphDefaults();
void SetGraphMode(int mode);
int GetGraphMode();
void RestoreCrtMode();

int GetMaxX();
int GetMaxY();
int GetMaxColor();
int GetBkColor();
void SetBkColor(int color);
int GetColor();
void SetColor(int color);

// Corners outside the screen or in the wrong order are refused (grError).
// Moves the current position to (0, 0) of the new viewport.
void SetViewPort(int x1, int y1, int x2, int y2, bool clip);
void GetViewSettings(ViewPortType& view);
void ClearViewPort();
void ClearDevice();
void SetActivePage(int page);  // pages the mode lacks are refused (grError)
void SetVisualPage(int page);
int GetActivePage();
int GetVisualPage();

int GetX();
int GetY();
void MoveTo(int x, int y);
void MoveRel(int dx, int dy);
void LineTo(int x, int y);
void LineRel(int dx, int dy);
void Line(int x1, int y1, int x2, int y2);
void Rectangle(int x1, int y1, int x2, int y2);
void Bar(int x1, int y1, int x2, int y2);
void DrawPoly(int count, const PointType* points);
void FillPoly(int count, const PointType* points);  // fills, then draws the closed border
void Circle(int x, int y, int radius);
void Ellipse(int x, int y, int start_angle, int end_angle, int x_radius, int y_radius);
void FillEllipse(int x, int y, int x_radius, int y_radius);  // border in the drawing colour
// Fills the 4-connected region around (x, y) of pixels other than `border`,
// inside the viewport.
void FloodFill(int x, int y, int border);
void PutPixel(int x, int y, int color);
// count pixels from (x, y) to the right in colours[0..count - 1]: the same
// as PutPixel for each, in one call (for the shading fills).
void PutPixels(int x, int y, int count, const std::uint8_t* colours);
int GetPixel(int x, int y);

// PutPixels for the rows of one fill, with the page, the viewport and the
// clip looked up once, when it is made. Nothing else may draw, switch
// pages or change the viewport while it is in use.
class PixelRows {
 public:
  PixelRows();
  ~PixelRows();
  PixelRows(const PixelRows&) = delete;
  PixelRows& operator=(const PixelRows&) = delete;

  // The same as PutPixels(x, y, count, colours).
  // Where Put(x, y, count, colours) would copy the colours: the page's
  // bytes, when all count pixels land there as they are (full bytes, inside
  // the clip); nullptr otherwise. Bytes written there count with Wrote.
  std::uint8_t* Into(int x, int y, int count) const {
    const std::int64_t ay = oy_ + y, ax = ox_ + x;
    if (page_ == nullptr || mask_ != 0xFF || count <= 0 || ay < y1_ || ay > y2_ || ax < x1_ || ax + count - 1 > x2_)
      return nullptr;
    return page_ + ay * pitch_ + ax;
  }
  // What Put notes of count pixels written by way of Into.
  void Wrote(int count) {
    drawn_ = true;
    const unsigned before = *calls_;
    *calls_ += static_cast<unsigned>(count);
    if ((before >> 8) != (*calls_ >> 8)) Progress();
  }

  void Put(int x, int y, int count, const std::uint8_t* colours) {
    if (count <= 0 || page_ == nullptr) return;
    const std::int64_t ay = oy_ + y;
    if (ay >= y1_ && ay <= y2_) {
      const std::int64_t ax = ox_ + x, last = ax + count - 1;
      const std::int64_t from = ax > x1_ ? ax : x1_, to = last < x2_ ? last : x2_;
      std::uint8_t* row = page_ + ay * pitch_;
      // A full byte a pixel: the colours go in as they are, a copy at once.
      if (mask_ == 0xFF) {
        if (from <= to) std::memmove(row + from, colours + (from - ax), static_cast<std::size_t>(to - from + 1));
      } else {
        for (std::int64_t px = from; px <= to; ++px) row[px] = colours[px - ax] & mask_;
      }
    }
    drawn_ = true;
    const unsigned before = *calls_;
    *calls_ += static_cast<unsigned>(count);
    if ((before >> 8) != (*calls_ >> 8)) Progress();
  }

 private:
  void Progress();  // the changes noted, the display ticked

  std::uint8_t* page_ = nullptr;
  std::int64_t pitch_ = 0, ox_ = 0, oy_ = 0, x1_ = 0, y1_ = 0, x2_ = -1, y2_ = -1;
  std::uint8_t mask_ = 0;
  unsigned* calls_ = nullptr;
  bool drawn_ = false;
};

void SetLineStyle(int style, std::uint16_t pattern, int thickness);
void GetLineSettings(LineSettingsType& settings);
void SetFillStyle(int pattern, int color);
void SetFillPattern(const FillPatternType pattern, int color);
void GetFillPattern(FillPatternType pattern);
void GetFillSettings(FillSettingsType& settings);
void SetWriteMode(int mode);

// Texts are code page 437 bytes, drawn with the 8 x 8 font: font 0 at
// whole multiples 1-10, the stroked fonts 1-4 as the same glyphs scaled
// (size 4 or a user size of 1:1 is 24 pixels a character, SmallFont half).
void OutText(std::string_view text);
void OutTextXY(int x, int y, std::string_view text);
int TextWidth(std::string_view text);
int TextHeight(std::string_view text);
void SetTextStyle(int font, int direction, int char_size);
void SetTextJustify(int horiz, int vert);
void GetTextSettings(TextSettingsType& settings);
void SetUserCharSize(int mult_x, int div_x, int mult_y, int div_y);

// Bytes an image of the rectangle needs (no 64 KB limit here).
std::uint32_t ImageSize(int x1, int y1, int x2, int y2);
// Pixels outside the screen read as 0. A rectangle wider or higher than
// 65,536 pixels, or of more than 16 Mi pixels, gives an empty image (grError).
void GetImage(int x1, int y1, int x2, int y2, Image& image);
// Clipped like any drawing; an image shorter than its header says draws nothing.
void PutImage(int x, int y, const Image& image, int op);

}  // namespace bgi
