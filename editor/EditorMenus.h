#pragma once
// The editor's seven menus: every button's label, place and command. All
// buttons have their left edge at x -250 and ButtonWidth x ButtonHeight
// faces, in slots 18 units apart (y is the face's lower edge); they are
// drawn and picked with the menu column active, in the drawing area's
// world. One number means different commands in different menus.
#include "editor/ButtonMenu.h"

namespace editor {

namespace main_menu {
constexpr int kFile = 1, kObject = 2, kEdit = 3, kForm = 4, kOptions = 6, kWire = 10, kHidden = 11,
              kSolid = 12, kFlat = 13, kGouraud = 14, kPhong = 15, kAnimate = 16, kCSystem = 19,
              kExit = 100;
}
namespace view_menu {
constexpr int k3DView = 20, kYXView = 21, kZXView = 22, kZYView = 23;
}
namespace file_menu {
constexpr int kNew = 1, kOpenDat = 2, kSaveDat = 3, kOpenPic = 4, kSavePic = 5, kShowPic = 6,
              kAbout = 7, kDone = 100;
}
namespace object_menu {
constexpr int kBox = 1, kCube = 2, kTetrahedron = 3, kOctahedron = 4, kDodecahedron = 5,
              kIcosahedron = 6, kXPlane = 7, kYPlane = 8, kZPlane = 9, kSphere = 10, kTorus = 11,
              kPyramidStump = 12, kCylinder = 13, kCone = 14, kPyramid = 15, kDisc = 16,
              kFunction = 17, kCSystem = 19, kEdit = 24, kForm = 25, kNew = 26, kDone = 100;
}
namespace edit_menu {
constexpr int kSelect = 1, kDelete = 2, kTriangulate = 3, kForm = 4, kProperty = 5, kColors = 6,
              kInvert = 7, kDone = 100;
}
namespace form_menu {
constexpr int kScale = 1, kRotate = 2, kTranslate = 3, kSelect = 4, kCSystem = 5, kDone = 100;
}
namespace options_menu {
constexpr int kOffsLight = 1, kOffsObs = 2, kOffsObj = 3, kDistance = 4, kView3D = 5, kLightPos = 6,
              kAddLight = 7, kVisLight = 8, kSetMat = 9, kMisc = 10, kCutObj = 11, kIntRgb = 12,
              kDone = 100;
}

// All seven menus use this cross-hair colour.
constexpr int kMenuCursorColor = 15;

// Each adds its menu's buttons, in the order of testing and drawing, to
// the menu as it stands (Init it first).
void BuildMainMenu();
void BuildViewMenu();
void BuildFileMenu();
void BuildObjectMenu();
void BuildEditMenu();
void BuildFormMenu();
void BuildOptionsMenu();

// Activates the menu column, lets the user pick a point there with the
// cross-hair starting where this menu's last pick was, and gives the
// command of the button hit, or kNoCommand.
int PickMenuCommand(ButtonMenu& menu);
// The same, with the View menu's buttons tried at that point where none
// of menu's was hit.
int PickMenuOrViewCommand(ButtonMenu& menu);

// Init and build of the six menus that live for the whole run, in the
// order of the start: main, View, File, Edit, Form, Options.
void SetUpMenus();

}  // namespace editor
