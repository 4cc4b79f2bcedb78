/*
 * Scales, turns or moves the selected body by three typed values. FormMenuLoop highlights the
 * selection, takes a command and runs it. The three dialogs share TransformDialog, which a spec
 * supplies with title, labels, defaults and kind; it asks for the values, has ApplyWithinReach
 * change the points or put them back, and redraws. Views and axes are handled in the loop itself.
 */
#include "editor/FormCommands.h"

#include <array>
#include <string_view>
#include <vector>

#include "editor/Dialog.h"
#include "editor/EditCommands.h"
#include "editor/Editor.h"
#include "editor/EditorMenus.h"
#include "editor/EditorState.h"
#include "editor/Redraw.h"
#include "editor/ValueRange.h"

namespace editor {

namespace {

namespace fm = form_menu;
namespace vm = view_menu;

enum class Transform { Scale, Rotate, Translate };

// The defaults are the neutral values, 1 for a scale and 0 for a turn or shift, so confirming them
// asks for no change.
struct TransformDialogSpec {
  std::string_view title;
  std::array<std::string_view, 3> labels;
  std::array<double, 3> defaults;
  Transform transform;
};

constexpr TransformDialogSpec kScale{
    "Skalierung", {"XScal: xs = ", "YScal: ys = ", "ZScal: zs = "}, {1.0, 1.0, 1.0}, Transform::Scale};
constexpr TransformDialogSpec kRotation{
    "Rotation", {"XRot: wx = ", "YRot: wy = ", "ZRot: wz = "}, {0.0, 0.0, 0.0}, Transform::Rotate};
constexpr TransformDialogSpec kTranslation{
    "Translation", {"XTrans: tx = ", "YTrans: ty = ", "ZTrans: tz = "}, {0.0, 0.0, 0.0}, Transform::Translate};

void Apply(core3d::Body& body, Transform transform, const std::array<double, 3>& v) {
  switch (transform) {
    case Transform::Scale: body.ScaleBody(v[0], v[1], v[2]); break;
    case Transform::Rotate: body.RotateBody(v[0], v[1], v[2]); break;
    case Transform::Translate: body.TranslateBody(v[0], v[1], v[2]); break;
  }
}

// Applies the transformation unless a coordinate would leave the range of
// a Real or the reach of the drawing: such a body could be neither drawn
// nor saved and read back, so its points are put back as they were (false).
bool ApplyWithinReach(core3d::Body& body, Transform transform, const std::array<double, 3>& v) {
  // Apply changes the points in place, so their coordinates are copied and not the pointers. An
  // inverse transformation could not serve instead: a scale of 0 has none.
  std::vector<core3d::Vector3> before;
  before.reserve(static_cast<std::size_t>(body.Points.Count()));
  for (const core3d::Point3D* p : body.Points) before.push_back(p->GetXYZ());
  Apply(body, transform, v);
  if (WithinReach(body)) return true;
  std::size_t i = 0;
  // Coordinates go back by position, which relies on the transformation leaving the number and
  // order of the points alone.
  for (core3d::Point3D* p : body.Points) {
    const core3d::Vector3& b = before[i++];
    p->Init(b.x, b.y, b.z);
  }
  return false;
}

void TransformDialog(const TransformDialogSpec& spec) {
  core3d::Body* body = selection.SelectedObject;
  // Without a selection no dialog opens and nothing is redrawn.
  if (body == nullptr) return;
  std::array<double, 3> values = spec.defaults;
  {
    Dialog dialog(22, 8, 2);
    dialog.Text(7, 1, spec.title);
    for (int i = 0; i < 3; ++i) dialog.Text(2, 4 + i, spec.labels[static_cast<std::size_t>(i)]);
    for (int i = 0; i < 3; ++i) dialog.Real(45, 25 + i, values[static_cast<std::size_t>(i)]);
    dialog.Edit();
    dialog.Close();
  }
  body->Project(settings.ObserverLongitude, settings.ObserverLatitude, settings.ObserverDistance);
  const bool applied = ApplyWithinReach(*body, spec.transform, values);
  ClearDrawing(15);
  RedrawHidden();
  // After the redraw, so that its messages do not hide the refusal.
  if (!applied) ShowRefusedValue();
}

}  // namespace

void ScaleDialog() { TransformDialog(kScale); }
void RotationDialog() { TransformDialog(kRotation); }
void TranslationDialog() { TransformDialog(kTranslation); }

void FormMenuLoop() {
  ClearDrawing(15);
  RedrawHidden();
  if (settings.CSystemShown) EditorCSystem->Show();
  MenuWindow.Clear();
  FormMenu.Draw();
  ViewMenu.Draw();
  StartSelection();

  int command = kNoCommand;
  do {
    // Repeated on each pass, because a command's redraw clears the drawing area and the highlight
    // with it.
    HighlightSelection();
    // One switch serves both menus, since the Form numbers 1 to 5 and 100 do not meet the View
    // numbers 20 to 23.
    command = PickMenuOrViewCommand(FormMenu);
    DrawingWindow.Activate();
    switch (command) {
      case fm::kScale: ScaleDialog(); break;
      case fm::kRotate: RotationDialog(); break;
      case fm::kTranslate: TranslationDialog(); break;
      case fm::kSelect: SelectNext(); break;
      case fm::kCSystem:
        settings.CSystemShown = !settings.CSystemShown;
        // Axes switched off are still on the screen and go only when the area is cleared and
        // redrawn; switched on, they are left to ShowAxes at the end of the pass.
        if (!settings.CSystemShown) {
          ClearDrawing(15);
          RedrawHidden();
        }
        break;
      case vm::k3DView:
      case vm::kYXView:
      case vm::kZXView:
      case vm::kZYView:
        ClearDrawing(15);
        SetPresetView(command);
        break;
      default: break;
    }
    // The area was cleared for the new view, so the objects have to be drawn again before the axes
    // and the highlight.
    if (command >= vm::k3DView && command <= vm::kZYView) RedrawHidden();
    if (command != kDone) ShowAxes();
  } while (command != kDone);

  MenuWindow.Clear();
}

}  // namespace editor
