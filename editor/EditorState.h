#pragma once
// The editor's shared state: its settings, its four windows and its menus,
// all static objects of the whole run, and the frame-drawing clear of the
// drawing area that many commands call.
//
// Screen layout at 800 x 600 (viewport corners count rows upward from the
// bottom screen row; the bottom 20 rows are the status line's):
//   PictureWindow  0, 98 .. 668, 599   colour 0    world centred on the origin
//   LowerPanel     0, 20 .. 668, 97    colour 112
//   DrawingWindow  0, 98 .. 668, 599   colour 0    world as PictureWindow
//   MenuWindow   669, 20 .. 799, 599   colour 112
// Only the drawing area sets a world window; the menu column draws in that
// same world stretched over its narrow viewport.
#include <cstdint>
#include <optional>

#include "core3d/Body.h"
#include "core3d/Palette.h"
#include "core3d/Scene.h"
#include "editor/ButtonMenu.h"
#include "graphics2d/GraphList.h"
#include "graphics2d/GraphWindow.h"
#include "graphics2d/TextWindow.h"
#include "solids/CSystem.h"

namespace editor {

// A polar position, degrees and world units.
struct PolarSetting {
  double Longitude = 0.0, Latitude = 0.0, Distance = 0.0;
};
// Angles about x, y and z, degrees.
struct TurnSetting {
  double X = 0.0, Y = 0.0, Z = 0.0;
};
struct ObserverTurn {
  double Longitude = 0.0, Latitude = 0.0;
};
// What the last AddLight dialog was given.
struct NewLightSetting {
  double Longitude = 0.0, Latitude = 20.0, Distance = 2000.0;
  std::int16_t Colour = 15, Intensity = 1;
};

// Values of the RenderMode setting.
namespace render_mode {
constexpr std::uint8_t kWire = 0, kHidden = 1, kSolid = 2, kFlat = 3, kGouraud = 4, kPhong = 5;
}

// Built-in defaults; dialogs change them for the rest of the run. The
// Integers the dialogs edit are 16 bits, as their fields are.
struct EditorSettings {
  int ButtonWidth = 500;  // of a menu button, world units
  int ButtonHeight = 16;
  int BevelWidth = 6;     // of a button's side bevels, read as it is built
  std::uint8_t CoordReadout = 0;  // handed to every PlaceCursor

  PolarSetting View3D{-45.0, 45.0, 3000.0};     // the 3D view; its distance is SetView's
  PolarSetting LightPos{-10.0, 35.0, 10000.0};  // light 0, placed by SetView
  // The observer of every projection.
  double ObserverLongitude = -45.0, ObserverLatitude = 45.0, ObserverDistance = 3000.0;
  bool CSystemShown = false;  // the axes follow every redraw
  bool VisLight = false;      // the light symbols follow a drawn scene
  std::uint8_t RenderMode = render_mode::kHidden;
  // Animate's steps a frame: the objects' turn, the observer's and the lights'.
  TurnSetting OffsObj{0.0, 0.0, 10.0};
  ObserverTurn OffsObs;
  TurnSetting OffsLight;
  std::int16_t DelayTime = 0;  // ms after each frame, taken as 16 bits unsigned
  std::int16_t LineColor = 0;  // 0: Wire and Hidden draw every outline in 15
  NewLightSetting NewLight;
};
extern EditorSettings settings;

// The user's objects, in the order they were made; owns them. It stands in
// for GraphList while the scene collects them.
class ObjectCollection : public g2d::GraphCollection {
 public:
  ObjectCollection() : g2d::GraphCollection(5, 5) {}
  ~ObjectCollection() override { FreeAll(); }
  // Member i (from 0) as a body, or null.
  core3d::Body* BodyAt(int i) const { return dynamic_cast<core3d::Body*>(At(i)); }
};
extern ObjectCollection ObjectList;

// Made by the start once the graphics mode is open, kept to the end: every
// object merged for drawing (with the lights, the material and the cut and
// RGB modes), and the coordinate axes.
extern std::optional<core3d::Scene> EditorScene;
extern std::optional<solids::CSystem> EditorCSystem;

// The one window of every dialog, initialised again by each.
extern g2d::TextWindow DialogWindow;

// The solid last taken into ObjectList, and the selection of the Edit and
// Form commands.
struct Selection {
  core3d::Body* NewestObject = nullptr;
  core3d::Body* SelectedObject = nullptr;
  int SelectedIndex = 0;
  int SelectedColor = 0;
};
extern Selection selection;

// The palette of the picture last opened; all zero until then.
extern core3d::Palette256 PicturePalette;

// Back to the state before the start: objects freed, scene and axes gone,
// settings, selection and picture palette at their defaults.
void ResetEditorState();

extern g2d::GraphWindow PictureWindow;
extern g2d::GraphWindow LowerPanel;
extern g2d::GraphWindow DrawingWindow;
extern g2d::GraphWindow MenuWindow;

// MainMenu to OptionsMenu live from the start to the end of the run;
// ObjectMenu is built and destroyed by its own loop.
extern ButtonMenu MainMenu;
extern ButtonMenu ViewMenu;
extern ButtonMenu FileMenu;
extern ButtonMenu ObjectMenu;
extern ButtonMenu EditMenu;
extern ButtonMenu FormMenu;
extern ButtonMenu OptionsMenu;

// The four windows of the start, in the start's order: the picture window
// (not activated), the lower panel (activated, so filled), the drawing
// area with the frame of its world in the current drawing colour, and the
// menu column (activated last). Needs the graphics mode open.
void SetUpWindows();

// Clears the drawing area and frames its world window in `colour`; the
// drawing colour is 15 afterwards. Draws on whatever page is active.
void ClearDrawing(int colour);

}  // namespace editor
