#pragma once
// Tests of pictures saved and loaded: the editor's graphics start in a
// scratch directory, no file failure injected, and the files' bytes.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "platform/dos/Files.h"
#include "tests/core3d/GraphicsFixture.h"

namespace core3d::picture_test {

using Bytes = std::vector<std::uint8_t>;

// A display page, and the rows of the status line at the screen's foot.
constexpr std::size_t kPageBytes = 512 * 1024;
constexpr int kStripRows = 11;

inline Bytes ReadBytes(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline std::set<std::string> DirectoryEntries() {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(".")) names.insert(entry.path().filename().string());
  return names;
}

class PictureFixture : public GraphicsFixture {
 protected:
  void SetUp() override {
    GraphicsFixture::SetUp();
    dos::ClearInjectedFailures();
    OpenGraphics();
  }
  void TearDown() override {
    dos::ClearInjectedFailures();
    GraphicsFixture::TearDown();
  }
};

}  // namespace core3d::picture_test
