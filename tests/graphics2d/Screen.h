#pragma once
// The 800 x 600 x 256 screen for the layer's tests, opened through
// OpenGraph on a fresh card, and its visible pixels read back from video
// memory (absolute screen pixels).
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "graphics2d/GraphWin.h"
#include "graphics2d/WorldGraph.h"
#include "platform/bgi/Graph.h"
#include "platform/input/Input.h"
#include "platform/input/Script.h"
#include "tests/support/ProgramScreen.h"
#include "tests/support/Screen.h"

namespace g2d_test {

inline std::unique_ptr<testsupport::Screen>& CurrentScreen() {
  static std::unique_ptr<testsupport::Screen> screen;
  return screen;
}

inline int ScreenPixel(int x, int y) { return CurrentScreen()->VisiblePixel(x, y); }

// '.' for colour 0, 1-9 and A-F for colours 1-15, '*' above.
inline std::string Picture(int x1, int y1, int x2, int y2) { return CurrentScreen()->Picture(x1, y1, x2, y2); }

// Every pixel of the visible page, row by row.
inline std::vector<std::uint8_t> Snapshot() {
  std::vector<std::uint8_t> pixels;
  const int width = bgi::GetMaxX() + 1, height = bgi::GetMaxY() + 1;
  pixels.reserve(static_cast<std::size_t>(width * height));
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) pixels.push_back(static_cast<std::uint8_t>(ScreenPixel(x, y)));
  return pixels;
}

// How many pixels differ between two snapshots.
inline int Differences(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
  int n = 0;
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) n += a[i] != b[i];
  return n;
}

// Fills the whole screen with one colour, whatever the viewport.
inline void FillScreen(int colour) {
  bgi::ViewPortType view;
  bgi::GetViewSettings(view);
  bgi::SetViewPort(0, 0, bgi::GetMaxX(), bgi::GetMaxY(), true);
  bgi::SetFillStyle(bgi::SolidFill, colour);
  bgi::Bar(0, 0, bgi::GetMaxX(), bgi::GetMaxY());
  bgi::SetViewPort(view.x1, view.y1, view.x2, view.y2, view.clip);
}

class ScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CurrentScreen() = testsupport::OpenProgramScreen();
  }
  void TearDown() override { CurrentScreen().reset(); }
};

// The screen with the mouse and keyboard read from a script loaded by the
// test; no script is left for the next test.
class ScriptedScreenTest : public ScreenTest {
 protected:
  void TearDown() override {
    script::Reset();
    ScreenTest::TearDown();
  }
  // Every mouse read takes one step of the script; `buttons` are held
  // when it starts.
  static void Script(const std::string& text, int buttons = 0) {
    std::string error;
    ASSERT_TRUE(script::Load(text, &error)) << error;
    input::Mouse().buttons = static_cast<std::uint8_t>(buttons);
  }
};

}  // namespace g2d_test
