#include "core3d/Palette.h"

#include <algorithm>
#include <cstring>

#include "platform/bgi/Graph.h"
#include "platform/dos/Files.h"
#include "platform/video/VideoCard.h"

namespace core3d {

Palette256 CurrentPalette{};
Palette256 SavedPalette{};

void DacTransfer(bool write) {
  // Int 10h, AX = 1012h set / 1017h read a block of DAC registers,
  // BX = first register, CX = count, ES:DX = the block.
  video::Regs regs;
  regs.ax = write ? 0x1012 : 0x1017;
  regs.bx = 0;
  regs.cx = static_cast<std::uint16_t>(std::clamp(bgi::GetMaxColor() + 1, 0, 256));
  video::Card().Int10(regs, reinterpret_cast<std::uint8_t*>(CurrentPalette.data()));
}

void LoadPaletteFile(std::string_view name) {
  dos::File file;
  if (file.Reset(name) == dos::kOk) {
    std::uint8_t record[sizeof(Palette256)];
    std::size_t done = 0;
    file.Read(record, sizeof record, done);
    std::memcpy(CurrentPalette.data(), record, std::min(done, sizeof record));
    file.Close();
  }
  DacTransfer(true);
}

void LoadStandardPalette() {
  LoadPaletteFile("standard.pal");
  SavedPalette = CurrentPalette;
}

void BackupPalette() { SavedPalette = CurrentPalette; }

void RestorePalette() {
  CurrentPalette = SavedPalette;
  DacTransfer(true);
}

}  // namespace core3d
