// paledit: creates and edits 256-colour palette files on an 800 x 600
// screen that it drives itself.
#include "paledit/PaletteEditor.h"
#include "paledit/SuperVga.h"
#include "platform/Program.h"
#include "platform/input/Keyboard.h"
#include "platform/video/VideoCard.h"

int main() {
  platform::Start("paledit");
  paledit::SuperVga vga(video::Card());
  paledit::PaletteEditor editor(vga, crt::ReadKey);
  editor.RunProgram();
}
