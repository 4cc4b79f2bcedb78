// The editor's Edit, Form, Options and File commands end to end: the real
// program run headless by script, its screen read back from shots through
// the standard palette, its files looked at in its directory.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/programs/TarnoRun.h"
#include "tests/support/Png.h"
#include "tests/support/RunProgram.h"

namespace {

using namespace tarno_run;

// The menu column (pixels 669 to 799, rows 0 to 579) and the drawing area
// (0 to 668, rows 0 to 501) both show the world -399.5 .. 399.5 by
// -299.5 .. 299.5.
int MenuX(double world_x) { return 669 + static_cast<int>(std::lround((world_x + 399.5) * 130.0 / 799.0)); }
int DrawingX(double world_x) { return static_cast<int>(std::lround((world_x + 399.5) * 668.0 / 799.0)); }
int DrawingRow(double world_y) { return static_cast<int>(std::lround((299.5 - world_y) * 501.0 / 599.0)); }

// A field cleared and typed into.
std::string Retype(const std::string& text) {
  std::string s;
  for (int i = 0; i < 8; ++i) s += "key Del\n";
  return s + "text " + text + "\nkey Enter\n";
}

// Lower edges of the buttons used here.
namespace main_y {
constexpr double kFile = 275, kObject = 221, kEdit = 203, kForm = 185, kOptions = 113, kAnimate = 77, kWire = 23,
                 kHidden = 5, kSolid = -13, kFlat = -31, kGouraud = -49, kPhong = -67, kExit = -265;
}
constexpr double kCube = 257, kDone = -265, kFileDone = 41;
namespace object_y {
constexpr double kBox = 275, kTorus = 5, kSphere = 23;
}
namespace file_y {
constexpr double kNew = 239, kOpenDat = 221, kSaveDat = 203, kOpenPic = 167, kSavePic = 149, kShowPic = 131;
}
namespace edit_y {
constexpr double kDelete = 203, kColors = 59;
}
namespace form_y {
constexpr double kScale = 203, kTrans = 167;
}
namespace options_y {
constexpr double kOffsObs = 221, kDistance = 167, kLightPos = 113;
}

// The file chooser's OK, in the drawing area.
const std::string kChooserOk = PickAt(DrawingX(-32.75), DrawingRow(-151.5));
// A cube of edge 100 from the Object menu, then the redraw in Hidden.
const std::string kMakeCube = Button(main_y::kObject) + Button(kCube) + Enters(2) + Button(kDone);
const std::string kExit = Button(main_y::kExit) + Enters(1);

struct Shot : ShotBase {
  // The width in pixels of what is lit inside the drawing area.
  int LitWidth() const {
    int left = 668, right = 0;
    for (int y = 1; y <= 500; ++y)
      for (int x = 1; x <= 667; ++x)
        if (At(x, y) != 0) {
          left = std::min(left, x);
          right = std::max(right, x);
        }
    return right >= left ? right - left + 1 : 0;
  }
  std::vector<std::uint32_t> Drawing() const {
    std::vector<std::uint32_t> out;
    for (int y = 0; y <= 501; ++y)
      for (int x = 0; x <= 668; ++x) out.push_back(picture.At(x, y));
    return out;
  }
};

class TarnoCommandsTest : public TarnoRunTest<Shot> {};

TEST_F(TarnoCommandsTest, ASwatchPickedInTheEditMenuColoursTheOutlines) {
  // Edit, Colors, the swatch of colour 10 (row 0, column 10), DONE.
  Run(kMakeCube + ShotAfter("before.png") + Button(main_y::kEdit) + Button(edit_y::kColors) +
      "shot swatches.png\n" + PickAt(MenuX(125), MenuRow(-5)) + Button(kDone) + ShotAfter("after.png") + kExit);
  const Shot swatches = Take("swatches.png"), before = Take("before.png"), after = Take("after.png");
  for (int colour : {1, 10, 14}) EXPECT_EQ(swatches.At(MenuX(-375 + 50 * colour), MenuRow(-5)), colour);
  EXPECT_EQ(swatches.At(MenuX(-375 + 50 * 2), MenuRow(-15 - 40)), 16 * 5 + 2);
  EXPECT_GT(before.Inside(15), 300);
  // The main loop's Hidden redraw keeps the chosen line colour.
  EXPECT_EQ(after.Inside(15), 0);
  EXPECT_GT(after.Inside(10), 300);
  EXPECT_EQ(after.InsideLit(), after.Inside(10));
  Keep(after, "tarno-edit-colour");
}

TEST_F(TarnoCommandsTest, AButtonHeldDownCountsOnce) {
  // Two cubes; DELETE held down must delete one of them, so SaveDat still
  // writes a cube's 8 points and 6 facets.
  Run(kMakeCube + Button(main_y::kObject) + Button(kCube) + Enters(2) + Button(kDone) + Button(main_y::kEdit) +
      HeldButton(edit_y::kDelete) + Button(kDone) + Button(main_y::kFile) + Button(file_y::kSaveDat) +
      "text cubes\nkey Enter\n" + Button(kFileDone) + kExit);
  ASSERT_TRUE(Exists("CUBES.DAT")) << "an object is left to save";
  const std::string text = Read("CUBES.DAT");
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 8 + 6) << text;

