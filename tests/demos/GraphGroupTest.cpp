/*
 * Checks a group that treats the bodies in the global GraphList as its members and projects,
 * sorts, culls, shades, shows, moves and turns them together. Making a group empties the list, and
 * bodies made afterwards enter it, so the order of construction in a test decides who is a member
 * and under which number. The group keeps no place in the list itself and does not own its
 * members. Small coloured squares serve as members, which lets a test read depth order and
 * visibility from single pixels. Views have to be projected before sorting or drawing, since both
 * use projected points.
 */
#include "demos/GraphGroup.h"

#include <array>

#include "demos/ParallelProjection.h"
#include "graphics2d/RectElement.h"
#include "platform/input/Script.h"
#include "platform/text/Cp437.h"
#include "tests/demos/DemoFixture.h"

namespace demos::testing {
namespace {

using core3d::Body;

// A body of squares facing up that draws itself filled, as the
// demonstration types do.
class Squares : public Body {
 public:
  // One square of half edge h about (cx, cy) at height z.
  Squares(Real h, Real cx, Real cy, Real z, int colour) { Add(h, cx, cy, z, colour); }
  // The corners run clockwise seen from +z, so the square faces up. The point count taken first
  // shifts the facet's numbers: a second Add has base 4 and joins points 5 to 8. Line settings are
  // applied to the earlier facets as well, so tests tell the facets of one body apart by FColor.
  void Add(Real h, Real cx, Real cy, Real z, int colour) {
    const int base = Points.Count();
    AddPoint(cx - h, cy - h, z);
    AddPoint(cx - h, cy + h, z);
    AddPoint(cx + h, cy + h, z);
    AddPoint(cx + h, cy - h, z);
    AddFacet(base + 1, base + 2, base + 3, base + 4, 0, 4, 1, colour);
    SetFillAll(colour, 1);
    for (core3d::Facet* f : Facets) f->SetLine(colour, 0, 1);
  }
  // Show and Hide have to match: a filled picture needs the filled erase, or its inside would stay
  // on the screen.
  void Show() override { FillShow(); }
  void Hide() override { HideFilled(); }
};

class GraphGroupTest : public DemoFixture {
 protected:
  void TearDown() override {
    // Script input is global; left-over keys would reach the next test.
    script::Reset();
    DemoFixture::TearDown();
  }

  // Copies the pointers in list order, so that a whole order can be compared at once. The result
  // owns nothing.
  static std::vector<g2d::GraphListItem*> Listed() {
    std::vector<g2d::GraphListItem*> items;
    for (g2d::GraphListItem* item : g2d::GraphList()) items.push_back(item);
    return items;
  }

