/*
 * Drives the scale, rotation and translation dialogs and the Form menu loop with scripted keys and
 * mouse picks, then checks the corners, the settings and the pixels left on the screen. Most tests
 * follow one order: add cubes, start the selection, queue the script, run the dialog or loop. The
 * script has to be queued before the call because the dialog reads its input while it runs. The
 * scene, selection, settings and drawing are shared state, so tests that try several dialogs from
 * a fresh scene call NewScene at the top of each pass.
 */
#include "editor/FormCommands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "CommandsFixture.h"
#include "editor/EditCommands.h"
#include "editor/EditorState.h"
#include "platform/input/Script.h"
#include "solids/Shape.h"

namespace {

namespace ed = editor;
using core3d::Vector3;
using editor_test::Field;

class FormCommandsTest : public editor_test::CommandsTest {
 protected:
  // Copies the coordinates out of the body, so a list taken before a dialog keeps the old values
  // when the dialog moves the points.
  static std::vector<Vector3> PointsOf(const core3d::Body& body) {
    std::vector<Vector3> points;
    for (const core3d::Point3D* p : body.Points) points.push_back(p->GetXYZ());
    return points;
  }
};

// The cube added last is the one StartSelection picks, so the 300 cube is the bystander and must
// keep its exact coordinates.
TEST_F(FormCommandsTest, EachDialogAppliesItsThreeValuesToTheSelectedObjectOnly) {
  struct Case {
    const char* name;
    void (*dialog)();
    std::string keys;
    std::function<Vector3(Vector3)> expected;
  };
  // Field() with no text keeps the value shown. A quarter turn about z takes (x, y) to (-y, x), so
  // a corner at (50, 50, 50) should arrive at (-50, 50, 50).
  const Case cases[] = {
      {"scale", ed::ScaleDialog, Field("2") + Field("0.5") + Field(),
       [](Vector3 p) { return Vector3{2 * p.x, 0.5 * p.y, p.z}; }},
      {"rotate about z", ed::RotationDialog, Field() + Field() + Field("90"),
       [](Vector3 p) { return Vector3{-p.y, p.x, p.z}; }},
      {"rotate about x", ed::RotationDialog, Field("90") + Field() + Field(),
       [](Vector3 p) { return Vector3{p.x, -p.z, p.y}; }},
      {"translate", ed::TranslationDialog, Field("10") + Field("-20") + Field("5.5"),
       [](Vector3 p) { return Vector3{p.x + 10, p.y - 20, p.z + 5.5}; }},
  };
  for (const Case& c : cases) {
    ed::NewScene();
    core3d::Body* other = AddCube(300);
    core3d::Body* cube = AddCube(100);
    const std::vector<Vector3> before = PointsOf(*cube);
    const std::vector<Vector3> other_before = PointsOf(*other);
    ed::StartSelection();
    Script(c.keys);
    c.dialog();
    // An empty script shows that the dialog took all three fields and did not return early. The
    // empty graph list shows that it left no elements of its own behind.
    EXPECT_EQ(script::Remaining(), 0u) << c.name;
    EXPECT_EQ(g2d::GraphList().Count(), 0) << c.name;
    const std::vector<Vector3> after = PointsOf(*cube);
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i) {
      const Vector3 e = c.expected(before[i]);
      // A tolerance is needed here because the cosine of 90 degrees does not come out as exactly
      // zero in floating point. The untouched cube below is compared exactly.
      EXPECT_NEAR(after[i].x, e.x, 1e-9) << c.name << " point " << i + 1;
      EXPECT_NEAR(after[i].y, e.y, 1e-9) << c.name << " point " << i + 1;
      EXPECT_NEAR(after[i].z, e.z, 1e-9) << c.name << " point " << i + 1;
    }
    const std::vector<Vector3> other_after = PointsOf(*other);
    for (std::size_t i = 0; i < other_after.size(); ++i) {
      EXPECT_EQ(other_after[i].x, other_before[i].x) << c.name;
      EXPECT_EQ(other_after[i].y, other_before[i].y) << c.name;
      EXPECT_EQ(other_after[i].z, other_before[i].z) << c.name;
    }
  }
}