  // Colors held down shows the swatches (a second toggle would take them
  // away again); DONE held down leaves the Edit menu for the main menu,
  // whose pick starts on the Edit button and must not open it again: the
  // column is as after a quick click on DONE.
  Run(kMakeCube + Button(main_y::kEdit) + Button(kDone) + ShotAfter("main.png") + Button(main_y::kEdit) +
      HeldButton(edit_y::kColors, 8) +
      "shot swatches.png\n" + HeldButton(kDone, 8) + ShotAfter("left.png") + kExit);
  const Shot main = Take("main.png"), swatches = Take("swatches.png"), left = Take("left.png");
  for (int colour : {1, 10, 14}) EXPECT_EQ(swatches.At(MenuX(-375 + 50 * colour), MenuRow(-5)), colour);
  int column_differs = 0;
  for (int y = 0; y < 580; ++y)
    for (int x = 669; x < 800; ++x) column_differs += left.picture.At(x, y) != main.picture.At(x, y);
  EXPECT_EQ(column_differs, 0) << "the main menu again";
  Keep(left, "tarno-held-done");
}

TEST_F(TarnoCommandsTest, AbsurdValuesAreRefusedWithAMessageAndTheRedrawStaysQuick) {
  // Values of random sessions that once froze the editor in a redraw. A
  // field of five cells keeps "1E+40" of "1E+4000" and "-3276" of
  // "-32769". Each is refused with a message, and the cube made before is
  // drawn as ever in the next render mode.
  struct Case {
    const char* name;
    std::string typed;  // ends where the refusal is on the status line
    std::string leave;
    double mode;
  };
  const std::string object = Button(main_y::kObject), form = Button(main_y::kForm),
                    options = Button(main_y::kOptions);
  const Case cases[] = {
      {"a box of 1e308", object + Button(object_y::kBox) + "text 1e308\n" + Enters(4), Button(kDone), main_y::kWire},
      {"a torus of 1E+4000", object + Button(object_y::kTorus) + Enters(3) + "text 1E+4000\n" + Enters(2),
       Button(kDone), main_y::kHidden},
      {"a sphere of -32769 corners", object + Button(object_y::kSphere) + "text -32769\n" + Enters(4), Button(kDone),
       main_y::kSolid},
      {"a scale of 1e308", form + Button(form_y::kScale) + Retype("1e308") + Enters(2), Button(kDone),
       main_y::kFlat},
      {"a translation of 1E+4000", form + Button(form_y::kTrans) + Retype("1E+4000") + Enters(2), Button(kDone),
       main_y::kGouraud},
      {"an observer 1e308 away", options + Button(options_y::kDistance) + Retype("1e308") + Enters(1),
       Button(kDone), main_y::kPhong},
      {"a light 1E+4000 away", options + Button(options_y::kLightPos) + Enters(2) + Retype("1E+4000"),
       Button(kDone), main_y::kFlat},
      {"observer steps of 1e308 in Animate",
       options + Button(options_y::kOffsObs) + Retype("1e308") + Retype("1e308") + Button(kDone) +
           Button(main_y::kAnimate) + "idle 4\n",
       "key x\n", main_y::kSolid},
  };
  for (const Case& c : cases) {
    const auto start = std::chrono::steady_clock::now();
    Run(kMakeCube + c.typed + "shot refused.png\n" + c.leave + Button(c.mode) + ShotAfter("after.png") + kExit);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LT(seconds, 10.0) << c.name;
    const Shot refused = Take("refused.png"), after = Take("after.png");
    EXPECT_GT(refused.StatusCount(4), 100) << c.name;
    EXPECT_GT(after.InsideLit(), 300) << c.name;
    Keep(refused, "tarno-refused-value");
  }
}

