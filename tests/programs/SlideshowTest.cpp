// The slideshow end to end: seven pictures saved by the library, shown in
// turn with their captions; missing and damaged ones leave the picture
// before them standing, a damaged one's message until a key.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "core3d/Palette.h"
#include "core3d/Picture.h"
#include "graphics2d/StatusLine.h"
#include "platform/bgi/Graph.h"
#include "platform/video/ScanOut.h"
#include "tests/support/Png.h"
#include "tests/support/RunProgram.h"
#include "tests/support/Screen.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

struct Slide {
  const char* name;  // as the library saves it
  std::string caption;
  std::size_t length;
};

const std::array<Slide, 7> kSlides{{
    {"text", "Dargestelltes Bild \" TEXT.O3D \" mittels Constant-Shading", 56},
    {"torcone", "Dargestelltes Bild \" TORCONE.O3D \" mittels Constant-Shading", 59},
    {"sphcone", "Dargestelltes Bild \" SPHCONE.O3D \" mittels Phong-Shading", 56},
    {"cubecyl", "Dargestelltes Bild \" CUBECYL.O3D \" mittels Phong-Shading", 56},
    {"cogopho2", "Dargestelltes Bild \" COGOPHO2.O3D \" Flat/Gouraud/Phong-Shading", 62},
    {"tower", "Dargestelltes Bild \" TOWER.O3D \" mittels Constant-Shading", 57},
    {"f2phong", "Dargestelltes Bild \" F2PHONG.O3D \" Raumflaeche mit RGB-Phong-Schattierung", 73},
}};

constexpr int kWidth = 800, kHeight = 600;
constexpr std::size_t kScreenBytes = std::size_t{kWidth} * kHeight;
// The key-or-mouse prompt at the right end of the status line.
constexpr int kPromptLeft = kWidth - 156, kPromptTop = kHeight - 11;

std::string Upper(std::string name) {
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return name;
}

// What a screen shows: page 0 and the palette.
struct Screenful {
  Bytes memory = Bytes(kScreenBytes, 0);
  core3d::Palette256 palette{};
};

// A picture of its own for slide k: a grid of colours from the whole
// palette, a disc and the name, under a palette of its own.
Screenful Draw(int k) {
  Screenful s;
  for (int i = 0; i < 256; ++i) {
    s.palette[i] = {std::uint8_t((i + 7 * k) % 64), std::uint8_t((3 * i + 11 * k) % 64),
                    std::uint8_t((5 * i + 13 * k + 1) % 64)};
  }
  core3d::CurrentPalette = s.palette;
  core3d::DacTransfer(true);
  bgi::ClearDevice();
  for (int row = 0; row < 15; ++row) {
    for (int col = 0; col < 20; ++col) {
      bgi::SetFillStyle(bgi::SolidFill, (col * 13 + row * 7 + k * 31) % 256);
      bgi::Bar(col * 40, row * 40, col * 40 + 39, row * 40 + 39);
    }
  }
  bgi::SetColor(15);
  bgi::SetFillStyle(bgi::SolidFill, (k * 37 + 5) % 256);
  bgi::FillEllipse(100 + 90 * k, 300, 60, 40);
  bgi::SetTextStyle(bgi::DefaultFont, bgi::HorizDir, 4);
  bgi::OutTextXY(50, 50 + 60 * k, Upper(kSlides[k].name));
  std::memcpy(s.memory.data(), video::Card().Memory(), kScreenBytes);
  return s;
}

enum class File { Good, Missing, Damaged };

class SlideshowTest : public ::testing::Test {
 protected:
  // The seven pictures, saved once into a directory of their own.
  static void SetUpTestSuite() {
    pictures_dir_ = support::TempDir();
    const fs::path here = fs::current_path();
    fs::current_path(pictures_dir_);
    {
      testsupport::Screen screen(3);
      for (int k = 0; k < 7; ++k) {
        drawn_[k] = Draw(k);
        core3d::SavePicture(kSlides[k].name);
      }
    }
    fs::current_path(here);
  }

  // The frame the slideshow should show: `shown` on the screen (none: the
  // screen of the graphics start) and the caption of slide `caption`, or
  // the status line `message` in `colour`.
  static support::Picture Expected(const Screenful& shown, int caption) {
    return Expected(shown, kSlides[caption].caption, 12);
  }
  static support::Picture Expected(const Screenful& shown, const std::string& message, int colour) {
    testsupport::Screen screen(3);
    std::memcpy(video::Card().Memory(), shown.memory.data(), kScreenBytes);
    core3d::CurrentPalette = shown.palette;
    core3d::DacTransfer(true);
    g2d::ShowMessage(message, colour);
    support::Picture picture;
    video::RenderVisible(video::Card(), picture.rgb, picture.width, picture.height);
    return picture;
  }

  static Screenful StartScreen(const std::string& dir) {
    Screenful s;
    const std::string bytes = support::FileBytes(dir + "/standard.pal");
    EXPECT_EQ(bytes.size(), sizeof s.palette);
    std::memcpy(s.palette.data(), bytes.data(), std::min(bytes.size(), sizeof s.palette));
    return s;
  }

  static std::string PicturesDir() { return pictures_dir_; }
  static const Screenful& Drawn(int k) { return drawn_[k]; }

 private:
  static inline std::string pictures_dir_;
  static inline std::array<Screenful, 7> drawn_;
};