  // Seen from straight above, nearly parallel, x to the right and y up:
  // projected z is world z.
  static void FromAbove(GraphGroup& g) { g.ProjectParallelAll(-90, 0); }
};

TEST_F(GraphGroupTest, TheGroupStaysOutOfGraphListAndTakesTheBodiesMadeAfterIt) {
  // This body is made before the group and is therefore dropped from the list when g is
  // constructed.
  Squares before(10, 0, 0, 0, 2);
  ASSERT_EQ(Listed().size(), 1u);
  GraphGroup g;
  EXPECT_TRUE(Listed().empty()) << "the bodies made before are no members";
  Squares a(10, -100, 0, 0, 2), b(10, 100, 0, 0, 4);
  EXPECT_EQ(Listed(), (std::vector<g2d::GraphListItem*>{&a, &b}));
  EXPECT_EQ(g.X, 0);
  EXPECT_EQ(g.Z, 0);
  // The group's image reference starts at half of 799 and half of 599, a half pixel off the
  // members' screen centre (399, 299).
  EXPECT_EQ(g.ImageX, 399.5);
  EXPECT_EQ(g.ImageY, 299.5);

  FromAbove(g);
  g.CullAll();
  g.SortAll();
  g.Show();
  g.SetPosition(5, 5);
  EXPECT_EQ(Listed().size(), 2u);
  EXPECT_EQ(g2d::GraphList().IndexOf(&g), -1);

  // Done empties the list without freeing the members. That matters here, because a and b live on
  // the stack.
  g.Done();
  EXPECT_TRUE(Listed().empty());
  EXPECT_EQ(a.Points.Count(), 4) << "the members are not freed";
}

TEST_F(GraphGroupTest, SortAllPutsTheFarthestBodyFirst) {
  GraphGroup g;
  // The depths are 30, 10 and 20, and pair below averages (25 + 5) / 2 = 15. A smaller projected z
  // is farther away, so the sorted order is far, pair, middle, near, unlike the order of
  // construction.
  Squares near(10, 0, 0, 30, 2), far(10, 50, 0, 10, 3), middle(10, 100, 0, 20, 4);
  // Two facets, near one first: its own sort puts the far one first.
  Squares pair(10, -50, 0, 25, 5);
  pair.Add(10, -50, 50, 5, 6);
  FromAbove(g);
  EXPECT_NEAR(pair.MeanDepth(), 15, 0.01);
  g.SortAll();
  EXPECT_EQ(Listed(), (std::vector<g2d::GraphListItem*>{&far, &pair, &middle, &near}));
  EXPECT_EQ(pair.Facets.At(0)->FColor, 6);
  Real previous = -1e9;
  for (g2d::GraphListItem* item : Listed()) {
    // A list item has no depth of its own, so it is cast to the body type first. The depths may be
    // equal but must not fall along the list.
    const Real depth = dynamic_cast<core3d::PlainBody*>(item)->MeanDepth();
    EXPECT_LE(previous, depth);
    previous = depth;
  }
}

TEST_F(GraphGroupTest, SortAllOfOneMemberSortsOnlyItsFacets) {
  GraphGroup g;
  // With a single body there is nothing to exchange, yet its facets at z = 25 and z = 5 still have
  // to change places.
  Squares pair(10, 0, 0, 25, 5);
  pair.Add(10, 0, 50, 5, 6);
  FromAbove(g);
  g.SortAll();
  EXPECT_EQ(Listed(), std::vector<g2d::GraphListItem*>{&pair});
  EXPECT_EQ(pair.Facets.At(0)->FColor, 6);
}

// Painter's order: after the sort the near body covers the far one.
TEST_F(GraphGroupTest, ShowDrawsInGraphListOrder) {
  GraphGroup g;
  // near enters the list first, so an unsorted Show paints far over it. near ends at (40, 40) and
  // far covers -20 to 60: five pixels inward from that corner lies in both squares, five outward
  // in far alone.
  Squares near(40, 0, 0, 50, 4), far(40, 20, 20, 0, 2);
  FromAbove(g);
  const Vector3 overlap = PointOf(near.ProjectedPoints, 3);  // a corner of near inside far
  g.Show();
  EXPECT_EQ(WorldPixel(overlap.x - 5, overlap.y - 5), 2) << "far drawn last";
  g.SortAll();
  g.Show();
  EXPECT_EQ(WorldPixel(overlap.x - 5, overlap.y - 5), 4) << "near drawn last";
  EXPECT_EQ(WorldPixel(overlap.x + 5, overlap.y + 5), 2);
}

TEST_F(GraphGroupTest, ShowWithoutMembersShowsItsMessage) {
  GraphGroup g;
  ClearStatus();
  g.Show();
  EXPECT_TRUE(StatusShows(kNoMembers, 4));
  EXPECT_EQ(Drawn(), 0);
  // Removes the message of Show, so that the empty status line afterwards speaks for Hide.
  ClearStatus();
  g.Hide();  // says nothing
  EXPECT_TRUE(StatusClear());
}

// Gives each test a group with three separate squares in a row, already projected but not yet
// shown.
class MembersTest : public GraphGroupTest {
 protected:
  void SetUp() override {
    GraphGroupTest::SetUp();
    // The group has to exist before the squares, because its construction empties GraphList and
    // would drop them.
    g = std::make_unique<GraphGroup>();
    for (int k = 0; k < 3; ++k) squares[k] = std::make_unique<Squares>(20, -200 + 200 * k, 0, 0, 2 + k);
    FromAbove(*g);
  }
  void TearDown() override {
    // Takes SetUp apart in reverse: squares, group, then the base fixture.
    for (auto& s : squares) s.reset();
    g.reset();
    GraphGroupTest::TearDown();
  }
  // Which of the three squares are on the screen.
  std::array<bool, 3> Drawn3() const {
    // Looks at the centres x = 199, 399 and 599 for the colours 2, 3 and 4. These places are
    // fixed, so a square that has been moved away counts as not drawn.
    std::array<bool, 3> drawn{};
    for (int k = 0; k < 3; ++k) drawn[k] = WorldPixel(399 - 200 + 200 * k, 299) == 2 + k;
    return drawn;
  }
  std::unique_ptr<GraphGroup> g;
  std::array<std::unique_ptr<Squares>, 3> squares;
};

TEST_F(MembersTest, HideMemberErasesOneAndRedrawsTheOthersThatAreShown) {
  g->Show();
  EXPECT_EQ(Drawn3(), (std::array<bool, 3>{true, true, true}));
  // Member numbers count from 1, so 2 means squares[1].
  g->HideMember(2);
  EXPECT_EQ(Drawn3(), (std::array<bool, 3>{true, false, true}));
  EXPECT_FALSE(squares[1]->Visible);
  // Member 1 loses its flag by being erased behind the group's back.
  squares[0]->Hide();
  // Member 1 has lost its flag and member 2 is hidden, so erasing member 3 leaves nothing to
  // redraw. A redraw that ignored the flag would bring square 1 back.
  g->HideMember(3);
  EXPECT_EQ(Drawn3(), (std::array<bool, 3>{false, false, false}));
}

TEST_F(MembersTest, ShowMemberShowsItAndEveryMemberWithTheFlag) {
  // Sets the third square's flag without the group. ShowMember(1) then has to draw squares 1 and
  // 3, and leave out the second, whose flag was not set.
  squares[2]->Show();
  g->ShowMember(1);
  EXPECT_TRUE(squares[0]->Visible);
  EXPECT_EQ(Drawn3(), (std::array<bool, 3>{true, false, true}));
}

TEST_F(MembersTest, NumbersOutsideTheMembersChangeNothing) {
  g->Show();
  g->HideMember(2);
  const int drawn = Drawn();
  // With three members, 0 and 4 are the nearest numbers outside. Member 2 stays hidden throughout,
  // so a stray redraw would change the pixel count or its flag.
  for (int n : {0, -1, 4, 100}) {
    ClearStatus();
    g->ShowMember(n);
    EXPECT_TRUE(StatusShows(kNoMemberToShow, 4)) << n;
    ClearStatus();
    g->HideMember(n);
    EXPECT_TRUE(StatusShows("Error -> Das zu löschende Objekt existiert nicht !"_cp, 4)) << n;
    EXPECT_EQ(Drawn(), drawn) << n;
    EXPECT_FALSE(squares[1]->Visible);
  }
  // On an empty list even number 1 is outside. The squares themselves remain owned by the fixture.
  g2d::GraphList().DeleteAll();
  ClearStatus();
  g->ShowMember(1);
  EXPECT_TRUE(StatusShows(kNoMemberToShow, 4));
}

TEST_F(MembersTest, MoveToShiftsEveryImageAndTheGroupsReference) {
  g->Show();
  std::vector<Vector3> before;
  for (const auto& s : squares) before.push_back(PointOf(s->ProjectedPoints, 1));
  // The shift is the target minus the old reference, here (100, -50). It is applied to the
  // projected points alone, so projecting again would bring the images back to their old place.
  g->MoveTo(g->ImageX + 100, g->ImageY - 50);
  EXPECT_EQ(g->ImageX, 499.5);
  EXPECT_EQ(g->ImageY, 249.5);
  for (int k = 0; k < 3; ++k) {
    ExpectNear(PointOf(squares[k]->ProjectedPoints, 1), {before[k].x + 100, before[k].y - 50, before[k].z}, 1e-9,
               "member " + std::to_string(k));
    EXPECT_EQ(squares[k]->ImageX, 399.5) << "the members' own references stay";
    ExpectNear(PointOf(squares[k]->Points, 1), {-220.0 + 200 * k, -20, 0}, 0, "world points stay");
  }
  // Erased at the old place, drawn at the new.
  EXPECT_EQ(Drawn3(), (std::array<bool, 3>{false, false, false}));
  EXPECT_EQ(WorldPixel(399 - 200 + 100, 299 - 50), 2);

  // A move onto the reference itself still hides and shows every member.
  squares[1]->Visible = false;
  // Only the flag was cleared; the square's pixels are still there and are counted. Afterwards the
  // count must be the same and the flag set again, so MoveTo shows a member whatever its flag
  // says.
  const int drawn = Drawn();
  g->MoveTo(g->ImageX, g->ImageY);
  EXPECT_TRUE(squares[1]->Visible);
  EXPECT_EQ(Drawn(), drawn);
  ExpectNear(PointOf(squares[0]->ProjectedPoints, 1), {before[0].x + 100, before[0].y - 50, before[0].z}, 1e-9, "still");
}

TEST_F(MembersTest, DragMovesTheImagesThroughMoveTo) {
  std::vector<Vector3> before;
  for (const auto& s : squares) before.push_back(PointOf(s->ProjectedPoints, 1));
  // Key mode at once: Right moves the group's place (0, 0) one pixel.
  ASSERT_TRUE(script::Load("key Right\nkey Enter\n"));
  g->Drag();
  EXPECT_EQ(script::Remaining(), 0u);
  EXPECT_EQ(g->X, 1);
  EXPECT_EQ(g->Y, 0);
  EXPECT_EQ(g->ImageX, 1);
  EXPECT_EQ(g->ImageY, 0);
  // First back by the screen centre, then from the reference to the place.
  for (int k = 0; k < 3; ++k) {
    // With the screen centre (399, 299), the first corner of square 1 goes from about x = 179 to
    // 179 - 399 + 1 - 399.5 = -618.5.
    const core3d::ScreenCentre c = squares[k]->ScreenCenter;
    ExpectNear(PointOf(squares[k]->ProjectedPoints, 1),
               {before[k].x - c.X + 1 - 399.5, before[k].y - c.Y - 299.5, before[k].z}, 1e-9,
               "member " + std::to_string(k));
  }
}

TEST_F(GraphGroupTest, RotateAllTurnsEveryMemberAboutTheGroupsPlace) {
  GraphGroup g;
  Body a, b;
  a.AddPoint(20, 0, 0);
  b.AddPoint(0, 0, 7);
  // The member's own place must not matter: the turn uses the group's place (0, 0, 0) and writes
  // it into the member, so b.X becomes 0.
  b.SetPlace(3, 3, 3);
  g.RotateAll(0, 0, 90);
  ExpectNear(PointOf(a.Points, 1), {0, 20, 0}, 1e-12, "about the origin");
  ExpectNear(PointOf(b.Points, 1), {0, 0, 7}, 1e-12, "on the axis");
  EXPECT_EQ(b.X, 0);
  EXPECT_EQ(b.Z, 0);

  // DeleteAll takes a and b off the list without freeing them, so they can be inserted again
  // below.
  g2d::GraphList().DeleteAll();  // nothing to show at the new place
  g.SetPosition(10, 0);
  g2d::GraphList().Insert(&a);
  g2d::GraphList().Insert(&b);
  // Point 1 of a is now (0, 20, 0), which is (-10, 20) from the place (10, 0). A quarter turn
  // makes that (-20, -10), and adding the place gives (-10, -10).
  g.RotateAll(0, 0, 90);
  ExpectNear(PointOf(a.Points, 1), {-10, -10, 0}, 1e-12, "about (10, 0, 0)");
  EXPECT_EQ(a.X, 10);
  EXPECT_EQ(a.Y, 0);
  EXPECT_EQ(b.X, 10);
}

TEST_F(GraphGroupTest, ObserverLightAndLineOperationsReachEveryMember) {
  // The same bodies outside the group, projected directly.
  Squares ra(10, 0, 0, 0, 2), rb(10, 30, 0, 5, 3);
  ra.Project(50, 40, 500);
  rb.Project(50, 40, 500);
  GraphGroup g;
  Squares a(10, 0, 0, 0, 2), b(10, 30, 0, 5, 3);
  g.SetObserverAll(30, 40, 500);
  for (Body* m : {&a, &b}) ExpectNear(m->Observer.GetXYZ(), core3d::VecScale(500, core3d::AnglesToDir(30, 40)), 1e-9, "set");
  // The first three numbers are the centre and the last three the angles. Turning by 20 about z
  // takes longitude 30 to 50, the view that the reference bodies were projected from.
  g.RotateObserverAll(0, 0, 0, 0, 0, 20);
  g.ProjectAll();
  for (auto [m, reference] : {std::pair<Body*, Body*>{&a, &ra}, {&b, &rb}}) {
    EXPECT_NEAR(m->Observer.GetDistance(), 500, 1e-9);
    for (int k = 1; k <= 4; ++k)
      ExpectNear(PointOf(m->ProjectedPoints, k), PointOf(reference->ProjectedPoints, k), 1e-9, "from the turned observer");
  }

  g.SetLightAll(-90, 65, 1000);
  for (Body* m : {&a, &b}) {
    ExpectNear(m->Lights.At(0)->GetXYZ(), core3d::VecScale(1000, core3d::AnglesToDir(-90, 65)), 1e-9, "light");
  }
  g.SetLineAllMembers(9, 0, 3);
  for (Body* m : {&a, &b}) {
    EXPECT_EQ(m->LineColor, 9);
    for (const core3d::Facet* f : m->Facets) {
      EXPECT_EQ(f->LineColor, 9);
      EXPECT_EQ(f->LineThickness, 3);
    }
  }
  // The squares were filled with colours 2 and 3, so a fill colour of 16 or more shows that
  // shading replaced it.
  g.CShadeAll();  // flat fill colours from the light, on colour 2's ramp
  for (Body* m : {&a, &b}) EXPECT_GE(m->Facets.At(0)->FillColor, 16);
}

TEST_F(GraphGroupTest, ItemsThatAreNotBodiesArePassedOver) {
  GraphGroup g;
  Squares a(10, 0, 0, 20, 2);
  // The rectangle stands between the two bodies, so a walk through the list has to step over it to
  // reach b, and the sort has to compare a with b across it.
  g2d::RectElement rect(10, 10, 5, 5);
  Squares b(10, 100, 0, 10, 3);
  FromAbove(g);
  g.SortAll();
  g.CullAll();
  g.CShadeAll();
  g.Show();
  g.MoveTo(g.ImageX + 1, g.ImageY);
  g.HideMember(2);
  g.RotateAll(0, 0, 10);
  EXPECT_EQ(Listed().size(), 3u);
  EXPECT_EQ(Listed().back(), &a) << "the nearest body last";
}

}  // namespace
}  // namespace demos::testing
