// Makes standard.pal: the 16 standard VGA colours of a 256-colour mode in
// entries 0-15 and the shading ramps in entries 16-255, 768 bytes; and the
// same palette as pal256.002, where paledit starts a new palette from.
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "core3d/BuildPalette.h"
#include "platform/video/Dac.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s RUN_DIRECTORY\n", argv[0]);
    return 2;
  }
  using namespace core3d;
  for (int i = 0; i < 16; ++i) {
    const video::Rgb666 c = video::kStandardVgaColours[i];
    SetPaletteEntry(static_cast<std::uint8_t>(i), c.r, c.g, c.b);
  }
  BuildPaletteRamps();

  for (const char* name : {"standard.pal", "pal256.002"}) {
    const std::filesystem::path path = std::filesystem::path(argv[1]) / name;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(CurrentPalette.data()), sizeof CurrentPalette);
    out.close();
    if (!out) {
      std::fprintf(stderr, "%s: cannot write %s\n", argv[0], path.c_str());
      return 1;
    }
  }
  return 0;
}
