#pragma once
// The Form loop: scaling, turning and moving the selected object about the
// world origin, each through a dialog of three values with fresh defaults
// (identity values), the selection, the axes switch and the View menu.
// While it runs the objects are shown as hidden-line outlines.
namespace editor {

// Each asks for three values and applies them to the selected object, then
// clears the drawing area and draws every object as outlines again. A
// transformation that would leave a coordinate beyond the range of a Real
// is refused with a message and changes nothing.
void ScaleDialog();
void RotationDialog();
void TranslationDialog();

// Runs the Form menu with the View menu until DONE; leaves the menu column
// cleared for the caller's menu.
void FormMenuLoop();

}  // namespace editor
