/*
 * Checks the message strip on the bottom rows of the 800 x 600 screen and the wait for a key or
 * mouse button that shows a prompt there. Each test starts on a newly opened screen, calls
 * ShowMessage or WaitKeyOrMouse, and then reads back pixels, graphics settings or pending keys. A
 * wait takes its input from a script, which must be loaded first and must hold the event that ends
 * the wait.
 */
#include "graphics2d/StatusLine.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <png.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Screen.h"
#include "platform/bgi/Graph.h"
#include "platform/input/Input.h"
#include "platform/input/Keyboard.h"
#include "platform/input/Script.h"

namespace {

using g2d_test::Picture;
using g2d_test::ScreenPixel;

// Every mouse read of a wait takes one step of the script.
using StatusLineTest = g2d_test::ScriptedScreenTest;

// Glyph 219 of code page 437 is a full block: its 8 x 8 pixels are all set.
const std::string kBlocks = "\xDB\xDB\xDB";

TEST_F(StatusLineTest, MessageReplacesTheStripAndNothingAboveIt) {
  // Colour 5 differs from the strip's black, so a row that was cleared by mistake can be told from
  // one left alone.
  g2d_test::FillScreen(5);
  g2d::ShowMessage(kBlocks, 4);
  // Rows 589..599: the text from column 3, one row below the strip's top.
  std::string expected;
  for (int y = 589; y <= 599; ++y) {
    // Three glyphs of 8 pixels from column 3 end at column 3 + 24 - 1 = 26.
    for (int x = 0; x <= 40; ++x) expected += (y >= 590 && y <= 597 && x >= 3 && x <= 26) ? '4' : '.';
    expected += '\n';
  }
  EXPECT_EQ(Picture(0, 589, 40, 599), expected);
  for (int y = 589; y <= 599; ++y)
    for (int x = 41; x <= 799; ++x) ASSERT_EQ(ScreenPixel(x, y), 0) << x << "," << y;
  for (int x = 0; x <= 799; x += 7) EXPECT_EQ(ScreenPixel(x, 588), 5) << x;
}

TEST_F(StatusLineTest, EmptyMessageInColourZeroLeavesABlankStrip) {
  g2d_test::FillScreen(5);
  // The coloured message comes first so that the empty one has something to erase.
  g2d::ShowMessage(kBlocks, 4);
  g2d::ShowMessage("", 0);
  for (int y = 589; y <= 599; ++y)
    for (int x = 0; x <= 799; ++x) ASSERT_EQ(ScreenPixel(x, y), 0) << x << "," << y;
  EXPECT_EQ(ScreenPixel(400, 588), 5);
}

TEST_F(StatusLineTest, LongMessageIsCutAtTheScreenEdge) {
  // 120 glyphs need 960 pixels. Column 799 is the fifth column of the hundredth glyph, so the cut
  // falls inside a character.
  g2d::ShowMessage(std::string(120, '\xDB'), 9);
  EXPECT_EQ(ScreenPixel(799, 590), 9);
  EXPECT_EQ(ScreenPixel(799, 589), 0);
  EXPECT_EQ(ScreenPixel(0, 590), 0);
}

TEST_F(StatusLineTest, MessageGivesBackSettingsAndTurnsClippingOn) {
  // Clipping starts off, so finding it on afterwards can only come from ShowMessage. The other
  // settings are unusual ones, so that a reset to defaults would show.
  bgi::SetViewPort(100, 80, 300, 200, false);
  bgi::SetColor(7);
  bgi::SetTextStyle(bgi::DefaultFont, bgi::VertDir, 2);
  bgi::SetTextJustify(bgi::CenterText, bgi::BottomText);
  g2d::ShowMessage("Error -> Test", 4);

  EXPECT_TRUE(testsupport::ViewPortIs(100, 80, 300, 200, true));
  EXPECT_EQ(bgi::GetColor(), 7);
  bgi::TextSettingsType text;
  bgi::GetTextSettings(text);
  EXPECT_EQ(text.font, bgi::DefaultFont);
  EXPECT_EQ(text.direction, bgi::VertDir);
  EXPECT_EQ(text.char_size, 2);
  EXPECT_EQ(text.horiz, bgi::CenterText);
  EXPECT_EQ(text.vert, bgi::BottomText);
}

TEST_F(StatusLineTest, WaitEndsOnAKeyOrOneButtonPressedAfterAllWereUp) {
  // In `held`, 1 is the left button, 2 the right and 4 the middle one, so 3 is a chord of left and
  // right. In the case "chord" the state goes 3, 1, 0 and then 2, and only that last press ends
  // the wait. A key ends it even while a button is down.
  struct Case {
    const char* name;
    int held;  // buttons down when the wait starts
    std::string script;
  };
  const Case cases[] = {
      {"key", 0, "key x"},
      {"left click", 0, "idle 1\nclick left"},
      {"right press", 0, "idle 2\npress right"},
      {"middle press", 0, "idle 1\npress middle"},
      // The button of the click that led here must be let go first.
      {"held left", 1, "idle 3\nrelease left\nidle 2\npress left"},
      {"held left, then a key", 1, "idle 1\nrelease left\nkey y"},
      {"held right, key while held", 2, "idle 1\nkey z"},
      // A chord is no button: all must go up, then one come down.
      {"chord", 3, "idle 2\nrelease right\nidle 1\nrelease left\nidle 1\npress right"},
      {"chord of three", 7, "release middle\nrelease left\nrelease right\nclick middle"},
  };
  for (const Case& c : cases) {
    // The buttons are set anew for each case, so the press that ended one case is not still held
    // in the next.
    Script(c.script, c.held);
    g2d::WaitKeyOrMouse();
    // Steps left in the script would mean that the wait ended too early, for instance on a
    // release.
    EXPECT_EQ(script::Remaining(), 0u) << c.name;
    EXPECT_FALSE(crt::KeyPressed()) << c.name << ": the key is read";
  }
}

TEST_F(StatusLineTest, WaitReadsOnlyTheFirstByteOfAnExtendedKey) {
  Script("key F1");
  g2d::WaitKeyOrMouse();
  // An extended key arrives as a zero byte followed by its scan code. The wait takes the zero, and
  // the scan code stays for the next reader.
  ASSERT_TRUE(crt::KeyPressed());
  EXPECT_EQ(crt::ReadKey(), crt::scan::F1);
}

TEST_F(StatusLineTest, WaitRestoresThePixelsUnderItsPromptAndTheSettings) {
  g2d_test::FillScreen(5);
  // On a plain black strip, clearing the prompt's box would look the same as restoring it.
  g2d::ShowMessage(std::string(100, '\xDB'), 12);  // reaches under the prompt
  bgi::SetViewPort(10, 10, 200, 200, false);
  bgi::SetColor(6);
  const auto before = g2d_test::Snapshot();
  Script("idle 1\nclick left");
  g2d::WaitKeyOrMouse();
  EXPECT_EQ(g2d_test::Differences(before, g2d_test::Snapshot()), 0);
  bgi::ViewPortType view;
  bgi::GetViewSettings(view);
  EXPECT_EQ(view.x1, 10);
  EXPECT_EQ(view.y2, 200);
  EXPECT_TRUE(view.clip);
  EXPECT_EQ(bgi::GetColor(), 6);
}

TEST_F(StatusLineTest, PromptStandsInYellowAtTheRightEndOfTheStripWhileWaiting) {
  g2d_test::FillScreen(5);
  // The process id keeps test processes that run at the same time from overwriting each other's
  // picture.
  const std::string shot = ::testing::TempDir() + std::to_string(getpid()) + "-wait-prompt.png";
  // The prompt is gone once the wait returns, so the script itself takes the picture during the
  // wait and only then sends the key.
  Script("shot " + shot + "\nkey x");
  g2d::WaitKeyOrMouse();

  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_file(&image, shot.c_str()));
  // The format must be set between the two read calls, since PNG_IMAGE_SIZE depends on it; RGB
  // gives the 3 bytes per pixel that `kind` steps by.
  image.format = PNG_FORMAT_RGB;
  std::vector<png_byte> rgb(PNG_IMAGE_SIZE(image));
  ASSERT_TRUE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr));
  ASSERT_EQ(image.width, 800u);
  auto kind = [&](int x, int y) {
    const png_byte* p = &rgb[(static_cast<std::size_t>(y) * image.width + static_cast<std::size_t>(x)) * 3];
    if (p[0] == 0 && p[1] == 0 && p[2] == 0) return '.';
    if (p[0] > 200 && p[1] > 200 && p[2] < 150) return 'Y';
    return '?';
  };
  // The box, columns 644..799 of rows 589..599: yellow text on black, in the
  // 18 cells of "Weiter: Taste/Maus" one row below the box's top.
  int yellow = 0;
  for (int y = 589; y <= 599; ++y) {
    for (int x = 644; x <= 799; ++x) {
      const char k = kind(x, y);
      ASSERT_NE(k, '?') << x << "," << y;
      if (k == 'Y') {
        ++yellow;
        // The text ends at column 644 + 144 - 1 = 787; the box's last 12 columns stay black.
        EXPECT_TRUE(y >= 590 && y <= 597 && x < 644 + 18 * 8) << x << "," << y;
      }
    }
  }
  // An entirely black box would pass the loop above, so the yellow pixels are counted as well.
  EXPECT_GT(yellow, 100);
  // Neither black nor yellow is left to be the fill colour: the wait clears only its own box, not
  // the whole strip.
  EXPECT_NE(kind(643, 595), '.');  // left of the box: untouched
  EXPECT_NE(kind(643, 595), 'Y');
  std::remove(shot.c_str());
}

}  // namespace
