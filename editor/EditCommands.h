#pragma once
// The commands on the selected object, on the view and on the scene as a
// whole: the Edit loop (SELECT, DELETE, TRIANG, INVERT, FORM, PROPERTY and
// the colour swatches), the view presets and NEW.
//
// The selection (editor::selection) is set afresh whenever the Edit or the
// Form loop starts; every command on it does nothing without one.
//
// The swatches: 256 cells in 16 rows of 16 in the menu column's world
// units, below the Colors button. Cell k of row i shows colour 16i + k and
// covers x -400 + 50k .. -400 + 50k + 50, y -10i - 10 .. -10i, bounds
// included; a point on a shared edge belongs to the lower colour.
namespace editor {

// The observer looks from (longitude, latitude) at the 3D view's distance,
// and light 0 goes back to its preset place. Draws nothing.
void SetView(double longitude, double latitude);

// Every object freed, the scene emptied, the drawing area cleared and
// framed, and every light of the scene but the first removed. The
// selection is dropped with the objects.
void NewScene();

// The selection of a loop's start: the last object, counted as number
// ObjectList.Count(), or none.
void StartSelection();
// The selected object in colour 12 with its back faces removed, drawn in
// the drawing area; its own line colour is given back without drawing.
void HighlightSelection();

void SelectNext();
void DeleteSelected();
void TriangulateSelected();
// Reverses the selected object's facets; nothing is redrawn.
void InvertSelected();
// Body number, facet colour, fill pattern and line colour of the selected
// object, read from its first facet (from the object itself when it has
// none) and applied to all of it.
void PropertiesDialog();

// The state of one run of the Edit loop.
struct EditLoopState {
  bool SwatchesShown = false;
};
extern EditLoopState edit_loop;

// The swatch colour under a point of the menu column, or -1 outside them.
int SwatchColorAt(double x, double y);
// The 256 cells in the active window, in the current line style.
void DrawSwatches();
// Shows the swatches in the menu column, or clears it and draws the Edit
// menu again.
void ToggleColors();
// A picked swatch colours the selected object: its fills in the filled
// render modes, its outlines (and the chosen line colour) in Wire and
// Hidden.
void PickColor(double x, double y);

// Runs the Edit menu until DONE; leaves the menu column cleared and
// active, for the caller to draw its menus again.
void EditMenuLoop();

}  // namespace editor
