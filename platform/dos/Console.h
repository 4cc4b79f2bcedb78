#pragma once
// The console: text of the programs (code page 437) goes to standard
// output as UTF-8; a line read comes from standard input (or the input
// script); the end of input counts as an empty line.
#include <string>
#include <string_view>

namespace console {

void Write(std::string_view text);
void WriteLn(std::string_view text = {});
std::string ReadLn();
// True when standard output is a terminal (ANSI colour and clearing allowed).
bool IsTerminal();

}  // namespace console
