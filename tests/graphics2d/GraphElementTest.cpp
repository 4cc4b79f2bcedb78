/*
 * Checks drawn elements by reading screen pixels back and by looking at the list that elements
 * enter when they are initialised. The fixture's window paints the background in colour 3 and maps
 * one world unit to one pixel, so expected pixels follow directly from world coordinates. The
 * drawing tests go through Show, Hide, MoveTo and Done and compare single pixels or whole
 * snapshots. The list tests share the global GraphList, so those that count entries start by
 * emptying it.
 */
#include "graphics2d/GraphElement.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Screen.h"
#include "graphics2d/GraphList.h"
#include "graphics2d/GraphWin.h"
#include "graphics2d/GraphWindow.h"
#include "graphics2d/RectElement.h"
#include "graphics2d/TextElement.h"
#include "platform/bgi/Graph.h"

namespace {

using g2d::GraphList;
using g2d_test::ScreenPixel;

// A window of colour 3 over the whole screen, one world unit a pixel.
class GraphElementTest : public g2d_test::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    window.Init();
    window.SetViewport(0, 0, 799, 599, true, 3);
    window.SetWorld(0, 0, 799, 599);
    // Must come after the viewport and world are set: this first activation paints the window, and
    // the tests rely on untouched pixels reading 3.
    window.Activate();
  }
  g2d::GraphWindow window;
};

// Screen pixel of a world point of this fixture's window.
int At(int x, int y) { return ScreenPixel(x, 599 - y); }

// Sizes are scaled first, then turned counterclockwise about the anchor (10, 20). For scales 2 and
// 3 at 90 degrees, 30 x 5 becomes 60 x 15; the offset (60, 0) turns into (0, 60), giving corner
// (10, 80), and (60, 15) turns into (-15, 60), giving (-5, 80).
TEST_F(GraphElementTest, CornersAreScaledAndTurnedAboutTheAnchor) {
  struct Case {
    double x_scale, y_scale, angle;
    g2d::WorldPolygon5 corners;
  };
  const Case cases[] = {
      {1, 1, 90, {{{10, 20}, {10, 50}, {5, 50}, {5, 20}, {10, 20}}}},
      {1, 1, -90, {{{10, 20}, {10, -10}, {15, -10}, {15, 20}, {10, 20}}}},
      {1, 1, 180, {{{10, 20}, {-20, 20}, {-20, 15}, {10, 15}, {10, 20}}}},
      {2, 3, 0, {{{10, 20}, {70, 20}, {70, 35}, {10, 35}, {10, 20}}}},
      {2, 3, 90, {{{10, 20}, {10, 80}, {-5, 80}, {-5, 20}, {10, 20}}}},
  };
  g2d::RectElement rect(10, 20, 30, 5);
  for (const Case& c : cases) {
    rect.SetScaleRotation(c.x_scale, c.y_scale, c.angle);
    rect.ComputeCorners();
    // The fifth corner repeats the first, which closes the outline.
    for (std::size_t i = 0; i < 5; ++i) {
      EXPECT_NEAR(rect.WorldCorners[i].X, c.corners[i].X, 1e-9) << c.angle << " corner " << i;
      EXPECT_NEAR(rect.WorldCorners[i].Y, c.corners[i].Y, 1e-9) << c.angle << " corner " << i;
    }
  }
}

TEST_F(GraphElementTest, ShowThenHideRestoresTheBackground) {
  const auto before = g2d_test::Snapshot();
  struct Case {
    double angle, x_scale;
    int thickness;
  };
  // Turned edges and lines three pixels thick reach pixels that a plain upright fill would miss,
  // so Hide has to cover those too.
  const Case cases[] = {{0, 1, 1}, {30, 1.5, 1}, {90, 1, 3}, {200, 0.7, 3}};
  for (const Case& c : cases) {
    g2d::RectElement rect(300, 250, 120, 60);
    rect.SetLine(14, bgi::SolidLn, c.thickness);
    rect.SetFill(12, bgi::SolidFill);
    rect.SetScaleRotation(c.x_scale, 1, c.angle);
    rect.Show();
    EXPECT_TRUE(rect.IsVisible());
    // Without this lower bound a Show that drew nothing would pass the comparison after Hide.
    EXPECT_GT(g2d_test::Differences(before, g2d_test::Snapshot()), 1000) << c.angle;
    rect.Hide();
    EXPECT_FALSE(rect.IsVisible());
    EXPECT_EQ(g2d_test::Differences(before, g2d_test::Snapshot()), 0) << c.angle;
  }

  g2d::TextElement text(200, 400, "Tarno \xDB\xDB");
  text.SetStyle(bgi::DefaultFont, bgi::HorizDir, 3, 14);
  text.Show();
  EXPECT_GT(g2d_test::Differences(before, g2d_test::Snapshot()), 100);
  text.Hide();
  EXPECT_EQ(g2d_test::Differences(before, g2d_test::Snapshot()), 0);
}

