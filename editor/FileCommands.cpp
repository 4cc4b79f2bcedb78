/*
 * Carries out the File menu and asks the exit question. FileMenuLoop picks a command, activates
 * the drawing area and runs it, until DONE brings the main and View menus back. Picture commands
 * work on page 0 and flip twice, so that the editor ends on page 1; OpenPicCommand and
 * SavePicCommand leave this flipping to the wrappers that call them. Opening a picture fills
 * PicturePalette, which ShowPicCommand later puts on.
 */
#include "editor/FileCommands.h"

#include <string_view>

#include "core3d/GraphicsStart.h"
#include "core3d/Palette.h"
#include "core3d/Picture.h"
#include "editor/CrossHair.h"
#include "editor/Dialog.h"
#include "editor/EditCommands.h"
#include "editor/EditorMenus.h"
#include "editor/EditorState.h"
#include "editor/FileChooser.h"
#include "editor/Redraw.h"
#include "graphics2d/GraphList.h"
#include "graphics2d/StatusLine.h"
#include "graphics2d/WorldGraph.h"

namespace editor {

namespace {

namespace fm = file_menu;

constexpr int kNameDialogColour = 112;

// The About box's lines, at window column 2.
struct AboutLine {
  int line;
  std::string_view text;
};
constexpr AboutLine kAboutText[] = {
    {2, "Tarno - the 3D solid editor"},
    {4, "Builds polyhedral solids, scales,"},
    {5, "turns and moves them, and renders"},
    {6, "them in six modes, with lights,"},
    {7, "shadows and the lines where they cut"},
    {9, "800 x 600 pixels, 256 colours"},
};

void OpenPicOnPageZero() {
  // Page 0 is emptied before it is shown; the chooser then runs there without clearing of its own.
  core3d::FlipPage();
  g2d::ClearScreen();
  core3d::ShowPage();
  OpenPicCommand();
  core3d::FlipPage();
  core3d::ShowPage();
}

void SavePicOfPageZero() {
  core3d::FlipPage();
  core3d::ShowPage();
  g2d::ClearScreen();
  PictureWindow.Activate();
  // The scene is drawn on page 0 before the name is asked, as SavePicCommand saves what stands
  // there.
  EditorScene->FillShow();
  const std::string_view failure = SavePicCommand();
  core3d::FlipPage();
  core3d::ShowPage();
  // The user is back on page 1: the save's outcome must stand there too, a
  // failure as its message and a success as the cleared line it leaves, so
  // that an older failure does not outlive a good save.
  if (failure.empty())
    g2d::ShowMessage(" ", g2d::kMessageClear);
  else
    g2d::ShowMessage(failure, g2d::kMessageError);
  MenuWindow.Activate();
}

}  // namespace

void BlankExtension(std::string& name) {
  const std::size_t point = name.rfind('.');
  // Without a point the name stays as it is; otherwise HOUSE.O3D becomes HOUSE and four blanks,
  // still nine characters.
  if (point == std::string::npos) return;
  for (std::size_t i = point; i < name.size(); ++i) name[i] = ' ';
}

bool LoadChosenDat() {
  std::string name;
  // OK with no file listed gives no name: taken as CANCEL, since nothing
  // could be read under it.
  if (!RunFileDialog(".DAT", name, true) || name.empty()) return false;
  auto* body = new core3d::Body();
  body->LoadDat(name);
  body->SetScreenCenter(0, 0);
  // The list owns the body once it has taken it; a refused one is freed here. The result is true
  // all the same, for it tells that a file was chosen.
  if (!ObjectList.Insert(body)) delete body;
  return true;
}

void OpenDatCommand() {
  if (settings.CSystemShown) EditorCSystem->Hide();
  LoadChosenDat();
  if (settings.CSystemShown) EditorCSystem->Show();
  RedrawHidden();
}

void SaveDatCommand() {
  std::string name = "*       .dat";
  Dialog dialog(20, 10, kNameDialogColour);
  dialog.Text(7, 1, "SaveAs");
  dialog.Text(1, 4, "Name:");
  dialog.String(40, 24, name, 12);
  if (ObjectList.Count() == 0) {
    g2d::ShowMessage("Keine Objekte zum speichern vorhanden !", g2d::kMessageError);
    dialog.Close();
    return;
  }
  // The file is written from the merged scene, which must first be rebuilt from the objects as
  // they are now.
  RebuildScene();
  // The line editor starts in overwrite mode: a typed name replaces the
  // star and the blanks and leaves ".dat" in place.
  dialog.Edit();
  EditorScene->SaveDat(name);
  dialog.Close();
}

void OpenPicCommand() {
  if (settings.CSystemShown) EditorCSystem->Hide();
  std::string name;
  if (RunFileDialog(".O3D", name, false) && !name.empty()) {
    core3d::BackupPalette();
    g2d::ClearScreen();
    BlankExtension(name);
    core3d::LoadPicture(name);
    g2d::WaitKeyOrMouse();
    // Taken between loading and restoring: earlier the picture's colours are not there yet, and
    // later CurrentPalette holds the editor's again.
    PicturePalette = core3d::CurrentPalette;
    core3d::RestorePalette();
  } else {
    g2d::ClearScreen();
    g2d::ShowMessage("CANCEL - Kein Bild geladen !", g2d::kMessageError);
  }
}

std::string_view SavePicCommand() {
  if (settings.CSystemShown) EditorCSystem->Hide();
  std::string name(8, ' ');
  {
    Dialog dialog(20, 10, kNameDialogColour);
    dialog.Text(7, 1, "SavePic");
    dialog.Text(1, 4, "Name:");
    dialog.String(40, 24, name, 8);
    dialog.Edit();
    // The box stands on the page to be saved, so it has to go before SavePicture runs.
    dialog.Close();
  }
  return core3d::SavePicture(name);
}

void ShowPicCommand() {
  core3d::FlipPage();
  core3d::BackupPalette();
  // The backup comes first, for this line overwrites the palette that RestorePalette is to bring
  // back.
  core3d::CurrentPalette = PicturePalette;
  core3d::DacTransfer(true);
  core3d::ShowPage();
  g2d::WaitKeyOrMouse();
  core3d::FlipPage();
  core3d::RestorePalette();
  core3d::ShowPage();
}

void AboutBox() {
  Dialog dialog(38, 11, kNameDialogColour);
  for (const AboutLine& l : kAboutText) dialog.Text(2, l.line, l.text);
  g2d::WaitKeyOrMouse();
  dialog.Close();
}

bool ExitConfirm() {
  std::string answer = "Yes";
  {
    Dialog dialog(24, 7, 4);
    dialog.Text(4, 2, "Exit program now ?");
    dialog.String(40, 26, answer, 3);
    dialog.Edit();
    dialog.Close();
  }
  // The first character decides: the preset Yes, confirmed unchanged, leaves the program, while an
  // emptied answer or one that starts with a blank does not.
  return !answer.empty() && (answer[0] == 'Y' || answer[0] == 'y');
}

bool FileMenuLoop() {
  MenuWindow.Clear();
  bool open_dat_chosen = false;
  FileMenu.Draw();
  int command = kNoCommand;
  do {
    command = PickMenuCommand(FileMenu);
    // Picking made the menu column active, but the commands draw in the drawing area.
    DrawingWindow.Activate();
    switch (command) {
      case fm::kNew: NewScene(); break;
      case fm::kOpenDat:
        OpenDatCommand();
        open_dat_chosen = true;
        break;
      case fm::kSaveDat: SaveDatCommand(); break;
      case fm::kOpenPic: OpenPicOnPageZero(); break;
      case fm::kSavePic: SavePicOfPageZero(); break;
      case fm::kShowPic: ShowPicCommand(); break;
      case fm::kAbout: AboutBox(); break;
      default: break;
    }
  } while (command != kDone);
  MenuWindow.Clear();
  MainMenu.Draw();
  ViewMenu.Draw();
  return open_dat_chosen;
}

}  // namespace editor
