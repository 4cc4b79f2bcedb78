/*
 * Keeps an element's position, scale and styles. The style setters only store values; nothing
 * reaches the graphics library until ApplyStyle or ApplyEraseStyle passes them on. Show and Hide
 * are virtual, so the moves here run through a descendant's own drawing.
 */
#include "graphics2d/GraphElement.h"

#include <numbers>

#include "graphics2d/GraphWin.h"
#include "graphics2d/WorldGraph.h"
#include "platform/bgi/Graph.h"

namespace g2d {

GraphElement::GraphElement(double x, double y, ListedKind kind) : GraphListItem(kind) { Init(x, y); }

void GraphElement::Init(double x, double y) {
  X = x;
  Y = y;
  XScale = 1.0;
  YScale = 1.0;
  Angle = 0.0;
  Visible = false;
  ResetStyle();
  RegisterInGraphList();
}

void GraphElement::Done() { Hide(); }

void GraphElement::Hide() {
  Visible = false;
  WPutPixel(X, Y, Color);
}

// Hide has to run before X and Y change, because it works at the stored position. SetPosition
// leaves that step out, so it erases nothing at the old place.
void GraphElement::MoveTo(double x, double y) {
  Hide();
  X = x;
  Y = y;
  Show();
}

void GraphElement::SetPosition(double x, double y) {
  X = x;
  Y = y;
  Show();
}

void GraphElement::ResetStyle() {
  LineColor = 15;
  LineStyle = bgi::SolidLn;
  LineThickness = bgi::NormWidth;
  FillColor = 15;
  FillPattern = bgi::SolidFill;
}

void GraphElement::SetLine(int colour, int style, int thickness) {
  LineColor = colour;
  LineStyle = style;
  LineThickness = thickness;
}

void GraphElement::SetFill(int colour, int pattern) {
  FillColor = colour;
  FillPattern = pattern;
}

void GraphElement::ApplyStyle() const {
  bgi::SetColor(LineColor);
  bgi::SetLineStyle(LineStyle, 0, LineThickness);
  bgi::SetFillStyle(FillPattern, FillColor);
}

// Keeps the line style and thickness of ApplyStyle so that the same outline is covered, but fills
// solid whatever FillPattern says.
void GraphElement::ApplyEraseStyle() const {
  bgi::SetColor(graph_win.BackColor);
  bgi::SetLineStyle(LineStyle, 0, LineThickness);
  bgi::SetFillStyle(bgi::SolidFill, graph_win.BackColor);
}

void GraphElement::SetScaleRotation(double x_scale, double y_scale, double angle) {
  XScale = x_scale;
  YScale = y_scale;
  Angle = angle;
  AngleRad = angle * std::numbers::pi / 180.0;
}

}  // namespace g2d
