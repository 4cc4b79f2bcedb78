// Smooth shading of whole facets on the 800 x 600 x 256 screen, and the
// overlap test of facet pairs. The pixel counters give the time per pixel.
#include <benchmark/benchmark.h>

#include <memory>

#include "core3d/ClipPolygon.h"
#include "core3d/GraphicsStart.h"
#include "core3d/ShadedFacet.h"
#include "graphics2d/WorldGraph.h"
#include "platform/bgi/Graph.h"
#include "bench/BenchScreen.h"
#include "platform/video/VideoCard.h"

namespace core3d {
namespace {

// Times the filling of one screen-sized facet by Gouraud and Phong shading, and the overlap test
// on pairs of small facets. OpenScreen sets up screen, world window and palette once, and must run
// before anything is drawn or measured. Body builds the lists of points, normals and lights by
// hand, so a facet can be shaded without a Scene or a projection, and its pixel count turns the
// measured time into time per pixel.
void OpenScreen() {
  static bool open = false;
  if (open) return;
  bench::OpenScreen();
  g2d::SetWorldViewport(0, 0, bgi::GetMaxX(), bgi::GetMaxY(), true);
  // World coordinates equal pixel coordinates here, so the corners below can be given in pixels.
  g2d::SetWorldWindow(0, 0, bgi::GetMaxX(), bgi::GetMaxY());
  RampStride = 16;
  // Ramps of 16 shades as the standard palette lays them out.
  for (int r = 0; r < 16; ++r)
    for (int s = 0; s < 16; ++s) {
      // Shades 0 to 15 give levels 0 to 60, within the DAC's 63. Colour 2 at shade 5 is entry 37
      // with level 20.
      const auto level = static_cast<std::uint8_t>(s * 4);
      const Vector3 c = RGBOfColor[static_cast<std::size_t>(r)];
      CurrentPalette[static_cast<std::size_t>(16 * r + s)] = {
          static_cast<std::uint8_t>(c.x * level), static_cast<std::uint8_t>(c.y * level),
          static_cast<std::uint8_t>(c.z * level)};
    }
  open = true;
}

// One body: a facet over the whole screen, lit by light 0 from the front.
struct Body {
  Body() {
    OpenScreen();
    const Real w = bgi::GetMaxX(), h = bgi::GetMaxY();
    // A tilted plane, so that every pixel's ray meets it somewhere else.
    const auto z = [](Real x, Real y) { return 0.05 * x + 0.1 * y; };
    // The depth rises from 0 at the first corner to 0.05 * 799 + 0.1 * 599 = 99.85 at the opposite
    // one.
    const Vector3 corners[] = {{0, 0, z(0, 0)}, {0, h, z(0, h)}, {w, h, z(w, h)}, {w, 0, z(w, 0)}};
    const Vector3 normals_at[] = {{-0.3, -0.2, 1}, {-0.3, 0.3, 1}, {0.4, 0.3, 1}, {0.2, -0.3, 1}};
    const Real intensities[] = {0.1, 0.5, 1.0, 0.7};
    for (int k = 0; k < 4; ++k) {
      // Point, projected point and normal of a corner go in during the same pass, so one number
      // finds all three lists' entries.
      world.Insert(new Point3D(corners[k].x, corners[k].y, corners[k].z));
      projected.Insert(new ProjectedPoint(corners[k].x, corners[k].y, corners[k].z));
      auto* n = new VertexNormal();
      n->Init(normals_at[k].x, normals_at[k].y, normals_at[k].z);
      n->SetIntensity(intensities[k]);
      normals.Insert(n);
    }
    auto* light = new LightSource();
    light->SetCenter(static_cast<int>(w / 2), static_cast<int>(h / 2));
    // The light's projected place is set directly, 2000 in front of the middle of the screen,
    // since no projection runs here.
    light->Projected = {w / 2, h / 2, 2000};
    lights.Insert(light);
  }
  // The elements were made with new and handed to the lists, so they are released through them.
  ~Body() {
    world.FreeAll();
    projected.FreeAll();
    normals.FreeAll();
    lights.FreeAll();
  }
  template <class T>
  std::unique_ptr<T> Facet(int fcolor) {
    // The facet is given the addresses of this Body's members, so it must not be used after the
    // Body is gone; the benchmarks declare it after the body, which destroys it first.
    auto f = std::make_unique<T>(&projected, &world, &light_projection, &lights, &material);
    // Corner numbers count from 1. The 0 fills the unused fifth corner and the 4 after it is the
    // number of corners.
    f->Init(1, 2, 3, 4, 0, 4, 1, fcolor);
    return f;
  }
  static double Pixels() { return (bgi::GetMaxX() + 1.0) * (bgi::GetMaxY() + 1.0); }

