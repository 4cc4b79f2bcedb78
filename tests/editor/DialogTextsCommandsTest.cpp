// Every dialog of the Edit, Form, Options and File commands as it stands
// on the screen: its window's place, size and colour, which of its cells
// carry ink (the titles, labels and field values at their columns and
// lines, the blanks inside and around them) and which are bare.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "CommandsFixture.h"
#include "editor/Dialog.h"
#include "editor/EditCommands.h"
#include "editor/EditorState.h"
#include "editor/FileCommands.h"
#include "editor/FormCommands.h"
#include "editor/OptionsCommands.h"
#include "graphics2d/NumberText.h"
#include "platform/input/Script.h"

namespace {

namespace ed = editor;
using editor_test::Field;

class DialogTextsCommandsTest : public editor_test::CommandsTest {};

// Text at a window cell.
struct Text {
  // Both count from 1 inside the window.
  int col, line;
  std::string text;
};
// A field at an absolute cell, with the text it shows.
struct FieldText {
  // Counted from 1 on the whole 83 x 50 grid, not from the window's corner.
  int col, line, width;
  std::string shown;
};

// Formats with the editor's own field width, so the table can state plain numbers and the test
// checks where their characters stand.
std::string R(double v) { return g2d::RealToStr(v, ed::kFieldWidth); }
std::string I(int v) { return g2d::StrInteger(static_cast<std::int16_t>(v)); }

// Each case opens one dialog, steps on to its last field, takes a picture there and ends the
// dialog. The picture is then compared with a map of cells built from the table. Blank cells are
// checked too, so a text in the wrong column fails both where it stands and where it should stand.
TEST_F(DialogTextsCommandsTest, EveryDialogShowsItsTextsInItsCells) {
  struct Case {
    const char* name;
    void (*dialog)();
    int width, height, colour;
    std::vector<Text> texts;
    // Top down; the last is the one being edited when the shot is taken,
    // so its cells are not looked at.
    std::vector<FieldText> fields;
  };
  const std::vector<Text> kPolar = {{6, 4, "Longitude = "}, {6, 5, "Latitude  = "}, {6, 6, "Distance  = "}};
  // Takes head by value so that it can grow, then adds the labels shared by View3D, LightPos and
  // AddLight.
  auto with = [](std::vector<Text> head, const std::vector<Text>& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
  };
  const Case cases[] = {
      {"Skalierung", ed::ScaleDialog, 22, 8, 2,
       {{7, 1, "Skalierung"}, {2, 4, "XScal: xs = "}, {2, 5, "YScal: ys = "}, {2, 6, "ZScal: zs = "}},
       {{45, 25, 5, R(1)}, {45, 26, 5, R(1)}, {45, 27, 5, R(1)}}},
      {"Rotation", ed::RotationDialog, 22, 8, 2,
       {{7, 1, "Rotation"}, {2, 4, "XRot: wx = "}, {2, 5, "YRot: wy = "}, {2, 6, "ZRot: wz = "}},
       {{45, 25, 5, R(0)}, {45, 26, 5, R(0)}, {45, 27, 5, R(0)}}},
      {"Translation", ed::TranslationDialog, 22, 8, 2,
       {{7, 1, "Translation"}, {2, 4, "XTrans: tx = "}, {2, 5, "YTrans: ty = "}, {2, 6, "ZTrans: tz = "}},
       {{45, 25, 5, R(0)}, {45, 26, 5, R(0)}, {45, 27, 5, R(0)}}},
      {"Eigenschaften", ed::PropertiesDialog, 26, 10, 2,
       {{7, 1, "Eigenschaften"}, {5, 4, "pn     = "}, {5, 5, "FColor = "}, {5, 6, "FStyle = "}, {5, 7, "LColor = "}},
       {{44, 24, 5, I(2)}, {44, 25, 5, I(6)}, {44, 26, 5, I(1)}, {44, 27, 5, I(5)}}},
      {"OffsLight", ed::OffsLightDialog, 22, 10, 2,
       {{2, 1, " Offsetwinkel Licht"}, {2, 4, "x-Winkel xoff= "}, {2, 5, "y-Winkel yOff= "}, {2, 6, "z-Winkel zOff= "}},
       {{48, 24, 5, R(0)}, {48, 25, 5, R(0)}, {48, 26, 5, R(0)}}},
      {"OffsObs", ed::OffsObsDialog, 26, 10, 2,
       {{2, 1, "Offsetwinkel Betrachter"}, {2, 4, "Longitude = "}, {2, 6, "Latitude  = "}},
       {{44, 24, 5, R(0)}, {44, 26, 5, R(0)}}},
      {"OffsObj", ed::OffsObjDialog, 30, 10, 2,
       {{1, 1, " Offsetwinkel Objektrotation"}, {6, 4, "x-Winkel xoff= "}, {6, 5, "y-Winkel yOff= "},
        {6, 6, "z-Winkel zOff= "}},
       {{48, 24, 5, R(0)}, {48, 25, 5, R(0)}, {48, 26, 5, R(10)}}},
      {"Distance", ed::DistanceDialog, 26, 10, 2,
       {{2, 1, "Abstaende vom Nullpunkt"}, {4, 4, "Betrachter  = "}, {4, 6, "Lichtquelle = "}},
       {{47, 24, 5, R(3000)}, {47, 26, 5, R(10000)}}},
      {"View3D", ed::View3DDialog, 30, 10, 2, with({{2, 1, "   Betrachterpos. 3DView"}}, kPolar),
       {{48, 24, 5, R(-45)}, {48, 25, 5, R(45)}, {48, 26, 5, R(3000)}}},
      {"LightPos", ed::LightPosDialog, 30, 10, 2, with({{2, 1, "  Lichtposition bei 3DView"}}, kPolar),
       {{48, 24, 5, R(-10)}, {48, 25, 5, R(35)}, {48, 26, 5, R(10000)}}},
      {"AddLight", ed::AddLightDialog, 30, 15, 2,
       with({{2, 1, "Neue Lichtquelle definieren"}, {6, 7, "Intensity = "}, {6, 9, "Color     = "}}, kPolar),
       {{45, 21, 5, R(0)}, {45, 22, 5, R(20)}, {45, 23, 5, R(2000)}, {45, 24, 5, I(1)}, {45, 26, 5, I(15)}}},
      {"SetMat", ed::SetMatDialog, 26, 10, 2,
       {{2, 1, "Umgebungslicht/Reflexion"}, {2, 4, "Umg.-Licht (0-1) = "}, {2, 5, "Reflexion  (0-1) = "},
        {2, 6, "Spiegelung (0-1) = "}, {2, 7, "Glanz      (0-15)= "}},
       {{49, 24, 5, R(0.03)}, {49, 25, 5, R(1)}, {49, 26, 5, R(0.6)}, {49, 27, 5, I(2)}}},
      {"Misc", ed::MiscDialog, 34, 10, 2,
       {{2, 1, "Genauigkeitswert fuer PriorList"}, {6, 2, "Wartezeit fuer Animate"}, {6, 5, "RekDepth  = "},
        {6, 7, "DelayTime = "}},
       {{44, 25, 5, I(20)}, {44, 27, 5, I(0)}}},
      {"SaveAs", ed::SaveDatCommand, 20, 10, 112, {{7, 1, "SaveAs"}, {1, 4, "Name:"}}, {{40, 24, 12, ""}}},
      {"SavePic", [] { ed::SavePicCommand(); }, 20, 10, 112, {{7, 1, "SavePic"}, {1, 4, "Name:"}}, {{40, 24, 8, ""}}},
      {"Exit", [] { ed::ExitConfirm(); }, 24, 7, 4, {{4, 2, "Exit program now ?"}}, {{40, 26, 3, ""}}},
  };
  editor_test::DistinctDac();
  const std::string shot = ::testing::TempDir() + std::to_string(getpid()) + "-dialog-texts.png";
  for (const Case& c : cases) {
    // Every case starts the editor anew, since the table expects its initial values.
    StartEditor();
    core3d::Body* cube = AddCube(100);
    // Eigenschaften shows these again: LColor 5, FColor 6 and FStyle 1.
    cube->SetLineAll(5, 0, 1);
    cube->SetFillAll(6, 1);
    ed::StartSelection();
    std::string keys;
    // One step for every field but the last: three fields give two steps, the shot, then the step
    // that ends the dialog. A single field gives none before the shot.
    for (std::size_t i = 1; i < c.fields.size(); ++i) keys += Field();
    Script(keys + "shot " + shot + "\n" + Field());
    c.dialog();
    // All cases write the same file, so going on after a script that was not used up could mean
    // reading the picture of the case before.
    ASSERT_EQ(script::Remaining(), 0u) << c.name;
    EXPECT_EQ(ed::DialogWindow.Width(), c.width) << c.name;
    EXPECT_EQ(ed::DialogWindow.Height(), c.height) << c.name;
    // The division drops the half: a width of 22 gives (83 - 22) / 2 + 1 = 31, a height of 8 gives
    // 22.
    const int col1 = (83 - c.width) / 2 + 1, line1 = (50 - c.height) / 2 + 1;
    EXPECT_EQ(ed::DialogWindow.Col1, col1) << c.name;
    EXPECT_EQ(ed::DialogWindow.Line1, line1) << c.name;

    editor_test::Shot picture;
    ASSERT_TRUE(editor_test::ReadShot(shot, picture)) << c.name;
    // Ink in the cell whose top-left pixel is (px, py): true when a pixel
    // is white; every other pixel must be in the dialog's colour.
    auto inked = [&](int px, int py, const std::string& where) {
      int white = 0, other = 0;
      for (int dy = 0; dy < 10; ++dy)
        for (int dx = 0; dx < 8; ++dx) {
          const int p = picture.At(px + dx, py + dy);
          white += p == 15;
          other += p != 15 && p != c.colour;
        }
      EXPECT_EQ(other, 0) << c.name << ": " << where << " holds a foreign colour";
      // One white pixel is enough: this tells a letter from a blank, not which letter it is.
      return white > 0;
    };

    // Window cell -> expected ink (1), bare (0), or a field's (-1). The
    // window's cells lie inside its band of 3 pixels, a field's inside 1.
    std::vector<std::vector<int>> ink(static_cast<std::size_t>(c.height), std::vector<int>(static_cast<std::size_t>(c.width), 0));
    auto put = [&](int col, int line, int v) {
      // Inside a lambda ASSERT_TRUE returns from the lambda only. That keeps the write below
      // within the map, while the test itself goes on.
      ASSERT_TRUE(col >= 1 && col <= c.width && line >= 1 && line <= c.height) << c.name << ": cell outside the window";
      ink[static_cast<std::size_t>(line - 1)][static_cast<std::size_t>(col - 1)] = v;
    };
    // Blanks inside a text are entered as 0 and so must be bare. The fields follow, so their -1
    // replaces a text's entry in the same cell.
    for (const Text& t : c.texts)
      for (std::size_t i = 0; i < t.text.size(); ++i) put(t.col + static_cast<int>(i), t.line, t.text[i] != ' ');
    for (std::size_t f = 0; f < c.fields.size(); ++f) {
      const FieldText& field = c.fields[f];
      for (int i = 0; i < field.width; ++i) {
        put(field.col + i - col1 + 1, field.line - line1 + 1, -1);
        if (f + 1 == c.fields.size()) continue;  // being edited
        const std::size_t k = static_cast<std::size_t>(i);
        // Cells past the end of the shown text must be bare: one character in a field of five
        // leaves four.
        const bool letter = k < field.shown.size() && field.shown[k] != ' ';
        const std::string where = "field cell " + std::to_string(field.col + i) + ", " + std::to_string(field.line);
        // The added 1 is the field's band: cell (45, 25) starts at pixel (353, 241).
        EXPECT_EQ(inked(1 + 8 * (field.col + i - 1), 1 + 10 * (field.line - 1), where), letter) << c.name << ": " << where;
      }
    }
    for (int line = 1; line <= c.height; ++line)
      for (int col = 1; col <= c.width; ++col) {
        const int expected = ink[static_cast<std::size_t>(line - 1)][static_cast<std::size_t>(col - 1)];
        if (expected < 0) continue;
        // Window cell 1 is grid cell col1 and pixels count from 0, hence the 2. With col1 = 31,
        // column 14 starts at 3 + 8 * 43 = 347.
        const int px = 3 + 8 * (col1 + col - 2), py = 3 + 10 * (line1 + line - 2);
        // A field's box (its cells and band) overlaps the window cells
        // beside and above it by a few pixels: those are the field's.
        bool overlaps = false;
        for (const FieldText& f : c.fields) {
          const int fx1 = 8 * (f.col - 1), fx2 = 8 * (f.col - 1 + f.width) + 1;
          const int fy1 = 10 * (f.line - 1), fy2 = 10 * f.line + 1;
          // A field at (45, 25), five wide, covers x 352 to 393 and y 240 to 251. The cell to its
          // left spans 347 to 354 and overlaps, the one to its right starts at 395 and does not.
          // The cells above reach down to 242 and overlap, those below start at 253.
          overlaps = overlaps || (px <= fx2 && px + 7 >= fx1 && py <= fy2 && py + 9 >= fy1);
        }
        if (overlaps) {
          // Such a cell cannot be judged by its pixels, so the table must have no letter there.
          EXPECT_EQ(expected, 0) << c.name << ": a text under a field at window cell " << col << ", " << line;
          continue;
        }
        const std::string where = "window cell " + std::to_string(col) + ", " + std::to_string(line);
        EXPECT_EQ(inked(px, py, where), expected == 1) << c.name << ": " << where;
      }
    ed::NewScene();
  }
  // Reached only when no ASSERT has left the test early, so a failed one keeps its picture.
  std::remove(shot.c_str());
}

}  // namespace