// The rectangle covers x 100..140 and y 100..120 with both ends included: the outline lies on
// those edges, and 141 and 121 are already background.
TEST_F(GraphElementTest, RectangleFillsInsideAndOutlinesInItsColours) {
  g2d::RectElement rect(100, 100, 40, 20);
  rect.SetLine(14, bgi::SolidLn, 1);
  rect.SetFill(12, bgi::SolidFill);
  rect.Show();
  EXPECT_EQ(At(120, 110), 12);
  EXPECT_EQ(At(100, 110), 14);
  EXPECT_EQ(At(140, 110), 14);
  EXPECT_EQ(At(120, 100), 14);
  EXPECT_EQ(At(120, 120), 14);
  EXPECT_EQ(At(141, 110), 3);
  EXPECT_EQ(At(120, 121), 3);

  // No width: a line, not a refusal.
  g2d::RectElement line(200, 100, 0, 50);
  line.SetLine(14, bgi::SolidLn, 1);
  line.Show();
  EXPECT_EQ(At(200, 125), 14);
  EXPECT_EQ(At(201, 125), 3);
}

// SetPosition draws at the new place without erasing the old one, so two pictures stand until Hide
// removes the one at the current position. MoveTo erases first and leaves a single picture.
TEST_F(GraphElementTest, SetPositionLeavesTheOldPictureAndHideErasesOnlyTheNewer) {
  g2d::RectElement rect(100, 100, 40, 20);
  rect.SetFill(12, bgi::SolidFill);
  rect.Show();
  rect.SetPosition(300, 100);
  EXPECT_EQ(At(120, 110), 12);
  EXPECT_EQ(At(320, 110), 12);
  rect.Hide();
  EXPECT_EQ(At(120, 110), 12);
  EXPECT_EQ(At(320, 110), 3);

  rect.MoveTo(500, 100);
  EXPECT_EQ(At(520, 110), 12);
  rect.MoveTo(500, 300);
  EXPECT_EQ(At(520, 110), 3);
  EXPECT_EQ(At(520, 310), 12);
  EXPECT_DOUBLE_EQ(rect.GetX(), 500);
  EXPECT_DOUBLE_EQ(rect.GetY(), 300);
}

// The bar in colour 9 spans x 90..150 and y 90..130, wider than the rectangle on each side. Done
// paints the rectangle's own area in the window colour although nothing was shown, and the bar's
// margin at x 95 survives.
TEST_F(GraphElementTest, HideOrDoneBeforeAnyShowErasesWhereTheRectangleWouldBe) {
  bgi::SetFillStyle(bgi::SolidFill, 9);
  bgi::Bar(90, 599 - 130, 150, 599 - 90);
  g2d::RectElement rect(100, 100, 40, 20);
  rect.Done();
  EXPECT_EQ(At(120, 110), 3);
  EXPECT_EQ(At(95, 110), 9);
}

// Counts the calls of its own Hide, to see Done reach it.
class CountingRect : public g2d::RectElement {
 public:
  using RectElement::RectElement;
  void Hide() override {
    ++hides;
    RectElement::Hide();
  }
  int hides = 0;
};

// The calls go through a base reference, so a count above zero proves that Hide is dispatched to
// the descendant. Done adds one call while the element is invisible, and MoveTo after Show adds
// the second.
TEST_F(GraphElementTest, DoneCallsTheDescendantsHideAlsoWhenInvisible) {
  CountingRect rect(100, 100, 40, 20);
  g2d::GraphElement& element = rect;
  element.Done();
  EXPECT_EQ(rect.hides, 1);
  rect.Show();
  element.MoveTo(200, 200);
  EXPECT_EQ(rect.hides, 2);
}

// The base Hide puts the element's Color at its position.
class Dot : public g2d::GraphElement {
 public:
  Dot(double x, double y) : GraphElement(x, y) {}
  // Replaces the base Show entirely, so it has to set Visible itself.
  void Show() override {
    Visible = true;
    g2d::WPutPixel(X, Y, 15);
  }
};

// Color is 0 until it is set, hence the black point after the first Hide. The second Hide paints
// again although the dot is already hidden.
TEST_F(GraphElementTest, BaseHidePutsTheBasePointColour) {
  Dot dot(50, 60);
  dot.Show();
  EXPECT_EQ(At(50, 60), 15);
  dot.Hide();
  EXPECT_EQ(At(50, 60), 0);
  dot.Color = 7;
  dot.Hide();
  EXPECT_EQ(At(50, 60), 7);
}

