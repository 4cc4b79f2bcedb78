/*
 * Renders the visible page straight from the card and writes it with libpng's simplified API, so
 * it needs no window and works with either back-end.
 */
#include <png.h>

#include <vector>

#include "platform/display/Display.h"
#include "platform/video/ScanOut.h"

namespace display {

bool SavePng(const std::string& path) {
  std::vector<std::uint32_t> pixels;
  int width = 0, height = 0;
  video::RenderVisible(video::Card(), pixels, width, height);
  std::vector<std::uint8_t> rgb(pixels.size() * 3);
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    // Red sits in bits 16 to 23: 0x123456 becomes the bytes 0x12, 0x34, 0x56.
    rgb[3 * i] = static_cast<std::uint8_t>(pixels[i] >> 16);
    rgb[3 * i + 1] = static_cast<std::uint8_t>(pixels[i] >> 8);
    rgb[3 * i + 2] = static_cast<std::uint8_t>(pixels[i]);
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGB;
  // Rows are packed, so the stride is 3 bytes a pixel.
  bool written = png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), width * 3, nullptr) != 0;
  png_image_free(&image);
  return written;
}

}  // namespace display
