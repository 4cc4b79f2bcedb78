#pragma once
// Drawing the user's objects: the scene rebuilt from ObjectList and drawn
// as hidden-line outlines (what the menu loops show while they run), or in
// the render mode (the main loop's picture after a command).
namespace editor {

// EditorScene := every object of ObjectList merged (ObjectList stands in
// for GraphList while the scene collects). Nothing when ObjectList is empty.
void RebuildScene();

// Rebuilds the scene and, when it holds a facet, draws the outlines of its
// front faces in the active window: shadows first without the cut mode,
// then the projection for the observer. Neither clears the window nor
// changes line colours; draws no light symbols and no axes.
void RedrawHidden();

// The scene in the render mode, without rebuilding it:
//   Wire, Hidden  outlines over the present picture, in colour 15 while no
//                 line colour was chosen (Hidden culls back faces first);
//   the others    the drawing area cleared under a notice, outlines black
//                 except in Solid, then PriorList, CShade and FillShow.
// Shadows go first without the cut mode. The light symbols follow when
// they are switched on. Nothing when the scene holds no facet.
void DrawScene();

// The axes for the observer, when they are switched on.
void ShowAxes();

}  // namespace editor
