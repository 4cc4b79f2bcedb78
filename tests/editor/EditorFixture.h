#pragma once
// The editor as SetUpEditor leaves it (page 1 active and shown, windows,
// menus, scene, axes), for tests that run its commands in process.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "EditorScreen.h"
#include "core3d/GraphicsStart.h"
#include "editor/Editor.h"
#include "editor/EditorState.h"
#include "editor/ObjectMenu.h"
#include "graphics2d/GraphList.h"
#include "platform/bgi/Graph.h"
#include "solids/Polyhedra.h"

namespace editor_test {

class EditorFixture : public EditorScreenTest {
 protected:
  void SetUp() override {
    EditorScreenTest::SetUp();
    core3d::ActivePage = 0;
    editor::ResetEditorState();
    editor::SetUpEditor();
    g2d::GraphList().DeleteAll();
    // As the main loop leaves it for a command.
    editor::DrawingWindow.Activate();
  }
  // The main and View menus in the column, as the main loop draws them.
  static void DrawMenus() {
    editor::MenuWindow.Activate();
    editor::MainMenu.Draw();
    editor::ViewMenu.Draw();
    editor::DrawingWindow.Activate();
  }
  void TearDown() override {
    editor::ResetEditorState();
    EditorScreenTest::TearDown();
  }

  // A box of the catalogue taken into the editor as the Object menu takes it.
  static core3d::Body* AddBox(double size = 100.0, int line_colour = 4) {
    auto* box = new solids::Box(size, size, size, 1);
    box->SetLineAll(line_colour, 0, 1);
    editor::TakeNewObject(box);
    return box;
  }

  // The drawing area (screen rows 0 to 501, columns 0 to 668) of the
  // active page, row after row.
  std::vector<int> Drawing() const { return Area(0, 0, 668, 501); }
  std::vector<int> Area(int x1, int y1, int x2, int y2) const {
    std::vector<int> pixels;
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x) pixels.push_back(Pixel(x, y));
    return pixels;
  }
  // Pixels of `colour` inside the drawing area's frame.
  int Inside(int colour) const { return Screen().Count(colour, 1, 1, 667, 500); }
  // Pixels inside the frame that are not black.
  int InsideLit() const { return 667 * 500 - Inside(0); }
  // The status line's rows.
  int StatusCount(int colour) const { return Screen().Count(colour, 0, 589, 799, 599); }

  // Absolute pixel of the middle of the menu button whose face starts at y.
  static Spot MenuButton(double y) {
    editor::MenuWindow.Activate();
    const Spot s = ScreenSpot(0.0, y + 8.0);
    editor::DrawingWindow.Activate();
    return s;
  }
  // Absolute pixel of a world point of the drawing area.
  static Spot DrawingSpot(double x, double y) {
    editor::DrawingWindow.Activate();
    return ScreenSpot(x, y);
  }
};

// World point k (from 1) of a body.
inline core3d::Vector3 PointOf(core3d::Body& body, int k) {
  const core3d::Point3D* p = body.GetPoint(k);
  return {p->X, p->Y, p->Z};
}

}  // namespace editor_test
