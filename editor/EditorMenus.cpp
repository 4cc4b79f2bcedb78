/*
 * Holds the button menus as tables of label, height and command, and turns a pick in the menu
 * column into a command number. SetUpMenus prepares the lasting menus through their build
 * functions, which add one button for each table row. PickMenuCommand then runs the cross-hair and
 * asks the menu which button was hit. The picked point stays in the menu, where it serves as the
 * next starting place and can be tested against something else.
 */
#include "editor/EditorMenus.h"

#include <span>

#include "editor/CrossHair.h"
#include "editor/EditorState.h"

namespace editor {

namespace {

// The y values lie on a grid of slots 18 units apart, slot n at 275 - 18n: Object is in slot 3 at
// 275 - 54 = 221, EXIT in slot 30 at 275 - 540 = -265. The place of a button comes from y alone,
// not from its position in the table.
struct Row {
  const char* label;  // with its blanks
  double y;
  int command;
};

constexpr double kLeftEdge = -250;

// From top to bottom: File, two empty slots, Object, Edit, Form, a slot,
// CSystem, a slot, Options, a slot, Animate, two slots, the six render
// modes; the View menu below them; EXIT in the lowest slot.
constexpr Row kMain[] = {
    {" File ", 275, main_menu::kFile},       {" Object", 221, main_menu::kObject},
    {" Edit", 203, main_menu::kEdit},        {" Form", 185, main_menu::kForm},
    {" Options", 113, main_menu::kOptions},  {" CSystem", 149, main_menu::kCSystem},
    {" Wire", 23, main_menu::kWire},         {" Hidden", 5, main_menu::kHidden},
    {" Solid", -13, main_menu::kSolid},      {" Flat", -31, main_menu::kFlat},
    {" Gouraud", -49, main_menu::kGouraud},  {" Phong", -67, main_menu::kPhong},
    {"   EXIT ", -265, main_menu::kExit},    {" Animate", 77, main_menu::kAnimate},
};

// These rows stand in the column together with kMain and use slots 22 to 25, which kMain leaves
// empty. A main button placed there would win the pick, since the main menu is asked first.
constexpr Row kView[] = {
    {" 3DVIEW", -121, view_menu::k3DView},
    {" YXVIEW", -139, view_menu::kYXView},
    {" ZXVIEW", -157, view_menu::kZXView},
    {" ZYVIEW", -175, view_menu::kZYView},
};

constexpr Row kFile[] = {
    {" New", 239, file_menu::kNew},         {" OpenDat", 221, file_menu::kOpenDat},
    {" SaveDat", 203, file_menu::kSaveDat}, {" OpenPic", 167, file_menu::kOpenPic},
    {" SavePic", 149, file_menu::kSavePic}, {" ShowPic", 131, file_menu::kShowPic},
    {" About", 95, file_menu::kAbout},      {"   DONE", 41, file_menu::kDone},
};

// The solids are not in the order of their command numbers.
constexpr Row kObject[] = {
    {" BOX", 275, object_menu::kBox},
    {" CUBE", 257, object_menu::kCube},
    {" TETRAH.", 239, object_menu::kTetrahedron},
    {" OCTAH.", 221, object_menu::kOctahedron},
    {" DODEKAH.", 203, object_menu::kDodecahedron},
    {" ICOSAH.", 185, object_menu::kIcosahedron},
    {" XPLANE", 167, object_menu::kXPlane},
    {" YPLANE", 149, object_menu::kYPlane},
    {" ZPLANE", 131, object_menu::kZPlane},
    {" PYRSTUMP", 113, object_menu::kPyramidStump},
    {" PYRAMID", 95, object_menu::kPyramid},
    {" CYLINDER", 77, object_menu::kCylinder},
    {" CONE", 59, object_menu::kCone},
    {" DISC", 41, object_menu::kDisc},
    {" SPHERE", 23, object_menu::kSphere},
    {" TORUS", 5, object_menu::kTorus},
    {" FUNCTION", -13, object_menu::kFunction},
    {" NEW", -49, object_menu::kNew},
    {" EDIT", -67, object_menu::kEdit},
    {" FORM", -85, object_menu::kForm},
    {" CSYSTEM", -229, object_menu::kCSystem},
    {"   DONE", -265, object_menu::kDone},
};

// The gap between Colors at 59 and DONE at -265 has to stay free for the swatches, which cover y 0
// down to -160. A button there would be painted over and would still take the picks meant for a
// swatch.
constexpr Row kEdit[] = {
    {" SELECT", 239, edit_menu::kSelect},   {" DELETE", 203, edit_menu::kDelete},
    {" TRIANG", 185, edit_menu::kTriangulate}, {" INVERT", 167, edit_menu::kInvert},
    {" FORM", 131, edit_menu::kForm},       {" PROPERTY", 77, edit_menu::kProperty},
    {" Colors", 59, edit_menu::kColors},    {"   DONE", -265, edit_menu::kDone},
};

// Two blanks before each label here.
constexpr Row kForm[] = {
    {"  SCALE", 203, form_menu::kScale},     {"  ROT", 185, form_menu::kRotate},
    {"  TRANS", 167, form_menu::kTranslate}, {"  SELECT", 239, form_menu::kSelect},
    {"  CSYSTEM", 131, form_menu::kCSystem}, {"   DONE", -265, form_menu::kDone},
};

// Table order differs from screen order here: VisLight comes before SetMat but stands below it, at
// 5 against 59.
constexpr Row kOptions[] = {
    {" OffsLight", 239, options_menu::kOffsLight}, {" OffsObs", 221, options_menu::kOffsObs},
    {" OffsObj", 203, options_menu::kOffsObj},     {" Distance", 167, options_menu::kDistance},
    {" View3D", 131, options_menu::kView3D},       {" LightPos", 113, options_menu::kLightPos},
    {" AddLight", 77, options_menu::kAddLight},    {" VisLight", 5, options_menu::kVisLight},
    {" SetMat", 59, options_menu::kSetMat},        {" Misc", 41, options_menu::kMisc},
    {" CutObj", -13, options_menu::kCutObj},       {" INT-RGB", -31, options_menu::kIntRgb},
    {"   DONE", -265, options_menu::kDone},
};

// The sizes are read as each button is added.
void Build(ButtonMenu& menu, std::span<const Row> rows) {
  for (const Row& row : rows)
    menu.AddButton(kLeftEdge, row.y, settings.ButtonWidth, settings.ButtonHeight, row.label, row.command);
}

}  // namespace

void BuildMainMenu() { Build(MainMenu, kMain); }
void BuildViewMenu() { Build(ViewMenu, kView); }
void BuildFileMenu() { Build(FileMenu, kFile); }
// ObjectMenu is not in the list of SetUpMenus, so it has to be prepared and built separately
// before it is used.
void BuildObjectMenu() { Build(ObjectMenu, kObject); }
void BuildEditMenu() { Build(EditMenu, kEdit); }
void BuildFormMenu() { Build(FormMenu, kForm); }
void BuildOptionsMenu() { Build(OptionsMenu, kOptions); }

void SetUpMenus() {
  struct Lasting {
    ButtonMenu& menu;
    void (*build)();
  };
  // A build function fills the menu named in its own body, not the one it is paired with, so both
  // halves of a pair must name the same menu.
  const Lasting menus[] = {{MainMenu, BuildMainMenu}, {ViewMenu, BuildViewMenu},
                           {FileMenu, BuildFileMenu}, {EditMenu, BuildEditMenu},
                           {FormMenu, BuildFormMenu}, {OptionsMenu, BuildOptionsMenu}};
  for (const Lasting& m : menus) {
    m.menu.Init(kMenuCursorColor);
    m.build();
  }
}

int PickMenuCommand(ButtonMenu& menu) {
  // The menu window has to be active first, because the cross-hair runs in the active window and
  // returns that window's world units. It is still active on return, so callers that draw
  // elsewhere must switch.
  MenuWindow.Activate();
  PlaceCursor(menu.PickX, menu.PickY, menu.CursorColor, settings.CoordReadout != 0);
  // PickX and PickY are both start and result: the next pick in this menu begins where this one
  // ended.
  PickPoint(menu.PickX, menu.PickY);
  return menu.Hit();
}

int PickMenuOrViewCommand(ButtonMenu& menu) {
  int command = PickMenuCommand(menu);
  if (command == kNoCommand) {
    // Hit takes no point and works from the menu's own PickX and PickY, so the point is copied
    // over. One click thus serves both menus: a pick on 3DVIEW misses the main buttons and is then
    // found here.
    ViewMenu.PickX = menu.PickX;
    ViewMenu.PickY = menu.PickY;
    command = ViewMenu.Hit();
  }
  return command;
}

}  // namespace editor
