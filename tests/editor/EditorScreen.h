#pragma once
// The 800 x 600 x 256 screen for the editor's tests: a fresh card, the 2D
// layer and the editor's state as at program start, no input script;
// pixels read back from video memory.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "editor/CrossHair.h"
#include "editor/EditorState.h"
#include "graphics2d/GraphList.h"
#include "graphics2d/GraphWin.h"
#include "graphics2d/StatusLine.h"
#include "graphics2d/WorldGraph.h"
#include "platform/bgi/Graph.h"
#include "platform/input/Script.h"
#include "platform/video/VideoCard.h"
#include "tests/support/Png.h"
#include "tests/support/ProgramScreen.h"
#include "tests/support/Screen.h"

namespace editor_test {

class EditorScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    script::Reset();
    screen_ = testsupport::OpenProgramScreen();
    editor::settings = editor::EditorSettings{};
    editor::pick = editor::PickState{};
    g2d::press_taken = false;
  }
  void TearDown() override {
    script::Reset();
    for (editor::ButtonMenu* menu : {&editor::MainMenu, &editor::ViewMenu, &editor::FileMenu, &editor::ObjectMenu,
                                     &editor::EditMenu, &editor::FormMenu, &editor::OptionsMenu})
      menu->Buttons.reset();
    g2d::GraphList().DeleteAll();
    screen_.reset();
  }

  const testsupport::Screen& Screen() const { return *screen_; }
  // Absolute pixel of the active page.
  int Pixel(int x, int y) const { return screen_->Pixel(x, y); }

  // A window over the whole screen whose world is its pixels with y
  // upward: world (x, y) is screen pixel (x, 599 - y).
  void PixelWorld(int colour) {
    window_.Init();
    window_.SetViewport(0, 0, 799, 599, true, colour);
    window_.SetWorld(0, 0, 799, 599);
    window_.Activate();
  }

  // Clears the whole-screen window of PixelWorld to its colour.
  void ClearWindow() { window_.Clear(); }

  static void Script(const std::string& text) {
    std::string error;
    ASSERT_TRUE(script::Load(text, &error)) << error;
  }

 private:
  std::unique_ptr<testsupport::Screen> screen_;
  g2d::GraphWindow window_;
};

// Absolute screen pixel of a world point of the active window.
struct Spot {
  int x = 0, y = 0;
};
inline Spot ScreenSpot(double wx, double wy) {
  Spot s;
  g2d::WorldToScreen(wx, wy, s.x, s.y);
  s.x += g2d::world.viewport.VX1;
  s.y += g2d::world.viewport.VY1;
  return s;
}

// The script steps of one mouse pick at absolute pixel (x, y): a read of
// the waiting phase, a move that wakes it, the move of the cross-hair once
// the pointer was put on it, and the click that ends the pick.
inline std::string MousePick(int x, int y) {
  const std::string move = "move " + std::to_string(x) + " " + std::to_string(y) + "\n";
  return "idle 1\n" + move + move + "click left\n";
}
inline std::string MousePick(const Spot& s) { return MousePick(s.x, s.y); }

// Absolute pixel of the active page of the 800 x 600 mode.
inline int ActivePixel(int x, int y) {
  if (x < 0 || y < 0 || x > bgi::GetMaxX() || y > bgi::GetMaxY()) return 0;
  const std::size_t at = static_cast<std::size_t>(bgi::GetActivePage()) * 512 * 1024 +
                         static_cast<std::size_t>(y) * (bgi::GetMaxX() + 1) + static_cast<std::size_t>(x);
  return video::Card().Memory()[at];
}

// The pixels of a rectangle of the active page that have colour 15, as a
// picture ('#' and '.').
inline std::string WhiteMask(int x1, int y1, int x2, int y2) {
  std::string out;
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) out += ActivePixel(x, y) == 15 ? '#' : '.';
    out += '\n';
  }
  return out;
}

// Whether the white pixels around world point (wx, wy) of the active
// window are exactly those of `text` written there in the default font,
// justified as given, in colour 15: the text is drawn once more on the
// hidden page 1 and the two pages compared over its box and a margin.
inline bool ShowsText(const std::string& text, double wx, double wy, int vert = bgi::BottomText,
                      int horiz = bgi::LeftText) {
  const Spot at = ScreenSpot(wx, wy);
  const int x1 = at.x - 3, x2 = at.x + 8 * static_cast<int>(text.size()) + 2;
  // Rows of the text and two more each way, clear of text a line away.
  const int y1 = vert == bgi::BottomText ? at.y - 10 : at.y - 2, y2 = y1 + 12;
  const std::string shown = WhiteMask(x1, y1, x2, y2);

  bgi::TextSettingsType saved;
  bgi::GetTextSettings(saved);
  const int colour = bgi::GetColor();
  bgi::SetActivePage(1);
  bgi::ViewPortType view;
  bgi::GetViewSettings(view);
  bgi::SetViewPort(0, 0, bgi::GetMaxX(), bgi::GetMaxY(), true);
  bgi::SetFillStyle(bgi::SolidFill, 0);
  bgi::Bar(x1, y1, x2, y2);
  bgi::SetViewPort(view.x1, view.y1, view.x2, view.y2, view.clip);
  bgi::SetTextStyle(bgi::DefaultFont, bgi::HorizDir, 1);
  bgi::SetTextJustify(horiz, vert);
  bgi::SetColor(15);
  g2d::WOutTextXY(wx, wy, text);
  const std::string expected = WhiteMask(x1, y1, x2, y2);
  bgi::SetActivePage(0);
  bgi::SetColor(colour);
  bgi::SetTextStyle(saved.font, saved.direction, saved.char_size);
  bgi::SetTextJustify(saved.horiz, saved.vert);
  EXPECT_NE(expected.find('#'), std::string::npos) << "no pixels for " << text;
  return shown == expected;
}

// Gives every DAC entry its own colour, so that a shot of the screen can be
// read back as colour numbers.
inline void DistinctDac() {
  for (int i = 0; i < 256; ++i)
    video::Card().SetDacEntry(i, {static_cast<std::uint8_t>(i & 63), static_cast<std::uint8_t>(i >> 6), 0});
}

// The colour numbers of a shot taken under DistinctDac, row after row.
struct Shot {
  int width = 0, height = 0;
  std::vector<int> colours;
  int At(int x, int y) const { return colours[static_cast<std::size_t>(y) * width + x]; }
};
inline bool ReadShot(const std::string& path, Shot& shot) {
  support::Picture picture;
  if (!support::ReadPng(path, picture)) return false;
  shot.width = picture.width;
  shot.height = picture.height;
  shot.colours.clear();
  for (std::uint32_t rgb : picture.rgb) {
    const int r = static_cast<int>((rgb >> 16) & 0xFF) >> 2, g = static_cast<int>((rgb >> 8) & 0xFF) >> 2;
    shot.colours.push_back(r | g << 6);
  }
  return true;
}

}  // namespace editor_test