// Compares a shot with the expected frame outside the prompt, and looks for
// the prompt's text on the status line's background; a mismatch leaves
// NAME-actual.png for a look.
void ExpectShot(const std::string& shot, const support::Picture& expected, const std::string& name) {
  support::Picture actual;
  ASSERT_TRUE(support::ReadPng(shot, actual)) << shot;
  ASSERT_EQ(actual.width, kWidth);
  ASSERT_EQ(actual.height, kHeight);
  int differing = 0, prompt = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      if (x >= kPromptLeft && y >= kPromptTop) {
        prompt += actual.At(x, y) != expected.At(kPromptLeft, kPromptTop);
        continue;
      }
      differing += actual.At(x, y) != expected.At(x, y);
    }
  }
  if (differing > 0) {
    support::WritePng(name + "-actual.png", actual);
    ADD_FAILURE() << name << ": " << differing << " pixels differ; see " << name << "-actual.png";
  }
  EXPECT_GT(prompt, 100) << name << ": no prompt";
}

TEST(SlideshowCaptions, HaveTheirLengths) {
  for (const Slide& slide : kSlides) EXPECT_EQ(slide.caption.size(), slide.length) << slide.caption;
}

TEST_F(SlideshowTest, ShowsEachPictureWithItsCaptionAndGoesOnPastTheMissingOnes) {
  using enum File;
  const struct {
    const char* what;
    std::array<File, 7> files;
  } cases[] = {
      {"all seven", {Good, Good, Good, Good, Good, Good, Good}},
      {"none", {Missing, Missing, Missing, Missing, Missing, Missing, Missing}},
      {"some missing or damaged", {Missing, Good, Damaged, Missing, Good, Damaged, Good}},
  };
  for (const auto& c : cases) {
    const std::string dir = support::FreshRunDir();
    std::map<std::string, std::string> files;
    for (int k = 0; k < 7; ++k) {
      const std::string o3d = Upper(kSlides[k].name) + ".O3D";
      std::string bytes = support::FileBytes(PicturesDir() + "/" + o3d);
      ASSERT_FALSE(bytes.empty()) << o3d;
      if (c.files[k] == Missing) continue;
      if (c.files[k] == Damaged) bytes.resize(bytes.size() / 2);
      std::ofstream(dir + "/" + o3d, std::ios::binary) << bytes;
      files[o3d] = bytes;
    }
    files["STANDARD.PAL"] = support::FileBytes(dir + "/standard.pal");

    // Keys and mouse buttons alike go on to the next picture. The wait
    // takes a button only after it has seen all of them up once. A damaged
    // picture's message waits for a key of its own.
    std::string script;
    for (int k = 0; k < 7; ++k) {
      if (c.files[k] == Damaged) script += "shot slide" + std::to_string(k + 1) + "-message.png\nkey Enter\n";
      script += "shot slide" + std::to_string(k + 1) + ".png\n";
      script += k % 2 ? "idle 1\nclick left\n" : "key Enter\n";
    }
    support::RunOptions options;
    options.dir = dir;
    options.script = script;
    const support::RunResult run = support::RunProgram("slideshow", options);
    EXPECT_EQ(run.exit_code, 0) << c.what << ": " << run.err;
    EXPECT_EQ(run.err, "") << c.what;

    const Screenful start = StartScreen(dir);
    const Screenful* shown = &start;
    for (int k = 0; k < 7; ++k) {
      if (c.files[k] == Good) shown = &Drawn(k);
      const std::string name = "slide" + std::to_string(k + 1);
      std::string label = std::string(c.what) + "-" + name;
      std::replace(label.begin(), label.end(), ' ', '-');
      if (c.files[k] == Damaged) {
        ExpectShot(dir + "/" + name + "-message.png", Expected(*shown, "Error -> Fehler in der Bilddatei !", 4),
                   label + "-message");
      }
      ExpectShot(dir + "/" + name + ".png", Expected(*shown, k), label);
    }

    // Nothing is left behind and no picture is changed.
    std::map<std::string, std::string> after;
    for (const auto& entry : fs::directory_iterator(dir)) {
      const std::string file = entry.path().filename().string();
      if (file.ends_with(".png") || file == "pal256.002") continue;
      after[Upper(file)] = support::FileBytes(entry.path().string());
    }
    EXPECT_TRUE(after == files) << c.what;
  }
}

TEST(SlideshowOutOfTheBox, ShowsSevenPicturesOfItsOwnFromTheRunDirectory) {
  // The run directory as the build leaves it: the palettes and the seven
  // pictures made by the editor and surfacedemo.
  const std::string dir = support::FreshRunDirWithPictures();
  std::string script;
  for (int k = 1; k <= 7; ++k) script += "shot slide" + std::to_string(k) + ".png\nkey Enter\n";
  support::RunOptions options;
  options.dir = dir;
  options.script = script;
  const support::RunResult run = support::RunProgram("slideshow", options);
  // A picture that failed would hold its message for a key of its own, and
  // the script would run out.
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.err, "");

  constexpr int kPictureRows = kHeight - 20;  // above the status line
  std::vector<std::uint32_t> before;
  for (int k = 1; k <= 7; ++k) {
    support::Picture shot;
    ASSERT_TRUE(support::ReadPng(dir + "/slide" + std::to_string(k) + ".png", shot)) << k;
    std::vector<std::uint32_t> picture;
    int lit = 0;
    for (int y = 0; y < kPictureRows; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        picture.push_back(shot.At(x, y));
        lit += shot.At(x, y) != 0;
      }
    }
    // Each scene covers a good part of the screen.
    EXPECT_GT(lit, kWidth * kPictureRows / 25) << "slide " << k << " is black";
    EXPECT_NE(picture, before) << "slide " << k << " shows the picture before it";
    before = std::move(picture);
  }
  for (const auto& entry : fs::directory_iterator(dir)) {
    EXPECT_NE(Upper(entry.path().extension().string()), ".PUF") << entry.path();
  }
}

}  // namespace
