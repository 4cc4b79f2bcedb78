/*
 * Runs the interactive session: a text dialogue names the file, the screen switches to graphics,
 * and keys then move a cursor over the 256 entries and change them. An edit goes both to the
 * card's DAC, which shows it at once, and to vga_.VgaPalette, the copy that later edits, blends
 * and saves read. The cursor is a column base plus a row, and their sum is the entry index. The
 * dialogue must come before the mode set because it uses the text console.
 */
#include "paledit/PaletteEditor.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/Program.h"
#include "platform/dos/Console.h"
#include "platform/dos/Files.h"

namespace paledit {
namespace {

constexpr const char* kNewPaletteStart = "pal256.002";
constexpr std::size_t kMaxNameLength = 255;
// Frame, marks and bars use palette indices, not fixed colours, so editing entries 252 to 255 also
// changes how the cursor and the bars look.
constexpr std::uint8_t kOuterColor = 252, kInnerColor = 255;
constexpr std::uint8_t kBarColor[3] = {252, 253, 254};
constexpr int kBarX[3] = {51, 58, 65};
constexpr int kBarBase = 150, kBarTop = 20;

bool HasControlCharacter(const std::string& text) {
  return std::any_of(text.begin(), text.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F;
  });
}

// The name the new palette is written under before it replaces the old
// file: the same name with another extension.
std::string TemporaryName(const std::string& normalized) {
  // MYPAL.PAL gives MYPAL.$$$. A palette that itself ends in .$$$ gets .$$~, because the temporary
  // would otherwise be the very file it is to replace.
  const std::string base = normalized.substr(0, normalized.find('.'));
  const bool taken = normalized.size() >= 4 && normalized.substr(normalized.size() - 4) == ".$$$";
  return base + (taken ? ".$$~" : ".$$$");
}

}  // namespace

std::string PaletteEditor::ReadFileName(const std::string& prompt) {
  for (;;) {
    console::Write(prompt);
    std::string line = console::ReadLn();
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    if (line.size() > kMaxNameLength) line.resize(kMaxNameLength);
    while (!line.empty() && line.back() == ' ') line.pop_back();
    if (!line.empty() && !HasControlCharacter(line)) return line;
    // Tested after the name, so a last line that holds a usable name still counts. Once input has
    // ended the prompt could not be answered, and the loop would not stop without this exit.
    if (console::InputEnded()) {
      console::WriteLn();
      std::fprintf(stderr, "paledit: standard input has ended while the program asks for a file name\n");
      RestoreConsoleColour(LineEnd::Closed);
      platform::Halt(3);
    }
  }
}

bool PaletteEditor::AskPalette() {
  console::Write("Start New Palette ? ");
  const char key = read_key_();
  console::ClrScr();
  const bool existing = key == 'n' || key == 'N';
  PaletteFileName =
      ReadFileName(existing ? "Name of Existing Palette to work with : " : "Name of New Palette : ");
  return !existing;
}

// The text mode has to be back before the message is written, or the mode change would take it off
// the screen.
[[noreturn]] void PaletteEditor::Fail(const std::string& message, int error) {
  vga_.CloseSuperVga();
  console::WriteLn();
  console::WriteLn(message);
  RestoreConsoleColour(LineEnd::Closed);
  platform::RunError(error);
}

void PaletteEditor::RunProgram() {
  const bool is_new = AskPalette();
  vga_.OpenSuperVga(3);
  // A new palette starts with the contents of pal256.002, while PaletteFileName keeps the typed
  // name as the target of a save.
  const std::string source = is_new ? kNewPaletteStart : PaletteFileName;
  if (const int error = LoadPalette256(source); error != dos::kOk) {
    Fail("Palette " + source + " cannot be read; back in text mode.", error);
  }
  ShowFirstScreen();
  KeyLoop();
  vga_.CloseSuperVga();
  RestoreConsoleColour(LineEnd::Open);
  platform::Halt(0);
}

int PaletteEditor::LoadPalette256(const std::string& name) {
  dos::File file;
  if (const int error = file.Reset(name); error != dos::kOk) return error;
  Palette256 palette;
  int error = file.ReadAll(palette.data(), sizeof palette);
  // Closed even after a failed read, whose error takes precedence. The card gets the palette only
  // when both steps succeeded, so a failed load changes no colour.
  const int close_error = file.Close();
  if (error == dos::kOk) error = close_error;
  if (error != dos::kOk) return error;
  vga_.SetPalette256(palette);
  return dos::kOk;
}

void PaletteEditor::ShowFirstScreen() {
  for (int c = 0; c < 8; ++c) {
    for (int r = 0; r < 32; ++r) {
      const int x = 150 + 50 * c, y = 15 * r;
      // A column holds 32 entries: c = 3, r = 4 is entry 100, drawn at x = 300, y = 60.
      vga_.Bar256(x, y, x + 49, y + 14, static_cast<std::uint8_t>(32 * c + r));
    }
  }
  PreviousColumn = 0;
  PreviousRow = 20;
  CursorColumn = 0;
  CursorRow = 20;
  FrameCursor(0, 20, 0, 0);
  FetchEntry(20, EditEntry);
  DrawColorBars(EditEntry);
  vga_.Bar256(30, 260, 90, 290, CursorEntry());
}

