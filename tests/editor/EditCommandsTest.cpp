/*
 * Runs the editing commands in process on a scene of cubes and checks what they leave behind, both
 * in the editor's global state and as pixels on the screen. The commands share ed::settings,
 * ed::selection, ed::ObjectList and ed::EditorScene, so a test adds its objects first and calls
 * StartSelection after them. Dialogs and the edit loop read their input from a script queued
 * beforehand; an empty script afterwards shows that they consumed it. Time is read from the
 * script's clock, which makes the waits for notices exact.
 */
#include "editor/EditCommands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommandsFixture.h"
#include "editor/EditorState.h"
#include "editor/FormCommands.h"
#include "editor/Redraw.h"
#include "platform/input/Script.h"

namespace {

namespace ed = editor;
using editor_test::Field;
using editor_test::Retype;

class EditCommandsTest : public editor_test::CommandsTest {
 protected:
  // Whether every pixel of `colour` in the drawing area lies in the screen
  // box of the body's projected points (one pixel of margin), and there is
  // at least one.
  bool OnlyOver(const core3d::Body& body, int colour) const {
    // ScreenSpot converts through the window active at the moment, so the drawing window has to be
    // active before the loop. With the menu window active the same points would land in the
    // column.
    ed::DrawingWindow.Activate();
    // The box starts inside out, so the first point sets all four sides: a point at pixel (300,
    // 200) gives 299 to 301 by 199 to 201, and later points can only widen it.
    int x1 = 10000, y1 = 10000, x2 = -10000, y2 = -10000;
    for (int i = 1; i <= body.OwnPointCount; ++i) {
      // The positions are those of the last projection. The body must have been drawn or projected
      // with the current view before this is asked.
      const core3d::Point3D* p = body.ProjectedPoints.At(i - 1);
      const editor_test::Spot s = editor_test::ScreenSpot(p->X, p->Y);
      x1 = std::min(x1, s.x - 1);
      y1 = std::min(y1, s.y - 1);
      x2 = std::max(x2, s.x + 1);
      y2 = std::max(y2, s.y + 1);
    }
    const int inside = Screen().Count(colour, x1, y1, x2, y2);
    // Equal counts mean that no pixel of the colour lies outside the box. The first condition
    // rejects a picture without the colour, where 0 == 0 would pass.
    return inside > 0 && inside == CountInDrawing(colour);
  }
  // Which facets face the observer.
  static std::vector<bool> FrontFaces(core3d::Body& body) {
    body.Project(ed::settings.ObserverLongitude, ed::settings.ObserverLatitude, ed::settings.ObserverDistance);
    // Resets the flags that an earlier culling or drawing left, so the result depends on this view
    // alone. The flags are collected in facet order, which lets a caller compare two results index
    // by index.
    body.MarkAllVisible();
    body.CullBackFaces();
    std::vector<bool> front;
    for (const core3d::Facet* f : body.Facets) front.push_back(f->Visible);
    return front;
  }
};

TEST_F(EditCommandsTest, SetViewTurnsTheObserverAtThe3DViewDistanceAndPutsLightZeroBack) {
  struct Case {
    double longitude, latitude;
  };
  ed::settings.View3D.Distance = 2500.0;
  ed::settings.LightPos = {20.0, 60.0, 8000.0};
  // A light outside the scene, set with the same polar values, gives the coordinates that SetView
  // should restore from LightPos.
  core3d::LightSource expected;
  expected.SetPolar(20.0, 60.0, 8000.0);
  for (const Case& c : {Case{-45, 45}, Case{-90, 0}, Case{-90, 90}, Case{0, 90}, Case{123.5, -7}}) {
    // Distance and light are spoiled before every case. Otherwise the values written in the first
    // pass would still be right in the later ones, even if SetView no longer wrote them.
    ed::settings.ObserverDistance = 99.0;
    ed::EditorScene->Lights.At(0)->SetPolar(1.0, 2.0, 3.0);
    ed::SetView(c.longitude, c.latitude);
    EXPECT_EQ(ed::settings.ObserverLongitude, c.longitude);
    EXPECT_EQ(ed::settings.ObserverLatitude, c.latitude);
    EXPECT_EQ(ed::settings.ObserverDistance, 2500.0);
    const core3d::LightSource& light = *ed::EditorScene->Lights.At(0);
    EXPECT_DOUBLE_EQ(light.X, expected.X) << c.longitude;
    EXPECT_DOUBLE_EQ(light.Y, expected.Y) << c.longitude;
    EXPECT_DOUBLE_EQ(light.Z, expected.Z) << c.longitude;
  }
}

TEST_F(EditCommandsTest, NewSceneFreesTheObjectsClearsTheDrawingAndKeepsOnlyTheFirstLight) {
  AddCube(100);
  ed::selection.NewestObject = AddCube(200);
  ed::StartSelection();
  ed::EditorScene->AddLight(0, 20, 2000, 1, 15);
  ed::EditorScene->AddLight(10, 30, 2000, 1, 9);
  // Kept to compare addresses: after NewScene light 0 must be the same object, not a new one with
  // equal values.
  core3d::LightSource* first = ed::EditorScene->Lights.At(0);
  bgi::SetColor(9);
  bgi::Line(10, 10, 600, 400);

  ed::NewScene();
  EXPECT_EQ(ed::ObjectList.Count(), 0);
  EXPECT_EQ(ed::EditorScene->Facets.Count(), 0);
  EXPECT_EQ(ed::EditorScene->Points.Count(), 0);
  ASSERT_EQ(ed::EditorScene->Lights.Count(), 1);
  EXPECT_EQ(ed::EditorScene->Lights.At(0), first);
  EXPECT_EQ(ed::selection.SelectedObject, nullptr);
  EXPECT_EQ(ed::selection.NewestObject, nullptr);
  EXPECT_EQ(CountInDrawing(9), 0);
  // The area inside the frame is columns 1 to 667 and rows 1 to 500. The frame's top edge runs
  // over columns 0 to 668, which makes the 669 pixels below.
  EXPECT_EQ(CountInDrawing(0), 667 * 500);
  EXPECT_EQ(Screen().Count(15, 0, 0, 668, 0), 669) << "the frame";
}

TEST_F(EditCommandsTest, SelectionStartsAtTheLastObjectAndSelectWrapsToTheFirst) {
  ed::StartSelection();
  EXPECT_EQ(ed::selection.SelectedObject, nullptr);
  ed::SelectNext();  // nothing to select
  EXPECT_EQ(ed::selection.SelectedIndex, 0);

  core3d::Body* cubes[] = {AddCube(50), AddCube(100), AddCube(150)};
  // One cube gets another colour, so that a colour saved from or given back to the wrong cube
  // shows.
  cubes[1]->SetLineAll(9, 0, 1);
  ed::StartSelection();
  EXPECT_EQ(ed::selection.SelectedObject, cubes[2]);
  EXPECT_EQ(ed::selection.SelectedIndex, 3);
  // SelectedIndex counts from 1 and stands at 3 here, the last cube, so the next selection wraps
  // to cubes[0] with index 1. The five steps pass the wrap twice.
  for (int expected : {0, 1, 2, 0, 1}) {
    ed::HighlightSelection();
    ed::SelectNext();
    EXPECT_EQ(ed::selection.SelectedObject, cubes[expected]);
    EXPECT_EQ(ed::selection.SelectedIndex, expected + 1);
    EXPECT_EQ(ed::selection.SelectedColor, expected == 1 ? 9 : 15);
    // The cube left behind is the one before in the list, or cubes[2] after a wrap. For expected
    // == 2 it is cubes[1], the one with colour 9.
    EXPECT_EQ(cubes[expected == 0 ? 2 : expected - 1]->LineColor, expected == 2 ? 9 : 15) << "the previous one's own colour";
  }
}

TEST_F(EditCommandsTest, HighlightDrawsTheSelectionInTwelveAndSelectGivesItsColourBack) {
  core3d::Body* small = AddCube(100);
  core3d::Body* big = AddCube(300);
  small->SetLineAll(9, 0, 1);
  big->SetLineAll(9, 0, 1);
  ed::RedrawHidden();
  // As the loops do: each pass highlights, then the command runs.
  ed::StartSelection();
  ed::HighlightSelection();
  ed::SelectNext();  // the small cube
  ed::HighlightSelection();
  // The big cube was highlighted first. This holds only if SelectNext drew it again in its own
  // colour, as any pixel of 12 left on its outline would lie outside the small cube's box.
  EXPECT_TRUE(OnlyOver(*small, 12));
  EXPECT_EQ(small->LineColor, 9) << "its own colour back, not drawn";
  for (const core3d::Facet* f : small->Facets) EXPECT_EQ(f->LineColor, 9);

  // With one object SELECT keeps it, drawn again in its own colour.
  ed::DeleteSelected();
  // The small cube is gone, so `small` must not be used from here on. The list holds the big cube
  // alone, and that is what the selection starts at.
  ed::StartSelection();
  ed::HighlightSelection();
  ASSERT_GT(CountInDrawing(12), 0);
  core3d::Body* only = ed::selection.SelectedObject;
  ed::SelectNext();
  EXPECT_EQ(ed::selection.SelectedObject, only);
  EXPECT_EQ(CountInDrawing(12), 0);
  EXPECT_GT(CountInDrawing(9), 0);
}

TEST_F(EditCommandsTest, DeleteSelectsTheLastObjectAndTheNextSelectTheFirst) {
  core3d::Body* a = AddCube(50);
  AddCube(100);
  core3d::Body* c = AddCube(150);
  ed::StartSelection();
  ed::SelectNext();
  ed::SelectNext();  // the middle one
  ed::DeleteSelected();
  ASSERT_EQ(ed::ObjectList.Count(), 2);
  EXPECT_EQ(ed::selection.SelectedObject, c);
  // Index 0 beside a selected last object is intended: SelectNext goes on to index 1, so the first
  // object comes next and none is skipped.
  EXPECT_EQ(ed::selection.SelectedIndex, 0);
  // Two cubes of 6 facets each.
  EXPECT_EQ(ed::EditorScene->Facets.Count(), 12) << "the scene holds the two left";
  ed::SelectNext();
  EXPECT_EQ(ed::selection.SelectedObject, a);
}

TEST_F(EditCommandsTest, AfterTheOnlyObjectIsDeletedEveryCommandOnTheSelectionDoesNothing) {
  AddCube(100);
  ed::StartSelection();
  ed::DeleteSelected();
  EXPECT_EQ(ed::ObjectList.Count(), 0);
  EXPECT_EQ(ed::selection.SelectedObject, nullptr);

  // A single key is queued as bait. A command that opened a dialog would take it, and Remaining
  // would drop from 1 to 0.
  Script("key Enter\n");
  struct Case {
    const char* name;
    void (*command)();
  };
  const Case cases[] = {
      {"delete", ed::DeleteSelected},  {"triangulate", ed::TriangulateSelected},
      {"invert", ed::InvertSelected},  {"property", ed::PropertiesDialog},
      {"scale", ed::ScaleDialog},      {"rotate", ed::RotationDialog},
      {"translate", ed::TranslationDialog},
      {"pick colour", [] { ed::PickColor(-375, -5); }},
  };
  // A notice moves this clock by 400 ms, as the invert and colour tests show, so an unchanged
  // clock means that none was displayed.
  const std::uint64_t clock = script::ClockMs();
  for (const Case& c : cases) {
    c.command();
    EXPECT_EQ(script::Remaining(), 1u) << c.name << " asked for input";
  }
  EXPECT_EQ(script::ClockMs(), clock) << "no notice waited for";
  EXPECT_EQ(ed::settings.LineColor, 0);
}

TEST_F(EditCommandsTest, TriangulateAndInvertChangeOnlyTheSelectedObject) {
  core3d::Body* other = AddCube(200);
  core3d::Body* cube = AddCube(100);
  ed::StartSelection();
  ed::TriangulateSelected();
  EXPECT_EQ(cube->Facets.Count(), 12);
  for (const core3d::Facet* f : cube->Facets) EXPECT_EQ(f->n, 3);
  EXPECT_EQ(other->Facets.Count(), 6);
  // 12 triangles of the selected cube and the 6 untouched facets of the other one. The scene must
  // have been rebuilt after the split to reach 18.
  EXPECT_EQ(ed::EditorScene->Facets.Count(), 18) << "the outlines were drawn from the new facets";

  const std::vector<bool> front = FrontFaces(*cube);
  const std::uint64_t clock = script::ClockMs();
  ed::InvertSelected();
  EXPECT_EQ(script::ClockMs(), clock + 400);
  EXPECT_TRUE(StatusEmpty());
  const std::vector<bool> after = FrontFaces(*cube);
  ASSERT_EQ(after.size(), front.size());
  // Turning a facet round swaps its front and back, so every flag must flip. The comparison by
  // index also needs InvertSelected to keep the order of the facets.
  for (std::size_t i = 0; i < front.size(); ++i) EXPECT_NE(after[i], front[i]) << "facet " << i + 1;
  EXPECT_EQ(FrontFaces(*other).size(), 6u);
}

TEST_F(EditCommandsTest, PropertiesShowTheFirstFacetAndApplyToTheWholeObject) {
  core3d::Body* cube = AddCube(100);
  cube->SetLineAll(5, 0, 1);
  ed::StartSelection();
  // The first field shows the first facet's body number, 2: typing 7 over it.
  Script(Field("7") + Retype("11") + Retype("4") + Retype("13"));
  // The four answers go, in this order, to the body number, the fill colour, the fill pattern and
  // the line colour. The last also becomes the editor's own line colour.
  ed::PropertiesDialog();
  EXPECT_EQ(script::Remaining(), 0u);
  EXPECT_EQ(ed::settings.LineColor, 13);
  EXPECT_EQ(cube->LineColor, 13);
  EXPECT_EQ(cube->FillColor, 11);
  EXPECT_EQ(cube->FillPattern, 4);
  for (const core3d::Facet* f : cube->Facets) {
    EXPECT_EQ(f->pn, 7);
    EXPECT_EQ(f->FColor, 11);
    EXPECT_EQ(f->FillPattern, 4);
    EXPECT_EQ(f->LineColor, 13);
  }
  EXPECT_EQ(g2d::GraphList().Count(), 0);

  // Confirmed at once, the values read from the first facet stay.
  cube->Facets.At(0)->FColor = 3;
  cube->Facets.At(0)->SetFill(3, 7);
  // Field() without text confirms the value on offer. The dialog then writes the first facet's
  // fill, colour 3 and pattern 7, to all the facets.
  Script(Field() + Field() + Field() + Field());
  ed::PropertiesDialog();
  for (const core3d::Facet* f : cube->Facets) {
    EXPECT_EQ(f->FColor, 3);
    EXPECT_EQ(f->FillPattern, 7);
  }
  EXPECT_EQ(ed::settings.LineColor, 13);
}

TEST_F(EditCommandsTest, PropertiesOfAnObjectWithoutFacetsTakeTheObjectsOwnFill) {
  auto* empty = new core3d::Body();
  g2d::GraphList().DeleteAll();
  ed::ObjectList.Insert(empty);
  // With no first facet to read, the values on offer have to come from the body itself. Colour 6
  // and pattern 2 coming back unchanged shows that.
  empty->SetFill(6, 2);
  ed::StartSelection();
  Script(Field() + Field() + Field() + Field());
  ed::PropertiesDialog();
  EXPECT_EQ(script::Remaining(), 0u);
  EXPECT_EQ(empty->FillColor, 6);
  EXPECT_EQ(empty->FillPattern, 2);

  // A colour pick in a filled mode keeps the object's own pattern too.
  ed::settings.RenderMode = ed::render_mode::kFlat;
  // The point lies in swatch 0, so the fill colour turns from 6 to 0 while the pattern stays 2.
  ed::PickColor(-375, -5);
  EXPECT_EQ(empty->FillColor, 0);
  EXPECT_EQ(empty->FillPattern, 2);
}

TEST_F(EditCommandsTest, SwatchUnderAPointTakesTheLowerColourOnAnEdge) {
  struct Case {
    double x, y;
    int colour;
  };
  // Cells are 50 wide from x = -400 and 10 high downwards from y = 0, and an edge belongs to the
  // cell with the lower number. For (-125, -75), 275 / 50 = 5.5 gives column 5 and 75 / 10 = 7.5
  // gives row 7, so the colour is 7 * 16 + 5 = 117. Outside the 16 by 16 cells the answer is -1.
  const Case cases[] = {
      {-400, 0, 0},      {-375, -5, 0},     {-350, -5, 0},     {-349.9, -5, 1},  {-375, -10, 0},
      {-375, -10.1, 16}, {0, -5, 7},        {0.1, -5, 8},      {400, -160, 255}, {399, -155, 255},
      {-400, -160, 240}, {400, 0, 15},      {-125, -75, 117},  {400.1, 0, -1},   {0, 0.1, -1},
      {0, -160.1, -1},   {-400.1, -5, -1},  {0, 200, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(ed::SwatchColorAt(c.x, c.y), c.colour) << c.x << ", " << c.y;
}

TEST_F(EditCommandsTest, SwatchesShowEveryColourInItsCellOfTheMenuColumn) {
  ed::MenuWindow.Activate();
  ed::DrawSwatches();
  for (int colour = 0; colour < 256; ++colour) {
    const int row = colour / 16, col = colour % 16;
    // The middle of the cell, clear of the edges: colour 117 is row 7, column 5, at (-125, -75).
    const editor_test::Spot s = editor_test::ScreenSpot(-375.0 + 50 * col, -10.0 * row - 5);
    ASSERT_EQ(Pixel(s.x, s.y), colour) << "row " << row << " column " << col;
  }
  // Above and below the cells the column keeps its colour.
  const editor_test::Spot above = editor_test::ScreenSpot(0, 5), below = editor_test::ScreenSpot(0, -166);
  EXPECT_EQ(Pixel(above.x, above.y), 112);
  EXPECT_EQ(Pixel(below.x, below.y), 112);
}

TEST_F(EditCommandsTest, PickedColourGoesToTheOutlinesInWireAndHiddenAndToTheFillsOtherwise) {
  for (std::uint8_t mode = 0; mode <= 5; ++mode) {
    // Frees the cube of the pass before, so `cube` is valid for one pass only.
    ed::NewScene();
    ed::settings.LineColor = 0;
    core3d::Body* cube = AddCube(100);
    // Facet 0 alone gets pattern 9. In the filled modes all facets must end with it, which shows
    // that the pick takes its pattern from the first facet.
    cube->Facets.At(0)->SetFill(4, 9);
    const int fill_before = cube->Facets.At(1)->FColor;
    ed::StartSelection();
    ed::settings.RenderMode = mode;
    const std::uint64_t clock = script::ClockMs();
    // 175 units from the left edge and 15 down: 1 * 16 + 3 = 19.
    ed::PickColor(-225, -15);  // row 1, column 3
    EXPECT_EQ(script::ClockMs(), clock + 400) << int{mode};
    EXPECT_TRUE(StatusEmpty());
    if (mode <= 1) {
      EXPECT_EQ(ed::settings.LineColor, 19);
      EXPECT_EQ(cube->LineColor, 19);
      for (const core3d::Facet* f : cube->Facets) EXPECT_EQ(f->LineColor, 19);
      EXPECT_EQ(cube->Facets.At(1)->FColor, fill_before);
    } else {
      EXPECT_EQ(ed::settings.LineColor, 0) << int{mode};
      for (const core3d::Facet* f : cube->Facets) {
        EXPECT_EQ(f->FColor, 19) << int{mode};
        EXPECT_EQ(f->FillPattern, 9) << int{mode};
      }
    }
  }
}

TEST_F(EditCommandsTest, EditLoopSelectsColoursAndEndsWithTheColumnCleared) {
  core3d::Body* first = AddCube(100);
  AddCube(300);
  // SELECT, Colors, a pick on swatch 18, Colors again, DONE.
  Script(MenuPick(239) + MenuPick(59) + MenuPickAt(-275, -15) + MenuPick(59) + Done());
  // The loop starts with the cube of 300 selected, so SELECT wraps to `first`. The pick is 125
  // units from the left and 15 down, column 2 of row 1, which is 16 + 2 = 18.
  ed::EditMenuLoop();
  EXPECT_EQ(script::Remaining(), 0u);
  EXPECT_EQ(ed::selection.SelectedObject, first);
  EXPECT_EQ(first->LineColor, 18);
  EXPECT_EQ(ed::settings.LineColor, 18);
  EXPECT_FALSE(ed::edit_loop.SwatchesShown);
  // Columns 669 to 799 by rows 0 to 579.
  EXPECT_EQ(Screen().Count(112, 669, 0, 799, 579), 131 * 580) << "the menu column cleared";
  EXPECT_EQ(g2d::world.viewport.VX1, 669) << "and active";
  // The highlight of the last pass stands over the selected object.
  EXPECT_TRUE(OnlyOver(*first, 12));
}

TEST_F(EditCommandsTest, AfterFormTheSwatchesAreGoneButAPickThereStillColours) {
  core3d::Body* cube = AddCube(100);
  // Colors, FORM and its DONE, a miss where the swatches were, Colors, DONE.
  Script(MenuPick(59) + MenuPick(131) + Done() + MenuPickAt(-375, -5) + MenuPick(59) + Done());
  // x = -375 is left of the buttons' faces, which begin at -250, so the pick hits no command and
  // is taken as a colour although FORM has drawn over the swatches.
  ed::EditMenuLoop();
  EXPECT_EQ(script::Remaining(), 0u);
  EXPECT_EQ(cube->LineColor, 0) << "swatch 0 picked";
  EXPECT_FALSE(ed::edit_loop.SwatchesShown);
}

TEST_F(EditCommandsTest, EditLoopHighlightsTheLastObjectAtOnceAndRunsItsCommands) {
  core3d::Body* small = AddCube(100);
  core3d::Body* big = AddCube(300);
  // TRIANG on the big one, SELECT, DELETE of the small one, DONE.
  Script(MenuPick(185) + MenuPick(239) + MenuPick(203) + Done());
  // TRIANG works on the big cube because the loop starts at the last object. SELECT then wraps to
  // the small one, and after DELETE the selection falls back to the big one. `small` is freed by
  // then and must not be read.
  ed::EditMenuLoop();
  EXPECT_EQ(script::Remaining(), 0u);
  ASSERT_EQ(ed::ObjectList.Count(), 1);
  EXPECT_EQ(ed::ObjectList.BodyAt(0), big);
  EXPECT_EQ(big->Facets.Count(), 12);
  EXPECT_EQ(ed::selection.SelectedObject, big);
  EXPECT_TRUE(OnlyOver(*big, 12));
  (void)small;
}

}  // namespace
