// The editor Tarno.
#include "editor/Editor.h"

int main() { editor::EditorMain(); }
