#pragma once
// A framed box of character cells over the screen: placed in whole cells of
// the current viewport, it keeps the picture it covers while it is shown and
// its own picture while it is hidden, so it can go and come back without a
// redraw of what lies beneath. Every dialog is one; input fields are small
// ones of one line. Text windows enter GraphList when initialised.
#include <string_view>

#include "graphics2d/GraphList.h"
#include "graphics2d/GraphWindow.h"
#include "platform/bgi/Graph.h"

namespace g2d {

// The cell size, shared by every window and measured again by each Init,
// and the frame colour a window gets at its first Show without SetBorder.
struct TextWindowState {
  int CellWidth = 0;   // TextWidth("A")
  int CellHeight = 0;  // TextHeight("A") + 2
  int BorderColor = 1;
};
extern TextWindowState text_window;

// A window that does not fit ends the program with this code, after its
// explanation screen.
constexpr int kTextWindowTooLargeExitCode = 2;
// A window holds fewer cells than this.
constexpr int kMaxTextWindowCells = 1500;

// Cells of the current viewport with the cell last measured.
int ScreenCols();
int ScreenLines();

// The size test: fewer than kMaxTextWindowCells cells, first column and
// line from 1, last column and line below the screen's, and no bound
// before its partner.
bool TextWindowFits(int col1, int line1, int col2, int line2, int screen_cols, int screen_lines);

// The screen that explains a window which does not fit: in a 640 x 480
// window of its own at the bottom left, with a world of screen pixels; it
// waits for a key or a mouse button. `window` lends its viewport.
void ShowTooLargeExplanation(GraphWindow& window, int screen_cols, int screen_lines);

class TextWindow : public GraphWindow, public GraphListItem {
 public:
  // Nothing is set until Init (the dialog window is one static object that
  // every dialog initialises again).
  TextWindow() : GraphListItem(ListedKind::TextWindow) {}
  // A shown window owns a piece of the screen: copies would give it back twice.
  TextWindow(const TextWindow&) = delete;
  TextWindow& operator=(const TextWindow&) = delete;

  // Built-in font at size 1, left and top justified; measures the cell and
  // runs the size test, which ends the program on failure. Draws nothing;
  // enters GraphList.
  void Init(int col1, int line1, int col2, int line2, int colour);
  // Width x height cells in the middle of the current viewport.
  void InitCentered(int width, int height, int colour);
  void SetBorder(int width, int colour);

  // Done hides a window that is on the screen, then drops its own picture.
  void Done() override;
  // A second Show or Hide in a row does nothing.
  void Show() override;
  void Hide() override;
  // Outlines the box in white, fills it with the window colour and, with
  // frame colour 0, draws the outline again in the window colour.
  virtual void Frame();

  void GotoXY(int col, int line);
  // Writes cell by cell from the cursor in white; what does not fit is
  // dropped and the cursor stays on the last column. A cursor outside the
  // window writes nothing.
  void WriteText(std::string_view text);
  void SetUnderline(bool on) { Underline = on; }
  void SetClearCells(bool on) { ClearCells = on; }
  // Clears n cells from the cursor on its line when they lie in the window.
  void ClearAhead(int n);
  // Clears the cells (the box inside the border band); cursor to (1, 1).
  void ClearText();
  int Width() const { return Col2 - Col1 + 1; }
  int Height() const { return Line2 - Line1 + 1; }

  // The box in pixels of the current viewport.
  struct Bounds {
    int x1, y1, x2, y2;
  };
  Bounds OuterBounds() const;
  // Top-left corner of the cell in window column `col` and line `line`.
  bgi::PointType CellCorner(int col, int line) const;
  // Clears the rectangle of the current viewport to the background colour.
  static void ClearRect(int x1, int y1, int x2, int y2);

  int Col1 = 0, Line1 = 0, Col2 = 0, Line2 = 0;
  int CurCol = 1, CurLine = 1;
  bgi::Image Background;  // the screen under the window while it is shown
  bgi::Image OwnImage;    // the window itself after a Hide
  int BorderWidth = 0;    // pixels between the frame line and the cells
  bool Drawn = false;
  bool Underline = false;
  bool ClearCells = false;
  bool BorderSet = false;
  int FrameColor = 0;  // 0: no visible frame line

 protected:
  explicit TextWindow(ListedKind kind) : GraphListItem(kind) {}
  // Built-in font at size 1, left and top justified, and the cell measured.
  static void SetCellStyle();
  // Bounds, cursor (1, 1), every switch off; the images dropped.
  void SetPlace(int col1, int line1, int col2, int line2, int colour);
  // Border width 3 and the global border colour, unless SetBorder came first.
  void DefaultBorder();
  void SaveUnder(bgi::Image& image) const;
  void PutBack(const bgi::Image& image) const;
};

// Sets a pixel point, and moves one by d along both axes.
inline void SetPoint(bgi::PointType& p, int x, int y) { p = {x, y}; }
inline void ShiftPoint(bgi::PointType& p, int d) {
  p.x += d;
  p.y += d;
}

}  // namespace g2d
