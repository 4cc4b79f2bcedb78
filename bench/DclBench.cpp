// implode and explode on the pictures the programs save (the screens of the
// demonstrations and of the editor's scenes, drawn here as the programs
// draw them), on a picture-sized stand-in (runs and ramps), on noise and on
// zeros, memory to memory.
#include <benchmark/benchmark.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "bench/BenchScreen.h"
#include "core3d/BuildPalette.h"
#include "core3d/GraphicsStart.h"
#include "core3d/Palette.h"
#include "core3d/Picture.h"
#include "core3d/Scene.h"
#include "demos/DemoSolids.h"
#include "demos/Flaeche.h"
#include "demos/ParallelProjection.h"
#include "demos/PlanePair.h"
#include "demos/SincSurface.h"
#include "graphics2d/GraphList.h"
#include "graphics2d/StatusLine.h"
#include "graphics2d/WorldGraph.h"
#include "platform/bgi/Graph.h"
#include "platform/dcl/Dcl.h"
#include "platform/video/VideoCard.h"
#include "solids/Frustum.h"
#include "solids/Polyhedra.h"
#include "solids/Sphere.h"
#include "solids/Torus.h"
#include "tests/support/SyntheticPicture.h"

namespace {

// Measures how fast the DCL implode and explode calls run over whole pictures held in memory.
// Memory stands behind both callbacks: Read hands out the input from in_pos, Write appends to out
// at out_size, and setting both positions back to zero readies it for another pass. Implode and
// Explode time one data set each and take their input from synthetic data or from RealPictures,
// which draws nine screens once and keeps copies of them. Drawing and generating happen before the
// timed loop starts, so neither counts in the results.
struct Memory {
  const std::uint8_t* in = nullptr;
  std::size_t in_size = 0, in_pos = 0;
  std::vector<std::uint8_t> out;  // reserved up front, so writes do not allocate
  std::size_t out_size = 0;

  // Hands over the smaller of the wanted size and what is left: with 100 bytes left and 4,096
  // wanted it copies 100. Once in_pos reaches in_size it returns 0, which is how the end of the
  // input is told.
  static unsigned Read(char* buf, unsigned& size, void* param) {
    auto& m = *static_cast<Memory*>(param);
    const std::size_t n = std::min<std::size_t>(size, m.in_size - m.in_pos);
    std::memcpy(buf, m.in + m.in_pos, n);
    m.in_pos += n;
    return static_cast<unsigned>(n);
  }
  // Writes a block whole or not at all. A block that would run past the reserved buffer returns 0
  // and leaves out_size as it was, so the vector never grows during a timed pass.
  static unsigned Write(char* buf, unsigned& size, void* param) {
    auto& m = *static_cast<Memory*>(param);
    if (m.out_size + size > m.out.size()) return 0;
    std::memcpy(m.out.data() + m.out_size, buf, size);
    m.out_size += size;
    return size;
  }
};

std::vector<std::uint8_t> Packed(const std::vector<std::uint8_t>& data) {
  // Twice the input plus 64 bytes leaves room for data that grows when packed, such as noise; an
  // empty input still gets 64 bytes.
  Memory m{data.data(), data.size(), 0, std::vector<std::uint8_t>(data.size() * 2 + 64), 0};
  std::vector<char> work(dcl::kWorkBufSize);
  unsigned type = dcl::kBinary, dict = 4096;
  dcl::implode(Memory::Read, Memory::Write, work.data(), &m, type, dict);
  // The buffer was made at its largest size, so it is cut down to the bytes really written before
  // it is returned.
  m.out.resize(m.out_size);
  return m.out;
}

// One Memory and one work buffer serve all iterations, so the loop times the compression and not
// the allocation of its buffers.
void Implode(benchmark::State& state, const std::vector<std::uint8_t>& data) {
  Memory m{data.data(), data.size(), 0, std::vector<std::uint8_t>(data.size() * 2 + 64), 0};
  std::vector<char> work(dcl::kWorkBufSize);
  for (auto _ : state) {
    // Without this rewind the second pass would find no input left and would append behind the
    // first pass's output.
    m.in_pos = m.out_size = 0;
    unsigned type = dcl::kBinary, dict = 4096;
    if (dcl::implode(Memory::Read, Memory::Write, work.data(), &m, type, dict) != dcl::kOk)
      state.SkipWithError("implode failed");
  }
  // The rate counts unpacked bytes, here and in Explode, so the two speeds can be compared
  // directly.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * data.size()));
  // out_size starts from zero in each pass, so this is the size of one packed copy and not a sum
  // over the iterations.
  state.counters["packed_bytes"] = static_cast<double>(m.out_size);
}

// Packs the data once outside the timing and then unpacks it again and again. The local packed
// vector must outlive the loop, since m.in points into it.
void Explode(benchmark::State& state, const std::vector<std::uint8_t>& data) {
  const auto packed = Packed(data);
  // The output buffer has exactly the unpacked size, so Write refuses a block that would take the
  // result beyond the original length.
  Memory m{packed.data(), packed.size(), 0, std::vector<std::uint8_t>(data.size()), 0};
  std::vector<char> work(dcl::kWorkBufSize);
  for (auto _ : state) {
    m.in_pos = m.out_size = 0;
    if (dcl::explode(Memory::Read, Memory::Write, work.data(), &m, data.size()) != dcl::kOk)
      state.SkipWithError("explode failed");
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * data.size()));
  state.counters["packed_bytes"] = static_cast<double>(packed.size());
}

