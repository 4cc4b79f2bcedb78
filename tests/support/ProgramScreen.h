#pragma once
// The 800 x 600 x 256 screen opened as the programs open it: halves to even,
// the world and GraphWin reset, then OpenGraph. Header only, for the tests
// that link graphics2d (the support library itself does not).
#include <memory>

#include "graphics2d/GraphWin.h"
#include "graphics2d/Rounding.h"
#include "graphics2d/WorldGraph.h"
#include "tests/support/Screen.h"

namespace testsupport {

inline std::unique_ptr<Screen> OpenProgramScreen() {
  auto screen = std::make_unique<Screen>(3);
  g2d::SetHalves(g2d::Halves::ToEven);
  g2d::WorldGraphInit();
  g2d::GraphWinInit();
  g2d::OpenGraph("c:\\tp\\bgi");
  return screen;
}

}  // namespace testsupport
