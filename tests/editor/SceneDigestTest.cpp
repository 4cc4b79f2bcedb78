// Whole scenes drawn as the editor draws them, each compared by a digest of
// its pixels (and of the palette, where the picture depends on it) with the
// picture it gave when the digest was taken. The faster loops of the scan
// conversion, the lighting and PriorList must leave every pixel as it was.
// A mismatch writes NAME-actual.png beside the test to look at.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "EditorFixture.h"
#include "core3d/BuildPalette.h"
#include "core3d/GraphicsStart.h"
#include "core3d/Palette.h"
#include "core3d/ShadedFacet.h"
#include "editor/EditorMenus.h"
#include "editor/ObjectMenu.h"
#include "graphics2d/WorldGraph.h"
#include "solids/Frustum.h"
#include "solids/Sphere.h"
#include "solids/Torus.h"
#include "tests/support/Fnv1a.h"
#include "tests/support/Png.h"

namespace {

using editor_test::EditorFixture;
namespace mm = editor::main_menu;

using Digest = support::Fnv1a;
// The pixels of the rectangle row after row, then (when asked) the 256 DAC
// entries.
template <class PixelAt>
std::uint64_t DigestOf(PixelAt pixel, int x1, int y1, int x2, int y2, bool palette) {
  Digest d;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) d.Add(static_cast<std::uint8_t>(pixel(x, y)));
  if (palette)
    for (int i = 0; i < 256; ++i) {
      const video::Rgb666 e = video::Card().DacEntry(i);
      d.Add(e.r);
      d.Add(e.g);
      d.Add(e.b);
    }
  return d.value;
}

// The rectangle as the DAC shows it, written to NAME-actual.png.
template <class PixelAt>
std::string WriteActual(const std::string& name, PixelAt pixel, int x1, int y1, int x2, int y2) {
  support::Picture picture;
  picture.width = x2 - x1 + 1;
  picture.height = y2 - y1 + 1;
  const auto eight = [](std::uint8_t v) { return std::uint32_t((v << 2) | (v >> 4)); };
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) {
      const video::Rgb666 e = video::Card().DacEntry(pixel(x, y));
      picture.rgb.push_back(eight(e.r) << 16 | eight(e.g) << 8 | eight(e.b));
    }
  const std::string path = name + "-actual.png";
  support::WritePng(path, picture);
  return path;
}

std::string Hex(std::uint64_t v) {
  char text[24];
  std::snprintf(text, sizeof text, "0x%016llxull", static_cast<unsigned long long>(v));
  return text;
}

// The torus of the redraw benchmark: 864 quadrilaterals over most of the
// drawing area.
core3d::Body* BigTorus() { return new solids::Torus(24, 10, 70, 170, 11); }

class SceneDigestTest : public EditorFixture {
 protected:
  void SetUp() override {
    EditorFixture::SetUp();
    // The ramps in the palette, as a picture's palette brings them: the RGB
    // mode looks for the nearest of its entries.
    core3d::BuildPalette();
  }
  void TearDown() override {
    core3d::CurrentPalette = {};
    core3d::NearestColors().Clear();
    EditorFixture::TearDown();
  }
  void ExpectDigest(const std::string& name, std::uint64_t expected, bool palette) {
    const auto pixel = [this](int x, int y) { return Pixel(x, y); };
    const std::uint64_t actual = DigestOf(pixel, 0, 0, 668, 501, palette);
    if (actual == expected) return;
    const std::string path = WriteActual(name, pixel, 0, 0, 668, 501);
    ADD_FAILURE() << name << ": digest " << Hex(actual) << " for " << Hex(expected) << "; the picture is in "
                  << path;
  }
  // The objects taken in as the Object menu takes them.
  static void TakeTorus(bool triangles) {
    core3d::Body* torus = BigTorus();
    if (triangles) torus->Triangulate();
    editor::TakeNewObject(torus);
  }
  static void TakeCrossingSolids() {
    // The dialogs' defaults of the sphere, the torus and the cylinder.
    editor::TakeNewObject(new solids::Kugel(12, 18, 100, 10));
    editor::TakeNewObject(new solids::Torus(12, 18, 30, 100, 11));
    editor::TakeNewObject(new solids::Zylinder(50, 100, 10, 13));
  }
};