// The picture file of the screen now: the palette, then the first 512 KB
// of video memory.
std::vector<std::uint8_t> ScreenPicture() {
  std::vector<std::uint8_t> pic(core3d::kPictureBytes);
  // 768 bytes are 256 palette entries of three bytes each; the pixels follow right behind them.
  std::memcpy(pic.data(), core3d::CurrentPalette.data(), 768);
  // Copies straight from the card's memory and not pixel by pixel. The 800 x 600 screen takes
  // 480,000 bytes, so the copy also holds memory beyond the visible rows.
  std::memcpy(pic.data() + 768, video::Card().Memory(), pic.size() - 768);
  return pic;
}

// The name becomes the benchmark's label; the data is a full picture as ScreenPicture returns it.
struct RealPicture {
  std::string name;
  std::vector<std::uint8_t> data;
};

// The editor's three crossing solids (a sphere, a torus, a cylinder) drawn as
// its redraw draws them, in one shade model, cut or with shadows.
std::vector<std::uint8_t> EditorScene(int shade_mode, bool shadows) {
  g2d::SetWorldViewport(0, 0, bgi::GetMaxX(), bgi::GetMaxY(), true);
  // The window spans 800 by 600 units with the origin in the middle, so on this screen one world
  // unit is one pixel.
  g2d::SetWorldWindow(-400, -300, 399, 299);
  // Creating a Scene empties GraphList, so it has to come before the three bodies that CollectAll
  // is to find.
  core3d::Scene scene;
  scene.SetScreenCenter(0, 0);
  scene.SetLightPosition(-10, 35, 10000);
  solids::Kugel sphere(12, 18, 100, 10);
  solids::Torus torus(12, 18, 30, 100, 11);
  solids::Zylinder cylinder(50, 100, 10, 13);
  for (core3d::PlainBody* b : {static_cast<core3d::PlainBody*>(&sphere), static_cast<core3d::PlainBody*>(&torus),
                               static_cast<core3d::PlainBody*>(&cylinder)})
    b->SetScreenCenter(0, 0);
  scene.SetShadeMode(shade_mode);
  // Cut mode is on for the pictures without shadows and off for the one with them.
  scene.SetCutMode(shadows ? 0 : 1);
  bgi::ClearDevice();
  scene.CollectAll();
  // Shadows works on the collected facets, so it runs after CollectAll and before the projection
  // and the ordering.
  if (shadows) scene.Shadows();
  scene.Project(-45, 45, 3000);
  scene.SetLineAll(0, 0, 1);
  scene.PriorList();
  scene.CShade();
  scene.FillShow();
  // The screen is copied before the list is emptied; emptying it keeps these bodies out of the
  // next scene.
  auto pic = ScreenPicture();
  g2d::GraphList().DeleteAll();
  return pic;
}

