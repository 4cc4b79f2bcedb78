#pragma once
// The editor as its start leaves it, in process, for the tests of the menu
// commands: page 1 active and shown, the four windows, the six lasting
// menus, an empty ObjectList, the scene with light 0 at its preset, the
// axes, and the drawing area active. Optionally a scratch directory as the
// current directory.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "EditorScreen.h"
#include "core3d/GraphicsStart.h"
#include "core3d/Palette.h"
#include "editor/EditorMenus.h"
#include "editor/EditorState.h"
#include "graphics2d/GraphList.h"
#include "graphics2d/StatusLine.h"
#include "solids/Polyhedra.h"
#include "tests/support/ScratchDirectory.h"

namespace editor_test {

class CommandsTest : public EditorScreenTest {
 protected:
  void SetUp() override {
    EditorScreenTest::SetUp();
    StartEditor();
  }
  void TearDown() override {
    editor::ResetEditorState();
    scratch_.Leave();
    EditorScreenTest::TearDown();
  }

  // The editor's state as its start leaves it; the screen stays open.
  static void StartEditor() {
    editor::ResetEditorState();
    core3d::RekDepth = 20;
    core3d::ActivePage = 0;
    core3d::CurrentPalette = core3d::Palette256{};
    core3d::SavedPalette = core3d::Palette256{};
    core3d::FlipPage();
    g2d::ClearScreen();
    core3d::ShowPage();
    editor::SetUpWindows();
    editor::SetUpMenus();
    editor::EditorScene.emplace();
    editor::EditorScene->SetScreenCenter(0, 0);
    const editor::PolarSetting& light = editor::settings.LightPos;
    editor::EditorScene->SetLightPosition(light.Longitude, light.Latitude, light.Distance);
    solids::DefaultCSystem(editor::EditorCSystem);
    editor::EditorCSystem->SetScreenCenter(0, 0);
    g2d::GraphList().DeleteAll();
    editor::DrawingWindow.Activate();
  }

  // A fresh directory as the current one, removed after the test.
  void EnterScratchDirectory() {
    ASSERT_TRUE(scratch_.Enter("editcmds"));
  }

  // A cube of edge `length` (body number 2) taken into ObjectList as the
  // Object menu takes a solid.
  static core3d::Body* AddCube(double length) {
    auto* cube = new solids::Wuerfel(length, 2);
    g2d::GraphList().DeleteAll();
    editor::ObjectList.Insert(cube);
    editor::EditorScene->Merge(cube);
    cube->SetScreenCenter(0, 0);
    return cube;
  }

  // The pick of the button whose face has its lower edge at `y` in the
  // menu column; the drawing area is active again afterwards.
  static std::string MenuPick(double y) { return MenuPickAt(0.0, y + 8.0); }
  // The pick of world point (x, y) of the menu column.
  static std::string MenuPickAt(double x, double y) {
    editor::MenuWindow.Activate();
    const Spot s = ScreenSpot(x, y);
    editor::DrawingWindow.Activate();
    return MousePick(s);
  }
  static std::string Done() { return MenuPick(-265); }

  // The status line's pixels, row after row.
  std::vector<int> StatusStrip() const {
    std::vector<int> pixels;
    for (int y = 589; y <= 599; ++y)
      for (int x = 0; x <= 799; ++x) pixels.push_back(Pixel(x, y));
    return pixels;
  }
  // Whether the status line shows just what ShowMessage(text, colour) shows.
  bool StatusShows(std::string_view text, int colour) const {
    const std::vector<int> shown = StatusStrip();
    g2d::ShowMessage(text, colour);
    const std::vector<int> expected = StatusStrip();
    return shown == expected;
  }
  bool StatusEmpty() const { return StatusShows("", 0); }

  // The drawing area's inside: rows 1 to 500, columns 1 to 667.
  int CountInDrawing(int colour) const { return Screen().Count(colour, 1, 1, 667, 500); }

 private:
  testsupport::ScratchDirectory scratch_;
};

// Typed text, then Enter, for one field; an empty text is Enter alone.
inline std::string Field(const std::string& typed = "") {
  return (typed.empty() ? std::string() : "text " + typed + "\n") + "key Enter\n";
}

// Clears a field (its text may be longer than the field) and types into it.
inline std::string Retype(const std::string& typed) {
  std::string keys;
  for (int i = 0; i < 8; ++i) keys += "key Del\n";
  return keys + Field(typed);
}

}  // namespace editor_test
