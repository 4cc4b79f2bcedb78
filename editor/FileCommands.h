#pragma once
// The File loop (new scene, object files, pictures, About) and the exit
// question. Object files hold every object merged into one body, and load
// as one new object. Pictures are made and shown on display page 0 while
// the editor works on page 1; page 0 keeps the last picture opened or
// saved, which ShowPic shows again with the palette of the last picture
// opened. Every command returns to page 1, active and shown.
//
// Typed and chosen names go to the core's file routines, which take them
// by the DOS rules: blanks before the point and at the end are not part of
// a name, and anything that is not an 8.3 name of the current directory is
// refused with a message.
#include <string>
#include <string_view>

namespace editor {

// Runs the File menu until DONE; true when OpenDat was chosen at least
// once, whatever came of it (the main loop then clears and redraws).
bool FileMenuLoop();

// An object file chosen in the file chooser becomes one new object.
void OpenDatCommand();
// The chooser and loading of OpenDat, without its redraw: false when no
// file was chosen.
bool LoadChosenDat();
// Asks for a name and saves every object, merged, as one object file.
void SaveDatCommand();
// A picture chosen in the file chooser, shown until a key or a mouse
// button; its palette is kept for ShowPic.
void OpenPicCommand();
// Asks for a name and saves page 0 as a picture; the message of a failed
// save (shown on page 0), or empty.
std::string_view SavePicCommand();
// Page 0 under the palette of the last picture opened, until a key or a
// mouse button.
void ShowPicCommand();
void AboutBox();

// True when the answer to "Exit program now ?" begins with Y or y.
bool ExitConfirm();

// The name of a picture file without its extension: the point and what
// follows become blanks, so the name keeps its length.
void BlankExtension(std::string& name);

}  // namespace editor
