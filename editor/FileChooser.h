#pragma once
// The file chooser: the files of one extension in the current directory,
// 18 names a page, with page buttons, a scroll bar, OK and CANCEL, drawn in
// the drawing area's world (centred on the origin) and worked with the
// cross-hair.
//
//   frame (-75, -140) .. (98, 140), separator at x 75, scroll bar x 76..97
//   row n (1..18): x -74..74, y 136 - 15n .. 151 - 15n; name at (-60, 137 - 15n)
//   up (79, 120) and down (79, -138): 17 x 17; OK (-74, -160) and
//   CANCEL (13.5, -160): 84.5 x 17, below the frame
#include <string>
#include <string_view>

namespace editor {

constexpr int kFileRows = 18;

// True when a file was chosen with OK: `name` is then its 8.3 name as the
// directory search shows it. False after CANCEL, or when OK found no file
// in the highlighted row (none matched, or it went away meanwhile); `name`
// is then unchanged. With `clear_first` the drawing area is cleared before
// and after, and frame 15 is drawn when a page change clears it (0 without).
// Only files with a valid 8.3 name are listed.
bool RunFileDialog(std::string_view ext, std::string& name, bool clear_first);

// The frame and the page of names that begins at match number `first`
// (from 1); the number of matches, "Keine Datei gefunden" when none.
int ListFiles(std::string_view ext, int first);
// The n-th match from 1, or "" when there are fewer.
std::string NthFile(std::string_view ext, int n);
// The list row under a world point, or -1.
int RowAt(double x, double y);
void HighlightRow(int n);
void UnhighlightRow(int n);
// Frame, separator and the empty scroll bar.
void DrawFileFrame();
// A box filled in `colour` with its upper-left corner at (x, y).
void FilledBox(double x, double y, double w, double h, int colour);

}  // namespace editor
