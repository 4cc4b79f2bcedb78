// The editor end to end: the real program run headless by script, its
// buttons picked with scripted mouse moves and clicks, its screen read back
// from shots through the standard palette.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "tests/programs/TarnoRun.h"
#include "tests/support/Png.h"
#include "tests/support/RunProgram.h"

namespace {

using support::Picture;

using namespace tarno_run;

// Lower edges of the buttons of the main, View and Object menus.
namespace main_y {
constexpr double kObject = 221, kCSystem = 149, kAnimate = 77, kWire = 23, kHidden = 5, kSolid = -13,
                 kFlat = -31, kGouraud = -49, kPhong = -67, kExit = -265;
}
namespace object_y {
constexpr double kBox = 275, kCylinder = 77, kDone = -265;
}

// EXIT, and its question answered with the offered "Yes".
const std::string kExit = Button(main_y::kExit) + "key Enter\n";
// Object, a solid with its defaults (`fields` Enters), DONE.
std::string MakeSolid(double button, int fields) {
  return Button(main_y::kObject) + Button(button) + Enters(fields) + Button(object_y::kDone);
}

struct Shot : ShotBase {
  std::set<int> Colours(int x1, int y1, int x2, int y2) const {
    std::set<int> seen;
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x) seen.insert(At(x, y));
    return seen;
  }
  // The drawing area inside its frame, as RGB.
  std::vector<std::uint32_t> Drawing() const {
    std::vector<std::uint32_t> out;
    for (int y = 1; y <= 500; ++y)
      for (int x = 1; x <= 667; ++x) out.push_back(picture.At(x, y));
    return out;
  }
};

class TarnoTest : public TarnoRunTest<Shot> {};

// Pixels of the shaded ramps (16 and up) in a rectangle.
int Shades(const Shot& shot, int x1, int y1, int x2, int y2) {
  int n = 0;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) n += shot.At(x, y) >= 16;
  return n;
}

TEST_F(TarnoTest, StartsWithTheDrawingAreaMenusPanelAndStatusLine) {
  Run("shot start.png\n" + kExit);
  const Shot shot = Take("start.png");
  EXPECT_EQ(shot.At(300, 540), 112) << "the panel";
  EXPECT_EQ(shot.At(790, 300), 112) << "the menu column";
  EXPECT_EQ(shot.Count(15, 0, 0, 668, 0), 669) << "the drawing area's frame";
  EXPECT_EQ(shot.Count(15, 0, 0, 0, 501), 502);
  EXPECT_EQ(shot.InsideLit(), 0);
  EXPECT_EQ(shot.StatusCount(0), 800 * 11);
  // A button: grey face with a white label, " Object" in the second slot.
  EXPECT_EQ(shot.At(kMenuColumn + 30, MenuRow(221 + 8)), 120);
  EXPECT_GT(shot.Count(15, 700, MenuRow(221 + 14), 760, MenuRow(221 + 3)), 20);
  Keep(shot, "tarno-start");
}

TEST_F(TarnoTest, ACylinderMadeInTheObjectMenuIsShadedInPhong) {
  Run(Button(main_y::kObject) + Button(object_y::kCylinder) + "shot dialog.png\n" + Enters(4) +
      "shot outlines.png\n" + Button(object_y::kDone) + Button(main_y::kPhong) + ShotAfter("phong.png") + kExit);

  // The dialog: a green window in the middle of the drawing area.
  const Shot dialog = Take("dialog.png");
  EXPECT_EQ(dialog.At(330, 290), 2);
  EXPECT_GT(dialog.Count(15, 280, 200, 360, 210), 20) << "the title Zylinder";

  // Outlines while the Object menu runs: white lines on black, no shades;
  // the cylinder stands above the origin (pixel 334, 250), height 100.
  const Shot outlines = Take("outlines.png");
  EXPECT_GT(outlines.Count(15, 280, 150, 390, 290), 300);
  EXPECT_EQ(Shades(outlines, 1, 1, 667, 500), 0);
  EXPECT_EQ(outlines.InsideLit(), outlines.Inside(15));

  // Phong: the body shaded in many tones, the rest black, the frame kept.
  const Shot phong = Take("phong.png");
  EXPECT_GE(phong.At(334, 230), 16) << "shaded at the body's middle";
  EXPECT_GT(Shades(phong, 280, 150, 390, 290), 5000);
  EXPECT_GT(phong.Colours(280, 150, 390, 290).size(), 12u) << "smooth shading";
  EXPECT_EQ(phong.Count(0, 1, 1, 250, 500), 250 * 500) << "left of the body";
  EXPECT_EQ(phong.Count(0, 420, 1, 667, 500), 248 * 500) << "right of the body";
  EXPECT_EQ(phong.Count(15, 0, 0, 668, 0), 669);
  EXPECT_EQ(phong.StatusCount(0), 800 * 11) << "the notice is cleared";
  Keep(phong, "tarno-phong");
}

