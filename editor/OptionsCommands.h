#pragma once
// The Options loop: dialogs of the editor's settings and of the 3D core's
// (the PriorList bound, the material, the lights), each starting from the
// values in force, and the toggles of the light symbols, the cut mode and
// the RGB model. It draws no scene: what it changes shows in the main
// loop's redraw after DONE.
//
// A value whose field shows it rounded, or as percent signs because it is
// too wide, keeps its full value when its text is confirmed unchanged.
namespace editor {

void OffsLightDialog();  // Animate's turn of the lights a frame
void OffsObsDialog();    // Animate's step of the observer a frame
void OffsObjDialog();    // Animate's turn of the objects a frame
// The observer's distance (kept as the 3D view's distance too, so that the
// next SetView does not take it back) and light 0's.
void DistanceDialog();
// The observer, which also becomes the 3D view.
void View3DDialog();
void LightPosDialog();
// A new light for the scene, from the values entered last time.
void AddLightDialog();
void SetMatDialog();
void MiscDialog();  // RekDepth and DelayTime

void VisLightCommand();
void CutObjCommand();
void IntRGBCommand();

// Runs the Options menu until DONE; then the main and View menus are drawn
// again and the drawing area is cleared.
void OptionsMenuLoop();

}  // namespace editor
