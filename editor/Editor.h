#pragma once
// The editor Tarno as a whole: its start, the main command loop and the
// program block. The editor works on display page 1 in the 800 x 600 x 256
// mode: the drawing area at the upper left, the menu column at the right,
// the panel strip below the drawing area and the status line at the
// bottom. Every command is a pick on a button of the main or View menu;
// after it the scene is drawn again in the render mode.
namespace editor {

// Graphics start on page 1, the four windows, the six lasting menus, an
// empty ObjectList, EditorScene with light 0 at LightPos, and the axes;
// the scene and the axes have their screen centre at the origin.
void SetUpEditor();

// The main loop; returns once EXIT is confirmed.
void RunEditor();

// One pass's command (as the main and View menus number them) and the
// redraw after it; false when the command ends the program.
bool RunCommand(int command);

// SetView for a View menu command (3DVIEW, YXVIEW, ZXVIEW, ZYVIEW); other
// commands change nothing.
void SetPresetView(int command);

// The program: the units' start in order, SetUpEditor, RunEditor, then the
// graphics mode closed and exit code 0.
[[noreturn]] void EditorMain();

}  // namespace editor