TEST_F(TarnoTest, EachRenderModeDrawsTheBoxItsOwnWay) {
  struct Mode {
    const char* name;
    double button;
  } modes[] = {{"wire", main_y::kWire},   {"hidden", main_y::kHidden},   {"solid", main_y::kSolid},
               {"flat", main_y::kFlat},   {"gouraud", main_y::kGouraud}, {"phong", main_y::kPhong}};
  std::string script = MakeSolid(object_y::kBox, 4);
  for (const Mode& m : modes) script += Button(m.button) + ShotAfter(std::string(m.name) + ".png");
  Run(script + kExit);

  const Shot wire = Take("wire.png"), hidden = Take("hidden.png"), solid = Take("solid.png"),
             flat = Take("flat.png"), gouraud = Take("gouraud.png"), phong = Take("phong.png");
  // Outlines only, white; the hidden edges go.
  for (const Shot* s : {&wire, &hidden}) {
    EXPECT_EQ(s->InsideLit(), s->Inside(15));
    EXPECT_GT(s->Inside(15), 300);
  }
  EXPECT_GT(wire.Inside(15), hidden.Inside(15) + 100);
  // Filled: a flat face is one shade; Solid outlines its faces in the box's
  // own line colour (white), Flat in black.
  EXPECT_GT(Shades(solid, 1, 1, 667, 500), 5000);
  EXPECT_GT(Shades(flat, 1, 1, 667, 500), 5000);
  EXPECT_GT(solid.Inside(15), 300);
  EXPECT_LE(flat.Colours(1, 1, 667, 500).size(), 5u) << "black, three faces and at most an outline tone";
  EXPECT_LT(flat.Inside(15), solid.Inside(15) / 2);
  // Gouraud and Phong vary within a face.
  EXPECT_GT(gouraud.Colours(1, 1, 667, 500).size(), 8u);
  EXPECT_GT(phong.Colours(1, 1, 667, 500).size(), 8u);
  EXPECT_NE(gouraud.Drawing(), phong.Drawing());
  // Every filled mode covers the same pixels, less Flat's black outlines.
  for (const Shot* s : {&solid, &gouraud, &phong})
    EXPECT_NEAR(s->InsideLit(), flat.InsideLit(), flat.InsideLit() / 10);
  Keep(flat, "tarno-flat");
}

// Shots while Animate runs, one a wait: each frame waits twice (the key
// test, then the button test) and stays shown for both.
std::string FrameName(int i) {
  // Appended piece by piece: GCC 12's -Wrestrict misreads "f" + to_string(i).
  std::string name = "f";
  name += std::to_string(i);
  name += ".png";
  return name;
}
std::string FrameShots(int n) {
  std::string s;
  for (int i = 1; i <= n; ++i) s += "shot " + FrameName(i) + "\nidle 1\n";
  return s;
}

TEST_F(TarnoTest, AnimateTurnsTheBoxFrameByFrameUntilAKey) {
  constexpr int kShots = 6;
  Run(MakeSolid(object_y::kBox, 4) + Button(main_y::kAnimate) + FrameShots(kShots) + "key x\n" +
      ShotAfter("after.png") + kExit);
  std::set<std::vector<std::uint32_t>> frames;
  for (int i = 1; i <= kShots; ++i) {
    const Shot f = Take(FrameName(i));
    EXPECT_GT(f.Inside(15), 300) << "the box's outlines " << i;
    // "Abbruch mit rechter Maustaste ..." in colour 9.
    EXPECT_GT(f.StatusCount(9), 200) << i;
    frames.insert(f.Drawing());
  }
  EXPECT_GE(frames.size(), 3u) << "the box turns from frame to frame";
  const Shot after = Take("after.png");
  EXPECT_GT(after.Inside(15), 300) << "the last frame stays";
  EXPECT_EQ(after.StatusCount(9), 0) << "the notice is cleared";
  Keep(after, "tarno-animate");
}

TEST_F(TarnoTest, AnimateStopsOnTheRightButtonNotTheLeftAndPageOneKeepsAFrame) {
  Run(MakeSolid(object_y::kBox, 4) + Button(main_y::kAnimate) + "idle 1\nclick left\n" + FrameShots(4) +
      "click right\n" + ShotAfter("after.png") + kExit);
  std::set<std::vector<std::uint32_t>> frames;
  for (int i = 1; i <= 4; ++i) frames.insert(Take(FrameName(i)).Drawing());
  EXPECT_GE(frames.size(), 2u) << "frames after the left click";
  const Shot after = Take("after.png");
  EXPECT_EQ(frames.count(after.Drawing()), 1u) << "page 1 shows a frame drawn before";
  EXPECT_EQ(after.StatusCount(9), 0);
  Keep(after, "tarno-animate-right");
}

