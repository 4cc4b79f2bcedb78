#pragma once
// The globals of the windows-and-elements unit and its start.
namespace g2d {

struct GraphWinState {
  // Colour of the window last activated or given a viewport: every element,
  // facet and text erases itself by drawing in it.
  int BackColor = 0;
};
extern GraphWinState graph_win;

// Unit start: BackColor 0 and a new, empty GraphList (limit 10, growth 5).
void GraphWinInit();

}  // namespace g2d
