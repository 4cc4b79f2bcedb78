/*
 * Converts between PNG files and Picture's packed 0x00RRGGBB pixels through libpng's simplified
 * API, with a buffer of three bytes a pixel in between.
 */
#include "tests/support/Png.h"

#include <png.h>

#include <fstream>
#include <iterator>

namespace support {

bool ReadPng(const std::string& path, Picture& picture) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
  image.format = PNG_FORMAT_RGB;
  // The size macro works from image.format, so the format has to be set before this line.
  std::vector<std::uint8_t> bytes(PNG_IMAGE_SIZE(image));
  // A row stride of 0 means rows without padding, which the 3 * i indexing below relies on.
  if (!png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr)) {
    png_image_free(&image);
    return false;
  }
  picture.width = static_cast<int>(image.width);
  picture.height = static_cast<int>(image.height);
  picture.rgb.resize(static_cast<std::size_t>(picture.width) * picture.height);
  for (std::size_t i = 0; i < picture.rgb.size(); ++i) {
    // Bytes 0x12, 0x34, 0x56 become 0x123456.
    picture.rgb[i] = std::uint32_t{bytes[3 * i]} << 16 | std::uint32_t{bytes[3 * i + 1]} << 8 | bytes[3 * i + 2];
  }
  return true;
}

bool WritePng(const std::string& path, const Picture& picture) {
  std::vector<std::uint8_t> bytes(picture.rgb.size() * 3);
  for (std::size_t i = 0; i < picture.rgb.size(); ++i) {
    // The casts keep the low eight bits, so whatever lies above red in the pixel is dropped.
    bytes[3 * i] = static_cast<std::uint8_t>(picture.rgb[i] >> 16);
    bytes[3 * i + 1] = static_cast<std::uint8_t>(picture.rgb[i] >> 8);
    bytes[3 * i + 2] = static_cast<std::uint8_t>(picture.rgb[i]);
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(picture.width);
  image.height = static_cast<png_uint_32>(picture.height);
  image.format = PNG_FORMAT_RGB;
  return png_image_write_to_file(&image, path.c_str(), 0, bytes.data(), picture.width * 3, nullptr) != 0;
}

std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace support