// The static is filled by the lambda on the first call, and later calls return the same vector.
// The order of the push_backs is the benchmark argument: 0 is gourauddemo_flat, 3 is piercedemo, 4
// is shadowdemo and 8 is editor_phong_shadows.
const std::vector<RealPicture>& RealPictures() {
  static const std::vector<RealPicture> pictures = [] {
    bench::OpenScreen();
    // BuildPalette is handed over as the palette routine, so the pictures start from the standard
    // colours.
    core3d::InitGraphics("", core3d::BuildPalette);
    std::vector<RealPicture> out;
    {
      // surfacedemo's saved picture: the surface in RGB Phong.
      std::optional<demos::SincFlaeche> surface;
      demos::StartSincSurface(surface);
      surface->SetFillAll(2, 1);
      surface->SetLineAll(0, 0, 1);
      surface->CShade();
      g2d::ClearScreen();
      g2d::ShowMessage("Funktion mittels Flat-Shading", g2d::kMessageCaption);
      surface->Show();
      out.push_back({"gourauddemo_flat", ScreenPicture()});
      {
        // This Scene lives in a block of its own: it takes in the surface's facets for the RGB
        // picture and is gone before the surface is shaded again by itself.
        core3d::Scene scene;
        scene.Merge(&*surface);
        scene.SetRGBMode(1);
        scene.SetShadeMode(2);
        demos::ProjectParallel(scene, -55, 65);
        scene.SetLightPosition(-20, 60, 3000);
        scene.SetMaterial(1.0, 0.1, 0.0, 15);
        scene.CShade();
        bgi::ClearViewPort();
        g2d::ShowMessage("Funktion mittels RGB-Phong-Shading", g2d::kMessageCaption);
        scene.FillShow();
        out.push_back({"surfacedemo_f2phong", ScreenPicture()});
      }
      // The palette is built anew after the RGB picture, because ScreenPicture saves the current
      // palette along with the pixels and the Gouraud picture belongs to the standard one.
      core3d::BuildPalette();
      bgi::ClearViewPort();
      g2d::ShowMessage("Funktion mittels Gouraud-Shading", g2d::kMessageCaption);
      surface->SetShadeMode(1);
      surface->CShade();
      surface->Show();
      out.push_back({"gourauddemo_gouraud", ScreenPicture()});
      g2d::GraphList().DeleteAll();
    }
    {
      // piercedemo: a cube pierced by two cylinders, cut.
      bgi::ClearDevice();
      core3d::Scene scene;
      std::optional<solids::Wuerfel> cube;
      demos::DefaultWuerfel(cube);
      cube->ScaleBody(10, 10, 10);
      // Both cylinders start alike and get the same shift and scaling; the 90 degree turn of c2 is
      // what makes them cross.
      solids::Zylinder c1(5, 40, 20, 11), c2(5, 40, 20, 11);
      c1.TranslateBody(0, 0, -20);
      c1.ScaleBody(5, 5, 10);
      c2.TranslateBody(0, 0, -20);
      c2.RotateBody(0, 90, 0);
      c2.ScaleBody(5, 5, 10);
      // The cube and cylinders are in their final places by now, so the scene collects them as
      // they are to be drawn.
      scene.CollectAll();
      scene.SetLightPosition(-50, 80, 400);
      scene.Project(-65, 80, 2000);
      scene.SetShadeMode(0);
      scene.CullBackFaces();
      scene.PriorList();
      scene.SetLineAll(0, 0, 1);
      g2d::ClearScreen();
      scene.CShade();
      scene.FillShow();
      g2d::ShowMessage("Wuerfel wird von Zylindern durchdrungen", g2d::kMessageCaption);
      out.push_back({"piercedemo", ScreenPicture()});
      g2d::GraphList().DeleteAll();
    }
    {
      // shadowdemo's first picture: a triangle's shadow on a rectangle.
      bgi::ClearDevice();
      demos::PlanePair planes;
      planes.SetLightPosition(0, 30, 290);
      planes.Shadows();
      planes.SetLineAll(0, 0, 1);
      planes.Project(-45, 70, 2000);
      // The planes are ordered by SortFacets after Project, in the place where the other scenes
      // call PriorList.
      planes.SortFacets();
      planes.CShade();
      planes.FillShow();
      g2d::ShowMessage("Schattenwurf einer Ebene auf eine andere, Licht-Distanz=800, Aufl.800x600",
                       g2d::kMessageCaption);
      out.push_back({"shadowdemo", ScreenPicture()});
      g2d::GraphList().DeleteAll();
    }
    // These four take the arguments 5 to 8. Shade modes 0, 1 and 2 are Flat, Gouraud and Phong,
    // and the flag picks shadows in place of the cut.
    out.push_back({"editor_flat_cut", EditorScene(0, false)});
    out.push_back({"editor_gouraud_cut", EditorScene(1, false)});
    out.push_back({"editor_phong_cut", EditorScene(2, false)});
    out.push_back({"editor_phong_shadows", EditorScene(2, true)});
    return out;
  }();
  return pictures;
}