void PaletteEditor::SetDacEntry(std::uint8_t index, RGBEntry entry) {
  video::Regs regs;
  regs.ax = 0x1010;
  regs.bx = index;
  // BIOS function 1010h takes red in DH, green in CH and blue in CL. It changes the DAC alone;
  // updating VgaPalette is left to the caller.
  regs.dx = static_cast<std::uint16_t>(entry.r << 8);
  regs.cx = static_cast<std::uint16_t>((entry.g << 8) | entry.b);
  vga_.Bios(regs);
}

void PaletteEditor::DrawColorBars(RGBEntry entry) {
  for (int x : kBarX) {
    vga_.Line256(x, kBarBase, x, kBarTop, 0);
    vga_.Line256(x + 1, kBarBase, x + 1, kBarTop, 0);
  }
  // Values from a file can exceed 63; the bars stay inside their band.
  const std::uint8_t values[3] = {entry.r, entry.g, entry.b};
  for (int i = 0; i < 3; ++i) {
    // Two rows per step: value 10 ends at row 130 and 63 at row 24, within the band wiped above.
    const int top = kBarBase - 2 * std::min<int>(values[i], 63);
    vga_.Line256(kBarX[i], kBarBase, kBarX[i], top, kBarColor[i]);
    vga_.Line256(kBarX[i] + 1, kBarBase, kBarX[i] + 1, top, kBarColor[i]);
  }
  vga_.Bar256(30, 260, 90, 290, CursorEntry());
}

void PaletteEditor::FrameCursor(std::uint8_t col, std::uint8_t row, std::uint8_t prev_col,
                                std::uint8_t prev_row) {
  // The old cell is restored before the new one is framed. If the cursor did not move, both are
  // the same cell and the opposite order would erase the frame.
  const auto own = static_cast<std::uint8_t>(prev_col + prev_row);
  int x = CellX(prev_col), y = CellY(prev_row);
  vga_.Rectangle256(x, y, x + 49, y + 14, own);
  vga_.Rectangle256(x + 1, y + 1, x + 48, y + 13, own);
  x = CellX(col);
  y = CellY(row);
  vga_.Rectangle256(x, y, x + 49, y + 14, kOuterColor);
  vga_.Rectangle256(x + 1, y + 1, x + 48, y + 13, kInnerColor);
  // Taken from the cursor fields, not the arguments, so the caller must have stored the new
  // position before the call.
  PreviousColumn = CursorColumn;
  PreviousRow = CursorRow;
}

void PaletteEditor::StepCursor() {
  // Scan codes 4B, 4D, 48 and 50 are left, right, up and down. Columns move by 32 and both
  // directions wrap, so column plus row stays within 0 to 255.
  switch (static_cast<unsigned char>(LastKey)) {
    case 0x4B: CursorColumn = CursorColumn == 0 ? 224 : CursorColumn - 32; break;
    case 0x4D: CursorColumn = CursorColumn == 224 ? 0 : CursorColumn + 32; break;
    case 0x48: CursorRow = CursorRow == 0 ? 31 : CursorRow - 1; break;
    case 0x50: CursorRow = CursorRow == 31 ? 0 : CursorRow + 1; break;
    default: break;
  }
}

// After the scan code of an extended key is in LastKey.
void PaletteEditor::MoveCursorAndShow() {
  StepCursor();
  FrameCursor(CursorColumn, CursorRow, PreviousColumn, PreviousRow);
  FetchEntry(CursorEntry(), EditEntry);
  DrawColorBars(EditEntry);
}

// Stepping up stops at 63 also for larger values read from a file.
void PaletteEditor::ApplyColourKey(char key, RGBEntry& entry) const {
  auto up = [](std::uint8_t& v) { if (v < 63) ++v; };
  auto down = [](std::uint8_t& v) { if (v > 0) --v; };
  switch (key) {
    case 'F': case 'f': up(entry.r); break;
    case 'V': case 'v': down(entry.r); break;
    case 'G': case 'g': up(entry.g); break;
    case 'B': case 'b': down(entry.g); break;
    case 'H': case 'h': up(entry.b); break;
    case 'N': case 'n': down(entry.b); break;
    default: break;
  }
}

