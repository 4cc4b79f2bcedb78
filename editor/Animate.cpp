#include "editor/Animate.h"

#include <cstdint>

#include "core3d/GraphicsStart.h"
#include "editor/CrossHair.h"
#include "editor/EditorState.h"
#include "editor/Redraw.h"
#include "editor/ValueRange.h"
#include "graphics2d/StatusLine.h"
#include "platform/input/Keyboard.h"
#include "solids/Shape.h"

namespace editor {

namespace {

// Page 0 gets the panel, the menus and the drawing frame of page 1, so
// that the two pages differ only in the frames drawn on them.
void PreparePageZero() {
  core3d::FlipPage();
  MenuWindow.Clear();
  ClearDrawing(15);
  LowerPanel.Clear();
  MenuWindow.Activate();
  MainMenu.Draw();
  ViewMenu.Draw();
  DrawingWindow.Activate();
  core3d::FlipPage();
}

// The observer's turn of one frame, refused (false) when an angle would
// leave the range of a Real: the last angles that are numbers stay.
bool TurnObserver() {
  const double longitude = settings.ObserverLongitude + settings.OffsObs.Longitude;
  const double latitude = settings.ObserverLatitude + settings.OffsObs.Latitude;
  if (!solids::AllFinite({longitude, latitude})) return false;
  settings.ObserverLongitude = longitude;
  settings.ObserverLatitude = latitude;
  return true;
}

}  // namespace

void RenderFrame() {
  core3d::Scene& scene = *EditorScene;
  if (scene.CutMode == 0) scene.Shadows();
  scene.Project(settings.ObserverLongitude, settings.ObserverLatitude, settings.ObserverDistance);
  switch (settings.RenderMode) {
    case render_mode::kWire:
      scene.Show();
      break;
    case render_mode::kHidden:
      scene.CullBackFaces();
      scene.Show();
      break;
    case render_mode::kSolid:
      scene.PriorList();
      scene.FillShow();
      break;
    case render_mode::kFlat:
      scene.SetLineAll(0, 0, 1);
      scene.PriorList();
      scene.CShade();
      scene.FillShow();
      break;
    default:
      break;
  }
  if (settings.VisLight) scene.ShowLights();
  ShowAxes();
}

void Animate() {
  if (ObjectList.Count() == 0) return;
  if (settings.RenderMode == render_mode::kGouraud || settings.RenderMode == render_mode::kPhong) {
    g2d::ShowMessage("Animation nicht bei Gouraud- oder Phongshading moeglich !", g2d::kMessageError);
    g2d::WaitKeyOrMouse();
    return;
  }
  PreparePageZero();
  core3d::Scene& scene = *EditorScene;
  bool observer_refused = false;
  bool key = false;
  do {
    core3d::FlipPage();
    RebuildScene();
    if (!TurnObserver()) observer_refused = true;
    // The scene shares the objects' points: the objects turn with it, and
    // the turn adds up from frame to frame.
    scene.RotateBody(settings.OffsObj.X, settings.OffsObj.Y, settings.OffsObj.Z);
    scene.RotateLights(0, 0, 0, settings.OffsLight.X, settings.OffsLight.Y, settings.OffsLight.Z);
    ClearDrawing(15);
    RenderFrame();
    // Once refused, every later step is refused too: the refusal stands in
    // place of the notice on both pages rather than flashing for one frame.
    if (observer_refused) ShowRefusedValue();
    else g2d::ShowMessage("Abbruch mit rechter Maustaste oder beliebiger Taste !", g2d::kMessageNotice);
    core3d::ShowPage();
    // A negative pause is read as 16 bits unsigned: 65,536 less its size.
    crt::Delay(static_cast<std::uint16_t>(settings.DelayTime));
  } while (!(key = crt::KeyPressed()) && !RightButtonDown());
  // The key that stopped it is taken, both codes of an extended one: left
  // pending, Enter would pick the Animate button again at once.
  if (key && crt::ReadKey() == 0) crt::ReadKey();
  if (core3d::ActivePage == 0) {
    core3d::FlipPage();
    core3d::ShowPage();
  }
}

}  // namespace editor