  PointList world{4, 1}, projected{4, 1}, light_projection{4, 1};
  NormalList normals{4, 1};
  LightList lights{1, 1};
  Material material;
};

void SetPixelCounter(benchmark::State& state) {
  // The rate is inverted, giving time divided by iterations times pixels: the time for one of the
  // 480,000 pixels.
  state.counters["per_pixel"] = benchmark::Counter(
      Body::Pixels(), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_GouraudFullScreen(benchmark::State& state) {
  Body body;
  auto f = body.Facet<ShadedFacet>(2);
  for (auto _ : state) f->Gouraud(body.normals);
  SetPixelCounter(state);
}
BENCHMARK(BM_GouraudFullScreen)->Unit(benchmark::kMillisecond);

void BM_PhongRampFullScreen(benchmark::State& state) {
  Body body;
  auto f = body.Facet<ShadedFacetRGB>(2);
  // Both Phong benchmarks use the same facet type and normals; the last argument chooses between
  // the ramp and RGB.
  for (auto _ : state) f->Phong(body.normals, 2400, false);
  SetPixelCounter(state);
}
BENCHMARK(BM_PhongRampFullScreen)->Unit(benchmark::kMillisecond);

void BM_PhongRGBFullScreen(benchmark::State& state) {
  Body body;
  auto f = body.Facet<ShadedFacetRGB>(4);
  for (auto _ : state) f->Phong(body.normals, 2400, true);
  SetPixelCounter(state);
}
BENCHMARK(BM_PhongRGBFullScreen)->Unit(benchmark::kMillisecond);

// Pairs of quadrilaterals and triangles shifted against each other, half of
// them overlapping.
void BM_OverlapsFacetPairs(benchmark::State& state) {
  OpenScreen();
  PointList world{64, 64}, projected{64, 64};
  std::vector<std::unique_ptr<Facet>> facets;
  for (int i = 0; i < 16; ++i) {
    // Each square is 60 wide but only 40 further right, so neighbours share a strip of 20 in x.
    // The y offset climbs from 0 to 100 in steps of 25 and then starts over.
    const Real x = 40.0 * i, y = 25.0 * (i % 5);
    // The first corner's number is one past the points already held: 1 for the first facet, 5 for
    // the second.
    const int first = projected.Count() + 1;
    const Vector3 square[] = {{x, y, 0}, {x, y + 60, 0}, {x + 60, y + 60, 0}, {x + 60, y, 0}};
    for (Vector3 p : square) {
      world.Insert(new Point3D(p.x, p.y, p.z));
      projected.Insert(new ProjectedPoint(p.x, p.y, p.z));
    }
    auto f = std::make_unique<Facet>(&projected, &world);
    // Odd facets are triangles that use three of their four points; the fourth stays in the lists,
    // so the numbering always advances by four.
    const int n = i % 2 == 0 ? 4 : 3;
    f->Init(first, first + 1, first + 2, n == 4 ? first + 3 : 0, 0, n, 1, 2);
    facets.push_back(std::move(f));
  }
  int count = 0, overlapping = 0;
  ClipPolygon pts;
  for (auto _ : state) {
    for (std::size_t i = 0; i + 1 < facets.size(); ++i) {
      // Each neighbouring pair is tested in both orders, since the two facets play different parts
      // in the call: 15 pairs make 30 tests a pass, as the item count below has it.
      overlapping += Overlaps(*facets[i], *facets[i + 1], View::Screen, count, pts);
      overlapping += Overlaps(*facets[i + 1], *facets[i], View::Screen, count, pts);
    }
  }
  // Keeps the compiler from dropping the tests because their sum is not used otherwise.
  benchmark::DoNotOptimize(overlapping);
  state.SetItemsProcessed(state.iterations() * 2 * static_cast<std::int64_t>(facets.size() - 1));
  world.FreeAll();
  projected.FreeAll();
}
BENCHMARK(BM_OverlapsFacetPairs);

}  // namespace
}  // namespace core3d