void PaletteEditor::KeyLoop() {
  for (;;) {
    LastKey = read_key_();
    if (LastKey == 0) {
      // An extended key: its scan code never counts as a letter.
      LastKey = read_key_();
      // Down is 0x50, the letter P, and Up is 0x48, the letter H; without the continue they would
      // start a blend or raise blue.
      MoveCursorAndShow();
      continue;
    }
    // BlendRange returns with 'p' in LastKey, which matches no test below, so the rest of the pass
    // changes no colour. The entry is looked up afterwards because the blend may have moved the
    // cursor.
    if (LastKey == 'P' || LastKey == 'p') BlendRange();
    if (LastKey == 'S' || LastKey == 's') {
      const SaveResult result = WritePalette();
      if (result.outcome == SaveResult::NotCreated) {
        console::WriteLn();
        console::Write("Palette " + PaletteFileName + " cannot be created: not saved.");
      } else if (result.outcome == SaveResult::WriteFailed) {
        Fail("Palette " + PaletteFileName + " could not be written; the file is as it was. Back in text mode.",
             result.error);
      }
    }
    const std::uint8_t entry = CursorEntry();
    EditEntry = vga_.VgaPalette[entry];
    ApplyColourKey(LastKey, EditEntry);
    SetDacEntry(entry, EditEntry);
    DrawColorBars(EditEntry);
    vga_.VgaPalette[entry] = EditEntry;
    if (LastKey == 'Q' || LastKey == 'q') return;
  }
}

void PaletteEditor::DrawMark(std::uint8_t col, std::uint8_t row) {
  // The mark lies 20 columns and 3 rows inside the cell, clear of both frame lines, so moving the
  // cursor does not wipe it. BlendRange repeats this position to remove it.
  const int mx = 50 * (col / 32) + 170, my = 15 * row + 3;
  vga_.Bar256(mx, my, mx + 9, my + 8, kOuterColor);
  vga_.Bar256(mx + 2, my + 1, mx + 7, my + 7, kInnerColor);
}

void PaletteEditor::BlendRange() {
  struct End {
    std::uint8_t entry, col, row;
  } ends[2] = {};
  int marks = 0;
  while (marks < 2) {
    LastKey = read_key_();
    if (LastKey == 'p') {
      ends[marks] = {CursorEntry(), CursorColumn, CursorRow};
      DrawMark(CursorColumn, CursorRow);
      ++marks;
    } else if (LastKey == 0) {
      LastKey = read_key_();
      MoveCursorAndShow();
    }
  }
  // Also keeps n from being 0 in the divisions below.
  if (ends[0].entry == ends[1].entry) return;
  if (ends[0].entry > ends[1].entry) std::swap(ends[0], ends[1]);

  const int a = ends[0].entry, b = ends[1].entry, n = b - a;
  const RGBEntry first = vga_.VgaPalette[a], last = vga_.VgaPalette[b];
  // With red 0 at entry 10 and 63 at entry 14 the step is 15.75, which gives 16, 32 and 47 for
  // entries 11 to 13. Entry b itself is not rewritten.
  const double step[3] = {(last.r - first.r) / static_cast<double>(n),
                          (last.g - first.g) / static_cast<double>(n),
                          (last.b - first.b) / static_cast<double>(n)};
  const std::uint8_t base[3] = {first.r, first.g, first.b};
  for (int i = a; i < b; ++i) {
    const int k = i - a;
    std::uint8_t channel[3];
    for (int c = 0; c < 3; ++c) {
      const double v = k * step[c] + base[c];
      channel[c] = v > 63.0 ? 63 : static_cast<std::uint8_t>(std::round(v));
    }
    const RGBEntry blended{channel[0], channel[1], channel[2]};
    SetDacEntry(static_cast<std::uint8_t>(i), blended);
    vga_.VgaPalette[i] = blended;
  }
  for (const End& end : ends) {
    const int mx = 50 * (end.col / 32) + 170, my = 15 * end.row + 3;
    vga_.Bar256(mx, my, mx + 9, my + 8, end.entry);
  }
}

// Writes and closes a temporary file first and swaps it in last, so an error on the way leaves the
// older palette intact. KeyLoop acts on the outcome: after NotCreated editing goes on, after
// WriteFailed the program ends.
SaveResult PaletteEditor::WritePalette() {
  const auto name = dos::NormalizeName(PaletteFileName);
  if (!name) return {SaveResult::NotCreated, dos::kPathNotFound};
  const std::string temporary = TemporaryName(*name);
  dos::File file;
  if (const int error = file.Rewrite(temporary); error != dos::kOk) {
    return {SaveResult::NotCreated, error};
  }
  int error = file.WriteAll(vga_.VgaPalette.data(), sizeof vga_.VgaPalette);
  const int close_error = file.Close();
  if (error == dos::kOk) error = close_error;
  if (error != dos::kOk) {
    dos::Erase(temporary);
    return {SaveResult::WriteFailed, error};
  }
  // One step replaces the older file; a read-only one, or something that
  // is no file of ours, stays as it is.
  error = dos::Replace(temporary, *name);
  if (error != dos::kOk) {
    dos::Erase(temporary);
    return {SaveResult::NotCreated, error};
  }
  return {};
}

}  // namespace paledit
