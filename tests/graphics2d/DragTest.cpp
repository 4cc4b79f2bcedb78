#include "graphics2d/Drag.h"

#include <gtest/gtest.h>

#include <string>

#include "Screen.h"
#include "graphics2d/GraphWindow.h"
#include "graphics2d/RectElement.h"
#include "platform/input/Input.h"
#include "platform/input/Keyboard.h"
#include "platform/input/Script.h"

namespace {

using g2d_test::ScreenPixel;

// A 10 x 10 rectangle of colour 12 dragged in a window of colour 3 over the
// whole screen. Every mouse read takes one step of the script.
class DragTest : public g2d_test::ScriptedScreenTest {
 protected:
  void SetUp() override {
    ScriptedScreenTest::SetUp();
    window.Init();
    window.SetViewport(0, 0, 799, 599, true, 3);
    window.SetWorld(0, 0, 799, 599);
    window.Activate();
    rect.Init(100, 100, 10, 10);
    rect.SetFill(12, bgi::SolidFill);
    rect.SetLine(12, bgi::SolidLn, 1);
  }
  // The rectangle's middle pixel at world (x, y) of a screen-sized world.
  static bool DrawnAt(double x, double y) {
    return ScreenPixel(static_cast<int>(x) + 5, 599 - static_cast<int>(y) - 5) == 12;
  }
  g2d::GraphWindow window;
  g2d::RectElement rect;
};

TEST_F(DragTest, RightButtonAtTheStartEndsWithTheElementUnmovedButShown) {
  Script("press right\nidle 1");
  rect.Drag();
  EXPECT_EQ(script::Remaining(), 0u);
  EXPECT_DOUBLE_EQ(rect.X, 100);
  EXPECT_DOUBLE_EQ(rect.Y, 100);
  EXPECT_TRUE(DrawnAt(100, 100));
}

TEST_F(DragTest, RightButtonInKeyModeEndsTheDragWhereTheKeysLeftIt) {
  Script("key Up\nidle 1\npress right");
  rect.Drag();
  EXPECT_EQ(script::Remaining(), 0u);
  EXPECT_DOUBLE_EQ(rect.X, 100);
  EXPECT_DOUBLE_EQ(rect.Y, 101);
}

TEST_F(DragTest, PointerJumpsOntoTheElementSoAClickDoesNotMoveIt) {
  struct Case {
    const char* name;
    const char* script;
    double x, y;
  };
  const Case cases[] = {
      {"left at the start", "press left\nidle 2\nrelease left\npress right", 100, 100},
      {"left after a key", "key Up\nidle 1\npress left\nidle 2\nrelease left\npress right", 100, 101},
  };
  for (const Case& c : cases) {
    rect.X = 100;
    rect.Y = 100;
    Script(c.script);
    rect.Drag();
    EXPECT_EQ(script::Remaining(), 0u) << c.name;
    EXPECT_DOUBLE_EQ(rect.X, c.x) << c.name;
    EXPECT_DOUBLE_EQ(rect.Y, c.y) << c.name;
  }
}

TEST_F(DragTest, KeysMoveByTheStepInScreenPixels) {
  struct Case {
    const char* name;
    double world_top;  // of a world window (0, 0, w, h); 299.5 gives 2 pixels a unit
    const char* keys;
    double dx, dy;
  };
  const Case cases[] = {
      {"F3 then Up", 599, "key F3\nkey Up", 0, 10},
      {"two pixels a unit", 299.5, "key F1\nkey Right", 0.5, 0},
      {"F2, Left, Down", 599, "key F2\nkey Left\nkey Down", -5, -5},
      {"step starts at 1", 599, "key Right\nkey Right\nkey Up", 2, 1},
      {"plain characters", 599, "key >\nkey P\nkey =\nkey M", 10, -20},
      {"other keys do nothing", 599, "key a\nkey Esc\nkey Home", 0, 0},
  };
  for (const Case& c : cases) {
    window.SetWorld(0, 0, c.world_top * 799.0 / 599.0, c.world_top);
    rect.X = 100;
    rect.Y = 100;
    Script(std::string(c.keys) + "\nkey Enter");
    rect.Drag();
    EXPECT_EQ(script::Remaining(), 0u) << c.name;
    EXPECT_NEAR(rect.X, 100 + c.dx, 1e-9) << c.name;
    EXPECT_NEAR(rect.Y, 100 + c.dy, 1e-9) << c.name;
  }
}

TEST_F(DragTest, KeyMoveErasesTheOldPicture) {
  Script("key F4\nkey Right\nkey Enter");
  rect.Drag();
  EXPECT_TRUE(DrawnAt(120, 100));
  EXPECT_FALSE(DrawnAt(100, 100));
}

TEST_F(DragTest, LeftButtonDragsUntilReleasedAndKeysMoveOnFromThere) {
  // Screen pixel (150, 449) is world (150, 150).
  Script("press left\nmove 150 449\nrelease left\nmove 300 300\nkey Right\nkey Enter");
  rect.Drag();
  EXPECT_EQ(script::Remaining(), 0u);
  EXPECT_DOUBLE_EQ(rect.X, 151);
  EXPECT_DOUBLE_EQ(rect.Y, 150);
  EXPECT_TRUE(DrawnAt(151, 150));
  EXPECT_FALSE(DrawnAt(100, 100));
  EXPECT_FALSE(DrawnAt(300, 299));
}

TEST_F(DragTest, LeftButtonInKeyModeReturnsToTheMouse) {
  Script("key Up\nidle 1\npress left\nmove 400 199\nrelease left\npress right");
  rect.Drag();
  EXPECT_EQ(script::Remaining(), 0u);
  EXPECT_DOUBLE_EQ(rect.X, 400);
  EXPECT_DOUBLE_EQ(rect.Y, 400);
}

TEST_F(DragTest, TwoButtonsTogetherCountAsNone) {
  // Held together at the start: no button. Letting go of the right leaves
  // the left alone, which drags; a chord during the drag neither moves nor
  // ends it; letting go of the left leaves the right, which ends it.
  Script("idle 1\nrelease right\nmove 200 449\npress right\nmove 300 449\nrelease left", 3);
  rect.Drag();
  EXPECT_EQ(script::Remaining(), 0u);
  EXPECT_DOUBLE_EQ(rect.X, 200);
  EXPECT_DOUBLE_EQ(rect.Y, 150);
}

TEST_F(DragTest, PointerStaysInsideTheActiveWindow) {
  // Columns 100..499 and rows 200..499, one world unit a pixel.
  window.SetViewport(100, 100, 499, 399, true, 3);
  window.SetWorld(0, 0, 399, 299);
  rect.X = 50;
  rect.Y = 50;
  Script("press left\nmove 0 0\nrelease left\npress right");
  rect.Drag();
  EXPECT_EQ(script::Remaining(), 0u);
  EXPECT_DOUBLE_EQ(rect.X, 0);
  EXPECT_DOUBLE_EQ(rect.Y, 299);
}

}  // namespace
