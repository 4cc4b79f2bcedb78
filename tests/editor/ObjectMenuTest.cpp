// The Object menu: solid dialogs, the new solid taken over, FUNCTION and the
// axes switch, all run by script through the real menu loop.
#include "editor/ObjectMenu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <typeinfo>
#include <string>

#include "EditorFixture.h"
#include "editor/EditorMenus.h"
#include "solids/Disc.h"
#include "solids/Frustum.h"
#include "solids/Planes.h"
#include "solids/Sphere.h"
#include "solids/Torus.h"
#include "tests/support/RunProgram.h"

namespace {

using editor_test::EditorFixture;

// Lower edges of the Object menu's buttons.
namespace y {
// The buttons sit 18 units apart, so row n, counted from 0 at BOX, has its lower edge at 275 -
// 18n: TORUS is row 15 at 5 and DONE is row 30 at -265. The bare numbers used further down, such
// as -49, -67 and -139, are rows of the same column.
constexpr double kBox = 275, kCube = 257, kTetrah = 239, kOctah = 221, kDodekah = 203, kIcosah = 185,
                 kXPlane = 167, kYPlane = 149, kZPlane = 131, kPyrStump = 113, kPyramid = 95, kCylinder = 77,
                 kCone = 59, kDisc = 41, kSphere = 23, kTorus = 5, kFunction = -13, kCSystem = -229,
                 kDone = -265;
}

class ObjectMenuTest : public EditorFixture {
 protected:
  // The tests save and read files by bare name, so each one runs with a temporary directory as its
  // current directory. The old directory is kept and put back in TearDown, because the current
  // directory belongs to the whole process and would carry over into later tests.
  void SetUp() override {
    EditorFixture::SetUp();
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(support::TempDir());
  }
  void TearDown() override {
    std::filesystem::current_path(previous_);
    EditorFixture::TearDown();
  }

  static std::string Pick(double button_y) { return editor_test::MousePick(MenuButton(button_y)); }
  // A dialog takes one Enter for each field, so n Enters accept a dialog of n fields as it stands.
  static std::string Enters(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += "key Enter\n";
    return s;
  }
  // The largest distance of a world point from the z axis.
  static double Radius(core3d::Body& body) {
    double r = 0;
    // GetPoint counts from 1, so the loop runs up to and including OwnPointCount.
    for (int k = 1; k <= body.OwnPointCount; ++k) {
      const core3d::Point3D* p = body.GetPoint(k);
      r = std::max(r, std::hypot(p->X, p->Y));
    }
    return r;
  }

