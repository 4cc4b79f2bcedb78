// shadowdemo: a triangle casts its shadow on a rectangle while the light,
// the rectangle and the observer move. Every frame is drawn on the hidden
// page and then shown; a key ends each animated phase.
#include <optional>

#include "core3d/GraphicsStart.h"
#include "demos/DemoStart.h"
#include "demos/ParallelProjection.h"
#include "demos/PlanePair.h"
#include "graphics2d/StatusLine.h"
#include "platform/bgi/Graph.h"
#include "platform/input/Keyboard.h"
#include "solids/CSystem.h"

namespace {

using core3d::Real;

std::optional<demos::PlanePair> planes;
std::optional<solids::CSystem> axes;

Real longitude = -45, latitude = 70, distance = 2000;
Real angle = 0, step = 0;

// A frame takes at least this long, so that the animation can be followed
// on a fast machine; it is also the moment the key is looked for.
constexpr unsigned kFrameMs = 40;

void DrawScene() {
  planes->CShade();
  planes->FillShow();
  axes->Show();
  planes->ShowLights();
}

void StartFrame(std::string_view caption) {
  core3d::FlipPage();
  bgi::ClearViewPort();
  g2d::ShowMessage(caption, g2d::kMessageCaption);
}

void EndFrame() {
  core3d::ShowPage();
  crt::Delay(kFrameMs);
}

}  // namespace

int main() {
  demos::StartDemo(demos::kShadowDemo);
  planes.emplace();
  solids::DefaultCSystem(axes);
  axes->Project(longitude, latitude, distance);
  // The light stands at distance 290, whatever the captions say.
  planes->SetLightPosition(0, 30, 290);
  planes->Shadows();
  planes->SetLineAll(0, 0, 1);
  planes->Project(longitude, latitude, distance);
  // The rectangle, being farther, becomes facet 1; nothing sorts again.
  planes->SortFacets();
  DrawScene();
  g2d::ShowMessage("Schattenwurf einer Ebene auf eine andere, Licht-Distanz=800, Aufl.800x600",
                   g2d::kMessageCaption);
  g2d::WaitKeyOrMouse();

  do {
    StartFrame("Rotation der Lichtquelle --> Schattenwurf, theta=30, Distanz=800, Aufl.800x600");
    planes->RotateLights(0, 0, 0, 0, 0, 5);
    planes->Shadows();
    planes->Project(longitude, latitude, distance);
    DrawScene();
    EndFrame();
  } while (!crt::KeyPressed());
  g2d::WaitKeyOrMouse();  // takes the key that ended the loop

  // The rectangle swings 2 degrees a frame up to 42 degrees, then between
  // -38 and 42; angle runs 2 degrees behind it, between -40 and 40.
  angle = 1.0;
  for (int phase = 0; phase <= 2; ++phase) {
    do {
      if (angle == 40) step = -2;
      if (angle == -40) step = 2;
      if (angle == 1) {
        step = 2;
        angle = -2;
      }
      angle = angle + step;
      StartFrame("Rotation unt. Ebene/Schattenwurf/Lichtrotation/Betrachterrotation/Shading");
      demos::RotateFacet(*planes, 1, 0, 0, 0, 0, step, 0);
      planes->RotateLights(0, 0, 0, 0, 0, -3 * phase);
      if (phase == 2) longitude = longitude + 2;
      planes->Shadows();
      planes->Project(longitude, latitude, distance);
      axes->Project(longitude, latitude, distance);
      DrawScene();
      EndFrame();
    } while (!crt::KeyPressed());
    g2d::WaitKeyOrMouse();
  }
  g2d::WaitKeyOrMouse();
  demos::EndDemo();
}
