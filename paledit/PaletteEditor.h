#pragma once
// The palette editor: a console dialogue names the palette, then a grid of
// all 256 entries on the 800 x 600 screen, a cursor over it, bars for the
// red, green and blue of the entry under it, blends over ranges and the
// save into a 768-byte palette file.
#include <cstdint>
#include <functional>
#include <string>

#include "paledit/SuperVga.h"

namespace paledit {

// Where keys come from: crt::ReadKey in the program, a list in tests.
using KeyReader = std::function<char()>;

// How a save went.
struct SaveResult {
  enum Outcome { Saved, NotCreated, WriteFailed } outcome = Saved;
  int error = 0;      // the DOS error number when it did not go
};

class PaletteEditor {
 public:
  PaletteEditor(SuperVga& vga, KeyReader read_key) : vga_(vga), read_key_(std::move(read_key)) {}

  // The whole program after start-up: the dialogue, the mode set, the
  // palette load, the first screen and the key loop; ends the program.
  [[noreturn]] void RunProgram();

  // The start dialogue. True for a new palette; fills PaletteFileName.
  bool AskPalette();
  // The grid, the cursor on entry 20 and its bars.
  void ShowFirstScreen();
  // Handles keys until Q or q.
  void KeyLoop();

  void FetchEntry(std::uint8_t index, RGBEntry& entry) const { entry = vga_.VgaPalette[index]; }
  void SetDacEntry(std::uint8_t index, RGBEntry entry);
  void DrawColorBars(RGBEntry entry);
  void FrameCursor(std::uint8_t col, std::uint8_t row, std::uint8_t prev_col, std::uint8_t prev_row);
  void StepCursor();
  void BlendRange();
  SaveResult WritePalette();
  // 0, or the DOS error that stopped the load.
  int LoadPalette256(const std::string& name);

  std::uint8_t CursorEntry() const { return static_cast<std::uint8_t>(CursorColumn + CursorRow); }

  // The program's state.
  std::string PaletteFileName;
  std::uint8_t CursorColumn = 0, CursorRow = 20;
  std::uint8_t PreviousColumn = 0, PreviousRow = 20;
  RGBEntry EditEntry;
  char LastKey = 0;

 private:
  std::string ReadFileName(const std::string& prompt);
  void DrawMark(std::uint8_t col, std::uint8_t row);
  void ApplyColourKey(char key, RGBEntry& entry) const;
  void MoveCursorAndShow();
  [[noreturn]] void Fail(const std::string& message, int error);

  SuperVga& vga_;
  KeyReader read_key_;
};

// Grid geometry: cell (c, r) is the box from (150 + 50c, 15r) to
// (199 + 50c, 15r + 14) in colour 32c + r.
constexpr int CellX(int column_base) { return 150 + 50 * (column_base / 32); }
constexpr int CellY(int row) { return 15 * row; }

}  // namespace paledit
