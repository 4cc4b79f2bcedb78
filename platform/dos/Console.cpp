#include "platform/dos/Console.h"

#include <unistd.h>

#include <cstdio>

#include "platform/display/Display.h"
#include "platform/input/Input.h"
#include "platform/input/Keyboard.h"
#include "platform/input/Script.h"
#include "platform/input/Terminal.h"
#include "platform/text/Cp437.h"

namespace console {

void Write(std::string_view text) {
  // Bell, backspace, tab, line feed and carriage return act as on the DOS
  // console; every other byte is a glyph. CR LF is one line end.
  std::string out;
  out.reserve(text.size());
  std::size_t run = 0;
  auto flush_run = [&](std::size_t end) {
    if (end > run) out += cp437::ToUtf8(text.substr(run, end - run));
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    char ch = text[i];
    if (ch != '\a' && ch != '\b' && ch != '\t' && ch != '\n' && ch != '\r') continue;
    flush_run(i);
    if (ch == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i, ch = '\n';
    out += ch;
    run = i + 1;
  }
  flush_run(text.size());
  std::fwrite(out.data(), 1, out.size(), stdout);
}

void WriteLn(std::string_view text) {
  Write(text);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

namespace {

// A line typed at the program's own keyboard, up to Enter; Backspace takes
// back a character, an extended key types none.
std::string KeyboardLine() {
  std::string line;
  for (;;) {
    char ch = crt::ReadKey();
    if (ch == '\0') {
      crt::ReadKey();
    } else if (ch == crt::Enter) {
      return line;
    } else if (ch == crt::Backspace) {
      if (!line.empty()) line.pop_back();
    } else {
      line += ch;
    }
  }
}

}  // namespace

std::string ReadLn() {
  std::fflush(stdout);
  while (script::Active() && !input::HasLine()) input::Wait(input::WaitKind::Line);
  std::string line;
  if (input::HasLine()) {
    line = input::PopLine();
  } else if (display::Current() == display::Backend::Window && input::GraphicsMode()) {
    // As under DOS the console is the keyboard: in a graphics mode that is
    // the window's, which is shown and answered meanwhile.
    line = KeyboardLine();
  } else if (auto read = terminal::ReadLine()) {
    line = *read;
    if (isatty(STDIN_FILENO)) return line;  // the terminal has echoed it
  } else {
    return line;
  }
  WriteLn(line);
  return line;
}

bool IsTerminal() { return isatty(STDOUT_FILENO) != 0; }

void TextColor(int colour) {
  if (!IsTerminal()) return;
  // CGA colour order to ANSI: blue and red, cyan and brown swap places.
  static constexpr int kAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  const int c = colour & 0x0F;
  std::fprintf(stdout, "\x1b[%dm", (c < 8 ? 30 : 90) + kAnsi[c & 7]);
}

void NormVideo() {
  if (IsTerminal()) std::fputs("\x1b[0m", stdout);
}

void ClrScr() {
  if (IsTerminal()) std::fputs("\x1b[2J\x1b[H", stdout);
}

bool InputEnded() { return !script::Active() && !input::HasLine() && terminal::AtEnd(); }

}  // namespace console
