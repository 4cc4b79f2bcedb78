#pragma once
// Standard input as a source of keys and console lines. From a terminal,
// keys are read one by one (raw mode, restored at exit) and escape
// sequences become extended keys; from a pipe or file every byte is a key,
// #0 followed by a scan code an extended key, a line feed Enter.
#include <optional>
#include <string>

namespace terminal {

// Blocks for one key and puts it into the key buffer; false at the end of input.
bool ReadKey();
// One line (code page 437) without its line end; nothing at the end of input.
std::optional<std::string> ReadLine();
// True once standard input has ended and all it gave has been read.
bool AtEnd();
// Gives the terminal back its settings (at exit; safe to call again).
void Restore();

}  // namespace terminal