TEST_F(SceneDigestTest, TheTorusInEveryModeIsDrawnAsBefore) {
  struct TorusCase {
    const char* name;
    int command;
    bool rgb;
    std::uint64_t quads, triangles;  // the digests
  } cases[] = {
      {"torus-wire", mm::kWire, false, 0xb49bb2ada1b57db5ull, 0xa039d4f644a698dbull},
      {"torus-hidden", mm::kHidden, false, 0x698765193cd90b2full, 0xa961986c9e339c3eull},
      {"torus-solid", mm::kSolid, false, 0x940d5c69bcedcbd0ull, 0x059f73968c29cd86ull},
      {"torus-flat", mm::kFlat, false, 0x17680aa94f388791ull, 0x0ce076c577c8937full},
      {"torus-gouraud", mm::kGouraud, false, 0x1b516723bd4bf45dull, 0x9426a9afe853f90aull},
      {"torus-phong", mm::kPhong, false, 0x93cfa55eacd108b3ull, 0xe78da6a05516f4b4ull},
      {"torus-phong-rgb", mm::kPhong, true, 0xf6671328556ed09bull, 0x06ef7d952a97fd48ull},
  };
  for (bool triangles : {false, true}) {
    TakeTorus(triangles);
    for (const TorusCase& c : cases) {
      editor::EditorScene->SetRGBMode(c.rgb ? 1 : 0);
      editor::ClearDrawing(15);
      ASSERT_TRUE(editor::RunCommand(c.command));
      ExpectDigest(std::string(c.name) + (triangles ? "-triangles" : ""), triangles ? c.triangles : c.quads, c.rgb);
    }
    editor::EditorScene->SetRGBMode(0);
    editor::ObjectList.FreeAll();
  }
}

TEST_F(SceneDigestTest, TheThreeCrossingSolidsAreDrawnAsBeforeWithCutAndWithShadows) {
  struct SceneCase {
    const char* name;
    int command;   // the render mode's command of the main menu
    bool rgb;      // the RGB mode of Phong
    bool shadows;  // cut mode off
    std::uint64_t digest;
  } cases[] = {
      {"crossing-solid-cut", mm::kSolid, false, false, 0x6ad9c3d47da79e99ull},
      {"crossing-flat-cut", mm::kFlat, false, false, 0x967aca6684e31e76ull},
      {"crossing-gouraud-cut", mm::kGouraud, false, false, 0x13053c146a5942eeull},
      {"crossing-phong-cut", mm::kPhong, false, false, 0x48c69a1e2afb4cbaull},
      {"crossing-phong-rgb-cut", mm::kPhong, true, false, 0xf31ff87f94a69779ull},
      {"crossing-flat-shadows", mm::kFlat, false, true, 0xf0c47f5166b97736ull},
      {"crossing-gouraud-shadows", mm::kGouraud, false, true, 0x8e1ab9169092216cull},
      {"crossing-phong-shadows", mm::kPhong, false, true, 0x778eabcdaaeeb6c5ull},
      {"crossing-phong-rgb-shadows", mm::kPhong, true, true, 0x06ffdb69f5e100e7ull},
  };
  TakeCrossingSolids();
  for (const SceneCase& c : cases) {
    editor::EditorScene->SetRGBMode(c.rgb ? 1 : 0);
    editor::EditorScene->SetCutMode(c.shadows ? 0 : 1);
    ASSERT_TRUE(editor::RunCommand(c.command));
    ExpectDigest(c.name, c.digest, c.rgb);
  }
}

