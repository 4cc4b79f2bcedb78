/*
 * Places a box of character cells on the screen, exchanges pictures with what lies beneath and
 * writes text into the cells. Init measures the cell and tests the bounds before it stores the
 * place and registers the window. Show saves the background before it draws or restores the box;
 * Hide saves the box before it puts the background back. Pixel positions are computed afresh from
 * the shared cell size and the border width, relative to the current viewport, so these must not
 * change between Show and Hide.
 */
#include "graphics2d/TextWindow.h"

#include <algorithm>
#include <string>

#include "graphics2d/StatusLine.h"
#include "graphics2d/TextElement.h"
#include "platform/Program.h"
#include "platform/text/Cp437.h"

namespace g2d {

TextWindowState text_window;

namespace {

// The cell of the current text style: one character and two pixel rows.
void MeasureCell() {
  text_window.CellWidth = bgi::TextWidth("A");
  // WriteText starts a glyph one row below the cell's top, which leaves one free row above and one
  // below: glyphs 8 high make cells 10 high.
  text_window.CellHeight = bgi::TextHeight("A") + 2;
}

}  // namespace

// The span x2 - x1 is one less than the number of pixels: 0 to 639 with cells 8 wide gives 79, not
// 80. Before the first measurement the result is 0, and then no window passes the size test.
int ScreenCols() {
  bgi::ViewPortType view;
  bgi::GetViewSettings(view);
  return text_window.CellWidth > 0 ? (view.x2 - view.x1) / text_window.CellWidth : 0;
}

int ScreenLines() {
  bgi::ViewPortType view;
  bgi::GetViewSettings(view);
  return text_window.CellHeight > 0 ? (view.y2 - view.y1) / text_window.CellHeight : 0;
}

bool TextWindowFits(int col1, int line1, int col2, int line2, int screen_cols, int screen_lines) {
  if (col2 < col1 || line2 < line1) return false;
  // Widened first: bounds far apart must not overflow on their way to the test.
  const long long cells = (static_cast<long long>(col2) - col1 + 1) * (static_cast<long long>(line2) - line1 + 1);
  // All limits are strict: 50 x 30 = 1500 cells are refused, and with 79 screen columns the last
  // usable one is 78.
  return cells < kMaxTextWindowCells && col2 < screen_cols && col1 > 0 && line2 < screen_lines &&
         line1 > 0;
}

void ShowTooLargeExplanation(GraphWindow& window, int screen_cols, int screen_lines) {
  // The texts are placed for a world of screen pixels on 640 x 480; the
  // caller's world window could put them anywhere.
  window.SetViewport(0, 0, 639, 479, true, 0);
  window.SetWorld(0, 0, 639, 479);
  window.Clear();
  {
    TextElement title(320, 140, "Das TextWindow ist zu groß !"_cp);
    title.SetStyle(bgi::DefaultFont, bgi::HorizDir, 2, 13);
    title.SetJustify(bgi::CenterText, bgi::BottomText);
    title.Show();
  }
  TextElement(30, 90, "Ändern Sie die Parameter so, daß die folgenden Bedingungen erfüllt werden!"_cp).Show();
  TextElement(100, 70, "(Col2-Col1+1)*(Line2-Line1+1)<1500").Show();
  TextElement(100, 50,
              "Col2<" + std::to_string(screen_cols) + ", Col1>0, Line2<" + std::to_string(screen_lines) +
                  ",Line1>0")
      .Show();
  WaitKeyOrMouse();
}

// The style is set first because TextWidth and TextHeight measure in the current one.
void TextWindow::SetCellStyle() {
  bgi::SetTextJustify(bgi::LeftText, bgi::TopText);
  bgi::SetTextStyle(bgi::DefaultFont, bgi::HorizDir, 1);
  MeasureCell();
}

// Clears BorderSet, so SetBorder has to come after Init to have an effect. The pictures are
// dropped without being put back, so a window on the screen has to be hidden before it is
// initialised again.
void TextWindow::SetPlace(int col1, int line1, int col2, int line2, int colour) {
  Color = colour;
  Col1 = col1;
  Line1 = line1;
  Col2 = col2;
  Line2 = line2;
  CurCol = 1;
  CurLine = 1;
  Background.clear();
  OwnImage.clear();
  Drawn = false;
  Underline = false;
  ClearCells = false;
  Visible = false;
  BorderSet = false;
}

void TextWindow::Init(int col1, int line1, int col2, int line2, int colour) {
  SetCellStyle();
  Color = colour;
  const int cols = ScreenCols(), lines = ScreenLines();
  if (!TextWindowFits(col1, line1, col2, line2, cols, lines)) {
    ShowTooLargeExplanation(*this, cols, lines);
    platform::Halt(kTextWindowTooLargeExitCode);
  }
  SetPlace(col1, line1, col2, line2, colour);
  RegisterInGraphList();
}

void TextWindow::InitCentered(int width, int height, int colour) {
  // Measured in the style that is current now; Init measures again.
  MeasureCell();
  // Sizes are bytes; larger ones are refused by the size test all the same.
  width = std::clamp(width, 0, 255);
  height = std::clamp(height, 0, 255);
  // 40 columns on a screen of 79 give dx = 19 and columns 20 to 59. A size of 0 puts the last
  // column before the first, which the size test refuses.
  const int dx = (ScreenCols() - width) / 2;
  const int dy = (ScreenLines() - height) / 2;
  Init(dx + 1, dy + 1, dx + width, dy + height, colour);
}

void TextWindow::SetBorder(int width, int colour) {
  BorderWidth = width;
  FrameColor = colour;
  BorderSet = true;
}

void TextWindow::DefaultBorder() {
  if (BorderSet) return;
  FrameColor = text_window.BorderColor;
  BorderWidth = 3;
  BorderSet = true;
}

// The box starts on the cell grid and grows by both borders to the right and downward. With cells
// 8 wide, border 3 and columns 2 to 11, it runs from x = 8 to 93: 80 pixels of cells and 6 of
// border.
TextWindow::Bounds TextWindow::OuterBounds() const {
  const int b = BorderWidth, cw = text_window.CellWidth, ch = text_window.CellHeight;
  return {cw * (Col1 - 1), ch * (Line1 - 1), 2 * b + cw * Col2 - 1, 2 * b + ch * Line2 - 1};
}

// Columns and lines count from 1. With cells 8 wide, border 3 and Col1 = 2, column 1 starts at 3 +
// 8 = 11, just inside the left border.
bgi::PointType TextWindow::CellCorner(int col, int line) const {
  const int b = BorderWidth, cw = text_window.CellWidth, ch = text_window.CellHeight;
  return {b + cw * (Col1 + col - 2), b + ch * (Line1 + line - 2)};
}

void TextWindow::ClearRect(int x1, int y1, int x2, int y2) {
  bgi::ViewPortType view;
  bgi::GetViewSettings(view);
  // Only the part on the screen: the library refuses a viewport beyond it,
  // and clearing would then wipe the whole current viewport instead.
  const long long left = std::max<long long>(0LL + view.x1 + x1, 0);
  const long long top = std::max<long long>(0LL + view.y1 + y1, 0);
  const long long right = std::min<long long>(0LL + view.x1 + x2, bgi::GetMaxX());
  const long long bottom = std::min<long long>(0LL + view.y1 + y2, bgi::GetMaxY());
  if (left > right || top > bottom) return;
  bgi::SetViewPort(static_cast<int>(left), static_cast<int>(top), static_cast<int>(right), static_cast<int>(bottom), true);
  bgi::ClearViewPort();
  // Clipping is on afterwards, even if it was off before.
  bgi::SetViewPort(view.x1, view.y1, view.x2, view.y2, true);
}

void TextWindow::SaveUnder(bgi::Image& image) const {
  const Bounds b = OuterBounds();
  bgi::GetImage(b.x1, b.y1, b.x2, b.y2, image);
}

void TextWindow::PutBack(const bgi::Image& image) const {
  const Bounds b = OuterBounds();
  bgi::PutImage(b.x1, b.y1, image, bgi::CopyPut);
}

void TextWindow::Show() {
  if (Visible) return;
  // Settles the border width before SaveUnder, since the width decides how large the saved area
  // is.
  DefaultBorder();
  SaveUnder(Background);
  // After Done the own picture is gone, so the next Show draws an empty box again, without the
  // earlier text.
  if (Drawn && !OwnImage.empty()) {
    PutBack(OwnImage);
  } else {
    const Bounds b = OuterBounds();
    // Frame fills until it meets white, so white pixels left from the covered screen would stop
    // the fill early.
    ClearRect(b.x1, b.y1, b.x2, b.y2);
    Frame();
    Drawn = true;
    GotoXY(1, 1);
  }
  Visible = true;
}

void TextWindow::Hide() {
  if (!Visible) return;
  SaveUnder(OwnImage);
  PutBack(Background);
  // The swap hands the picture to a temporary that is destroyed at once, so it is not held while
  // the window is hidden.
  bgi::Image().swap(Background);
  Visible = false;
}

void TextWindow::Done() {
  if (Visible) Hide();
  bgi::Image().swap(OwnImage);
}

void TextWindow::Frame() {
  const int saved_colour = bgi::GetColor();
  const Bounds b = OuterBounds();
  bgi::SetColor(15);
  bgi::SetLineStyle(bgi::SolidLn, 0, bgi::NormWidth);
  bgi::Rectangle(b.x1, b.y1, b.x2, b.y2);
  bgi::SetFillStyle(bgi::SolidFill, Color);
  // Fills from the centre up to colour 15, which is why the outline is first drawn in white
  // whatever the frame colour.
  bgi::FloodFill((b.x1 + b.x2) / 2, (b.y1 + b.y2) / 2, 15);
  if (FrameColor == 0) {
    bgi::SetColor(Color);
    bgi::Rectangle(b.x1, b.y1, b.x2, b.y2);
  }
  // The drawing colour is given back; the line and fill styles stay as set here.
  bgi::SetColor(saved_colour);
}

void TextWindow::GotoXY(int col, int line) {
  CurCol = col;
  CurLine = line;
}

void TextWindow::WriteText(std::string_view text) {
  if (text.empty()) return;
  if (CurCol < 1 || CurCol > Width() || CurLine < 1 || CurLine > Height()) return;
  const int length = static_cast<int>(std::min<std::size_t>(text.size(), 255));
  if (ClearCells) ClearAhead(length);
  if (Underline) {
    // On the lowest glyph row of the cursor line, in the current colour.
    const int end_col = std::min(CurCol + length, Width() + 1);
    const int y = CellCorner(CurCol, CurLine).y + text_window.CellHeight - 2;
    // end_col is the column after the last underlined one, so its left edge minus 1 ends the line.
    // In a window 10 wide, 5 characters from column 8 give end_col = 11, and the line stops with
    // column 10.
    bgi::Line(CellCorner(CurCol, CurLine).x, y, CellCorner(end_col, CurLine).x - 1, y);
  }
  bgi::SetTextJustify(bgi::LeftText, bgi::TopText);
  bgi::SetTextStyle(bgi::DefaultFont, bgi::HorizDir, 1);
  bgi::SetColor(15);
  for (const char ch : text) {
    const bgi::PointType corner = CellCorner(CurCol, CurLine);
    bgi::OutTextXY(corner.x, corner.y + 1, std::string_view(&ch, 1));
    // The last column is written but never passed, so the next write without a GotoXY overwrites
    // that cell.
    if (CurCol >= Width()) break;
    ++CurCol;
  }
}

// All or nothing: in a window 10 wide with the cursor on column 8, n = 3 clears columns 8 to 10
// and n = 4 clears nothing.
void TextWindow::ClearAhead(int n) {
  if (n <= 0 || CurCol < 1 || n > Width() - CurCol + 1 || CurLine < 1 || CurLine > Height()) return;
  const bgi::PointType corner = CellCorner(CurCol, CurLine);
  ClearRect(corner.x, corner.y, corner.x + text_window.CellWidth * n - 1,
            corner.y + text_window.CellHeight - 1);
}

void TextWindow::ClearText() {
  const Bounds b = OuterBounds();
  const int border = BorderWidth;
  ClearRect(b.x1 + border, b.y1 + border, b.x2 - border, b.y2 - border);
  GotoXY(1, 1);
}

}  // namespace g2d
