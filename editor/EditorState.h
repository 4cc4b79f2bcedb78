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

#include "editor/ButtonMenu.h"
#include "graphics2d/GraphWindow.h"

namespace editor {

// Built-in defaults; dialogs change them for the rest of the run.
struct EditorSettings {
  int ButtonWidth = 500;  // of a menu button, world units
  int ButtonHeight = 16;
  int BevelWidth = 6;     // of a button's side bevels, read as it is built
  std::uint8_t CoordReadout = 0;  // handed to every PlaceCursor
};
extern EditorSettings settings;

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