// Built on the first call and kept, like the three data sets below, so the implode and explode
// benchmarks work on the same bytes.
const std::vector<std::uint8_t>& Picture() {
  static const auto p = synthetic::Picture(1);
  return p;
}
const std::vector<std::uint8_t>& GrainyPicture() {
  static const auto p = synthetic::Picture(1, 1);
  return p;
}
const std::vector<std::uint8_t>& Noise() {
  static const auto n = synthetic::Noise(synthetic::kPictureBytes, 1);
  return n;
}
const std::vector<std::uint8_t>& Zeros() {
  static const std::vector<std::uint8_t> z(synthetic::kPictureBytes, 0);
  return z;
}

// The data set is an argument of the call, so it is complete before Implode or Explode enters its
// timed loop.
void BM_ImplodePicture(benchmark::State& s) { Implode(s, Picture()); }
void BM_ExplodePicture(benchmark::State& s) { Explode(s, Picture()); }
void BM_ImplodeGrainyPicture(benchmark::State& s) { Implode(s, GrainyPicture()); }
void BM_ExplodeGrainyPicture(benchmark::State& s) { Explode(s, GrainyPicture()); }
void BM_ImplodeNoise(benchmark::State& s) { Implode(s, Noise()); }
void BM_ExplodeNoise(benchmark::State& s) { Explode(s, Noise()); }
void BM_ImplodeZeros(benchmark::State& s) { Implode(s, Zeros()); }
void BM_ExplodeZeros(benchmark::State& s) { Explode(s, Zeros()); }

void BM_ImplodeRealPicture(benchmark::State& s) {
  // The first call draws all nine pictures, still outside the timing. The index is not checked, so
  // the argument must stay below the number of pictures.
  const RealPicture& p = RealPictures()[static_cast<std::size_t>(s.range(0))];
  s.SetLabel(p.name);
  Implode(s, p.data);
}
void BM_ExplodeRealPicture(benchmark::State& s) {
  const RealPicture& p = RealPictures()[static_cast<std::size_t>(s.range(0))];
  s.SetLabel(p.name);
  Explode(s, p.data);
}
// DenseRange includes both ends, so 0 to 8 covers the nine pictures; a picture added to or taken
// from RealPictures changes this range here and in the next line.
BENCHMARK(BM_ImplodeRealPicture)->DenseRange(0, 8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExplodeRealPicture)->DenseRange(0, 8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImplodePicture)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExplodePicture)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImplodeGrainyPicture)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExplodeGrainyPicture)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImplodeNoise)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExplodeNoise)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImplodeZeros)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExplodeZeros)->Unit(benchmark::kMillisecond);

}  // namespace
