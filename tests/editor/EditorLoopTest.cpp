// The editor's start, the main loop's commands and the redraw after them.
#include <gtest/gtest.h>

#include "EditorFixture.h"
#include "editor/EditorMenus.h"
#include "editor/Redraw.h"
#include "graphics2d/StatusLine.h"
#include "platform/input/Script.h"
#include "solids/Planes.h"

namespace {

using editor_test::EditorFixture;
namespace mm = editor::main_menu;

class EditorLoopTest : public EditorFixture {
 protected:
  // Leaves a picture and a message to be wiped: twelve lines in colour 9, at rows 10 to 450, and a
  // text on the status line. Inside(9) then tells whether a command cleared the drawing, and
  // StatusCount(0) whether it cleared the message.
  void Junk() {
    bgi::SetColor(9);
    for (int y = 10; y < 490; y += 40) bgi::Line(10, y, 650, y + 5);
    g2d::ShowMessage("Junk", 12);
  }
};

TEST_F(EditorLoopTest, StartLeavesPageOneShownWithTheSceneAndTheAxesReady) {
  // The fixture sets ActivePage to 0 before SetUpEditor, so the 1 must come from the start itself.
  EXPECT_EQ(core3d::ActivePage, 1);
  EXPECT_EQ(bgi::GetActivePage(), 1);
  EXPECT_EQ(bgi::GetVisualPage(), 1);
  ASSERT_TRUE(editor::EditorScene.has_value());
  ASSERT_TRUE(editor::EditorCSystem.has_value());
  EXPECT_EQ(editor::EditorScene->ScreenCenter.X, 0);
  EXPECT_EQ(editor::EditorScene->ScreenCenter.Y, 0);
  EXPECT_EQ(editor::EditorCSystem->ScreenCenter.X, 0);
  EXPECT_EQ(editor::EditorScene->CutMode, 1);
  EXPECT_EQ(editor::EditorScene->RGBMode, 0);
  EXPECT_EQ(editor::ObjectList.Count(), 0);
  // Light 0 at LightPos (-10, 35, 10000).
  const core3d::LightSource* light = editor::EditorScene->Lights.At(0);
  ASSERT_NE(light, nullptr);
  // The second polar angle is measured from the Z axis: 10000 * cos 35° is about 8191.5.
  EXPECT_NEAR(light->Z, 10000 * std::cos(35 * M_PI / 180), 1e-6);
  // The menus stand in the column, drawn by the main loop's first pass; the
  // six lasting menus are built.
  EXPECT_EQ(editor::MainMenu.Buttons->Count(), 14);
  EXPECT_EQ(editor::OptionsMenu.Buttons->Count(), 13);
  // Rows 502 to 579, below the drawing area, are 78 rows of 669 columns.
  EXPECT_EQ(Screen().Count(112, 0, 502, 668, 579), 669 * 78) << "the panel";
}

TEST_F(EditorLoopTest, AMissRunsNothingDrawsNothingAndClearsTheStatusLine) {
  AddBox();
  Junk();
  const std::vector<int> before = Drawing();
  // The return value says whether the loop goes on. A miss must not end it.
  EXPECT_TRUE(editor::RunCommand(editor::kNoCommand));
  EXPECT_EQ(Drawing(), before);
  // The status line is rows 589 to 599 over the full 800 columns, so all 8800 pixels are black
  // again.
  EXPECT_EQ(StatusCount(0), 800 * 11);
}

TEST_F(EditorLoopTest, ARenderModeWithoutObjectsClearsAndFramesAndDrawsTheAxesWhenShown) {
  struct Case {
    int command;
    int render_mode;
    int shade_mode;
  } cases[] = {{mm::kWire, 0, 0}, {mm::kHidden, 1, 0}, {mm::kSolid, 2, 0},
               {mm::kFlat, 3, 0}, {mm::kGouraud, 4, 1}, {mm::kPhong, 5, 2}};
  // The commands run twice, without and with the axes. Junk is drawn anew in each pass, so each
  // command has to do its own clearing.
  for (const Case& c : cases) {
    for (bool axes : {false, true}) {
      editor::settings.CSystemShown = axes;
      Junk();
      EXPECT_TRUE(editor::RunCommand(c.command));
      EXPECT_EQ(editor::settings.RenderMode, c.render_mode);
      EXPECT_EQ(editor::EditorScene->ShadeMode, c.shade_mode);
      EXPECT_EQ(Inside(9), 0) << c.command;
      // Inside() leaves out the frame, which is why its top row is counted apart.
      EXPECT_EQ(Screen().Count(15, 0, 0, 668, 0), 669) << "frame " << c.command;
      if (axes)
        EXPECT_GT(InsideLit(), 0) << c.command;
      else
        EXPECT_EQ(InsideLit(), 0) << c.command;
      EXPECT_EQ(StatusCount(0), 800 * 11);
    }
  }
}

TEST_F(EditorLoopTest, WireAndHiddenDrawEveryOutlineWhiteUntilALineColourIsChosen) {
  AddBox(200, 4);
  ASSERT_TRUE(editor::RunCommand(mm::kHidden));
  // Kept as a measure for Wire: Hidden leaves out the edges behind the box, so Wire must give more
  // white pixels from the same view.
  const int hidden_white = Inside(15);
  EXPECT_GT(hidden_white, 0);
  EXPECT_EQ(Inside(4), 0) << "the object's own colour is overridden";
  ASSERT_TRUE(editor::RunCommand(mm::kWire));
  EXPECT_GT(Inside(15), hidden_white) << "the back edges too";
  EXPECT_EQ(Inside(4), 0);

  // A chosen line colour: the objects keep theirs.
  editor::settings.LineColor = 4;
  ASSERT_TRUE(editor::RunCommand(mm::kHidden));
  EXPECT_GT(Inside(4), 0);
  EXPECT_EQ(Inside(15), 0);
}

TEST_F(EditorLoopTest, SolidKeepsTheOutlineColoursFlatGouraudAndPhongMakeThemBlack) {
  AddBox(200, 4);
  ASSERT_TRUE(editor::RunCommand(mm::kSolid));
  EXPECT_GT(Inside(4), 0) << "outlines in the object's colour";
  // The inside has 667 * 500 = 333500 pixels. The limit of 20000 is far above what the twelve
  // edges of the box can cover, so it takes filled faces to reach it.
  EXPECT_GT(InsideLit(), 20000) << "filled";
  EXPECT_EQ(StatusCount(0), 800 * 11) << "the notice is gone";
  for (int mode : {mm::kFlat, mm::kGouraud, mm::kPhong}) {
    // The objects' colours come back with each rebuild of the scene.
    ASSERT_TRUE(editor::RunCommand(mode));
    // Black outlines can't be told from the background, so the test looks for the absence of the
    // box's colour 4 instead.
    EXPECT_EQ(Inside(4), 0) << mode;
    EXPECT_GT(InsideLit(), 20000) << mode;
  }
}

TEST_F(EditorLoopTest, TheFilledModesDrawOverAClearedAreaTheOutlineModesOverThePicture) {
  AddBox(100, 4);
  for (int mode : {mm::kSolid, mm::kHidden}) {
    ASSERT_TRUE(editor::RunCommand(mode));
    bgi::SetColor(9);
    bgi::Line(5, 5, 60, 5);  // far from the box
    // A command that only redraws: the 3D view.
    ASSERT_TRUE(editor::RunCommand(editor::view_menu::k3DView));
    EXPECT_EQ(Inside(9), 0) << "the view commands clear first";
    bgi::SetColor(9);
    // A horizontal line from column 5 to 60 has 56 pixels, the number expected below when nothing
    // covers or clears it.
    bgi::Line(5, 5, 60, 5);
    // Called directly, without the clearing that a view command does first, so the render mode
    // alone decides whether the line survives.
    editor::DrawScene();
    if (mode == mm::kSolid)
      EXPECT_EQ(Inside(9), 0);
    else
      EXPECT_EQ(Inside(9), 56) << "outlines go over the picture";
  }
}

TEST_F(EditorLoopTest, TheAxesSwitchDrawsOnlyTheAxesAndHidesThemAgain) {
  AddBox(200, 4);
  editor::ClearDrawing(15);
  // The picture to return to: after the second switch the drawing must match it pixel by pixel,
  // which also rules out a redrawn box.
  const std::vector<int> empty = Drawing();
  ASSERT_TRUE(editor::RunCommand(mm::kCSystem));
  EXPECT_TRUE(editor::settings.CSystemShown);
  EXPECT_EQ(Inside(4), 0) << "the box is not drawn";
  const std::vector<int> with_axes = Drawing();
  EXPECT_NE(with_axes, empty);
  // Exactly the axes: the same as the axes drawn alone.
  editor::ClearDrawing(15);
  editor::ShowAxes();
  EXPECT_EQ(Drawing(), with_axes);

  ASSERT_TRUE(editor::RunCommand(mm::kCSystem));
  EXPECT_FALSE(editor::settings.CSystemShown);
  EXPECT_EQ(Drawing(), empty) << "hidden, nothing else drawn";
}

TEST_F(EditorLoopTest, TheLightSymbolsFollowOnlyADrawnScene) {
  editor::settings.VisLight = true;
  ASSERT_TRUE(editor::RunCommand(mm::kHidden));
  EXPECT_EQ(InsideLit(), 0) << "no scene, no light symbol";
  AddBox(100, 4);
  ASSERT_TRUE(editor::RunCommand(mm::kHidden));
  // VisLight is all that changes between the two Hidden pictures, so the surplus of lit pixels is
  // the light symbol.
  const int with_lights = InsideLit();
  editor::settings.VisLight = false;
  ASSERT_TRUE(editor::RunCommand(mm::kHidden));
  EXPECT_GT(with_lights, InsideLit());
}

TEST_F(EditorLoopTest, AnimateIsFollowedByNoRedrawAndExitEndsTheLoop) {
  AddBox(100, 4);
  // Set directly, because running the Hidden command would already draw the box and blur which
  // step left the pixels.
  editor::settings.RenderMode = editor::render_mode::kHidden;
  Script("idle 2\nkey x\n");  // two frames, the second on page 1
  ASSERT_TRUE(editor::RunCommand(mm::kAnimate));
  // The last frame stays: the box in its own colour 4 (frames keep the
  // objects' colours), where a redraw would have drawn white.
  EXPECT_GT(Inside(4), 0);
  EXPECT_EQ(Inside(15), 0);
  EXPECT_EQ(StatusCount(0), 800 * 11) << "the frame's notice is cleared";
  Script("key Enter\n");
  // Enter alone accepts the answer on offer, and false tells the main loop to stop.
  EXPECT_FALSE(editor::RunCommand(mm::kExit)) << "the offered Yes";
}

TEST_F(EditorLoopTest, ExitDeclinedRunsNothingAndDrawsNothing) {
  AddBox(100, 4);
  ASSERT_TRUE(editor::RunCommand(mm::kHidden));
  const std::vector<int> before = Drawing();
  // Three Del keys empty the offered "Yes", and an empty answer counts as no. "yup" and "Y" both
  // end the loop, so neither the case of the letter nor the rest of the word matters here.
  struct Case {
    const char* typed;
    bool ends;
  } cases[] = {{"text N\n", false}, {"key Del\nkey Del\nkey Del\n", false}, {"text yup\n", true},
               {"text Y\n", true}};
  for (const Case& c : cases) {
    Script(std::string(c.typed) + "key Enter\n");
    EXPECT_EQ(editor::RunCommand(mm::kExit), !c.ends) << c.typed;
    if (!c.ends) {
      // The question was asked on the screen, so an identical picture means that whatever it
      // covered has been put back.
      EXPECT_EQ(Drawing(), before) << c.typed;
    }
  }
}

TEST_F(EditorLoopTest, RedrawHiddenDrawsOverThePictureInTheObjectsColours) {
  editor::RedrawHidden();
  EXPECT_EQ(InsideLit(), 0) << "nothing without objects";
  AddBox(200, 4);
  bgi::SetColor(9);
  bgi::Line(5, 5, 60, 5);
  editor::RedrawHidden();
  // All 56 pixels of the line remain, so RedrawHidden doesn't clear. The box appears in its own
  // colour 4, not in the white that the Hidden command gives it.
  EXPECT_EQ(Inside(9), 56);
  EXPECT_GT(Inside(4), 0);
  EXPECT_EQ(Inside(15), 0);
}

TEST_F(EditorLoopTest, WithoutTheCutModeTheRedrawCastsShadows) {
  // A plate under a small box: light 0 throws the box's shadow on it.
  auto* plate = new solids::ZPlane(600, 600, 9);
  plate->TranslateBody(0, 0, -50);
  editor::TakeNewObject(plate);
  AddBox(80, 4);
  ASSERT_TRUE(editor::RunCommand(mm::kFlat));
  const std::vector<int> cut = Drawing();
  // The editor starts with cut mode 1. Objects, view and light stay the same for both pictures, so
  // a difference comes from this switch.
  editor::EditorScene->SetCutMode(0);
  ASSERT_TRUE(editor::RunCommand(mm::kFlat));
  EXPECT_NE(Drawing(), cut);
}

TEST_F(EditorLoopTest, LeavingTheFileMenuRedrawsOnlyAfterOpenDatEvenCancelled) {
  AddBox(200, 4);
  // World y of the lower edges of the two File menu buttons. MenuButton adds 8 to reach the middle
  // of a face 16 high.
  constexpr double kOpenDat = 221, kFileDone = 41;
  // A pick on the chooser's cancel button. The spots are worked out here because DrawingSpot and
  // MenuButton switch windows, and both leave the drawing window active.
  const std::string cancel = editor_test::MousePick(DrawingSpot(55.75, -151.5));
  const std::string done = editor_test::MousePick(MenuButton(kFileDone));
  // Without OpenDat nothing is drawn: the junk stays.
  ASSERT_TRUE(editor::RunCommand(mm::kHidden));
  Junk();
  Script(done);
  ASSERT_TRUE(editor::RunCommand(mm::kFile));
  EXPECT_GT(Inside(9), 0);
  // OpenDat, its chooser cancelled: cleared and drawn again.
  Script(editor_test::MousePick(MenuButton(kOpenDat)) + cancel + done);
  ASSERT_TRUE(editor::RunCommand(mm::kFile));
  EXPECT_EQ(script::Remaining(), 0u);
  // The junk outlived the first visit to the File menu, so its absence now is due to the redraw
  // after OpenDat.
  EXPECT_EQ(Inside(9), 0);
  EXPECT_GT(Inside(15), 300) << "the box in Hidden";
}

TEST_F(EditorLoopTest, TheViewCommandsSetTheObserverAndRedraw) {
  namespace vm = editor::view_menu;
  // Three different lengths, so that every view shows another outline.
  editor::TakeNewObject(new solids::Box(100, 200, 300, 1));
  struct Case {
    int command;
    double longitude, latitude;
  } cases[] = {{vm::kYXView, -90, 0}, {vm::kZXView, -90, 90}, {vm::kZYView, 0, 90}, {vm::k3DView, -45, 45}};
  std::vector<std::vector<int>> pictures;
  for (const Case& c : cases) {
    // Spoiled before each command, so that every one of them has to write the 3D view's distance
    // itself.
    editor::settings.ObserverDistance = 700;
    Junk();
    ASSERT_TRUE(editor::RunCommand(c.command));
    EXPECT_EQ(editor::settings.ObserverLongitude, c.longitude) << c.command;
    EXPECT_EQ(editor::settings.ObserverLatitude, c.latitude) << c.command;
    EXPECT_EQ(editor::settings.ObserverDistance, 3000) << "the 3D view's distance";
    EXPECT_EQ(Inside(9), 0);
    EXPECT_GT(Inside(15), 100);
    pictures.push_back(Drawing());
  }
  // Neighbours in the list are compared: YX with ZX, ZX with ZY, ZY with 3D.
  for (std::size_t i = 1; i < pictures.size(); ++i) EXPECT_NE(pictures[i], pictures[i - 1]);
}

TEST_F(EditorLoopTest, LeavingTheOptionsMenuSetsTheViewAndRedraws) {
  AddBox(200, 4);
  editor::settings.ObserverLongitude = 10;
  editor::settings.ObserverDistance = 800;
  editor::settings.LightPos = {30, 60, 5000};
  // -265 is the DONE button, so the menu is left without choosing an option. What changes below
  // comes from leaving it.
  Script(editor_test::MousePick(MenuButton(-265)));
  ASSERT_TRUE(editor::RunCommand(mm::kOptions));
  EXPECT_EQ(editor::settings.ObserverLongitude, 10) << "the direction kept";
  EXPECT_EQ(editor::settings.ObserverDistance, 3000);
  const core3d::LightSource* light = editor::EditorScene->Lights.At(0);
  // 5000 * cos 60° = 2500.
  EXPECT_NEAR(light->Z, 5000 * std::cos(60 * M_PI / 180), 1e-6) << "light 0 at LightPos";
  EXPECT_GT(Inside(15), 300);
}

TEST_F(EditorLoopTest, TheEditAndFormMenusAreFollowedByTheMainMenusAndARedraw) {
  AddBox(200, 4);
  // Neither the Edit nor the Form menu has a button at y = 275. The face colour 120 there, instead
  // of the column's 112, therefore proves that the main menu was drawn again. The pixel is taken
  // 30 to the right of the middle.
  for (int command : {mm::kEdit, mm::kForm}) {
    Script(editor_test::MousePick(MenuButton(-265)));
    ASSERT_TRUE(editor::RunCommand(command));
    EXPECT_EQ(script::Remaining(), 0u);
    // The main menu's File button is back in the column, the box drawn.
    EXPECT_EQ(Pixel(MenuButton(275).x + 30, MenuButton(275).y), 120) << command;
    EXPECT_GT(Inside(15), 300) << command;
  }
}

}  // namespace