// The character size is the style's size times the y scale, here 1 * 2 = 2, which makes an 8 x 8
// glyph 16 x 16. The block ends at x 115, so x 120 is still background.
TEST_F(GraphElementTest, TextUsesItsStyleScaledByYScaleAndJustification) {
  g2d::TextElement text(100, 100, "\xDB");
  text.SetJustify(bgi::LeftText, bgi::BottomText);
  text.SetScaleRotation(1, 2, 0);
  text.Show();
  bgi::TextSettingsType settings;
  bgi::GetTextSettings(settings);
  EXPECT_EQ(settings.char_size, 2);
  EXPECT_EQ(settings.horiz, bgi::LeftText);
  EXPECT_EQ(settings.vert, bgi::BottomText);
  EXPECT_EQ(At(108, 106), 15);  // a 16 x 16 block whose bottom-left is (100, 100)
  EXPECT_EQ(At(120, 106), 3);

  // Text is cut to 255 characters.
  g2d::TextElement long_text(0, 0, std::string(300, 'x'));
  EXPECT_EQ(long_text.Text.size(), 255u);
}

TEST_F(GraphElementTest, ElementsEnterGraphListInTheOrderOfConstruction) {
  GraphList().DeleteAll();
  g2d::RectElement rect(1, 2, 3, 4);
  ASSERT_EQ(GraphList().Count(), 1);
  EXPECT_EQ(GraphList().At(0), &rect);
  g2d::TextElement text(5, 6, "x");
  ASSERT_EQ(GraphList().Count(), 2);
  EXPECT_EQ(GraphList().At(1), &text);
  EXPECT_EQ(GraphList().At(0)->Kind(), g2d::ListedKind::Element);

  // Taking an item out checks its kind.
  EXPECT_EQ(g2d::GraphListAt<g2d::RectElement>(0), &rect);
  // A wrong kind and an index past the end both give null, while asking for the base class accepts
  // either sort of element.
  EXPECT_EQ(g2d::GraphListAt<g2d::TextElement>(0), nullptr);
  EXPECT_EQ(g2d::GraphListAt<g2d::GraphElement>(1), &text);
  EXPECT_EQ(g2d::GraphListAt<g2d::GraphElement>(2), nullptr);

  // Not entered: an element not yet initialised, and a copy.
  g2d::RectElement later;
  g2d::RectElement copy = rect;
  EXPECT_EQ(GraphList().Count(), 2);
}

TEST_F(GraphElementTest, DestroyedElementsLeaveGraphListBehindThem) {
  GraphList().DeleteAll();
  g2d::RectElement kept(1, 2, 3, 4);
  {
    g2d::TextElement gone(5, 6, "x");
    auto heap = std::make_unique<g2d::RectElement>(7, 8, 9, 10);
    g2d::RectElement copy = kept;
    // The three entries are kept, gone and the heap element; the copy adds none.
    EXPECT_EQ(GraphList().Count(), 3);
  }
  ASSERT_EQ(GraphList().Count(), 1);
  EXPECT_EQ(GraphList().At(0), &kept);

  // A static element initialised again enters once more; it leaves entirely.
  static g2d::RectElement button_face;
  button_face.Init(0, 0, 10, 10);
  button_face.Init(20, 20, 5, 5);
  EXPECT_EQ(GraphList().Count(), 3);
  // The model corners follow the second Init, whose width is 5.
  EXPECT_DOUBLE_EQ(button_face.ModelCorners[2].X, 5);
  {
    g2d::RectElement temporary;
    temporary.Init(0, 0, 1, 1);
    temporary.Init(0, 0, 1, 1);
  }
  // Both entries of the temporary went with it, leaving kept and the two of button_face.
  EXPECT_EQ(GraphList().Count(), 3);
  GraphList().DeleteAll();
}

TEST_F(GraphElementTest, StandInTakesNewEntriesAndIsLeftByDestroyedItems) {
  GraphList().DeleteAll();
  g2d::GraphCollection objects(5, 1);
  g2d::RectElement outside(0, 0, 1, 1);
  {
    g2d::GraphListStandIn stand_in(objects);
    EXPECT_EQ(&GraphList(), &objects);
    g2d::RectElement inside(0, 0, 1, 1);
    EXPECT_EQ(objects.Count(), 1);
  }
  EXPECT_EQ(objects.Count(), 0);
  EXPECT_NE(&GraphList(), &objects);
  EXPECT_EQ(GraphList().Count(), 1);
  EXPECT_EQ(GraphList().At(0), &outside);
}

// The list is emptied while rect still exists, so rect's destructor later runs with its entry
// already gone.
TEST_F(GraphElementTest, GraphWinInitStartsAnEmptyList) {
  g2d::RectElement rect(0, 0, 1, 1);
  g2d::graph_win.BackColor = 9;
  g2d::GraphWinInit();
  EXPECT_EQ(GraphList().Count(), 0);
  EXPECT_EQ(g2d::graph_win.BackColor, 0);
}

}  // namespace