// A Phong facet to whose plane the rays of some pixels run parallel: each
// of them keeps the point of the pixel before it.
TEST(ParallelRayDigestTest, PixelsWhoseRayRunsInThePlaneAreShadedAsBefore) {
  testsupport::Screen screen;
  core3d::RampStride = 16;
  g2d::SetWorldViewport(0, 0, bgi::GetMaxX(), bgi::GetMaxY(), true);
  g2d::SetWorldWindow(0, 0, bgi::GetMaxX(), bgi::GetMaxY());
  core3d::BuildPalette();
  core3d::PointList world(4, 1), projected(4, 1), light_projection(1, 1);
  core3d::NormalList normals(4, 1);
  core3d::LightList lights(1, 1);
  core3d::Material material;
  // The plane z = 10 (x - 90): the ray from (100, y, 0) with direction
  // (x - 100, ., 50) runs parallel to it in column 105.
  const core3d::Vector3 corners[] = {{100, 100, 100}, {100, 300, 100}, {160, 300, 700}, {160, 100, 700}};
  const core3d::Vector3 normals_at[] = {{-0.3, -0.2, 1}, {-0.3, 0.3, 1}, {0.4, 0.3, 1}, {0.2, -0.3, 1}};
  for (int k = 0; k < 4; ++k) {
    world.Insert(new core3d::Point3D(corners[k].x, corners[k].y, corners[k].z));
    projected.Insert(new core3d::ProjectedPoint(corners[k].x, corners[k].y, corners[k].z));
    auto* n = new core3d::VertexNormal();
    n->Init(normals_at[k].x, normals_at[k].y, normals_at[k].z);
    normals.Insert(n);
  }
  auto* light = new core3d::LightSource();
  light->SetCenter(100, 300);
  light->Projected = {130, 200, 400};
  lights.Insert(light);
  core3d::ShadedFacetRGB f(&projected, &world, &light_projection, &lights, &material);
  f.Init(1, 2, 3, 4, 0, 4, 1, 2);
  const struct {
    const char* name;
    bool rgb;
    std::uint64_t digest;
  } cases[] = {
      {"parallel-phong", false, 0x86789ecf822b1670ull},
      {"parallel-phong-rgb", true, 0x9c62d04e3a745d58ull},
  };
  const auto pixel = [&](int x, int y) { return screen.Pixel(x, y); };
  for (const auto& c : cases) {
    bgi::ClearDevice();
    f.Phong(normals, 50, c.rgb);
    const std::uint64_t actual = DigestOf(pixel, 0, 0, 799, 599, c.rgb);
    if (actual != c.digest)
      ADD_FAILURE() << c.name << ": digest " << Hex(actual) << " for " << Hex(c.digest) << "; the picture is in "
                    << WriteActual(c.name, pixel, 0, 0, 799, 599);
  }
  world.FreeAll();
  projected.FreeAll();
  normals.FreeAll();
  lights.FreeAll();
  core3d::CurrentPalette = {};
  core3d::NearestColors().Clear();
}

// One facet of a 16-colour screen, shaded through the colours of its ramp.
TEST(SixteenColourDigestTest, AFacetIsShadedAsBefore) {
  testsupport::Screen screen = testsupport::Screen::Vga16();
  core3d::RampStride = 0;
  g2d::SetWorldViewport(0, 0, bgi::GetMaxX(), bgi::GetMaxY(), true);
  g2d::SetWorldWindow(0, 0, bgi::GetMaxX(), bgi::GetMaxY());
  core3d::PointList world(4, 1), projected(4, 1), light_projection(1, 1);
  core3d::NormalList normals(4, 1);
  core3d::LightList lights(1, 1);
  core3d::Material material;
  // A tilted quadrilateral, lit from in front of its middle.
  const core3d::Vector3 corners[] = {{40, 30, 0}, {90, 420, 20}, {600, 450, 40}, {560, 60, 10}};
  const core3d::Vector3 normals_at[] = {{-0.3, -0.2, 1}, {-0.3, 0.3, 1}, {0.4, 0.3, 1}, {0.2, -0.3, 1}};
  const double intensities[] = {0.1, 0.5, 1.0, 0.7};
  for (int k = 0; k < 4; ++k) {
    world.Insert(new core3d::Point3D(corners[k].x, corners[k].y, corners[k].z));
    projected.Insert(new core3d::ProjectedPoint(corners[k].x, corners[k].y, corners[k].z));
    auto* n = new core3d::VertexNormal();
    n->Init(normals_at[k].x, normals_at[k].y, normals_at[k].z);
    n->SetIntensity(intensities[k]);
    normals.Insert(n);
  }
  auto* light = new core3d::LightSource();
  light->SetCenter(320, 240);
  light->Projected = {320, 240, 800};
  lights.Insert(light);
  core3d::ShadedFacetRGB f(&projected, &world, &light_projection, &lights, &material);
  f.Init(1, 2, 3, 4, 0, 4, 1, 12);

  struct Case {
    const char* name;
    std::function<void()> fill;
    std::uint64_t digest;
  } cases[] = {
      {"vga16-gouraud", [&] { f.Gouraud(normals); }, 0x416be4d057d88ac9ull},
      {"vga16-phong", [&] { f.Phong(normals, 1200, false); }, 0x0ba2c1030e50063eull},
  };
  const auto pixel = [&](int x, int y) { return screen.Pixel(x, y); };
  for (const Case& c : cases) {
    bgi::ClearDevice();
    c.fill();
    const std::uint64_t actual = DigestOf(pixel, 0, 0, 639, 479, true);
    if (actual != c.digest)
      ADD_FAILURE() << c.name << ": digest " << Hex(actual) << " for " << Hex(c.digest) << "; the picture is in "
                    << WriteActual(c.name, pixel, 0, 0, 639, 479);
  }
  world.FreeAll();
  projected.FreeAll();
  normals.FreeAll();
  lights.FreeAll();
  core3d::RampStride = 16;
}

}  // namespace
