/*
 * Carries the scene through rebuild, shadows, projection, face selection and drawing. RedrawHidden
 * gathers the objects first, while DrawScene takes the scene as it stands; both stop when it has
 * no facets and share ShadowsAndProjection, so changed observer settings act on the next redraw.
 */
#include "editor/Redraw.h"

#include "editor/EditorState.h"
#include "graphics2d/GraphList.h"
#include "graphics2d/StatusLine.h"

namespace editor {

namespace {

void ShadowsAndProjection(core3d::Scene& scene) {
  if (scene.CutMode == 0) scene.Shadows();
  scene.Project(settings.ObserverLongitude, settings.ObserverLatitude, settings.ObserverDistance);
}

}  // namespace

void RebuildScene() {
  if (ObjectList.Count() == 0) return;
  g2d::GraphListStandIn objects(ObjectList);
  EditorScene->CollectAll();
}

void RedrawHidden() {
  RebuildScene();
  core3d::Scene& scene = *EditorScene;
  if (scene.Facets.Count() == 0) return;
  ShadowsAndProjection(scene);
  scene.CullBackFaces();
  scene.Show();
}

void DrawScene() {
  core3d::Scene& scene = *EditorScene;
  if (scene.Facets.Count() == 0) return;
  ShadowsAndProjection(scene);
  switch (settings.RenderMode) {
    case render_mode::kWire:
    case render_mode::kHidden:
      if (settings.LineColor == 0) scene.SetLineAll(15, 0, 1);
      if (settings.RenderMode == render_mode::kHidden)
        scene.CullBackFaces();
      else
        scene.MarkAllVisible();
      scene.Show();
      break;
    default:
      g2d::ShowMessage("Moment bitte. Ich berechne Schnittpunkte.", g2d::kMessageNotice);
      ClearDrawing(15);
      if (settings.RenderMode != render_mode::kSolid) scene.SetLineAll(0, 0, 1);
      g2d::ShowMessage("", g2d::kMessageClear);
      scene.PriorList();
      scene.CShade();
      scene.FillShow();
      break;
  }
  if (settings.VisLight) scene.ShowLights();
}

void ShowAxes() {
  if (!settings.CSystemShown) return;
  // Projected anew each time with the scene's observer values, so axes and objects match after a
  // change of view.
  EditorCSystem->Project(settings.ObserverLongitude, settings.ObserverLatitude, settings.ObserverDistance);
  EditorCSystem->Show();
}

}  // namespace editor
