// A tiny program that opens the 800 x 600 x 256 mode the way the programs
// do, draws a few shapes and a text, and waits for a key: it exercises the
// run, window and screenshot paths end to end. Not a deliverable.
#include "platform/Program.h"
#include "platform/bgi/Graph.h"
#include "platform/input/Keyboard.h"
#include "tests/programs/SmokeDrawing.h"

int main() {
  platform::Start("smoke");
  if (!smoke::OpenScreen()) return 1;
  smoke::DrawPicture();
  crt::ReadKey();
  bgi::CloseGraph();
  return 0;
}
