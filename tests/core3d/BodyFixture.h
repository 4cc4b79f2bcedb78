#pragma once
// Bodies on the 800 x 600 x 256 screen: the whole screen is the world window
// with one unit a pixel and y upward (world (x, y) is pixel (x, 599 - y)),
// GraphList empty, the core's settings as at program start. Bodies are built
// by hand: cubes, squares, triangles, every facet clockwise seen from
// outside (its front).
#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "core3d/Body.h"
#include "core3d/GraphicsStart.h"
#include "core3d/Scene.h"
#include "graphics2d/GraphList.h"
#include "graphics2d/GraphWin.h"
#include "graphics2d/Rounding.h"
#include "graphics2d/StatusLine.h"
#include "graphics2d/WorldGraph.h"
#include "platform/bgi/Graph.h"
#include "platform/input/Input.h"
#include "tests/support/Screen.h"

namespace core3d::testing {

class BodyFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    RampStride = 16;
    TrueColorActive = false;
    RekDepth = 20;
    g2d::SetHalves(g2d::Halves::ToEven);
    input::ResetState();
    g2d::graph_win.BackColor = 0;
    g2d::GraphList().DeleteAll();
    g2d::SetWorldViewport(0, 0, bgi::GetMaxX(), bgi::GetMaxY(), true);
    g2d::SetWorldWindow(0, 0, bgi::GetMaxX(), bgi::GetMaxY());
  }
  void TearDown() override {
    input::ResetState();
    TrueColorActive = false;
    RekDepth = 20;
    g2d::GraphList().DeleteAll();
  }

  static void ExpectNear(Vector3 a, Vector3 b, Real tolerance = 1e-9) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
  }

  // A box from lo to hi (corners): points 1-4 the bottom (-,-) (+,-)
  // (+,+) (-,+), 5-8 the top in the same order; facets bottom, top, front
  // (y -), right (x +), back (y +), left (x -).
  static void AddBox(PointOwner& b, Vector3 lo, Vector3 hi, int pn, int colour) {
    const int base = b.Points.Count();
    for (Real z : {lo.z, hi.z})
      for (auto [x, y] : {std::array{lo.x, lo.y}, {hi.x, lo.y}, {hi.x, hi.y}, {lo.x, hi.y}}) b.AddPoint(x, y, z);
    const int faces[6][4] = {{1, 2, 3, 4}, {8, 7, 6, 5}, {1, 5, 6, 2}, {2, 6, 7, 3}, {3, 7, 8, 4}, {4, 8, 5, 1}};
    for (const auto& f : faces)
      b.AddFacet(base + f[0], base + f[1], base + f[2], base + f[3], 0, 4, pn, colour);
  }
  // A cube of half edge h about c, points and facets as AddBox's.
  static void AddCube(PointOwner& b, Real h, int pn = 1, int colour = 2, Vector3 c = {}) {
    AddBox(b, {c.x - h, c.y - h, c.z - h}, {c.x + h, c.y + h, c.z + h}, pn, colour);
  }
  // A polygon of the given corners (in order) as one facet of its own
  // points.
  static Facet* AddPolygon(PointOwner& b, std::initializer_list<Vector3> corners, int pn, int colour) {
    const int base = b.Points.Count();
    for (Vector3 c : corners) b.AddPoint(c.x, c.y, c.z);
    int v[5] = {};
    for (int k = 0; k < static_cast<int>(corners.size()) && k < 5; ++k) v[k] = base + k + 1;
    b.AddFacet(v[0], v[1], v[2], v[3], v[4], static_cast<int>(corners.size()), pn, colour);
    return b.Facets.At(b.Facets.Count() - 1);
  }
  // A square of half edge h at height z facing up (+z), clockwise seen
  // from above.
  static Facet* AddSquareUp(PointOwner& b, Real cx, Real cy, Real z, Real h, int pn, int colour) {
    return AddPolygon(b, {{cx - h, cy + h, z}, {cx + h, cy + h, z}, {cx + h, cy - h, z}, {cx - h, cy - h, z}}, pn,
                      colour);
  }
  // Two facets: the caster, a square of half edge 20 at z 50 (pattern 1,
  // colour 2), over the receiver, one of half edge 100 at z -50 (pattern 2,
  // colour 4). Under a light above, the first casts its shadow onto the
  // second.
  static void AddCasterOverReceiver(PointOwner& b) {
    AddSquareUp(b, 0, 0, 50, 20, 1, 2);
    AddSquareUp(b, 0, 0, -50, 100, 2, 4);
  }

  // The pixel of a world point.
  static int PixelAt(Real x, Real y) {
    int sx = 0, sy = 0;
    g2d::WorldToScreen(x, y, sx, sy);
    return bgi::GetPixel(sx, sy);
  }
  static int PaintedCount(int x1 = 0, int y1 = 0, int x2 = 799, int y2 = 585) {
    int count = 0;
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x) count += bgi::GetPixel(x, y) != 0;
    return count;
  }
  // The palette-ramp colours a facet colour is shaded with (base 0-15).
  static bool InRamps(int pixel, int fcolor) {
    const int base = fcolor > 15 ? fcolor / 16 : fcolor;
    std::vector<int> ramps;
    if (base == 7 || base == 8 || base == 15)
      ramps = {7, 8, 15};
    else if (base < 8)
      ramps = {base, base + 8};
    else
      ramps = {base - 8, base};
    for (int r : ramps)
      if (pixel >= 16 * r && pixel < 16 * r + 16) return true;
    return false;
  }

  // The status line as drawn now.
  static std::vector<int> StatusStrip() {
    std::vector<int> strip;
    for (int y = bgi::GetMaxY() - 10; y <= bgi::GetMaxY(); ++y)
      for (int x = 0; x <= bgi::GetMaxX(); ++x) strip.push_back(bgi::GetPixel(x, y));
    return strip;
  }
  // Whether the status line shows exactly this text in this colour.
  static bool StatusShows(std::string_view text, int colour = 4) {
    const std::vector<int> now = StatusStrip();
    g2d::ShowMessage(text, colour);
    const bool same = StatusStrip() == now;
    g2d::StatusMessage("", 0);
    // Put back what was there, for a following look.
    if (!same) return false;
    g2d::ShowMessage(text, colour);
    return true;
  }
  static bool StatusEmpty() {
    for (int p : StatusStrip())
      if (p != 0) return false;
    return true;
  }
  static void ClearStatus() { g2d::StatusMessage("", 0); }

  testsupport::Screen screen;
};

// Vertex numbers of a facet, V1 to V5.
inline std::array<int, 5> VerticesOf(const Facet& f) { return {f.V1, f.V2, f.V3, f.V4, f.V5}; }

}  // namespace core3d::testing
