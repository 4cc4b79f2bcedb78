// Makes pal256.002, the palette a new palette starts from in paledit: the
// 16 standard colours in entries 0-15 and the 15 ramps of 16 shades in
// entries 16-255, as the demonstration palette built in code has them.
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>

#include "platform/video/Dac.h"

namespace {

struct Rgb {
  int r, g, b;
};
using Palette = std::array<Rgb, 256>;

int Round(double v) { return static_cast<int>(std::round(v)); }  // halves away from zero

// Six pairs of a dark colour s and its light partner s + 8 share a run of
// 32 shades from `base` up to 63.
void ColourPairs(Palette& p) {
  constexpr int kBase[7] = {0, 8, 3, 4, 4, 5, 3};
  for (int s = 1; s <= 6; ++s) {
    const double step = (63.0 - kBase[s]) / 32.0;
    double v = kBase[s];
    for (int k = 1; k <= 32; ++k) {
      v += step;
      const int r = Round(v);
      const bool light = k >= 17;
      const int a = light ? 2 * (k - 17) : 0;
      const int m = light ? 19 + 2 * (k - 17) : k + 3;
      const int entry = light ? 16 * (s + 8) + k - 17 : 16 * s + k - 1;
      switch (s) {
        case 1: p[entry] = {a, a, r}; break;
        case 2: p[entry] = {a, r, a}; break;
        case 3: p[entry] = {0, r, r - 1}; break;
        case 4: p[entry] = {r, a, a}; break;
        case 5: p[entry] = {r, m, r - 1}; break;
        case 6: p[entry] = {r, r, light ? Round(v - 30) : 0}; break;
      }
    }
  }
}

// The greys run dark grey (128-143), light grey (112-127), white (240-255).
void Greys(Palette& p) {
  const double step = 61.0 / 48.0;
  double v = 2;
  for (int k = 1; k <= 48; ++k) {
    v += step;
    const int g = Round(v);
    const int entry = k <= 16 ? 128 + k - 1 : k <= 32 ? 112 + k - 17 : 240 + k - 33;
    p[entry] = {g, g, g};
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s RUN_DIRECTORY\n", argv[0]);
    return 2;
  }
  Palette palette{};
  for (int i = 0; i < 16; ++i) {
    const video::Rgb666 c = video::kStandardVgaColours[i];
    palette[i] = {c.r, c.g, c.b};
  }
  ColourPairs(palette);
  Greys(palette);

  std::string bytes;
  for (const Rgb& e : palette) {
    bytes += static_cast<char>(e.r);
    bytes += static_cast<char>(e.g);
    bytes += static_cast<char>(e.b);
  }
  const std::string path = std::string(argv[1]) + "/pal256.002";
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) {
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return 1;
  }
  return 0;
}
