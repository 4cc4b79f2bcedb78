/*
 * Holds the shared erase colour, constant-initialised so that static constructors can already read
 * it.
 */
#include "graphics2d/GraphWin.h"

#include "graphics2d/GraphList.h"

namespace g2d {

constinit GraphWinState graph_win;

void GraphWinInit() {
  graph_win = GraphWinState{};
  detail::NewGraphList();
}

}  // namespace g2d
