/*
 * Serves key reads from the byte queue in `input`, and tells that module of polls, hits and pauses
 * so it can judge when an empty poll is really a wait.
 */
#include "platform/input/Keyboard.h"

#include "platform/display/Display.h"
#include "platform/display/Window.h"
#include "platform/input/Input.h"

namespace crt {

bool KeyPressed() {
  display::Service();
  if (input::HasKey()) {
    input::NoteKeyFound();
    return true;
  }
  if (input::KeyPollIsWait()) input::Wait(input::WaitKind::Poll);
  // The wait may have brought a mouse event or nothing at all, so the queue is tested again.
  return input::HasKey();
}

char ReadKey() {
  while (!input::HasKey()) input::Wait(input::WaitKind::Key);
  return static_cast<char>(input::PopKey());
}

void Delay(unsigned ms) {
  input::AdvanceClock(ms);
  if (display::Current() == display::Backend::Window) display::Sleep(ms);
  input::NoteDelay();
}

}  // namespace crt