TEST_F(TarnoTest, WhatStopsAnimateEndsItForGood) {
  // After the stop the main loop picks again on the Animate button: neither
  // the right button still held nor the stopping key may start it again.
  // Once it has stopped, the drawing stays still and the notice is gone.
  struct Case {
    const char* name;
    std::string stop;
  } cases[] = {
      {"the right button held", "press right\nidle 6\nrelease right\n"},
      {"Enter", "key Enter\n"},
      {"an arrow key", "key Up\n"},
  };
  for (const Case& c : cases) {
    Run(MakeSolid(object_y::kBox, 4) + Button(main_y::kAnimate) + FrameShots(2) + c.stop + ShotAfter("after.png") +
        "idle 6\nshot later.png\n" + kExit);
    const Shot after = Take("after.png"), later = Take("later.png");
    EXPECT_EQ(after.Drawing(), later.Drawing()) << c.name;
    EXPECT_EQ(later.StatusCount(9), 0) << c.name;
    EXPECT_GT(later.Inside(15), 300) << c.name;
    Keep(later, "tarno-animate-stopped");
  }
}

TEST_F(TarnoTest, AnimateIsRefusedInGouraudAndPhong) {
  for (double mode : {main_y::kGouraud, main_y::kPhong}) {
    Run(MakeSolid(object_y::kBox, 4) + Button(mode) + ShotAfter("before.png") + Button(main_y::kAnimate) +
        "shot refused.png\nkey x\nshot after.png\n" + kExit);
    const Shot before = Take("before.png"), refused = Take("refused.png"), after = Take("after.png");
    EXPECT_GT(refused.StatusCount(4), 200) << "the refusal in colour 4";
    EXPECT_EQ(refused.Drawing(), before.Drawing()) << "no frame";
    EXPECT_EQ(after.Drawing(), before.Drawing()) << "and no redraw";
    EXPECT_EQ(after.StatusCount(4), 0);
    Keep(refused, "tarno-refused");
  }
}

TEST_F(TarnoTest, ExitEndsTheProgramOnlyWhenTheAnswerBeginsWithY) {
  // "N" typed over "Yes" gives "Nes": declined, and nothing is redrawn.
  Run(MakeSolid(object_y::kBox, 4) + "shot before.png\n" + Button(main_y::kExit) + "shot question.png\n" +
      "text N\nkey Enter\n" + ShotAfter("declined.png") + Button(main_y::kExit) + "text y\nkey Enter\n");
  const Shot before = Take("before.png"), question = Take("question.png"), declined = Take("declined.png");
  // The red question window in the middle of the drawing area.
  EXPECT_GT(question.Count(4, 240, 215, 420, 280), 5000);
  EXPECT_EQ(declined.Drawing(), before.Drawing()) << "the window is gone, no redraw";
  Keep(question, "tarno-exit");
}

TEST_F(TarnoTest, APickBetweenButtonsDoesNothingAndTheAxesSwitchDrawsOnlyTheAxes) {
  // The gap above Object (world y 239 to 257) hits no button.
  Run(MakeSolid(object_y::kBox, 4) + Button(main_y::kSolid) + ShotAfter("before.png") +
      PickAt(kMenuColumn, MenuRow(248)) + "shot miss.png\n" + Button(main_y::kCSystem) + "shot axes.png\n" +
      Button(main_y::kCSystem) + "shot hidden.png\n" + kExit);
  const Shot before = Take("before.png"), miss = Take("miss.png"), axes = Take("axes.png"),
             hidden = Take("hidden.png");
  EXPECT_EQ(miss.Drawing(), before.Drawing());
  // The axes over the solid picture: only pixels near the axes change.
  EXPECT_NE(axes.Drawing(), before.Drawing());
  EXPECT_GT(Shades(axes, 1, 1, 667, 500), Shades(before, 1, 1, 667, 500) * 9 / 10) << "the picture stays";
  EXPECT_GT(axes.Inside(15), before.Inside(15) + 30) << "the white arrow heads";
  // Off: the axes are erased in black and nothing is drawn again.
  EXPECT_LT(hidden.Inside(15), axes.Inside(15));
  EXPECT_GT(hidden.Inside(0), axes.Inside(0));
  EXPECT_EQ(Shades(hidden, 1, 1, 667, 500), Shades(axes, 1, 1, 667, 500));
  Keep(axes, "tarno-axes");
}

}  // namespace
