#pragma once
// A stand-in for a saved 800 x 600 screen with its palette (525,056 bytes):
// a backdrop, shaded polygons in 16-shade palette ramps, a status strip with
// glyph-like specks, and the unused video memory after the screen.
#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

namespace synthetic {

constexpr std::size_t kPictureBytes = 768 + 8 * 65536;

inline std::vector<std::uint8_t> Noise(std::size_t n, std::uint32_t seed) {
  std::mt19937 rng(seed);
  std::vector<std::uint8_t> v(n);
  for (auto& b : v) b = static_cast<std::uint8_t>(rng());
  return v;
}

// `grain` adds up to that many shades of random noise to every shaded
// pixel, as nearest-colour shading leaves it.
inline std::vector<std::uint8_t> Picture(std::uint32_t seed = 1, int grain = 0) {
  std::vector<std::uint8_t> pic(kPictureBytes, 0);
  for (int i = 0; i < 256; ++i) {
    pic[3 * i] = static_cast<std::uint8_t>((i % 16) * 4);
    pic[3 * i + 1] = static_cast<std::uint8_t>((i / 16) * 4);
    pic[3 * i + 2] = static_cast<std::uint8_t>(63 - (i % 16) * 4);
  }
  constexpr int kW = 800, kH = 600, kStatus = 20;
  std::uint8_t* screen = pic.data() + 768;
  std::fill(screen, screen + kW * (kH - kStatus), std::uint8_t{1});
  std::mt19937 rng(seed);
  auto uniform = [&](double lo, double hi) {
    return std::uniform_real_distribution<double>(lo, hi)(rng);
  };
  for (int k = 0; k < 60; ++k) {
    // A triangle whose shade runs linearly across it, like a Gouraud facet.
    const double x0 = uniform(0, kW), y0 = uniform(0, kH - kStatus);
    const double x1 = x0 + uniform(-250, 250), y1 = y0 + uniform(-250, 250);
    const double x2 = x0 + uniform(-250, 250), y2 = y0 + uniform(-250, 250);
    const int ramp = 1 + static_cast<int>(rng() % 15);
    const double base = uniform(0, 15), dx = uniform(-0.05, 0.05), dy = uniform(-0.05, 0.05);
    const double area = (x1 - x0) * (y2 - y0) - (x2 - x0) * (y1 - y0);
    if (area == 0) continue;
    const int left = std::max(0, static_cast<int>(std::min({x0, x1, x2})));
    const int right = std::min(kW - 1, static_cast<int>(std::max({x0, x1, x2})));
    const int top = std::max(0, static_cast<int>(std::min({y0, y1, y2})));
    const int bottom = std::min(kH - kStatus - 1, static_cast<int>(std::max({y0, y1, y2})));
    for (int y = top; y <= bottom; ++y) {
      for (int x = left; x <= right; ++x) {
        const double w0 = ((x1 - x) * (y2 - y) - (x2 - x) * (y1 - y)) / area;
        const double w1 = ((x2 - x) * (y0 - y) - (x0 - x) * (y2 - y)) / area;
        if (w0 < 0 || w1 < 0 || w0 + w1 > 1) continue;
        int shade = static_cast<int>(base + dx * (x - x0) + dy * (y - y0));
        if (grain > 0) shade += static_cast<int>(rng() % (2 * grain + 1)) - grain;
        shade = std::clamp(shade, 0, 15);
        screen[y * kW + x] = static_cast<std::uint8_t>(16 * ramp + shade);
      }
    }
  }
  for (int y = kH - kStatus; y < kH; ++y)
    for (int x = 0; x < kW; ++x) screen[y * kW + x] = 7;
  for (int cell = 0; cell < 60; ++cell) {
    // Glyph-like specks of 8 x 8 characters on the status strip.
    for (int gy = 0; gy < 8; ++gy)
      for (int gx = 0; gx < 8; ++gx)
        if (rng() % 3 == 0) screen[(kH - 14 + gy) * kW + 8 + cell * 8 + gx] = 4;
  }
  return pic;
}

}  // namespace synthetic
