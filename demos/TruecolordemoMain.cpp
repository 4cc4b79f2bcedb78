// truecolordemo: the surface 3 sin(t) / t Phong-shaded with 24-bit pixels
// in 640 x 480, or flat through the palette where the card has no 24-bit
// mode; the program ends after a line on the console (Enter).
#include <optional>

#include "core3d/Scene.h"
#include "demos/DemoStart.h"
#include "demos/Flaeche.h"
#include "demos/ParallelProjection.h"
#include "demos/TrueColorMode.h"
#include "platform/dos/Console.h"

namespace {

std::optional<demos::SincFlaeche> surface;
std::optional<core3d::Scene> scene;

}  // namespace

int main() {
  demos::StartDemo(demos::kTrueColorDemo);
  demos::SetTrueColorMode();
  surface.emplace(25, -10, -10, 10, 10);
  // In the true-colour mode the Scene starts in RGB mode with Phong;
  // otherwise it shades flat through the palette.
  scene.emplace();
  scene->Merge(&*surface);
  scene->ScaleBody(15, 15, 15);
  scene->SetLightPosition(0, 50, 3000);
  scene->SetFillAll(1, 1);
  demos::ProjectParallel(*scene, -55, 65);
  scene->SetLightPosition(-20, 60, 3000);
  scene->SetMaterial(1.0, 0.1, 0.8, 3);
  scene->CShade();
  scene->FillShow();
  console::ReadLn();
  demos::EndDemo();
}
