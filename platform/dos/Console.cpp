#include "platform/dos/Console.h"

#include <unistd.h>

#include <cstdio>

#include "platform/input/Input.h"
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

std::string ReadLn() {
  std::fflush(stdout);
  while (script::Active() && !input::HasLine()) input::Wait(input::WaitKind::Line);
  if (input::HasLine()) return input::PopLine();
  auto line = terminal::ReadLine();
  return line ? *line : std::string();
}

bool IsTerminal() { return isatty(STDOUT_FILENO) != 0; }

}  // namespace console
