#pragma once
// The Object menu: the catalogue of solids, each asked for by a dialog of
// its dimensions and body number, object files loaded as new objects, and
// the View menu, NEW, EDIT, FORM and the axes switch. While it runs, the
// objects are shown as hidden-line outlines; the render mode applies when
// the main loop redraws after DONE.
#include "core3d/Body.h"

namespace editor {

// Builds the Object menu, runs it until DONE and frees it again.
void ObjectMenuLoop();

// The solid of an Object menu command (1 to 16): its dialog, with fresh
// defaults every time, then the solid made on the heap with the values
// (it enters GraphList, which holds nothing else afterwards). Null for any
// other command. The caller takes the solid over.
core3d::Body* SolidDialog(int command);

core3d::Body* BoxDialog();
core3d::Body* WuerfelDialog();
core3d::Body* TetraederDialog();
core3d::Body* OktaederDialog();
core3d::Body* DodekaederDialog();
core3d::Body* IkosaederDialog();
core3d::Body* XPlaneDialog();
core3d::Body* YPlaneDialog();
core3d::Body* ZPlaneDialog();
core3d::Body* PyramidenstumpfDialog();
core3d::Body* ZylinderDialog();
core3d::Body* PyramideDialog();
core3d::Body* KegelDialog();
core3d::Body* DiscDialog();
core3d::Body* KugelDialog();
core3d::Body* TorusDialog();

// ObjectList takes the solid over (one that does not fit is freed), and it
// joins EditorScene with its screen centre at the origin.
void TakeNewObject(core3d::Body* solid);

// FUNCTION: an object file chosen in the file chooser becomes one new
// object (with what could be read of it); then the outlines are redrawn,
// chosen or not.
void FunctionCommand();

}  // namespace editor
