// surfacedemo: the surface 3 sin(t) / t flat-shaded, then shaded by the
// Scene with the RGB model in Phong, under "green.pal"; the second picture
// is saved as f2phong.O3D, its uncompressed f2phong.puf kept beside it.
#include <optional>

#include "core3d/Palette.h"
#include "core3d/Scene.h"
#include "demos/DemoStart.h"
#include "demos/Flaeche.h"
#include "demos/ParallelProjection.h"
#include "demos/SincSurface.h"
#include "demos/SurfacePicture.h"
#include "graphics2d/StatusLine.h"
#include "graphics2d/WorldGraph.h"
#include "platform/bgi/Graph.h"

namespace {

std::optional<demos::SincFlaeche> surface;
std::optional<core3d::Scene> scene;

}  // namespace

int main() {
  demos::StartDemo(demos::kSurfaceDemo);
  demos::StartSincSurface(surface);
  surface->SetFillAll(2, 1);
  surface->SetLineAll(0, 0, 1);
  surface->CShade();
  g2d::ClearScreen();
  g2d::ShowMessage("Funktion mittels Flat-Shading", g2d::kMessageCaption);
  surface->Show();

  scene.emplace();
  scene->Merge(&*surface);
  scene->SetRGBMode(1);
  scene->SetShadeMode(2);
  demos::ProjectParallel(*scene, -55, 65);
  scene->SetLightPosition(-20, 60, 3000);
  scene->SetMaterial(1.0, 0.1, 0.0, 15);
  // Without the file the palette stays as it is, unreported.
  core3d::LoadPaletteFile("green.pal");
  scene->CShade();
  g2d::WaitKeyOrMouse();
  bgi::ClearViewPort();
  g2d::ShowMessage("Funktion mittels RGB-Phong-Shading", g2d::kMessageCaption);
  scene->FillShow();
  demos::SavePictureKeep("f2phong");
  g2d::WaitKeyOrMouse();
  demos::EndDemo();
}
