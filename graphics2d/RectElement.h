#pragma once
// A filled rectangle anchored at its corner (X, Y), W to the right and H
// upward before it is scaled and turned about that corner.
#include "graphics2d/GraphElement.h"
#include "graphics2d/WorldGraph.h"

namespace g2d {

class RectElement : public GraphElement {
 public:
  RectElement() = default;
  RectElement(double x, double y, double w, double h) { Init(x, y, w, h); }

  // Also computes the corners, so that a Hide before any Show erases the
  // rectangle where it would be drawn.
  void Init(double x, double y, double w, double h);

  void Show() override;
  void Hide() override;
  void ComputeCorners();

  WorldPolygon5 WorldCorners{};  // as last computed
  WorldPolygon5 ModelCorners{};  // (0, 0), (W, 0), (W, H), (0, H), (0, 0)
};

}  // namespace g2d
