#pragma once
// The 800 x 600 x 256 screen the benchmarks draw on: a fresh ET4000 card
// and the svga256 mode, opened once for the whole benchmark program.
#include <memory>

#include "platform/bgi/Graph.h"
#include "platform/video/VideoCard.h"

namespace bench {

inline void OpenScreen() {
  static bool open = false;
  if (open) return;
  video::SetCard(std::make_unique<video::VideoCard>(video::MakeChipset("et4000")));
  bgi::InstallUserDriver("svga256", [] { return 3; });
  int driver = bgi::Detect, mode = 0;
  bgi::InitGraph(driver, mode, "");
  open = true;
}

}  // namespace bench
