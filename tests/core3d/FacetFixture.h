#pragma once
// A small drawing target for facet tests: the 800 x 600 x 256 mode open, a 40 x 30
// viewport at the screen's top-left corner whose world is one unit a pixel
// with y upward (world (x, y) is pixel (x, 29 - y)), and the point lists,
// normals, lights and material of one body.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "core3d/GraphicsStart.h"
#include "core3d/ShadedFacet.h"
#include "graphics2d/GraphWin.h"
#include "graphics2d/Rounding.h"
#include "graphics2d/StatusLine.h"
#include "graphics2d/WorldGraph.h"
#include "platform/bgi/Graph.h"
#include "platform/input/Input.h"
#include "tests/support/Screen.h"

namespace core3d::testing {

constexpr int kWidth = 40, kHeight = 30;

class FacetFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    RampStride = 16;
    TrueColorActive = false;
    g2d::SetHalves(g2d::Halves::ToEven);
    input::ResetState();
    g2d::graph_win.BackColor = 0;
    g2d::SetWorldViewport(0, bgi::GetMaxY() - (kHeight - 1), kWidth - 1, bgi::GetMaxY(), true);
    g2d::SetWorldWindow(0, 0, kWidth - 1, kHeight - 1);
    lights.Insert(new LightSource());
  }
  void TearDown() override {
    input::ResetState();
    TrueColorActive = false;
    for (ShadedFacet* f : made) delete f;
    world.FreeAll();
    projected.FreeAll();
    light_projection.FreeAll();
    normals.FreeAll();
    lights.FreeAll();
  }

  // A point of the body, the same in the world and the projected list.
  int AddPoint(Real x, Real y, Real z = 0) {
    world.Insert(new Point3D(x, y, z));
    projected.Insert(new ProjectedPoint(x, y, z));
    return world.Count();
  }
  // A normal for every projected point, all with this vector and intensity.
  void SetNormals(Vector3 n, Real intensity) {
    normals.FreeAll();
    for (int k = 0; k < projected.Count(); ++k) {
      auto* vn = new VertexNormal();
      vn->Init(n.x, n.y, n.z);
      vn->SetIntensity(intensity);
      normals.Insert(vn);
    }
  }

  template <class T = ShadedFacet>
  T& Make(std::initializer_list<int> vertices, int fcolor = 2, int pn = 1) {
    int v[5] = {0, 0, 0, 0, 0};
    int n = 0;
    for (int number : vertices) v[n++] = number;
    auto* f = new T(&projected, &world, &light_projection, &lights, &material);
    f->Init(v[0], v[1], v[2], v[3], v[4], n, pn, fcolor);
    made.push_back(f);
    return *f;
  }

  static int Pixel(int x, int y) { return bgi::GetPixel(x, y); }
  // Pixels of the viewport that are not 0.
  static int PaintedCount() {
    int count = 0;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) count += Pixel(x, y) != 0;
    return count;
  }
  // The status line holds something drawn in colour 4.
  static bool ErrorShown() {
    bgi::ViewPortType view;
    bgi::GetViewSettings(view);
    bgi::SetViewPort(0, 0, bgi::GetMaxX(), bgi::GetMaxY(), true);
    bool shown = false;
    for (int y = bgi::GetMaxY() - 10; y <= bgi::GetMaxY() && !shown; ++y)
      for (int x = 0; x < 400 && !shown; ++x) shown = bgi::GetPixel(x, y) == 4;
    bgi::SetViewPort(view.x1, view.y1, view.x2, view.y2, view.clip);
    return shown;
  }

  testsupport::Screen screen;
  PointList world{5, 1}, projected{5, 5}, light_projection{4, 1};
  NormalList normals{5, 1};
  LightList lights{1, 1};
  Material material;
  std::vector<ShadedFacet*> made;
};

}  // namespace core3d::testing
