/*
 * Stores a viewport, a colour and a world window per object and hands them to the world-drawing
 * layer. SetViewport, Clear and Activate each make the viewport current, but Clear leaves the
 * shared BackColor alone, and Activate does not set the stored world window again.
 */
#include "graphics2d/GraphWindow.h"

#include "graphics2d/GraphWin.h"
#include "graphics2d/WorldGraph.h"
#include "platform/bgi/Graph.h"

namespace g2d {

void GraphWindow::Init() {
  Color = bgi::GetBkColor();
  Visible = false;
  ViewX1 = 0;
  ViewY1 = 0;
  ViewX2 = bgi::GetMaxX();
  ViewY2 = bgi::GetMaxY();
  WorldX1 = 0.0;
  WorldY1 = 0.0;
  WorldX2 = ViewX2;
  WorldY2 = ViewY2;
  Clip = true;
}

void GraphWindow::SetViewport(int x1, int y1, int x2, int y2, bool clip, int colour) {
  ViewX1 = x1;
  ViewY1 = y1;
  ViewX2 = x2;
  ViewY2 = y2;
  Clip = clip;
  Color = colour;
  graph_win.BackColor = colour;
  SetWorldViewport(x1, y1, x2, y2, clip);
}

void GraphWindow::SetWorld(double x1, double y1, double x2, double y2) {
  SetWorldWindow(x1, y1, x2, y2);
  WorldX1 = x1;
  WorldY1 = y1;
  WorldX2 = x2;
  WorldY2 = y2;
}

// A flood fill bounded by the window colour itself: a window of the
// background colour is not filled at all.
void GraphWindow::FillFromCentre() {
  bgi::SetFillStyle(bgi::SolidFill, Color);
  // The seed point counts from the viewport's corner: x from 100 to 300 gives 100, the middle, not
  // 200.
  bgi::FloodFill((ViewX2 - ViewX1) / 2, (ViewY2 - ViewY1) / 2, Color);
}

void GraphWindow::Clear() {
  SetWorldViewport(ViewX1, ViewY1, ViewX2, ViewY2, Clip);
  WClearViewport();
  FillFromCentre();
}

void GraphWindow::Activate() {
  graph_win.BackColor = Color;
  SetWorldViewport(ViewX1, ViewY1, ViewX2, ViewY2, Clip);
  // Visible serves as the already-filled mark, so later activations keep the window's contents.
  if (!Visible) FillFromCentre();
  Visible = true;
}

}  // namespace g2d
