/*
 * Carries out the Edit menu's commands on one shared selection, the object in
 * selection.SelectedObject. EditMenuLoop highlights that object, waits for a pick and hands the
 * command to its function, until DONE is picked. A pick that hits no button is tried as a colour
 * swatch while the swatches are shown. Because the scene shares points with the objects, functions
 * that free objects clear the scene first.
 */
#include "editor/EditCommands.h"

#include <cstdint>

#include "editor/Dialog.h"
#include "editor/EditorMenus.h"
#include "editor/EditorState.h"
#include "editor/FormCommands.h"
#include "editor/Redraw.h"
#include "graphics2d/StatusLine.h"
#include "graphics2d/WorldGraph.h"
#include "platform/bgi/Graph.h"
#include "platform/input/Keyboard.h"

namespace editor {

EditLoopState edit_loop;

namespace {

namespace em = edit_menu;

// How long the notices of INVERT and of a picked colour stand.
constexpr unsigned kNoticeMs = 400;

// The cells must fill the block exactly: 16 x 50 = 800 units across and 16 x 10 = 160 down. A
// change to a cell size needs new edges as well, since SwatchColorAt tests the block first and the
// cells after.
constexpr double kSwatchLeft = -400.0, kSwatchRight = 400.0;
constexpr double kSwatchTop = 0.0, kSwatchBottom = -160.0;
constexpr double kSwatchWidth = 50.0, kSwatchHeight = 10.0;

void ProjectForObserver(core3d::Body& body) {
  body.Project(settings.ObserverLongitude, settings.ObserverLatitude, settings.ObserverDistance);
}

void Notice(const char* text) {
  g2d::ShowMessage(text, g2d::kMessageNotice);
  crt::Delay(kNoticeMs);
  g2d::ShowMessage("", g2d::kMessageClear);
}

}  // namespace

// The distance comes from the View3D setting and not from the caller, so any other
// ObserverDistance is overwritten here.
void SetView(double longitude, double latitude) {
  settings.ObserverLongitude = longitude;
  settings.ObserverLatitude = latitude;
  settings.ObserverDistance = settings.View3D.Distance;
  EditorScene->SetLightPosition(settings.LightPos.Longitude, settings.LightPos.Latitude, settings.LightPos.Distance);
}

void NewScene() {
  // The scene shares the objects' points: it lets go of them first.
  EditorScene->Clear();
  ObjectList.FreeAll();
  selection.SelectedObject = nullptr;
  selection.NewestObject = nullptr;
  selection.SelectedIndex = 0;
  ClearDrawing(15);
  core3d::LightList& lights = EditorScene->Lights;
  // Lights go from the end of the list, which keeps light 0 in place. The pointer is fetched
  // before its entry is removed, as the light itself is deleted afterwards.
  while (lights.Count() > 1) {
    core3d::LightSource* light = lights.At(lights.Count() - 1);
    lights.AtDelete(lights.Count() - 1);
    delete light;
  }
}

// SelectedIndex counts from 1, while BodyAt counts from 0: with three objects the index is 3 and
// the body is BodyAt(2).
void StartSelection() {
  selection.SelectedIndex = ObjectList.Count();
  selection.SelectedObject = ObjectList.BodyAt(ObjectList.Count() - 1);
}

void HighlightSelection() {
  core3d::Body* body = selection.SelectedObject;
  if (body == nullptr) return;
  ProjectForObserver(*body);
  DrawingWindow.Activate();
  // The object's own colour is kept here while it is drawn in colour 12, and put back without
  // drawing. The screen then shows 12 while the object holds its own colour, which lets SelectNext
  // or a later redraw show it normally again.
  selection.SelectedColor = body->LineColor;
  body->SetLineAll(12, 0, 1);
  body->CullBackFaces();
  body->Show();
  body->SetLineAll(selection.SelectedColor, 0, 1);
}

void SelectNext() {
  const int count = ObjectList.Count();
  if (count == 0) return;
  ++selection.SelectedIndex;
  if (core3d::Body* previous = selection.SelectedObject) {
    previous->SetLineAll(selection.SelectedColor, 0, 1);
    previous->Show();
  }
  // Wraps past the end: with three objects, index 3 becomes 4 and then 1, which is BodyAt(0). An
  // index of 0, as DeleteSelected leaves it, becomes 1 by the increment alone.
  if (selection.SelectedIndex > count || selection.SelectedIndex < 1) selection.SelectedIndex = 1;
  selection.SelectedObject = ObjectList.BodyAt(selection.SelectedIndex - 1);
  if (selection.SelectedObject != nullptr) selection.SelectedColor = selection.SelectedObject->LineColor;
}

void DeleteSelected() {
  core3d::Body* body = selection.SelectedObject;
  if (body == nullptr) return;
  ProjectForObserver(*body);
  body->Hide();
  // The scene shares the object's points: it lets go of them before they go.
  EditorScene->Clear();
  ObjectList.Free(body);
  RedrawHidden();
  // The last object becomes the selection, but the index is 0 and not the count, so the next
  // SELECT goes to the first object.
  selection.SelectedObject = ObjectList.BodyAt(ObjectList.Count() - 1);
  selection.SelectedIndex = 0;
}

void TriangulateSelected() {
  core3d::Body* body = selection.SelectedObject;
  if (body == nullptr) return;
  ProjectForObserver(*body);
  // Hide comes before Triangulate, while the object still has the facets it was drawn with.
  body->Hide();
  body->Triangulate();
  RedrawHidden();
}

void InvertSelected() {
  core3d::Body* body = selection.SelectedObject;
  if (body == nullptr) return;
  g2d::ShowMessage("Invert ausgefuehrt !", g2d::kMessageNotice);
  body->InvertFacets();
  crt::Delay(kNoticeMs);
  g2d::ShowMessage("", g2d::kMessageClear);
}

void PropertiesDialog() {
  core3d::Body* body = selection.SelectedObject;
  if (body == nullptr) return;
  // An object loaded from a file that failed at once has no facet to read:
  // the object's own fill stands in for it.
  const core3d::Facet* first = body->GetFacet(1);
  std::int16_t pn = ToField(first != nullptr ? first->pn : 0);
  std::int16_t fcolor = ToField(first != nullptr ? first->FColor : body->FillColor);
  std::int16_t fstyle = ToField(first != nullptr ? first->FillPattern : body->FillPattern);
  // The field below edits this setting directly, so the line colour entered for the object also
  // stays as the chosen line colour.
  settings.LineColor = ToField(body->LineColor);

  Dialog dialog(26, 10, 2);
  dialog.Text(7, 1, "Eigenschaften");
  dialog.Text(5, 4, "pn     = ");
  dialog.Text(5, 5, "FColor = ");
  dialog.Text(5, 6, "FStyle = ");
  dialog.Text(5, 7, "LColor = ");
  dialog.Integer(44, 24, pn);
  dialog.Integer(44, 25, fcolor);
  dialog.Integer(44, 26, fstyle);
  dialog.Integer(44, 27, settings.LineColor);
  dialog.Edit();

  // The values read from the first facet go to the whole object, so facets that differed in
  // colour, pattern or pn become alike even when no field was changed.
  body->SetFillAll(fcolor, fstyle);
  body->SetLineAll(settings.LineColor, 0, 1);
  for (core3d::Facet* facet : body->Facets) facet->pn = pn;
  dialog.Close();
}

int SwatchColorAt(double x, double y) {
  if (!(x >= kSwatchLeft && x <= kSwatchRight && y >= kSwatchBottom && y <= kSwatchTop)) return -1;
  // The cells in colour order; the first that holds the point wins, so an
  // edge goes to the lower colour.
  for (int colour = 0; colour < 256; ++colour) {
    // The colour splits into row and column: 17 gives row 1, column 1, with left edge -350 and top
    // -10, so (-340, -15) finds it. The corner (-350, -10) belongs to four cells and returns 0,
    // the first one tested.
    const int row = colour / 16, col = colour % 16;
    const double left = kSwatchLeft + kSwatchWidth * col, top = -kSwatchHeight * row;
    if (x >= left && x <= left + kSwatchWidth && y >= top - kSwatchHeight && y <= top) return colour;
  }
  return -1;
}

void DrawSwatches() {
  for (int row = 0; row < 16; ++row) {
    for (int col = 0; col < 16; ++col) {
      bgi::SetColor(16 * row + col);
      const double left = kSwatchLeft + kSwatchWidth * col;
      // Ten lines one unit apart fill a cell, each stopping one unit short of its sides. Colour 17
      // runs from x -349 to -301 on y -10 down to -19.
      for (int line = 0; line < 10; ++line) {
        const double y = -kSwatchHeight * row - line;
        g2d::WLine(left + 1, y, left + kSwatchWidth - 1, y);
      }
    }
  }
}

// The swatches share the column with the buttons, so taking them away means clearing the column
// and drawing the menu again.
void ToggleColors() {
  edit_loop.SwatchesShown = !edit_loop.SwatchesShown;
  if (edit_loop.SwatchesShown) {
    MenuWindow.Activate();
    DrawSwatches();
    DrawingWindow.Activate();
  } else {
    MenuWindow.Clear();
    EditMenu.Draw();
  }
}

void PickColor(double x, double y) {
  const int colour = SwatchColorAt(x, y);
  core3d::Body* body = selection.SelectedObject;
  if (colour < 0 || body == nullptr) return;
  if (settings.RenderMode >= render_mode::kSolid && settings.RenderMode <= render_mode::kPhong) {
    const core3d::Facet* first = body->GetFacet(1);
    // One fill pattern is applied along with the colour, that of the first facet, or the object's
    // own if it has no facet.
    body->SetFillAll(colour, first != nullptr ? first->FillPattern : body->FillPattern);
  } else if (settings.RenderMode <= render_mode::kHidden) {
    settings.LineColor = static_cast<std::int16_t>(colour);
    body->SetLineAll(settings.LineColor, 0, 1);
  }
  Notice("Objektfarbe gesetzt !");
}

void EditMenuLoop() {
  ClearDrawing(15);
  RedrawHidden();
  // The flag must match the column, which is cleared next. Left true, it would let picks on empty
  // ground set colours.
  edit_loop.SwatchesShown = false;
  MenuWindow.Clear();
  EditMenu.Draw();
  StartSelection();

  int command = kNoCommand;
  do {
    HighlightSelection();
    command = PickMenuCommand(EditMenu);
    // PickMenuCommand has left the picked point in EditMenu.PickX and PickY. Buttons are asked
    // first, so a swatch counts only where no button was hit.
    if (command == kNoCommand && edit_loop.SwatchesShown) PickColor(EditMenu.PickX, EditMenu.PickY);
    DrawingWindow.Activate();
    switch (command) {
      case em::kSelect: SelectNext(); break;
      case em::kDelete: DeleteSelected(); break;
      case em::kTriangulate: TriangulateSelected(); break;
      case em::kForm:
        FormMenuLoop();
        EditMenu.Draw();
        break;
      case em::kProperty: PropertiesDialog(); break;
      case em::kColors: ToggleColors(); break;
      case em::kInvert: InvertSelected(); break;
      default: break;
    }
  } while (command != kDone);

  MenuWindow.Clear();
  MenuWindow.Activate();
}

}  // namespace editor
