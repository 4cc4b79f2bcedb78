#pragma once
// The console: text of the programs (code page 437) goes to standard
// output as UTF-8; a line read comes from standard input (or the input
// script; in a window's graphics mode from the window's keys, up to Enter);
// the end of input counts as an empty line. A line that does not
// come from a terminal is echoed, as the terminal echoes a typed one.
#include <string>
#include <string_view>

namespace console {

void Write(std::string_view text);
void WriteLn(std::string_view text = {});
std::string ReadLn();
// True when standard output is a terminal (ANSI colour and clearing allowed).
bool IsTerminal();
// Text colour 0-15 (the CGA colours: 12 light red), back to the terminal's
// own colours, and clearing the screen; they do nothing when standard
// output is not a terminal.
void TextColor(int colour);
void NormVideo();
void ClrScr();
// True once standard input has ended and no console line can come any more.
bool InputEnded();

}  // namespace console