TEST_F(FormCommandsTest, DefaultsChangeNothingButTheDrawingIsClearedAndDrawnAgain) {
  for (void (*dialog)() : {ed::ScaleDialog, ed::RotationDialog, ed::TranslationDialog}) {
    ed::NewScene();
    core3d::Body* cube = AddCube(100);
    cube->SetLineAll(9, 0, 1);
    const std::vector<Vector3> before = PointsOf(*cube);
    ed::StartSelection();
    bgi::SetColor(14);
    // A stray line in colour 14 that belongs to no object. It can only disappear if the drawing
    // area is really cleared, not just drawn over.
    bgi::Line(5, 5, 660, 5);
    // The fields show the defaults; Enter three times keeps them, and a
    // later dialog starts from them again whatever was typed before.
    Script(Field() + Field() + Field());
    dialog();
    EXPECT_EQ(script::Remaining(), 0u);
    const std::vector<Vector3> after = PointsOf(*cube);
    for (std::size_t i = 0; i < after.size(); ++i) {
      EXPECT_EQ(after[i].x, before[i].x);
      EXPECT_EQ(after[i].y, before[i].y);
      EXPECT_EQ(after[i].z, before[i].z);
    }
    EXPECT_EQ(CountInDrawing(14), 0) << "cleared";
    EXPECT_EQ(CountInDrawing(2), 0) << "the dialog is gone";
    EXPECT_GT(CountInDrawing(9), 0) << "the outlines drawn again";
    // Row 0 from x 0 to x 668 is 669 pixels, so the frame's top edge must be complete after the
    // clearing.
    EXPECT_EQ(Screen().Count(15, 0, 0, 668, 0), 669) << "the frame";
  }
}

TEST_F(FormCommandsTest, ATransformationBeyondTheRangeOfARealIsRefusedAndChangesNothing) {
  core3d::Body* cube = AddCube(100);
  cube->ScaleBody(3e306, 1, 1);  // x at 1.5E308, near the largest Real
  // Taken once for both cases: the second case also relies on the first refusal having left the
  // cube as it was.
  const std::vector<Vector3> before = PointsOf(*cube);
  ed::StartSelection();
  struct Case {
    const char* name;
    void (*dialog)();
    std::string keys;
  };
  // Doubling 1.5E308 gives 3E308 and adding 1E308 gives 2.5E308. Both lie above the largest
  // double, about 1.8E308, and would become infinity.
  const Case cases[] = {
      {"scale", ed::ScaleDialog, Field("2") + Field() + Field()},
      {"translate", ed::TranslationDialog, Field("1E308") + Field() + Field()},
  };
  for (const Case& c : cases) {
    Script(c.keys);
    c.dialog();
    EXPECT_TRUE(StatusShows(solids::kNotFinite, 4)) << c.name;
    const std::vector<Vector3> after = PointsOf(*cube);
    for (std::size_t i = 0; i < after.size(); ++i) {
      EXPECT_EQ(after[i].x, before[i].x) << c.name;
      EXPECT_EQ(after[i].y, before[i].y) << c.name;
    }
  }
}