 private:
  std::filesystem::path previous_;
};

// All sixteen solids are built in one run of the loop, so their places in the object list must
// match the order of the picks. The kind is checked with dynamic_cast, which would also accept a
// derived class; the next test compares the exact types.
TEST_F(ObjectMenuTest, EverySolidDialogBuildsItsKindWithItsDefaultBodyNumber) {
  struct Case {
    double button;
    int fields;
    // The default body number every facet group starts with. It does not follow the order of the
    // buttons: the sphere has 10 although its button comes after the disc with 16.
    int pn;
    bool (*is_kind)(core3d::Body*);
  } cases[] = {
      {y::kBox, 4, 1, [](core3d::Body* b) { return dynamic_cast<solids::Box*>(b) != nullptr; }},
      {y::kCube, 2, 2, [](core3d::Body* b) { return dynamic_cast<solids::Wuerfel*>(b) != nullptr; }},
      {y::kTetrah, 2, 3, [](core3d::Body* b) { return dynamic_cast<solids::Tetraeder*>(b) != nullptr; }},
      {y::kOctah, 2, 4, [](core3d::Body* b) { return dynamic_cast<solids::Oktaeder*>(b) != nullptr; }},
      {y::kDodekah, 2, 5, [](core3d::Body* b) { return dynamic_cast<solids::Dodekaeder*>(b) != nullptr; }},
      {y::kIcosah, 2, 6, [](core3d::Body* b) { return dynamic_cast<solids::Ikosaeder*>(b) != nullptr; }},
      {y::kXPlane, 3, 7, [](core3d::Body* b) { return dynamic_cast<solids::XPlane*>(b) != nullptr; }},
      {y::kYPlane, 3, 8, [](core3d::Body* b) { return dynamic_cast<solids::YPlane*>(b) != nullptr; }},
      {y::kZPlane, 3, 9, [](core3d::Body* b) { return dynamic_cast<solids::ZPlane*>(b) != nullptr; }},
      {y::kPyrStump, 5, 12, [](core3d::Body* b) { return dynamic_cast<solids::Pyramidenstumpf*>(b) != nullptr; }},
      {y::kPyramid, 3, 15, [](core3d::Body* b) { return dynamic_cast<solids::Pyramide*>(b) != nullptr; }},
      {y::kCylinder, 4, 13, [](core3d::Body* b) { return dynamic_cast<solids::Zylinder*>(b) != nullptr; }},
      {y::kCone, 4, 14, [](core3d::Body* b) { return dynamic_cast<solids::Kegel*>(b) != nullptr; }},
      {y::kDisc, 5, 16, [](core3d::Body* b) { return dynamic_cast<solids::Disc*>(b) != nullptr; }},
      {y::kSphere, 4, 10, [](core3d::Body* b) { return dynamic_cast<solids::Kugel*>(b) != nullptr; }},
      {y::kTorus, 5, 11, [](core3d::Body* b) { return dynamic_cast<solids::Torus*>(b) != nullptr; }},
  };
  std::string script;
  for (const Case& c : cases) script += Pick(c.button) + Enters(c.fields);
  script += Pick(y::kDone);
  Script(script);
  editor::ObjectMenuLoop();
  EXPECT_EQ(script::Remaining(), 0u);

  ASSERT_EQ(editor::ObjectList.Count(), static_cast<int>(std::size(cases)));
  int facets = 0;
  for (int i = 0; i < editor::ObjectList.Count(); ++i) {
    core3d::Body* body = editor::ObjectList.BodyAt(i);
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(cases[i].is_kind(body)) << i;
    ASSERT_GT(body->Facets.Count(), 0) << i;
    EXPECT_EQ(body->Facets.At(0)->pn, cases[i].pn) << i;
    EXPECT_EQ(body->ScreenCenter.X, 0);
    EXPECT_EQ(body->ScreenCenter.Y, 0);
    // Added up over all solids, to be compared with the scene, which must hold the facets of each
    // solid exactly once.
    facets += body->Facets.Count();
  }
  EXPECT_EQ(editor::selection.NewestObject, editor::ObjectList.BodyAt(editor::ObjectList.Count() - 1));
  EXPECT_EQ(editor::EditorScene->Facets.Count(), facets) << "each merged into the scene";
  EXPECT_EQ(g2d::GraphList().Count(), 0);
  EXPECT_EQ(editor::ObjectMenu.Buttons, nullptr) << "the menu is freed";
}

// Calls SolidDialog directly, without the menu, and compares each result point by point with a
// solid built by its constructor. Changing a dialog's default means changing the matching
// constructor call in this table.
TEST_F(ObjectMenuTest, EveryDialogAcceptedAsItOpensBuildsTheSolidOfItsDefaults) {
  namespace om = editor::object_menu;
  using Make = core3d::Body* (*)();
  struct Case {
    int command;
    int fields;
    Make expected;  // the solid of the dialog's own defaults
  } cases[] = {
      {om::kBox, 4, []() -> core3d::Body* { return new solids::Box(100, 100, 100, 1); }},
      {om::kCube, 2, []() -> core3d::Body* { return new solids::Wuerfel(100, 2); }},
      {om::kTetrahedron, 2, []() -> core3d::Body* { return new solids::Tetraeder(100, 0, 0, 0, 3); }},
      {om::kOctahedron, 2, []() -> core3d::Body* { return new solids::Oktaeder(100, 0, 0, 0, 4); }},
      {om::kDodecahedron, 2, []() -> core3d::Body* { return new solids::Dodekaeder(100, 0, 0, 0, 5); }},
      {om::kIcosahedron, 2, []() -> core3d::Body* { return new solids::Ikosaeder(100, 0, 0, 0, 6); }},
      {om::kXPlane, 3, []() -> core3d::Body* { return new solids::XPlane(150, 100, 7); }},
      {om::kYPlane, 3, []() -> core3d::Body* { return new solids::YPlane(150, 100, 8); }},
      {om::kZPlane, 3, []() -> core3d::Body* { return new solids::ZPlane(150, 100, 9); }},
      {om::kPyramidStump, 5, []() -> core3d::Body* { return new solids::Pyramidenstumpf(50, 25, 100, 90, 12); }},
      {om::kCylinder, 4, []() -> core3d::Body* { return new solids::Zylinder(50, 100, 10, 13); }},
      {om::kCone, 4, []() -> core3d::Body* { return new solids::Kegel(50, 100, 10, 14); }},
      {om::kPyramid, 3, []() -> core3d::Body* { return new solids::Pyramide(50, 100, 15); }},
      {om::kDisc, 5, []() -> core3d::Body* { return new solids::Disc(10, 50, 1, 10, 16); }},
      {om::kSphere, 4, []() -> core3d::Body* { return new solids::Kugel(12, 18, 100, 10); }},
      {om::kTorus, 5, []() -> core3d::Body* { return new solids::Torus(12, 18, 30, 100, 11); }},
  };
  for (const Case& c : cases) {
    Script(Enters(c.fields));
    // The returned solid is not handed to the editor here, so the test owns it and frees it at the
    // end of the pass.
    std::unique_ptr<core3d::Body> made(editor::SolidDialog(c.command));
    EXPECT_EQ(script::Remaining(), 0u) << c.command << ": one Enter a field";
    g2d::GraphList().DeleteAll();
    std::unique_ptr<core3d::Body> expected(c.expected());
    g2d::GraphList().DeleteAll();
    ASSERT_NE(made, nullptr) << c.command;
    EXPECT_EQ(typeid(*made), typeid(*expected)) << c.command;
    // Equal counts have to be certain before the loop, which uses one index for both solids. The
    // check that follows keeps a solid without points from passing with nothing compared.
    ASSERT_EQ(made->OwnPointCount, expected->OwnPointCount) << c.command;
    ASSERT_GT(made->OwnPointCount, 0) << c.command;
    for (int k = 1; k <= made->OwnPointCount; ++k) {
      const core3d::Vector3 got = editor_test::PointOf(*made, k), want = editor_test::PointOf(*expected, k);
      // Exact equality is meant: the same constructor arguments should give the same coordinates
      // to the last bit.
      EXPECT_TRUE(got == want) << c.command << " point " << k << ": " << got.x << ", " << got.y << ", " << got.z
                               << " for " << want.x << ", " << want.y << ", " << want.z;
      // One differing point is enough; a wrong default would otherwise report nearly every point
      // of the solid.
      if (!(got == want)) break;
    }
    ASSERT_EQ(made->Facets.Count(), expected->Facets.Count()) << c.command;
    EXPECT_EQ(made->Facets.At(0)->pn, expected->Facets.At(0)->pn) << c.command;
  }
}

// The text is typed over the start of the field, so the blanks after 80 overwrite what is left of
// the old value in its five cells.
TEST_F(ObjectMenuTest, ADialogOpensWithItsDefaultsEveryTime) {
  // rz typed as 80 the first time; the second cylinder gets the default 50.
  Script(Pick(y::kCylinder) + "text 80   \n" + Enters(4) + Pick(y::kCylinder) + Enters(4) + Pick(y::kDone));
  editor::ObjectMenuLoop();
  ASSERT_EQ(editor::ObjectList.Count(), 2);
  EXPECT_NEAR(Radius(*editor::ObjectList.BodyAt(0)), 80.0, 1e-9);
  EXPECT_NEAR(Radius(*editor::ObjectList.BodyAt(1)), 50.0, 1e-9);
}

TEST_F(ObjectMenuTest, ANewSolidIsDrawnAtOnceAsOutlinesWhateverTheRenderMode) {
  editor::settings.RenderMode = editor::render_mode::kPhong;
  editor_test::DistinctDac();
  // The picture is taken while the loop still runs, because DONE clears the drawing area and
  // nothing would be left to look at afterwards.
  Script(Pick(y::kBox) + Enters(4) + "shot box.png\n" + Pick(y::kDone));
  editor::ObjectMenuLoop();
  editor_test::Shot shot;
  ASSERT_TRUE(editor_test::ReadShot("box.png", shot));
  int lines = 0, shades = 0;
  // These bounds stay inside the frame, so its white lines do not count as part of the drawing.
  for (int yy = 1; yy < 501; ++yy)
    for (int x = 1; x < 668; ++x) {
      const int c = shot.At(x, yy);
      lines += c != 0;
      // Colours from 16 up are counted as shading; outlines use the lower ones. Phong is set as
      // the render mode, so a shaded drawing would show up here.
      shades += c >= 16;
    }
  EXPECT_GT(lines, 200) << "the box's outlines";
  EXPECT_EQ(shades, 0) << "nothing shaded";
  // After DONE the drawing area is cleared for the main loop's redraw.
  EXPECT_EQ(InsideLit(), 0);
}

// A builder's refusal still gives an object: it enters the list but has no facets, so the scene
// gains nothing. A solid that is too large is handled differently, as the next test shows, and
// never enters the list.
TEST_F(ObjectMenuTest, RefusedValuesGiveAnEmptyObjectAndNoDrawing) {
  // A sphere of one corner is refused by its builder.
  Script(Pick(y::kSphere) + "text 1    \n" + Enters(4) + Pick(y::kDone));
  editor::ObjectMenuLoop();
  ASSERT_EQ(editor::ObjectList.Count(), 1);
  EXPECT_EQ(editor::ObjectList.BodyAt(0)->Facets.Count(), 0);
  EXPECT_EQ(editor::EditorScene->Facets.Count(), 0);
}

TEST_F(ObjectMenuTest, ASolidTooLargeToProjectIsRefusedAndNotTaken) {
  // Points beyond 1e8 could not be projected and drawn. "1E+4000" does not
  // fit the field of five cells, which keeps "1E+40".
  struct Case {
    const char* name;
    double button;
    std::string keys;
    bool taken;
  };
  // The torus case accepts its first three fields and types into the fourth, whose default is 100.
  // The two Enters after the text finish that field and the body number.
  const Case cases[] = {
      {"a box of 1e308", y::kBox, "text 1e308\n" + Enters(4), false},
      {"a torus of 1E+4000", y::kTorus, Enters(3) + "text 1E+4000\n" + Enters(2), false},
      {"a cylinder of -1e9", y::kCylinder, "text -1e9\n" + Enters(4), false},
      {"a box of 1e8, in reach", y::kBox, "text 1e8  \n" + Enters(4), true},
  };
  for (const Case& c : cases) {
    // Each case needs an empty object list and a fresh status line; otherwise the box that is
    // taken, or an older refusal, would count for another case.
    editor::ResetEditorState();
    editor::SetUpEditor();
    Script(Pick(c.button) + c.keys + Pick(y::kDone));
    editor::ObjectMenuLoop();
    EXPECT_EQ(script::Remaining(), 0u) << c.name;
    EXPECT_EQ(editor::ObjectList.Count(), c.taken ? 1 : 0) << c.name;
    EXPECT_EQ(g2d::GraphList().Count(), 0) << c.name;
    // The loop leaves the status line to the main loop.
    if (!c.taken) {
      EXPECT_GT(StatusCount(4), 100) << c.name << ": the refusal";
    }
  }
}

TEST_F(ObjectMenuTest, FunctionLoadsAChosenObjectFileAsOneObject) {
  {
    // The box lives only in this block. It is there to write the file, and it is gone before the
    // editor loads the object back.
    solids::Box saved(100, 50, 20, 1);
    saved.SaveDat("BLOCK.DAT");
  }
  g2d::GraphList().DeleteAll();
  ASSERT_TRUE(std::filesystem::exists("BLOCK.DAT"));
  // OK in the file chooser takes the highlighted first row.
  const std::string ok = editor_test::MousePick(DrawingSpot(-31.75, -151.5));
  Script(Pick(y::kFunction) + ok + Pick(y::kDone));
  editor::ObjectMenuLoop();
  ASSERT_EQ(editor::ObjectList.Count(), 1);
  core3d::Body* body = editor::ObjectList.BodyAt(0);
  // The file brings back points and facets but not the kind of solid, so the loaded object is a
  // plain Body with the 8 corners and 6 faces of a box.
  EXPECT_EQ(typeid(*body), typeid(core3d::Body));
  EXPECT_EQ(body->OwnPointCount, 8);
  EXPECT_EQ(body->Facets.Count(), 6);
  EXPECT_EQ(body->ScreenCenter.X, 0);
  EXPECT_EQ(editor::selection.NewestObject, nullptr) << "only solids become the newest object";
  EXPECT_EQ(g2d::GraphList().Count(), 0);
}

TEST_F(ObjectMenuTest, FunctionCancelledAddsNothingAndRedrawsTheOutlines) {
  // Colour 4 makes the box easy to find in the picture. It has to be drawn again after the cancel
  // because the file chooser was shown over the drawing area.
  AddBox(200, 4);
  const std::string cancel = editor_test::MousePick(DrawingSpot(55.75, -151.5));
  Script(Pick(y::kFunction) + cancel + "shot after.png\n" + Pick(y::kDone));
  editor_test::DistinctDac();
  editor::ObjectMenuLoop();
  EXPECT_EQ(editor::ObjectList.Count(), 1);
  editor_test::Shot shot;
  ASSERT_TRUE(editor_test::ReadShot("after.png", shot));
  int box = 0;
  for (int yy = 1; yy < 501; ++yy)
    for (int x = 1; x < 668; ++x) box += shot.At(x, yy) == 4;
  EXPECT_GT(box, 100) << "the box redrawn in its colour";
}

TEST_F(ObjectMenuTest, TheAxesSwitchShowsOnlyTheAxesAndOffRedrawsTheOutlines) {
  AddBox(200, 4);
  editor_test::DistinctDac();
  // Two picks of the same button switch the axes on and off again, with a picture after each. The
  // flag checked at the end must therefore be back at off.
  Script(Pick(y::kCSystem) + "shot on.png\n" + Pick(y::kCSystem) + "shot off.png\n" + Pick(y::kDone));
  editor::ObjectMenuLoop();
  editor_test::Shot on, off;
  ASSERT_TRUE(editor_test::ReadShot("on.png", on));
  ASSERT_TRUE(editor_test::ReadShot("off.png", off));
  // Both show the box (drawn at the loop's start and again after off); the
  // axes' white arrow heads only while they are on.
  auto count = [](const editor_test::Shot& s, int colour) {
    int n = 0;
    for (int yy = 1; yy < 501; ++yy)
      for (int x = 1; x < 668; ++x) n += s.At(x, yy) == colour;
    return n;
  };
  EXPECT_GT(count(on, 4), 100);
  EXPECT_GT(count(off, 4), 100);
  // The two pictures are compared with each other, so the check rests on the arrow heads that come
  // and go and not on a fixed number of white pixels.
  EXPECT_GT(count(on, 15), count(off, 15));
  EXPECT_FALSE(editor::settings.CSystemShown);
}

TEST_F(ObjectMenuTest, TheViewMenuHereSetsTheViewAndDrawsOutlinesAtOnce) {
  AddBox(200, 4);
  editor::settings.RenderMode = editor::render_mode::kPhong;
  // The button in row 23, at 275 - 18 * 23 = -139, sets the YX view: longitude -90 and latitude 0.
  const std::string yx = editor_test::MousePick(MenuButton(-139 ));
  Script(yx + "shot yx.png\n" + Pick(y::kDone));
  editor_test::DistinctDac();
  editor::ObjectMenuLoop();
  EXPECT_EQ(editor::settings.ObserverLongitude, -90);
  EXPECT_EQ(editor::settings.ObserverLatitude, 0);
  editor_test::Shot shot;
  ASSERT_TRUE(editor_test::ReadShot("yx.png", shot));
  int box = 0, shades = 0;
  for (int yy = 1; yy < 501; ++yy)
    for (int x = 1; x < 668; ++x) {
      box += shot.At(x, yy) == 4;
      shades += shot.At(x, yy) >= 16;
    }
  EXPECT_GT(box, 100);
  EXPECT_EQ(shades, 0);
}

// When NEW is picked the list holds one object loaded from a file and one solid built by a dialog.
// They enter the editor by different ways, and only the solid becomes the newest object, yet both
// have to go together. The picture is taken before DONE, so its blackness comes from NEW and not
// from the clearing at the end.
TEST_F(ObjectMenuTest, NewEmptiesEverythingAndFreesALoadedObjectOnce) {
  {
    solids::Box saved(100, 50, 20, 1);
    saved.SaveDat("BLOCK.DAT");
  }
  g2d::GraphList().DeleteAll();
  const std::string ok = editor_test::MousePick(DrawingSpot(-31.75, -151.5));
  Script(Pick(y::kFunction) + ok + Pick(y::kBox) + Enters(4) + Pick(-49) + "shot new.png\n" + Pick(y::kDone));
  editor_test::DistinctDac();
  editor::ObjectMenuLoop();
  EXPECT_EQ(editor::ObjectList.Count(), 0);
  EXPECT_EQ(editor::EditorScene->Facets.Count(), 0);
  editor_test::Shot shot;
  ASSERT_TRUE(editor_test::ReadShot("new.png", shot));
  int lit = 0;
  for (int yy = 1; yy < 501; ++yy)
    for (int x = 1; x < 668; ++x) lit += shot.At(x, yy) != 0;
  EXPECT_EQ(lit, 0) << "nothing drawn in that pass";
}

TEST_F(ObjectMenuTest, EditAndFormHereGiveBackTheObjectMenu) {
  AddBox(200, 4);
  for (double button : {-67.0, -85.0}) {
    // Two picks at the same height do different things here: the first DONE leaves the Edit or
    // Form menu, the last one leaves the Object menu. The picture between them shows which menu is
    // up in the meantime.
    Script(Pick(button) + editor_test::MousePick(MenuButton(-265)) + "shot back.png\n" + Pick(y::kDone));
    editor_test::DistinctDac();
    editor::ObjectMenuLoop();
    EXPECT_EQ(script::Remaining(), 0u);
    editor_test::Shot shot;
    ASSERT_TRUE(editor_test::ReadShot("back.png", shot));
    const editor_test::Spot box_button = MenuButton(y::kBox);
    // Colour 120 is the face of a button, so finding it at the place of BOX shows that the Object
    // menu has been drawn again.
    EXPECT_EQ(shot.At(box_button.x + 30, box_button.y), 120) << "BOX is back " << button;
  }
}

// Feeds zero, negative, huge, non-numeric and very large values to all sixteen dialogs, then runs
// the six render modes over whatever was built. Most of the expectation is simply that nothing
// crashes or hangs and that each command still reports success.
TEST_F(ObjectMenuTest, OddValuesInEveryDialogAreSurvivedByEveryRenderMode) {
  namespace mm = editor::main_menu;
  // Each text is typed over the start of every field of every solid.
  const char* odd[] = {"0    ", "-50  ", "1e30 ", "abc  ", "99999"};
  // The number of fields of the dialogs of commands 1 to 16.
  const int fields[] = {4, 2, 2, 2, 2, 2, 3, 3, 3, 4, 5, 5, 4, 4, 3, 5};
  for (const char* text : odd) {
    for (int command = 1; command <= 16; ++command) {
      std::string typed;
      // Each text is five characters long, blanks included, so it replaces the whole content of a
      // five-cell field before Enter moves on.
      for (int k = 0; k < fields[command - 1]; ++k) typed += std::string("text ") + text + "\nkey Enter\n";
      Script(typed);
      core3d::Body* solid = editor::SolidDialog(command);
      EXPECT_EQ(script::Remaining(), 0u) << command;
      // Lengths of 1e30 are refused; the sphere and the torus read their
      // corner count as 0 first and are refused by their builders.
      const bool too_large = std::string(text) == "1e30 " && command != 10 && command != 11;
      EXPECT_EQ(solid == nullptr, too_large) << text << " " << command;
      // For the refused lengths this passes a null pointer, so TakeNewObject has to cope with one.
      // For the other texts the editor takes the solid over and the test must not free it.
      editor::TakeNewObject(solid);
    }
    // The fills test for a key now and then; those tests find none.
    Script("idle 100000\n");
    for (int mode : {mm::kWire, mm::kHidden, mm::kSolid, mm::kFlat, mm::kGouraud, mm::kPhong})
      EXPECT_TRUE(editor::RunCommand(mode)) << text << " " << mode;
    // Starts the next text with an empty scene. Within one text the solids pile up, and the render
    // modes draw them all together.
    editor::ResetEditorState();
    editor::SetUpEditor();
    editor::DrawingWindow.Activate();
  }
}

}  // namespace
