#pragma once
// The base of every drawable thing with a world position: the 2D elements,
// every facet and shadow polygon, and every body. It carries a position,
// scale and rotation, line and fill styles and a visible flag; descendants
// draw (Show, Hide) and may move themselves their own way.
#include "graphics2d/GraphList.h"

namespace g2d {

class GraphElement : public GraphListItem {
 public:
  // Not yet initialised and not in GraphList (facets start this way; static
  // elements are initialised later with Init).
  explicit GraphElement(ListedKind kind = ListedKind::Element) : GraphListItem(kind) {}
  // Init(x, y): enters GraphList.
  GraphElement(double x, double y, ListedKind kind = ListedKind::Element);

  // Position, unit scale, no rotation, invisible, default styles; enters
  // GraphList (once more on every call).
  void Init(double x, double y);

  // Virtual operations in slot order. Done hides the element (whether or
  // not it is visible); the owner frees it afterwards if it is on the heap.
  virtual void Done();
  virtual void Show() = 0;
  virtual void Hide();
  virtual void MoveTo(double x, double y);
  virtual void SetPosition(double x, double y);
  // Moves the element interactively with the mouse or the arrow keys.
  virtual void Drag();

  void ResetStyle();
  void SetLine(int colour, int style, int thickness);
  void SetFill(int colour, int pattern);
  void ApplyStyle() const;
  void ApplyEraseStyle() const;
  bool IsVisible() const { return Visible; }
  void SetScaleRotation(double x_scale, double y_scale, double angle);
  double GetX() const { return X; }
  double GetY() const { return Y; }

  int Color = 0;  // of the base point; read only by the base Hide
  bool Visible = false;
  int LineColor = 15;
  int LineStyle = 0;
  int LineThickness = 1;
  int FillColor = 15;
  int FillPattern = 1;
  double X = 0.0, Y = 0.0;
  double XScale = 1.0, YScale = 1.0;
  double Angle = 0.0;     // degrees, counter-clockwise with y upward
  double AngleRad = 0.0;  // set by SetScaleRotation
};

}  // namespace g2d