TEST_F(TarnoCommandsTest, ScalingInTheFormMenuWidensTheCube) {
  Run(kMakeCube + ShotAfter("before.png") + Button(main_y::kForm) + Button(form_y::kScale) + "text 3\nkey Enter\n" +
      Enters(2) + Button(kDone) + ShotAfter("after.png") + kExit);
  const Shot before = Take("before.png"), after = Take("after.png");
  EXPECT_GT(before.LitWidth(), 60);
  EXPECT_GT(after.LitWidth(), before.LitWidth() * 3 / 2);
  EXPECT_EQ(after.InsideLit(), after.Inside(15)) << "white outlines";
  Keep(after, "tarno-form-scale");
}

TEST_F(TarnoCommandsTest, ADistanceTypedInTheOptionsMenuIsKeptForTheRedraw) {
  // Options, Distance: the observer 150 away instead of 3000, DONE. So
  // near, the perspective spreads the cube's near corners far apart.
  Run(kMakeCube + ShotAfter("before.png") + Button(main_y::kOptions) + Button(options_y::kDistance) +
      Retype("150") + Enters(1) + Button(kDone) + ShotAfter("after.png") + kExit);
  const Shot before = Take("before.png"), after = Take("after.png");
  EXPECT_GT(before.LitWidth(), 60);
  EXPECT_GT(after.LitWidth(), before.LitWidth() * 6 / 5) << "seen from near by";
  EXPECT_EQ(after.StatusCount(4), 0) << "no point too close";
  Keep(after, "tarno-options-distance");
}

TEST_F(TarnoCommandsTest, ObjectsSavedNewAndOpenedAgainComeBackAsOneObject) {
  Run(kMakeCube + Button(main_y::kFile) + Button(file_y::kSaveDat) + "text cube\nkey Enter\n" +
      Button(file_y::kNew) + "shot new.png\n" + Button(file_y::kOpenDat) + kChooserOk + Button(kFileDone) +
      ShotAfter("opened.png") + kExit);
  ASSERT_TRUE(Exists("CUBE.DAT"));
  const std::string text = Read("CUBE.DAT");
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 8 + 6) << text;
  EXPECT_NE(text.find("Punkt 8"), std::string::npos);
  EXPECT_NE(text.find("Facette 6"), std::string::npos);
  const Shot cleared = Take("new.png"), opened = Take("opened.png");
  EXPECT_EQ(cleared.InsideLit(), 0) << "New cleared the drawing";
  EXPECT_GT(opened.Inside(15), 300) << "the loaded cube drawn after the File menu";
  Keep(opened, "tarno-opendat");
}

TEST_F(TarnoCommandsTest, APictureSavedIsOpenedAndShownAgainOnItsOwnPage) {
  Run(kMakeCube + Button(main_y::kFlat) + ShotAfter("flat.png") + Button(main_y::kFile) + Button(file_y::kSavePic) +
      "text pic\nkey Enter\n" + Button(file_y::kOpenPic) + kChooserOk + "shot loaded.png\nkey Enter\n" +
      "shot back.png\n" + Button(file_y::kShowPic) + "shot shown.png\nkey Enter\n" + Button(kFileDone) +
      ShotAfter("done.png") + kExit);
  EXPECT_TRUE(Exists("PIC.O3D"));
  EXPECT_FALSE(Exists("PIC.puf") || Exists("PIC.PUF"));
  const Shot flat = Take("flat.png"), loaded = Take("loaded.png"), back = Take("back.png"), shown = Take("shown.png"),
             done = Take("done.png");
  // Page 0: the filled cube where the editor shows it, without menus.
  EXPECT_EQ(loaded.Drawing().size(), flat.Drawing().size());
  EXPECT_GT(loaded.InsideLit(), 3000);
  EXPECT_NEAR(loaded.InsideLit(), flat.InsideLit(), flat.InsideLit() / 10);
  EXPECT_EQ(loaded.Count(0, 669, 0, 799, 579), 131 * 580) << "no menu column in the picture";
  EXPECT_EQ(shown.Drawing(), loaded.Drawing()) << "ShowPic shows the same page";
  // Page 1 back each time, with its menus.
  EXPECT_EQ(back.At(790, 300), 112);
  EXPECT_EQ(done.At(790, 300), 112);
  Keep(loaded, "tarno-picture");
}

}  // namespace
