// Drawing through the 64 KiB window at A000h: one byte a pixel, rows of
// VgaWidth bytes, the bank switched only when it changes.
#include <cstdlib>
#include <cstring>
#include <utility>

#include "paledit/SuperVga.h"
#include "platform/display/Display.h"

namespace paledit {
namespace {

std::uint16_t WindowOffset(int x, int y, int width) {
  return static_cast<std::uint16_t>(static_cast<unsigned>(x) + static_cast<unsigned>(y) * static_cast<unsigned>(width));
}

}  // namespace

std::uint8_t SuperVga::BankOf(int x, int y) const {
  std::uint8_t below = 0;
  for (int k = 1; k <= 11; ++k) {
    // The part of a boundary row left of the bank's first column.
    if (y == BankRow[k] && x < BankCol[k]) return static_cast<std::uint8_t>(k - 1);
    if (BankRow[k] <= y) ++below;
  }
  return below;
}

void SuperVga::PutPixel256(int x, int y, std::uint8_t color) {
  const std::uint8_t bank = BankOf(x, y);
  if (bank != CurrentBank) SelectBank(bank);
  card_.WriteWindow(video::kWindowSegment, WindowOffset(x, y, VgaWidth), color);
}

void SuperVga::Line256(int x1, int y1, int x2, int y2, std::uint8_t color) {
  const int dx = std::abs(x2 - x1), sx = x2 >= x1 ? 1 : -1;
  const int dy = std::abs(y2 - y1), sy = y2 >= y1 ? 1 : -1;
  int x = x1, y = y1;
  if (dy < dx) {
    int e = dx >> 1;
    while (x != x2) {
      PutPixel256(x, y, color);
      e += dy;
      if (e > dx) {
        e -= dx;
        y += sy;
      }
      x += sx;
    }
  } else {
    int e = dy >> 1;
    while (y != y2) {
      PutPixel256(x, y, color);
      e += dx;
      if (e > dy) {
        e -= dy;
        x += sx;
      }
      y += sy;
    }
  }
  // With both steps exactly 1 the walk stops one short in x: the end
  // point itself is always the last pixel.
  PutPixel256(x2, y2, color);
}

void SuperVga::Rectangle256(int x1, int y1, int x2, int y2, std::uint8_t color) {
  Line256(x1, y1, x2, y1, color);
  Line256(x2, y1, x2, y2, color);
  Line256(x2, y2, x1, y2, color);
  Line256(x1, y2, x1, y1, color);
}

void SuperVga::WriteRow(int y, int x1, int x2, std::uint8_t color) {
  std::uint8_t bank = 0;
  for (int k = 1; k <= 11; ++k) {
    if (BankRow[k] <= y) ++bank;
  }
  if (bank != CurrentBank) SelectBank(bank);
  for (int x = x1; x <= x2; ++x) {
    card_.WriteWindow(video::kWindowSegment, WindowOffset(x, y, VgaWidth), color);
  }
}

void SuperVga::Bar256(int x1, int y1, int x2, int y2, std::uint8_t color) {
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  for (int y = y1; y <= y2; ++y) {
    bool may_cross = false;
    for (int k = 1; k <= 11; ++k) {
      if ((y & 0xFF) == (BankRow[k] & 0xFF)) may_cross = true;
    }
    if (may_cross) {
      Line256(x1, y, x2, y, color);
    } else {
      WriteRow(y, x1, x2, color);
    }
  }
  display::Tick();
}

void SuperVga::SetPalette256(const Palette256& palette) {
  VgaPalette = palette;
  std::array<std::uint8_t, sizeof(Palette256)> block;
  std::memcpy(block.data(), VgaPalette.data(), block.size());
  video::Regs regs;
  regs.ax = 0x1012;
  regs.bx = 0;
  regs.cx = 256;
  card_.Int10(regs, block.data());
}

}  // namespace paledit
