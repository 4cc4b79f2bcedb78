#pragma once
// PNG pictures in tests: read a shot back, write one to look at.
#include <cstdint>
#include <string>
#include <vector>

namespace support {

struct Picture {
  int width = 0, height = 0;
  std::vector<std::uint32_t> rgb;  // 0x00RRGGBB, row after row
  std::uint32_t At(int x, int y) const { return rgb[static_cast<std::size_t>(y) * width + x]; }
};

// False when the file is missing or no PNG.
bool ReadPng(const std::string& path, Picture& picture);
bool WritePng(const std::string& path, const Picture& picture);
// The file's bytes (empty when it cannot be read).
std::string FileBytes(const std::string& path);

}  // namespace support
