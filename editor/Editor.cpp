/*
 * Starts the graphics, windows, menus and scene, then runs one command after another until the
 * exit is confirmed. RunEditor gets a command from the menu column and passes it to RunCommand,
 * which carries it out and redraws. Inside RunCommand the command variable also steers the redraw,
 * so some branches change it after their work is done.
 */
#include "editor/Editor.h"

#include <cstdint>

#include "core3d/GraphicsStart.h"
#include "editor/Animate.h"
#include "editor/EditCommands.h"
#include "editor/EditorMenus.h"
#include "editor/EditorState.h"
#include "editor/FileCommands.h"
#include "editor/FormCommands.h"
#include "editor/ObjectMenu.h"
#include "editor/OptionsCommands.h"
#include "editor/Redraw.h"
#include "graphics2d/GraphList.h"
#include "graphics2d/GraphWin.h"
#include "graphics2d/HeapGuard.h"
#include "graphics2d/Rounding.h"
#include "graphics2d/StatusLine.h"
#include "graphics2d/WorldGraph.h"
#include "platform/Program.h"
#include "platform/bgi/Graph.h"
#include "platform/tv/Drivers.h"

namespace editor {

namespace {

// The shade mode of each render mode: flat up to Flat, then Gouraud, Phong.
constexpr std::uint8_t kShadeModes[] = {0, 0, 0, 0, 1, 2};

}  // namespace

void SetPresetView(int command) {
  using namespace view_menu;
  switch (command) {
    case k3DView: SetView(settings.View3D.Longitude, settings.View3D.Latitude); break;
    case kYXView: SetView(-90, 0); break;
    case kZXView: SetView(-90, 90); break;
    case kZYView: SetView(0, 90); break;
    default: break;
  }
}

void SetUpEditor() {
  core3d::InitGraphics("c:\\tp\\bgi");
  core3d::FlipPage();
  g2d::ClearScreen();
  core3d::ShowPage();
  SetUpWindows();
  SetUpMenus();
  ObjectList.FreeAll();
  // The scene is made anew here, so its centre and light have to be set after this line.
  EditorScene.emplace();
  EditorScene->SetScreenCenter(0, 0);
  EditorScene->SetLightPosition(settings.LightPos.Longitude, settings.LightPos.Latitude,
                                settings.LightPos.Distance);
  solids::DefaultCSystem(EditorCSystem);
  EditorCSystem->SetScreenCenter(0, 0);
}

bool RunCommand(int command) {
  using namespace main_menu;
  using namespace view_menu;
  switch (command) {
    case kFile:
      if (FileMenuLoop()) {
        command = 0;  // OpenDat was chosen: clear and redraw
        ClearDrawing(15);
      }
      break;
    case kObject:
      ObjectMenuLoop();
      break;
    case kEdit:
    case kForm:
      if (command == kEdit)
        EditMenuLoop();
      else
        FormMenuLoop();
      // The submenu loops use the same menu column, so the main and View menus have to be drawn
      // again.
      MainMenu.Draw();
      ViewMenu.Draw();
      ClearDrawing(15);
      break;
    case kWire:
    case kHidden:
    case kSolid:
    case kFlat:
    case kGouraud:
    case kPhong:
      ClearDrawing(15);
      // The six render commands must be numbered without gaps from kWire, in the order of
      // kShadeModes. kPhong then gives mode 5 and shade mode 2.
      settings.RenderMode = static_cast<std::uint8_t>(command - kWire);
      EditorScene->SetShadeMode(kShadeModes[settings.RenderMode]);
      break;
    case kOptions:
      OptionsMenuLoop();
      // The angles stay as they are, but the call takes over the View3D distance and the LightPos
      // values, which the options may have changed.
      SetView(settings.ObserverLongitude, settings.ObserverLatitude);
      break;
    case kAnimate:
      Animate();
      command = kFile;  // nothing is drawn after it
      break;
    case kCSystem:
      settings.CSystemShown = !settings.CSystemShown;
      if (!settings.CSystemShown) EditorCSystem->Hide();
      break;
    case k3DView:
    case kYXView:
    case kZXView:
    case kZYView:
      ClearDrawing(15);
      SetPresetView(command);
      break;
    case kExit:
      if (ExitConfirm()) return false;
      // A refused exit counts as no command, so the picture is left as it is.
      command = kNoCommand;
      break;
    default:
      break;
  }

  g2d::GraphList().DeleteAll();
  g2d::ShowMessage("", g2d::kMessageClear);
  // kFile reaches this test after a File menu without OpenDat and after Animate; both return
  // without a redraw.
  if (command == kNoCommand || command == kFile) return true;
  RebuildScene();
  // Switching the axes does not draw the scene again.
  if (command != kCSystem) DrawScene();
  ShowAxes();
  return true;
}

void RunEditor() {
  MainMenu.Draw();
  ViewMenu.Draw();
  for (;;) {
    int command = PickMenuOrViewCommand(MainMenu);
    // The pick leaves the menu window active, while the commands draw in the drawing area.
    DrawingWindow.Activate();
    if (!RunCommand(command)) return;
  }
}

void EditorMain() {
  g2d::SetHalves(g2d::Halves::ToEven);
  platform::Start("tarno");
  g2d::WorldGraphInit();
  g2d::HeapGuardInit();
  tv::InitDrivers();
  g2d::GraphWinInit();
  SetUpEditor();
  // Drops what the set-up entered in the list, so the main loop starts with it empty.
  g2d::GraphList().DeleteAll();
  RunEditor();
  bgi::CloseGraph();
  platform::Halt(0);
}

}  // namespace editor
