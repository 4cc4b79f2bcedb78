#pragma once
// Tests that open the graphics mode: a fresh card, the core's globals as
// at program start, and a scratch directory as the current directory for
// palette files.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core3d/GraphicsStart.h"
#include "core3d/Palette.h"
#include "platform/bgi/Graph.h"
#include "platform/video/VideoCard.h"
#include "tests/support/ScratchDirectory.h"

namespace core3d {

class GraphicsFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    video::SetCard(std::make_unique<video::VideoCard>(video::MakeChipset("et4000")));
    CurrentPalette = {};
    SavedPalette = {};
    ActivePage = 0;
    RampStride = 0;
    TrueColorActive = false;
    TrueColorLineBytes = 2048;
    ASSERT_TRUE(scratch_.Enter("core3d"));
  }

  void TearDown() override {
    if (opened_) bgi::CloseGraph();
    scratch_.Leave();
  }

  // The graphics start of the editor: 800 x 600 x 256 and "standard.pal".
  void OpenGraphics(PaletteStep step = LoadStandardPalette) {
    InitGraphics("c:\\tp\\bgi", step);
    opened_ = true;
  }

  static void WriteFile(const std::string& name, const void* bytes, std::size_t size) {
    std::ofstream out(name, std::ios::binary);
    out.write(static_cast<const char*>(bytes), static_cast<std::streamsize>(size));
  }

  // A palette with a different value in every byte, all within 0 to 63.
  static Palette256 Distinct(int seed) {
    Palette256 p;
    for (int i = 0; i < 256; ++i)
      p[i] = {std::uint8_t((i + seed) % 64), std::uint8_t((3 * i + seed + 1) % 64),
              std::uint8_t((5 * i + seed + 2) % 64)};
    return p;
  }

  static Palette256 DacContents() {
    Palette256 p;
    for (int i = 0; i < 256; ++i) {
      const video::Rgb666 e = video::Card().DacEntry(i);
      p[i] = {e.r, e.g, e.b};
    }
    return p;
  }

 private:
  testsupport::ScratchDirectory scratch_;
  bool opened_ = false;
};

}  // namespace core3d
