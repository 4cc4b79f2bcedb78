/*
 * Holds the editor's shared objects and brings them into their start state or back to it.
 * SetUpWindows lays out the four windows, with worlds taken from the screen size, so the graphics
 * mode must be open by then. ResetEditorState takes the objects down in the order their sharing
 * demands. ClearDrawing gives the commands an empty, framed drawing area.
 */
#include "editor/EditorState.h"

#include "graphics2d/WorldGraph.h"
#include "platform/bgi/Graph.h"

namespace editor {

EditorSettings settings;
ObjectCollection ObjectList;
std::optional<core3d::Scene> EditorScene;
std::optional<solids::CSystem> EditorCSystem;
g2d::TextWindow DialogWindow;
Selection selection;
core3d::Palette256 PicturePalette{};

g2d::GraphWindow PictureWindow;
g2d::GraphWindow LowerPanel;
g2d::GraphWindow DrawingWindow;
g2d::GraphWindow MenuWindow;

ButtonMenu MainMenu;
ButtonMenu ViewMenu;
ButtonMenu FileMenu;
ButtonMenu ObjectMenu;
ButtonMenu EditMenu;
ButtonMenu FormMenu;
ButtonMenu OptionsMenu;

namespace {

// The world of the drawing area: the screen's size centred on the origin,
// with real halves (799 / 2 is 399.5).
double HalfWidth() { return bgi::GetMaxX() / 2.0; }
// 599 / 2 is 299.5. The world's 799 by 599 units fill a viewport spanning 668 by 501 pixels, about
// 1.2 units a pixel both ways.
double HalfHeight() { return bgi::GetMaxY() / 2.0; }

}  // namespace

void SetUpWindows() {
  PictureWindow.Init();
  PictureWindow.SetWorld(-HalfWidth(), -HalfHeight(), HalfWidth(), HalfHeight());
  PictureWindow.SetViewport(0, 98, 668, 599, true, 0);

  LowerPanel.Init();
  LowerPanel.SetViewport(0, 20, 668, 97, true, 112);
  LowerPanel.Activate();

  DrawingWindow.Init();
  DrawingWindow.SetWorld(-HalfWidth(), -HalfHeight(), HalfWidth(), HalfHeight());
  DrawingWindow.SetViewport(0, 98, 668, 599, true, 0);
  g2d::WRectangle(-HalfWidth(), -HalfHeight(), HalfWidth(), HalfHeight());

  MenuWindow.Init();
  MenuWindow.SetViewport(669, 20, 799, 599, true, 112);
  MenuWindow.Activate();
}

void ResetEditorState() {
  // Its pointers refer to bodies that FreeAll frees below, so they are dropped in the same reset
  // and cannot dangle.
  selection = Selection{};
  // The scene shares the objects' points: it goes first.
  EditorScene.reset();
  EditorCSystem.reset();
  ObjectList.FreeAll();
  settings = EditorSettings{};
  PicturePalette = core3d::Palette256{};
}

void ClearDrawing(int colour) {
  DrawingWindow.Clear();
  bgi::SetColor(colour);
  g2d::WRectangle(-HalfWidth(), -HalfHeight(), HalfWidth(), HalfHeight());
  bgi::SetColor(15);
}

}  // namespace editor
