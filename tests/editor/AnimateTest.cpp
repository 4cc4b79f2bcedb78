// Animate: frames on alternate pages until a key or the right button.
#include "editor/Animate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "EditorFixture.h"
#include "editor/CrossHair.h"
#include "graphics2d/StatusLine.h"
#include "platform/input/Input.h"
#include "platform/input/Keyboard.h"

namespace {

using editor_test::EditorFixture;
using editor_test::PointOf;

class AnimateTest : public EditorFixture {
 protected:
  // Each frame waits twice after its pause: the key test, then the
  // button test. The key comes at the key test of frame `frames`.
  static std::string KeyAfterFrames(int frames) {
    return "idle " + std::to_string(2 * (frames - 1)) + "\nkey x\n";
  }
  static double Angle(const core3d::Vector3& v) { return std::atan2(v.y, v.x) * 180 / M_PI; }
};

TEST_F(AnimateTest, WithoutObjectsNothingHappensInAnyMode) {
  for (std::uint8_t mode = 0; mode <= 5; ++mode) {
    editor::settings.RenderMode = mode;
    const std::vector<int> before = Drawing();
    Script("");
    editor::Animate();
    EXPECT_EQ(Drawing(), before);
    EXPECT_EQ(core3d::ActivePage, 1);
    EXPECT_EQ(StatusCount(0), 800 * 11);
  }
}

TEST_F(AnimateTest, GouraudAndPhongAreRefusedAfterAKeyOrAButton) {
  for (std::uint8_t mode : {editor::render_mode::kGouraud, editor::render_mode::kPhong}) {
    core3d::Body* box = AddBox();
    const core3d::Vector3 before = PointOf(*box, 2);
    editor::settings.RenderMode = mode;
    Script("key x\n");
    editor::Animate();
    EXPECT_EQ(script::Remaining(), 0u) << "the wait took the key";
    EXPECT_GT(StatusCount(4), 100) << "the refusal in colour 4";
    EXPECT_EQ(PointOf(*box, 2).x, before.x) << "no frame";
    EXPECT_EQ(PointOf(*box, 2).y, before.y);
    EXPECT_EQ(core3d::ActivePage, 1);
    EXPECT_EQ(bgi::GetVisualPage(), 1);
  }
}

TEST_F(AnimateTest, EveryFrameTurnsTheObjectsTenDegreesAboutZ) {
  struct Case {
    int frames;
    std::uint8_t mode;
  } cases[] = {{1, 0}, {2, 1}, {3, 2}, {5, 3}, {36, 1}};
  for (const Case& c : cases) {
    editor::ResetEditorState();
    editor::SetUpEditor();
    core3d::Body* box = AddBox();
    editor::settings.RenderMode = c.mode;
    const core3d::Vector3 start = PointOf(*box, 2);
    Script(KeyAfterFrames(c.frames));
    editor::Animate();
    EXPECT_EQ(script::Remaining(), 0u) << c.frames;
    const core3d::Vector3 now = PointOf(*box, 2);
    double turned = Angle(now) - Angle(start);
    turned = std::remainder(turned, 360.0);
    EXPECT_NEAR(turned, std::remainder(10.0 * c.frames, 360.0), 1e-6) << c.frames;
    EXPECT_NEAR(now.z, start.z, 1e-9);
    // Observer and lights stay with the default steps.
    EXPECT_EQ(editor::settings.ObserverLongitude, -45.0);
    EXPECT_EQ(editor::settings.ObserverLatitude, 45.0);
    // Page 1 ends active and shown, whichever page had the last frame.
    EXPECT_EQ(core3d::ActivePage, 1) << c.frames;
    EXPECT_EQ(bgi::GetVisualPage(), 1) << c.frames;
    // The stopping key is taken: the next pick does not see it.
    EXPECT_FALSE(input::HasKey()) << c.frames;
  }
}

TEST_F(AnimateTest, BothPagesCarryTheMenusAndAFrame) {
  AddBox(150, 4);
  DrawMenus();
  Script(KeyAfterFrames(2));
  editor::Animate();
  for (int page : {0, 1}) {
    int box = 0, panel = 0, column_differs = 0;
    for (int y = 0; y < 580; ++y)
      for (int x = 669; x < 800; ++x) column_differs += Screen().PagePixel(page, x, y) != Screen().PagePixel(1, x, y);
    EXPECT_EQ(column_differs, 0) << "the same menus on page " << page;
    for (int y = 1; y < 501; ++y)
      for (int x = 1; x < 668; ++x) box += Screen().PagePixel(page, x, y) == 4;
    for (int y = 502; y < 580; ++y)
      for (int x = 0; x < 669; ++x) panel += Screen().PagePixel(page, x, y) == 112;
    EXPECT_GT(box, 0) << "a frame on page " << page;
    EXPECT_EQ(panel, 669 * 78) << page;
  }
}

TEST_F(AnimateTest, ObserverAndLightStepsAddUpUnbounded) {
  AddBox();
  editor::settings.OffsObs = {100.0, -30.0};
  editor::settings.OffsObj = {0.0, 0.0, 0.0};
  editor::settings.OffsLight = {0.0, 0.0, 90.0};
  const core3d::Vector3 light = {editor::EditorScene->Lights.At(0)->X, editor::EditorScene->Lights.At(0)->Y, 0};
  Script(KeyAfterFrames(4));
  editor::Animate();
  EXPECT_EQ(editor::settings.ObserverLongitude, -45.0 + 400.0);
  EXPECT_EQ(editor::settings.ObserverLatitude, 45.0 - 120.0);
  const core3d::LightSource* now = editor::EditorScene->Lights.At(0);
  // Four quarter turns about z bring the light back.
  EXPECT_NEAR(now->X, light.x, 1e-6);
  EXPECT_NEAR(now->Y, light.y, 1e-6);
}

TEST_F(AnimateTest, AnObserverTurnBeyondTheRangeOfARealIsRefusedAndTheLastAnglesKept) {
  // 1e308 a frame: the first step gives -45 + 1e308 and 45 + 1e308, the
  // second would give infinities and is refused, as is every later one.
  AddBox(150, 4);
  editor::settings.OffsObs = {1e308, 1e308};
  Script(KeyAfterFrames(4));
  editor::Animate();
  EXPECT_EQ(editor::settings.ObserverLongitude, -45.0 + 1e308);
  EXPECT_EQ(editor::settings.ObserverLatitude, 45.0 + 1e308);
  // The last frame, on page 1, is drawn from those angles, with the
  // refusal in place of the notice.
  EXPECT_GT(Inside(4), 0);
  EXPECT_GT(StatusCount(4), 100);
  EXPECT_EQ(StatusCount(9), 0);
}

TEST_F(AnimateTest, TheRightButtonStopsItTheLeftDoesNot) {
  core3d::Body* box = AddBox();
  const core3d::Vector3 start = PointOf(*box, 2);
  // Frame 1: key test, button test (left down); frame 2: key test (left
  // up), button test (right down) ends it.
  Script("idle 1\npress left\nrelease left\npress right\n");
  editor::Animate();
  EXPECT_NEAR(std::remainder(Angle(PointOf(*box, 2)) - Angle(start), 360.0), 20.0, 1e-6);
  EXPECT_FALSE(crt::KeyPressed());
  EXPECT_EQ(core3d::ActivePage, 1);
}

TEST_F(AnimateTest, WhatStopsItIsTakenSoTheNextPickDoesNotStartItAgain) {
  // After the stop the main loop picks again where Animate was picked. That
  // pick must see neither the stopping key nor the held right button: it
  // ends only on F4, Right, Enter, 20 pixels right of its start.
  AddBox();
  struct Case {
    const char* name;
    std::string stop;
  } cases[] = {
      {"Enter", "key Enter\n"},
      {"an extended key, both of its codes", "key Up\n"},
      {"the right button, held", "idle 1\npress right\n"},
  };
  for (const Case& c : cases) {
    editor::pick = editor::PickState{};
    g2d::press_taken = false;
    Script(c.stop + "idle 3\nrelease right\nkey F4\nkey Right\nkey Enter\n");
    editor::Animate();
    EXPECT_FALSE(input::HasKey()) << c.name;
    editor::MenuWindow.Activate();
    editor::PlaceCursor(0, 0, 15, false);
    int sx = 0, sy = 0;
    g2d::WorldToScreen(0, 0, sx, sy);
    g2d::WorldPoint expected, got;
    g2d::ScreenToWorld(sx + 20, sy, expected.X, expected.Y);
    editor::PickPoint(got.X, got.Y);
    EXPECT_EQ(got, expected) << c.name;
    EXPECT_EQ(script::Remaining(), 0u) << c.name;
    editor::DrawingWindow.Activate();
  }
}

TEST_F(AnimateTest, ANegativePauseCountsAsSixteenBitsUnsigned) {
  AddBox();
  struct Case {
    std::int16_t delay;
    std::uint64_t per_frame;
  } cases[] = {{0, 0}, {250, 250}, {-1, 65535}, {-1000, 64536}};
  for (const Case& c : cases) {
    editor::settings.DelayTime = c.delay;
    Script(KeyAfterFrames(3));
    const std::uint64_t start = script::ClockMs();
    editor::Animate();
    EXPECT_EQ(script::ClockMs() - start, 3 * c.per_frame) << c.delay;
  }
}

TEST_F(AnimateTest, AFrameKeepsTheObjectsColoursAndSolidIsUnlit) {
  core3d::Body* box = AddBox(200, 4);
  box->SetFillAll(9, 1);
  editor::settings.RenderMode = editor::render_mode::kSolid;
  // Two frames: the second is drawn on page 1, which stays active.
  Script(KeyAfterFrames(2));
  editor::Animate();
  EXPECT_GT(Inside(9), 10000) << "filled with the objects' own fill colour";
  EXPECT_GT(Inside(4), 0) << "outlined in their line colour";

  editor::settings.RenderMode = editor::render_mode::kFlat;
  Script(KeyAfterFrames(2));
  editor::Animate();
  EXPECT_EQ(Inside(4), 0) << "black outlines";
  EXPECT_EQ(Inside(9), 0) << "lit shades";
  EXPECT_GT(InsideLit(), 10000);
}

}  // namespace
