#pragma once
// The editor end to end: picks of its menu buttons as script lines, its
// shots read back through the standard palette, and a fixture that runs it
// by script in a fresh run directory.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

#include "tests/support/Png.h"
#include "tests/support/RunProgram.h"

namespace tarno_run {

// The menu column: pixels 669 to 799 across and rows 0 to 579, showing the
// world -399.5 .. 399.5 by -299.5 .. 299.5.
inline int MenuRow(double world_y) { return static_cast<int>(std::lround((299.5 - world_y) * 579.0 / 599.0)); }
constexpr int kMenuColumn = 734;  // world x 0

// One pick at a screen pixel: a read that wakes the cross-hair, a move, the
// move of the cross-hair once the pointer was put on it, the click.
inline std::string PickAt(int x, int y) {
  const std::string move = "move " + std::to_string(x) + " " + std::to_string(y) + "\n";
  return "idle 1\n" + move + move + "click left\n";
}
// The button whose face has its lower edge at world y, in any menu.
inline std::string Button(double y) { return PickAt(kMenuColumn, MenuRow(y + 8)); }
// The same pick with the left button held on for `waits` waits after it
// made the pick, as a slow click holds it while the program goes on.
inline std::string HeldButton(double y, int waits = 4) {
  const std::string move = "move " + std::to_string(kMenuColumn) + " " + std::to_string(MenuRow(y + 8)) + "\n";
  return "idle 1\n" + move + move + "press left\nidle " + std::to_string(waits) + "\nrelease left\n";
}
inline std::string Enters(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += "key Enter\n";
  return s;
}
// A shot once the command's drawing is done: the idle lets the next wait
// (the following pick's waiting phase, which it does not disturb) pass, so
// the shot is taken after the fills.
inline std::string ShotAfter(const std::string& name) { return "idle 1\nshot " + name + "\n"; }

// The standard palette's colours: the first index of each, and back.
class StandardColours {
 public:
  StandardColours() {
    const std::string pal = support::FileBytes(std::string(TARNO_RUN_DIR) + "/standard.pal");
    EXPECT_EQ(pal.size(), 768u);
    for (int i = 255; i >= 0 && pal.size() == 768; --i) {
      auto six = [&](int k) { return static_cast<std::uint32_t>(static_cast<unsigned char>(pal[3 * i + k])); };
      auto eight = [](std::uint32_t v) { return (v << 2) | (v >> 4); };
      rgb_[i] = eight(six(0)) << 16 | eight(six(1)) << 8 | eight(six(2));
      index_[rgb_[i]] = i;
    }
  }
  int Index(std::uint32_t rgb) const {
    auto it = index_.find(rgb);
    return it == index_.end() ? -1 : it->second;
  }
  std::uint32_t Rgb(int index) const { return rgb_[index]; }

 private:
  std::map<std::uint32_t, int> index_;
  std::uint32_t rgb_[256] = {};
};

inline const StandardColours& Palette() {
  static const StandardColours colours;
  return colours;
}

// A shot read back as palette indices of the standard palette.
struct ShotBase {
  support::Picture picture;
  int At(int x, int y) const { return Palette().Index(picture.At(x, y)); }
  // How many pixels of the rectangle have the colour.
  int Count(int colour, int x1, int y1, int x2, int y2) const {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x) n += At(x, y) == colour;
    return n;
  }
  int StatusCount(int colour) const { return Count(colour, 0, 589, 799, 599); }
  // Inside the drawing area.
  int Inside(int colour) const { return Count(colour, 1, 1, 667, 500); }
  int InsideLit() const { return 667 * 500 - Inside(0); }
};

template <class Shot>
class TarnoRunTest : public ::testing::Test {
 protected:
  // Runs the editor with the script; expects it to end normally.
  void Run(const std::string& script) {
    support::RunOptions options;
    options.dir = support::FreshRunDir();
    options.script = script;
    dir_ = options.dir;
    const support::RunResult run = support::RunProgram("tarno", options);
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(run.err, "");
  }
  Shot Take(const std::string& name) const {
    Shot shot;
    EXPECT_TRUE(support::ReadPng(dir_ + "/" + name, shot.picture)) << name;
    if (shot.picture.width != 800 || shot.picture.height != 600) {
      ADD_FAILURE() << name << " is not 800 x 600";
      shot.picture.width = 800;
      shot.picture.height = 600;
      shot.picture.rgb.assign(800 * 600, 0);
    }
    return shot;
  }
  // Writes the shot beside the test when a check on it failed.
  void Keep(const Shot& shot, const std::string& name) const {
    if (this->HasFailure()) support::WritePng(name + "-actual.png", shot.picture);
  }
  bool Exists(const std::string& name) const { return std::filesystem::exists(dir_ + "/" + name); }
  std::string Read(const std::string& name) const { return support::FileBytes(dir_ + "/" + name); }

 private:
  std::string dir_;
};

}  // namespace tarno_run
