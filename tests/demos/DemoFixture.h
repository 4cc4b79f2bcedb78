#pragma once
// Bodies of the demonstrations on the 800 x 600 x 256 screen: the world is
// the screen with one unit a pixel and y upward, so world (x, y) is pixel
// (x, 599 - y); GraphList empty; the core's settings as at program start.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core3d/Body.h"
#include "core3d/GraphicsStart.h"
#include "graphics2d/GraphList.h"
#include "graphics2d/GraphWin.h"
#include "graphics2d/Rounding.h"
#include "graphics2d/StatusLine.h"
#include "graphics2d/WorldGraph.h"
#include "platform/bgi/Graph.h"
#include "tests/support/ProgramScreen.h"
#include "tests/support/Screen.h"

namespace demos::testing {

using core3d::Real;
using core3d::Vector3;

class DemoFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    screen_ = testsupport::OpenProgramScreen();
    core3d::RampStride = 16;
    core3d::TrueColorActive = false;
  }
  void TearDown() override {
    g2d::GraphList().DeleteAll();
    screen_.reset();
  }

  const testsupport::Screen& Screen() const { return *screen_; }
  // The pixel of world point (x, y) on the active page.
  int WorldPixel(Real x, Real y) const {
    int sx = 0, sy = 0;
    g2d::WorldToScreen(x, y, sx, sy);
    return screen_->Pixel(sx, sy);
  }
  // How many pixels of the drawing area (above the status line) are not 0.
  int Drawn() const { return (bgi::GetMaxX() + 1) * kStatusTop - screen_->Count(0, 0, 0, bgi::GetMaxX(), kStatusTop - 1); }

  // The status line, row by row.
  std::vector<int> StatusStrip() const {
    std::vector<int> strip;
    for (int y = kStatusTop; y <= bgi::GetMaxY(); ++y)
      for (int x = 0; x <= bgi::GetMaxX(); ++x) strip.push_back(screen_->Pixel(x, y));
    return strip;
  }
  // Whether the status line shows `text` in `colour` as ShowMessage draws it.
  bool StatusShows(std::string_view text, int colour) const {
    const std::vector<int> shown = StatusStrip();
    g2d::ShowMessage(text, colour);
    return StatusStrip() == shown;
  }
  bool StatusClear() const { return StatusShows("", 0); }
  static void ClearStatus() { g2d::ShowMessage("", 0); }

  // The rows from here down hold the status line; the tests draw above.
  static constexpr int kStatusTop = 580;

  static void ExpectNear(const Vector3& a, const Vector3& b, Real tolerance, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, tolerance) << what;
    EXPECT_NEAR(a.y, b.y, tolerance) << what;
    EXPECT_NEAR(a.z, b.z, tolerance) << what;
  }

  static Vector3 PointOf(const core3d::PointList& list, int number) { return list.At(number - 1)->GetXYZ(); }

 private:
  std::unique_ptr<testsupport::Screen> screen_;
};

}  // namespace demos::testing
