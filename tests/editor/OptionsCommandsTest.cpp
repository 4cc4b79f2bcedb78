/*
 * Runs the option dialogs and toggle commands of the editor on scripted keys and checks what they
 * leave behind. Each test queues its keys with Script, calls a dialog or command directly or
 * through the options loop, then reads the settings, the scene, the status line or the pixels. The
 * settings and the scene are shared by all these commands, so a value entered in one dialog is
 * still there when the next opens. Keys are queued before the call, since a dialog takes its input
 * while it runs.
 */
#include "editor/OptionsCommands.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "CommandsFixture.h"
#include "core3d/Scene.h"
#include "editor/EditCommands.h"
#include "editor/EditorState.h"
#include "platform/input/Script.h"
#include "solids/Shape.h"

namespace {

namespace ed = editor;
using editor_test::Field;
using editor_test::Retype;

class OptionsCommandsTest : public editor_test::CommandsTest {};

// Follows the scene pointer anew at each call, so a check reaches the material of the scene that
// is current then.
core3d::Material& Material() { return *ed::EditorScene->Material; }

// A text cell counted from 1, eight pixels wide and ten high: {48, 24} begins at pixel x = 47 * 8
// = 376, y = 23 * 10 = 230.
struct Cell {
  int col, line;
};

TEST_F(OptionsCommandsTest, EachDialogEditsItsSettingsInItsPlaces) {
  struct Case {
    const char* name;
    void (*dialog)();
    int width, height;
    std::vector<Cell> fields;  // absolute cells, top down
    // As many entries as there are fields: Retype replaces the text of a field, Field confirms it
    // untouched.
    std::vector<std::string> keys;  // one entry a field
    // Runs after the dialog has returned, against the settings and the scene it left.
    std::function<void()> check;
  };
  const Case cases[] = {
      {"OffsLight", ed::OffsLightDialog, 22, 10, {{48, 24}, {48, 25}, {48, 26}},
       {Retype("5"), Retype("-7.5"), Field()},
       [] {
         EXPECT_EQ(ed::settings.OffsLight.X, 5.0);
         EXPECT_EQ(ed::settings.OffsLight.Y, -7.5);
         EXPECT_EQ(ed::settings.OffsLight.Z, 0.0);
       }},
      {"OffsObs", ed::OffsObsDialog, 26, 10, {{44, 24}, {44, 26}}, {Retype("3"), Retype("4")},
       [] {
         EXPECT_EQ(ed::settings.OffsObs.Longitude, 3.0);
         EXPECT_EQ(ed::settings.OffsObs.Latitude, 4.0);
       }},
      {"OffsObj", ed::OffsObjDialog, 30, 10, {{48, 24}, {48, 25}, {48, 26}}, {Retype("1"), Field(), Retype("15")},
       [] {
         EXPECT_EQ(ed::settings.OffsObj.X, 1.0);
         EXPECT_EQ(ed::settings.OffsObj.Y, 0.0);
         EXPECT_EQ(ed::settings.OffsObj.Z, 15.0);
       }},
      {"Distance", ed::DistanceDialog, 26, 10, {{47, 24}, {47, 26}}, {Retype("2000"), Retype("500")},
       [] {
         EXPECT_EQ(ed::settings.ObserverDistance, 2000.0);
         EXPECT_EQ(ed::settings.LightPos.Distance, 500.0);
         EXPECT_EQ(ed::settings.View3D.Distance, 2000.0) << "kept for the next SetView";
       }},
      {"View3D", ed::View3DDialog, 30, 10, {{48, 24}, {48, 25}, {48, 26}},
       {Retype("30"), Retype("60"), Retype("4000")},
       [] {
         EXPECT_EQ(ed::settings.ObserverLongitude, 30.0);
         EXPECT_EQ(ed::settings.ObserverLatitude, 60.0);
         EXPECT_EQ(ed::settings.ObserverDistance, 4000.0);
         EXPECT_EQ(ed::settings.View3D.Longitude, 30.0);
         EXPECT_EQ(ed::settings.View3D.Latitude, 60.0);
         EXPECT_EQ(ed::settings.View3D.Distance, 4000.0);
       }},
      {"LightPos", ed::LightPosDialog, 30, 10, {{48, 24}, {48, 25}, {48, 26}},
       {Retype("10"), Retype("20"), Retype("300")},
       [] {
         EXPECT_EQ(ed::settings.LightPos.Longitude, 10.0);
         EXPECT_EQ(ed::settings.LightPos.Latitude, 20.0);
         EXPECT_EQ(ed::settings.LightPos.Distance, 300.0);
         // The settings already hold 10, 20, 300, but the light in the scene must still stand
         // where -10, 35, 10000 puts it: the dialog stores the values and moves nothing.
         core3d::LightSource preset;
         preset.SetPolar(-10, 35, 10000);
         EXPECT_DOUBLE_EQ(ed::EditorScene->Lights.At(0)->X, preset.X) << "light 0 moves with the next SetView";
       }},
      {"AddLight", ed::AddLightDialog, 30, 15, {{45, 21}, {45, 22}, {45, 23}, {45, 24}, {45, 26}},
       {Retype("45"), Field(), Field(), Retype("2"), Retype("9")},
       [] {
         EXPECT_EQ(ed::settings.NewLight.Longitude, 45.0);
         EXPECT_EQ(ed::settings.NewLight.Intensity, 2);
         EXPECT_EQ(ed::settings.NewLight.Colour, 9);
         // The light the scene starts with and the new one. The ASSERT leaves only this lambda,
         // but that is enough to keep At(1) from being reached without a second light.
         ASSERT_EQ(ed::EditorScene->Lights.Count(), 2);
         const core3d::LightSource& added = *ed::EditorScene->Lights.At(1);
         core3d::LightSource expected;
         // Only the longitude was retyped; 20 and 2000 are the values the untouched latitude and
         // distance fields offered.
         expected.SetPolar(45, 20, 2000);
         EXPECT_DOUBLE_EQ(added.X, expected.X);
         EXPECT_DOUBLE_EQ(added.Z, expected.Z);
         EXPECT_EQ(added.Color, 9);
         EXPECT_EQ(added.Intensity, 2.0);
       }},
      {"SetMat", ed::SetMatDialog, 26, 10, {{49, 24}, {49, 25}, {49, 26}, {49, 27}},
       {Retype("0.5"), Retype("0.8"), Retype("0.25"), Retype("7")},
       [] {
         EXPECT_EQ(Material().Umgebungslicht, 0.5);
         EXPECT_EQ(Material().Reflexion, 0.8);
         EXPECT_EQ(Material().Spiegelung, 0.25);
         EXPECT_EQ(Material().Glanz, 7);
       }},
      {"Misc", ed::MiscDialog, 34, 10, {{44, 25}, {44, 27}}, {Retype("30"), Retype("-100")},
       [] {
         EXPECT_EQ(core3d::RekDepth, 30);
         EXPECT_EQ(ed::settings.DelayTime, -100);
       }},
  };
  editor_test::DistinctDac();
  // The process id keeps test processes running side by side from overwriting each other's shot.
  const std::string shot = ::testing::TempDir() + std::to_string(getpid()) + "-options-dialog.png";
  for (const Case& c : cases) {
    StartEditor();
    // The shot is taken while the last field is edited: every field shown.
    std::string keys;
    // The shot command goes in just before the last entry: for Misc the script is the 30, the
    // shot, then the -100. The picture thus has the earlier fields with their new values and the
    // last one with its old text.
    for (std::size_t i = 0; i < c.keys.size(); ++i) keys += (i + 1 == c.keys.size() ? "shot " + shot + "\n" : "") + c.keys[i];
    Script(keys);
    c.dialog();
    // Keys left over would mean that the dialog closed before it had asked for all its fields.
    EXPECT_EQ(script::Remaining(), 0u) << c.name;
    EXPECT_EQ(g2d::GraphList().Count(), 0) << c.name;
    EXPECT_EQ(ed::DialogWindow.Width(), c.width) << c.name;
    EXPECT_EQ(ed::DialogWindow.Height(), c.height) << c.name;
    // Centred on 83 columns and 50 lines, counted from 1, with the odd half cell dropped: a width
    // of 22 gives 61 / 2 + 1 = 31, a height of 15 gives 35 / 2 + 1 = 18.
    EXPECT_EQ(ed::DialogWindow.Col1, (83 - c.width) / 2 + 1) << c.name;
    EXPECT_EQ(ed::DialogWindow.Line1, (50 - c.height) / 2 + 1) << c.name;
    EXPECT_EQ(CountInDrawing(2), 0) << c.name << ": the dialog is gone";
    c.check();

    editor_test::Shot picture;
    ASSERT_TRUE(editor_test::ReadShot(shot, picture)) << c.name;
    for (const Cell& f : c.fields) {
      // A field's five cells: its text in white on the window colour.
      const int x1 = (f.col - 1) * 8, y1 = (f.line - 1) * 10;
      int white = 0, green = 0;
      for (int y = y1; y < y1 + 10; ++y)
        for (int x = x1; x < x1 + 40; ++x) {
          white += picture.At(x, y) == 15;
          green += picture.At(x, y) == 2;
        }
      // Both colours must occur, whatever the text says: without white there is no text in this
      // place, without green the place is not on the window.
      EXPECT_GT(white, 0) << c.name << " field at " << f.col << ", " << f.line;
      EXPECT_GT(green, 0) << c.name << " field at " << f.col << ", " << f.line;
    }
  }
  std::remove(shot.c_str());
}

TEST_F(OptionsCommandsTest, ValuesConfirmedAsShownStayWhole) {
  // 123456 does not fit five cells (the field shows percent signs) and
  // 0.123456 is shown rounded: confirmed unchanged, both stay as they were.
  ed::settings.LightPos = {-10.5, 35.123456, 123456.0};
  // One Field for each of the three fields, so nothing is typed and the dialog has only its own
  // shown text to go by.
  Script(Field() + Field() + Field());
  ed::LightPosDialog();
  EXPECT_EQ(ed::settings.LightPos.Longitude, -10.5);
  EXPECT_EQ(ed::settings.LightPos.Latitude, 35.123456);
  EXPECT_EQ(ed::settings.LightPos.Distance, 123456.0);

  // Set directly, with more digits than the field can show, so reading the shown text back would
  // change it.
  Material().Reflexion = 0.987654321;
  Script(Field() + Field() + Field() + Field());
  ed::SetMatDialog();
  EXPECT_EQ(Material().Reflexion, 0.987654321);
  EXPECT_EQ(Material().Umgebungslicht, 0.03);

  // A text typed in its place is read as a field reads it.
  Script(Field() + Field() + Retype("2.5"));
  ed::LightPosDialog();
  // Confirmed a second time, the latitude has still lost no digit, while the distance beside it
  // went from 123456 to 2.5.
  EXPECT_EQ(ed::settings.LightPos.Latitude, 35.123456);
  EXPECT_EQ(ed::settings.LightPos.Distance, 2.5);
}

TEST_F(OptionsCommandsTest, ADistanceTooFarToProjectIsRefusedAndTheOldOneStays) {
  // The observer and the lights are placed by their distances; beyond 1e8
  // they could not be projected. "1E+4000" does not fit the field of five
  // cells, which keeps "1E+40". The other values of the dialog are taken.
  struct Case {
    const char* name;
    void (*dialog)();
    std::string keys;
    std::function<void()> check;
  };
  // Each field is judged by itself: in the first row 1e308 is refused and the 500 after it is
  // taken. 1e308 and 1E+40 are both finite doubles, so a test for infinity alone would let them
  // pass; -1e9 shows that the size counts and not the sign.
  const Case cases[] = {
      {"observer 1e308", ed::DistanceDialog, Retype("1e308") + Retype("500"),
       [] {
         EXPECT_EQ(ed::settings.ObserverDistance, 3000.0);
         EXPECT_EQ(ed::settings.LightPos.Distance, 500.0);
       }},
      {"light 1E+4000", ed::DistanceDialog, Retype("2000") + Retype("1E+4000"),
       [] {
         EXPECT_EQ(ed::settings.ObserverDistance, 2000.0);
         EXPECT_EQ(ed::settings.LightPos.Distance, 10000.0);
       }},
      {"3D view -1e9", ed::View3DDialog, Retype("10") + Field() + Retype("-1e9"),
       [] {
         EXPECT_EQ(ed::settings.ObserverLongitude, 10.0);
         EXPECT_EQ(ed::settings.View3D.Distance, 3000.0);
       }},
      {"light position 1e308", ed::LightPosDialog, Field() + Field() + Retype("1e308"),
       [] { EXPECT_EQ(ed::settings.LightPos.Distance, 10000.0); }},
      {"a new light at 1e308", ed::AddLightDialog, Field() + Field() + Retype("1e308") + Field() + Field(),
       [] {
         // Here one refused value stops the whole action: a light without a usable distance is not
         // added at all.
         EXPECT_EQ(ed::EditorScene->Lights.Count(), 1) << "no light added";
         EXPECT_EQ(ed::settings.NewLight.Distance, 2000.0);
       }},
  };
  for (const Case& c : cases) {
    // The values expected to stay are the starting ones. Without the reset the light distance of
    // 500 taken in the first case would still be there in the second, which expects 10000.
    ed::ResetEditorState();
    StartEditor();
    ed::DrawingWindow.Activate();
    Script(c.keys);
    c.dialog();
    EXPECT_EQ(script::Remaining(), 0u) << c.name;
    c.check();
    EXPECT_TRUE(StatusShows(solids::kNotFinite, 4)) << c.name;
  }
  // 1e8 is still in reach.
  g2d::ShowMessage("", 0);
  Script(Retype("1e8") + Field());
  ed::DistanceDialog();
  EXPECT_EQ(ed::settings.ObserverDistance, 1e8);
  EXPECT_TRUE(StatusEmpty());
}

TEST_F(OptionsCommandsTest, AddLightTwiceAddsTwoLightsTheSecondFromTheFirstsValues) {
  Script(Retype("90") + Retype("10") + Retype("1500") + Field() + Retype("12"));
  ed::AddLightDialog();
  // Nothing is typed, so the second light takes all its values from what the first dialog left in
  // the settings.
  Script(Field() + Field() + Field() + Field() + Field());
  ed::AddLightDialog();
  // The scene's own light 0 and the two added ones; the loop below relies on indices 1 and 2.
  ASSERT_EQ(ed::EditorScene->Lights.Count(), 3);
  for (int i : {1, 2}) {
    const core3d::LightSource& light = *ed::EditorScene->Lights.At(i);
    core3d::LightSource expected;
    expected.SetPolar(90, 10, 1500);
    EXPECT_DOUBLE_EQ(light.X, expected.X) << i;
    EXPECT_DOUBLE_EQ(light.Y, expected.Y) << i;
    EXPECT_EQ(light.Color, 12) << i;
  }
  // NEW keeps only the first.
  ed::NewScene();
  EXPECT_EQ(ed::EditorScene->Lights.Count(), 1);
}

TEST_F(OptionsCommandsTest, TogglesSwitchAndSayWhatTheyNowDo) {
  ed::VisLightCommand();
  EXPECT_TRUE(ed::settings.VisLight);
  EXPECT_TRUE(StatusShows("Lichtquelle(n) sichtbar", 9));
  ed::VisLightCommand();
  EXPECT_FALSE(ed::settings.VisLight);
  EXPECT_TRUE(StatusShows("Lichtquelle(n) nicht sichtbar", 9));

  // The steps below expect 0 first and 1 after it, which holds only when the cut mode starts at 1.
  ASSERT_EQ(ed::EditorScene->CutMode, 1);
  ed::CutObjCommand();
  EXPECT_EQ(ed::EditorScene->CutMode, 0);
  EXPECT_TRUE(StatusShows("Schnitte werden nicht berechnet-Schatten", 9));
  ed::CutObjCommand();
  EXPECT_EQ(ed::EditorScene->CutMode, 1);
  EXPECT_TRUE(StatusShows("Schnitte werden berechnet-keine Schatten", 9));

  // RGB on: Phong and ambient 0.2; off again restores neither.
  ed::EditorScene->SetShadeMode(0);
  ed::IntRGBCommand();
  EXPECT_EQ(ed::EditorScene->RGBMode, 1);
  EXPECT_EQ(ed::EditorScene->ShadeMode, 2);
  EXPECT_EQ(Material().Umgebungslicht, 0.2);
  EXPECT_TRUE(StatusShows("Schattierungsart: RGB-Mode; Phong-Shading", 9));
  ed::IntRGBCommand();
  EXPECT_EQ(ed::EditorScene->RGBMode, 0);
  EXPECT_EQ(ed::EditorScene->ShadeMode, 2);
  EXPECT_EQ(Material().Umgebungslicht, 0.2);
  EXPECT_TRUE(StatusShows("Schattierungsart: INT-Mode", 9));
  // Switching the RGB mode changed the shading but not the render mode.
  EXPECT_EQ(ed::settings.RenderMode, ed::render_mode::kHidden);
}

TEST_F(OptionsCommandsTest, OptionsLoopRunsItsCommandsAndLeavesTheMainMenusAndAClearedDrawing) {
  // A line in a colour of its own, to be looked for after the loop: once the drawing is cleared no
  // pixel of 14 is left.
  bgi::SetColor(14);
  bgi::Line(5, 5, 660, 400);
  // VisLight, Misc with DelayTime 50, DONE.
  Script(MenuPick(5) + MenuPick(41) + Field() + Retype("50") + Done());
  ed::OptionsMenuLoop();
  EXPECT_EQ(script::Remaining(), 0u);
  EXPECT_TRUE(ed::settings.VisLight);
  EXPECT_EQ(ed::settings.DelayTime, 50);
  EXPECT_EQ(CountInDrawing(14), 0);
  // Both ends count: x from 0 to 668 makes 669 pixels, so the top row is white without a gap.
  EXPECT_EQ(Screen().Count(15, 0, 0, 668, 0), 669) << "the frame";
  // The column shows the main and View menus: a button face where File is.
  editor::MenuWindow.Activate();
  const editor_test::Spot file = editor_test::ScreenSpot(0, 283), options = editor_test::ScreenSpot(-200, 239 + 8);
  // 112 is what the column holds where no button lies, so another value here means a button face,
  // and 112 at the second spot means that the button is gone.
  EXPECT_NE(Pixel(file.x, file.y), 112);
  EXPECT_EQ(Pixel(options.x, options.y), 112) << "no OffsLight button left";
}

}  // namespace