TEST_F(FormCommandsTest, ATransformationThatPutsAPointOutOfTheDrawingsReachIsRefused) {
  // The cube's corners are at +-50; a corner beyond 1e8 could not be
  // projected and drawn. "1E+4000" does not fit the field of five cells,
  // which keeps "1E+40".
  struct Case {
    const char* name;
    void (*dialog)();
    std::string keys;
    double corner;  // largest |x| afterwards
  };
  // With corners at 50, a scale of 1e7 would reach 5e8 and is refused, while 1e6 reaches 5e7 and
  // is applied. A corner of 50 therefore stands for a refusal in this table, and the last check of
  // the loop relies on that.
  const Case cases[] = {
      {"scale by 1e308", ed::ScaleDialog, editor_test::Retype("1e308") + Field() + Field(), 50},
      {"scale by 1e7", ed::ScaleDialog, editor_test::Retype("1e7") + Field() + Field(), 50},
      {"translate by 1E+4000", ed::TranslationDialog, editor_test::Retype("1E+4000") + Field() + Field(), 50},
      {"translate by -1e9", ed::TranslationDialog, editor_test::Retype("-1e9") + Field() + Field(), 50},
      {"scale by 1e6, in reach", ed::ScaleDialog, editor_test::Retype("1e6") + Field() + Field(), 5e7},
  };
  for (const Case& c : cases) {
    ed::NewScene();
    core3d::Body* cube = AddCube(100);
    ed::StartSelection();
    // Empties the status line, so that a refusal message from the case before cannot be taken for
    // one from this case.
    g2d::ShowMessage("", 0);
    Script(c.keys);
    c.dialog();
    EXPECT_EQ(script::Remaining(), 0u) << c.name;
    double corner = 0;
    for (const Vector3& p : PointsOf(*cube)) corner = std::max(corner, std::fabs(p.x));
    // Exact comparison works because 50 and 5e7 are whole numbers that a double holds without
    // rounding.
    EXPECT_EQ(corner, c.corner) << c.name;
    EXPECT_EQ(StatusShows(solids::kNotFinite, 4), c.corner == 50) << c.name;
  }
}

TEST_F(FormCommandsTest, FormLoopTakesTheViewMenuTheAxesAndTheSelection) {
  core3d::Body* first = AddCube(100);
  core3d::Body* last = AddCube(200);
  first->SetLineAll(9, 0, 1);
  last->SetLineAll(9, 0, 1);
  // The two distances differ on purpose: the observer can only end at 2500 if the view command
  // copies the distance from View3D.
  ed::settings.View3D.Distance = 2500.0;
  ed::settings.ObserverDistance = 1000.0;
  // ZXVIEW (a miss in the Form menu, taken by the View menu), CSYSTEM,
  // SELECT, SCALE by 2 in x, DONE.
  Script(MenuPick(-157) + MenuPick(131) + MenuPick(239) + MenuPick(203) + Field("2") + Field() + Field() + Done());
  ed::FormMenuLoop();
  EXPECT_EQ(script::Remaining(), 0u);
  EXPECT_EQ(ed::settings.ObserverLongitude, -90.0);
  EXPECT_EQ(ed::settings.ObserverLatitude, 90.0);
  EXPECT_EQ(ed::settings.ObserverDistance, 2500.0);
  EXPECT_TRUE(ed::settings.CSystemShown);
  // The loop starts with the cube added last, so one SELECT moves on to the first.
  EXPECT_EQ(ed::selection.SelectedObject, first);
  // The first cube's corner goes from -50 to -100. The last cube's corner is at -100 from its size
  // of 200 and would be at -200 had the scale reached it.
  EXPECT_DOUBLE_EQ(first->Points.At(0)->X, -100.0);
  EXPECT_DOUBLE_EQ(last->Points.At(0)->X, -100.0) << "the big cube untouched";
  EXPECT_EQ(Screen().Count(112, 669, 0, 799, 579), 131 * 580) << "the menu column cleared";
  // The axes were drawn for the view: arrow heads in colour 15.
  EXPECT_GT(CountInDrawing(15), 0);
}

TEST_F(FormCommandsTest, AxesSwitchedOffInTheFormLoopLeaveOnlyTheOutlines) {
  AddCube(300)->SetLineAll(9, 0, 1);
  AddCube(100);  // selected: drawn in 12
  ed::settings.CSystemShown = true;
  // The flag is set directly and not through the menu, so the axes are projected here for the
  // current observer before the loop runs.
  ed::EditorCSystem->Project(ed::settings.ObserverLongitude, ed::settings.ObserverLatitude,
                             ed::settings.ObserverDistance);
  // CSYSTEM off, DONE.
  Script(MenuPick(131) + Done());
  ed::FormMenuLoop();
  EXPECT_FALSE(ed::settings.CSystemShown);
  EXPECT_EQ(CountInDrawing(15), 0) << "no arrow heads";
  EXPECT_GT(CountInDrawing(9), 0);
}

}  // namespace
