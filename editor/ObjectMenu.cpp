/*
 * Runs the Object menu and turns its commands into solids. A command is looked up in a table of
 * forms; the form's dialog collects the values, its maker builds the solid on the heap, and
 * TakeNewObject hands that to ObjectList and merges it into EditorScene. The loop then redraws the
 * outlines, except after the commands RedrawsAfter names. Menus, windows, settings and the scene
 * are shared editor state, so the loop activates the drawing window before it acts and puts the
 * main menus back at the end.
 */
#include "editor/ObjectMenu.h"

#include <array>
#include <string>
#include <string_view>

#include "editor/Dialog.h"
#include "editor/EditCommands.h"
#include "editor/Editor.h"
#include "editor/EditorMenus.h"
#include "editor/EditorState.h"
#include "editor/FileCommands.h"
#include "editor/FormCommands.h"
#include "editor/Redraw.h"
#include "editor/ValueRange.h"
#include "graphics2d/GraphList.h"
#include "solids/Disc.h"
#include "solids/Frustum.h"
#include "solids/Planes.h"
#include "solids/Polyhedra.h"
#include "solids/Sphere.h"
#include "solids/Torus.h"

namespace editor {

namespace {

// The solid dialogs: one window of colour 2 each, the title on window
// line 1, the labels from window line 4 down and the field of label k at
// absolute column 45, line 23 + k (window line 4 is absolute line 24 for
// the 10-line windows).
constexpr int kSolidColour = 2;
constexpr int kSolidLines = 10;
constexpr int kFieldColumn = 45;
constexpr int kFirstFieldLine = 24;
constexpr int kFirstLabelLine = 4;
constexpr int kMaxFields = 5;

// None is what an unfilled entry of a form's field array holds, so it ends the list.
enum class Kind { None, Real, Integer };

struct Field {
  Kind kind = Kind::None;
  std::string_view label;
  // Holds the default of either kind; for an integer field it is narrowed to 16 bits.
  double start = 0.0;
};

using Values = std::array<double, kMaxFields>;

// Cuts towards zero; the values passed here come from 16-bit integer fields, so nothing is lost.
int Int(double v) { return static_cast<int>(v); }

struct SolidForm {
  int command;
  std::string_view title;
  int title_column;
  int width;
  int label_column;
  std::array<Field, kMaxFields> fields;
  // A maker reads its values by field position, so reordering the fields of a form means changing
  // the v indexes as well.
  core3d::Body* (*make)(const Values& v);
};

namespace om = object_menu;
constexpr Kind R = Kind::Real, I = Kind::Integer;

// Fields past the last one given stay None. Disc's h is an integer field passed on as a double, so
// only whole numbers reach it.
const SolidForm kSolidForms[] = {
    {om::kBox, "Box", 10, 22, 1,
     {{{R, "XLength: xl= ", 100}, {R, "YLength: yl= ", 100}, {R, "ZLength: zl= ", 100}, {I, "PN:      pn= ", 1}}},
     [](const Values& v) -> core3d::Body* { return new solids::Box(v[0], v[1], v[2], Int(v[3])); }},
    {om::kCube, "Wuerfel", 8, 22, 1,
     {{{R, "Length:  l  = ", 100}, {I, "PN:      pn = ", 2}}},
     [](const Values& v) -> core3d::Body* { return new solids::Wuerfel(v[0], Int(v[1])); }},
    {om::kTetrahedron, "Tetraeder", 7, 22, 1,
     {{{R, "Length:  l = ", 100}, {I, "PN:      pn= ", 3}}},
     [](const Values& v) -> core3d::Body* { return new solids::Tetraeder(v[0], 0, 0, 0, Int(v[1])); }},
    {om::kOctahedron, "Oktaeder", 7, 22, 1,
     {{{R, "Length:  l = ", 100}, {I, "PN:      pn= ", 4}}},
     [](const Values& v) -> core3d::Body* { return new solids::Oktaeder(v[0], 0, 0, 0, Int(v[1])); }},
    {om::kDodecahedron, "Dodekaeder", 7, 22, 1,
     {{{R, "Length:  l = ", 100}, {I, "PN:      pn= ", 5}}},
     [](const Values& v) -> core3d::Body* { return new solids::Dodekaeder(v[0], 0, 0, 0, Int(v[1])); }},
    {om::kIcosahedron, "Ikosaeder", 7, 22, 1,
     {{{R, "Length:  l = ", 100}, {I, "PN:      pn= ", 6}}},
     [](const Values& v) -> core3d::Body* { return new solids::Ikosaeder(v[0], 0, 0, 0, Int(v[1])); }},
    {om::kXPlane, "XPlane", 9, 24, 1,
     {{{R, " YLength: yl= ", 150}, {R, " ZLength: zl= ", 100}, {I, " PN:      pn= ", 7}}},
     [](const Values& v) -> core3d::Body* { return new solids::XPlane(v[0], v[1], Int(v[2])); }},
    {om::kYPlane, "YPlane", 9, 24, 1,
     {{{R, " XLength: xl= ", 150}, {R, " ZLength: zl= ", 100}, {I, " PN:      pn= ", 8}}},
     [](const Values& v) -> core3d::Body* { return new solids::YPlane(v[0], v[1], Int(v[2])); }},
    {om::kZPlane, "ZPlane", 9, 24, 1,
     {{{R, " XLength: xl= ", 150}, {R, " YLength: yl= ", 100}, {I, " PN:      pn= ", 9}}},
     [](const Values& v) -> core3d::Body* { return new solids::ZPlane(v[0], v[1], Int(v[2])); }},
    {om::kPyramidStump, "Pyramidenstumpf", 4, 22, 5,
     {{{R, "r1    = ", 50}, {R, "r2    = ", 25}, {R, "h     = ", 100}, {R, "alpha = ", 90}, {I, "pn    = ", 12}}},
     [](const Values& v) -> core3d::Body* {
       return new solids::Pyramidenstumpf(v[0], v[1], v[2], v[3], Int(v[4]));
     }},
    {om::kCylinder, "Zylinder", 7, 22, 5,
     {{{R, "rz    = ", 50}, {R, "hz    = ", 100}, {R, "alpha = ", 10}, {I, "pn    = ", 13}}},
     [](const Values& v) -> core3d::Body* { return new solids::Zylinder(v[0], v[1], v[2], Int(v[3])); }},
    {om::kCone, "Kegel", 9, 22, 5,
     {{{R, "rc    = ", 50}, {R, "hc    = ", 100}, {R, "alpha = ", 10}, {I, "pn    = ", 14}}},
     [](const Values& v) -> core3d::Body* { return new solids::Kegel(v[0], v[1], v[2], Int(v[3])); }},
    {om::kPyramid, "Pyramide", 8, 24, 8,
     {{{R, "rp = ", 50}, {R, "hp = ", 100}, {I, "pn = ", 15}}},
     [](const Values& v) -> core3d::Body* { return new solids::Pyramide(v[0], v[1], Int(v[2])); }},
    {om::kDisc, "Disc", 9, 22, 5,
     {{{R, "ri    = ", 10}, {R, "ro    = ", 50}, {I, "h     = ", 1}, {R, "alpha = ", 10}, {I, "pn    = ", 16}}},
     [](const Values& v) -> core3d::Body* { return new solids::Disc(v[0], v[1], v[2], v[3], Int(v[4])); }},
    {om::kSphere, "Kugel", 9, 22, 3,
     {{{I, "Ecken  = ", 12}, {R, "alpha  = ", 18}, {R, "Radius = ", 100}, {I, "pn     = ", 10}}},
     [](const Values& v) -> core3d::Body* { return new solids::Kugel(Int(v[0]), v[1], v[2], Int(v[3])); }},
    {om::kTorus, "Torus", 9, 22, 1,
     {{{I, "Ecken     = ", 12}, {R, "alpha     = ", 18}, {R, "Radius r1 = ", 30}, {R, "Radius r2 = ", 100},
       {I, "pn        = ", 11}}},
     [](const Values& v) -> core3d::Body* { return new solids::Torus(Int(v[0]), v[1], v[2], v[3], Int(v[4])); }},
};

// Null tells SolidDialog that the command has no form, as with DONE.
const SolidForm* FormOf(int command) {
  for (const SolidForm& form : kSolidForms)
    if (form.command == command) return &form;
  return nullptr;
}

// The value arrays outlive the dialog, whose fields are bound to their elements: Edit fills them,
// and the inner block ends the dialog before the solid is built.
core3d::Body* RunSolidForm(const SolidForm& form) {
  Values reals{};
  std::array<std::int16_t, kMaxFields> integers{};
  {
    Dialog dialog(form.width, kSolidLines, kSolidColour);
    dialog.Text(form.title_column, 1, form.title);
    for (int k = 0; k < kMaxFields && form.fields[k].kind != Kind::None; ++k)
      dialog.Text(form.label_column, kFirstLabelLine + k, form.fields[k].label);
    for (int k = 0; k < kMaxFields && form.fields[k].kind != Kind::None; ++k) {
      const Field& field = form.fields[k];
      if (field.kind == Kind::Real) {
        reals[k] = field.start;
        dialog.Real(kFieldColumn, kFirstFieldLine + k, reals[k]);
      } else {
        integers[k] = static_cast<std::int16_t>(field.start);
        dialog.Integer(kFieldColumn, kFirstFieldLine + k, integers[k]);
      }
    }
    dialog.Edit();
    dialog.Close();
  }
  // Brings both kinds into one array for the maker. Box confirmed with its defaults has
  // integers[3] = 1, so v becomes 100, 100, 100, 1, 0; the last stays 0 because the form has four
  // fields.
  for (int k = 0; k < kMaxFields; ++k)
    if (form.fields[k].kind == Kind::Integer) reals[k] = integers[k];
  core3d::Body* solid = form.make(reals);
  // The builders refuse what is no number; a solid whose points are
  // numbers too large to be projected is not taken either.
  if (solid != nullptr && !WithinReach(*solid)) {
    delete solid;
    ShowRefusedValue();
    return nullptr;
  }
  return solid;
}

// After the commands that draw nothing more themselves, the outlines of
// every object are drawn anew.
bool RedrawsAfter(int command) {
  // Only the command is looked at, so a solid's command redraws even when its dialog yielded null.
  // CSystem and Function draw within their own cases.
  switch (command) {
    case kNoCommand:
    case kDone:
    case om::kCSystem:
    case om::kEdit:
    case om::kForm:
    case om::kFunction:
      return false;
    default:
      return true;
  }
}

// Works on the scene as it stands, without RedrawHidden's rebuild, because TakeNewObject has
// already merged a new solid. The drawing area is cleared only after shadows, projection and
// culling are done, so the old picture stays up meanwhile; with no facets it is not cleared here
// at all.
void RedrawOutlines() {
  core3d::Scene& scene = *EditorScene;
  if (scene.Facets.Count() == 0) return;
  if (scene.CutMode == 0) scene.Shadows();
  scene.Project(settings.ObserverLongitude, settings.ObserverLatitude, settings.ObserverDistance);
  scene.CullBackFaces();
  ClearDrawing(15);
  scene.Show();
  ShowAxes();
}

}  // namespace

core3d::Body* SolidDialog(int command) {
  const SolidForm* form = FormOf(command);
  return form != nullptr ? RunSolidForm(*form) : nullptr;
}

core3d::Body* BoxDialog() { return SolidDialog(om::kBox); }
core3d::Body* WuerfelDialog() { return SolidDialog(om::kCube); }
core3d::Body* TetraederDialog() { return SolidDialog(om::kTetrahedron); }
core3d::Body* OktaederDialog() { return SolidDialog(om::kOctahedron); }
core3d::Body* DodekaederDialog() { return SolidDialog(om::kDodecahedron); }
core3d::Body* IkosaederDialog() { return SolidDialog(om::kIcosahedron); }
core3d::Body* XPlaneDialog() { return SolidDialog(om::kXPlane); }
core3d::Body* YPlaneDialog() { return SolidDialog(om::kYPlane); }
core3d::Body* ZPlaneDialog() { return SolidDialog(om::kZPlane); }
core3d::Body* PyramidenstumpfDialog() { return SolidDialog(om::kPyramidStump); }
core3d::Body* ZylinderDialog() { return SolidDialog(om::kCylinder); }
core3d::Body* PyramideDialog() { return SolidDialog(om::kPyramid); }
core3d::Body* KegelDialog() { return SolidDialog(om::kCone); }
core3d::Body* DiscDialog() { return SolidDialog(om::kDisc); }
core3d::Body* KugelDialog() { return SolidDialog(om::kSphere); }
core3d::Body* TorusDialog() { return SolidDialog(om::kTorus); }

// The solid has to survive DeleteAll, because it is used right after; the list is emptied even for
// a null solid. Insert comes before Merge, so a solid that ObjectList turns down is freed before
// the scene or the selection can point to it.
void TakeNewObject(core3d::Body* solid) {
  g2d::GraphList().DeleteAll();
  if (solid == nullptr) return;
  if (!ObjectList.Insert(solid)) {
    delete solid;
    return;
  }
  selection.NewestObject = solid;
  EditorScene->Merge(solid);
  solid->SetScreenCenter(0, 0);
}

// Needs no Merge for a loaded object: RedrawHidden collects the scene again from ObjectList.
void FunctionCommand() {
  if (LoadChosenDat()) g2d::GraphList().DeleteAll();
  if (settings.CSystemShown) EditorCSystem->Show();
  RedrawHidden();
}

void ObjectMenuLoop() {
  ObjectMenu.Init(kMenuCursorColor);
  BuildObjectMenu();
  MenuWindow.Clear();
  ObjectMenu.Draw();
  ViewMenu.Draw();
  ClearDrawing(15);
  RedrawHidden();
  g2d::GraphList().DeleteAll();  // the new menu's elements
  if (settings.CSystemShown) EditorCSystem->Show();

  int command = kNoCommand;
  do {
    command = PickMenuOrViewCommand(ObjectMenu);
    // The cases below draw into whatever window is active, so the drawing window has to be made
    // current after each pick.
    DrawingWindow.Activate();

    core3d::Body* made = nullptr;
    switch (command) {
      case om::kFunction:
        FunctionCommand();
        break;
      case om::kCSystem:
        // Switching on can draw the axes over the present picture; switching off has to clear and
        // redraw the outlines, since the axes are already part of it.
        settings.CSystemShown = !settings.CSystemShown;
        if (settings.CSystemShown) {
          ShowAxes();
        } else {
          ClearDrawing(15);
          RedrawHidden();
        }
        break;
      case view_menu::k3DView:
      case view_menu::kYXView:
      case view_menu::kZXView:
      case view_menu::kZYView:
        SetPresetView(command);
        break;
      case om::kEdit:
      case om::kForm:
        if (command == om::kEdit)
          EditMenuLoop();
        else
          FormMenuLoop();
        // FormMenuLoop returns with the menu column cleared, so both menus are drawn again;
        // ObjectMenu itself is still built.
        ObjectMenu.Draw();
        ViewMenu.Draw();
        break;
      case om::kNew:
        NewScene();
        break;
      default:
        // DONE and no command land here too; they have no form, so made stays null and nothing is
        // taken.
        made = SolidDialog(command);
        break;
    }
    if (made != nullptr) TakeNewObject(made);
    if (RedrawsAfter(command)) RedrawOutlines();
  } while (command != kDone);

  MenuWindow.Clear();
  MainMenu.Draw();
  ViewMenu.Draw();
  ClearDrawing(15);
  // Matches the Init at the top; each run builds the menu anew.
  ObjectMenu.Done();
}

}  // namespace editor
