/*
 * Runs the File menu's commands in a scratch directory with scripted typing and picks, and checks
 * the files written, the object list, the status line, the video pages and the palette. Some tests
 * call a command directly; others go through FileMenuLoop and end their script with DONE so that
 * the loop returns. Pictures are saved from and loaded to page 0 while the editor works on page 1,
 * so the picture tests check that page 1 is active and shown again afterwards. The palette is
 * checked twice, in CurrentPalette and in the card's DAC, since either could be right without the
 * other.
 */
#include "editor/FileCommands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "CommandsFixture.h"
#include "core3d/DatFile.h"
#include "core3d/GraphicsStart.h"
#include "core3d/Palette.h"
#include "editor/EditCommands.h"
#include "editor/EditorState.h"
#include "editor/FormCommands.h"
#include "editor/Redraw.h"
#include "platform/dos/Files.h"
#include "platform/input/Script.h"
#include "platform/video/VideoCard.h"
#include "tests/support/OrdinaryUser.h"
#include "tests/support/Png.h"

namespace {

namespace ed = editor;
using editor_test::Field;
using editor_test::MousePick;
using editor_test::Retype;
using editor_test::ScreenSpot;

class FileCommandsTest : public editor_test::CommandsTest {
 protected:
  void SetUp() override {
    CommandsTest::SetUp();
    EnterScratchDirectory();
  }

  // The file chooser's OK and CANCEL, in the drawing area's world.
  static std::string ChooserOk() { return DrawingPick(-32.75, -151.5); }
  static std::string ChooserCancel() { return DrawingPick(55.75, -151.5); }
  // ScreenSpot converts through whichever window is active, so the drawing window is activated
  // first. It stays active afterwards, a side effect of merely building the string.
  static std::string DrawingPick(double x, double y) {
    ed::DrawingWindow.Activate();
    return MousePick(ScreenSpot(x, y));
  }

  // The File menu's DONE stands higher than the other menus'.
  static std::string FileDone() { return MenuPick(41); }

  // The order of a directory iterator is unspecified, so the names are sorted before they are
  // compared. Directories are included in the list.
  static std::vector<std::string> Files() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(".")) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }

  // Page 0 without the status line's rows.
  std::vector<int> PageZero() const {
    std::vector<int> pixels;
    for (int y = 0; y < 580; ++y)
      for (int x = 0; x < 800; ++x) pixels.push_back(Screen().PagePixel(0, x, y));
    return pixels;
  }

  // Makes a palette of 6-bit values; entry 22 of Ramp(3) is {66 & 63 = 2, 25, 3}. Blue is the step
  // itself, so Ramp(3) and Ramp(5) differ in each entry and a mix-up shows at any colour.
  static core3d::Palette256 Ramp(int step) {
    core3d::Palette256 p;
    for (int i = 0; i < 256; ++i)
      p[static_cast<std::size_t>(i)] = {static_cast<std::uint8_t>((i * step) & 63),
                                        static_cast<std::uint8_t>((i + step) & 63), static_cast<std::uint8_t>(step)};
    return p;
  }
  static bool DacHolds(const core3d::Palette256& p) {
    for (int i = 0; i < 256; ++i) {
      const video::Rgb666 e = video::Card().DacEntry(i);
      const core3d::PaletteEntry& q = p[static_cast<std::size_t>(i)];
      if (e.r != q.R || e.g != q.G || e.b != q.B) return false;
    }
    return true;
  }
  // Three values have to agree: the 3D layer's own record of the active page, the page that is
  // drawn on and the page that is visible.
  static void ExpectPageOneActiveAndShown(const char* after) {
    EXPECT_EQ(core3d::ActivePage, 1) << after;
    EXPECT_EQ(bgi::GetActivePage(), 1) << after;
    EXPECT_EQ(bgi::GetVisualPage(), 1) << after;
  }
};

TEST_F(FileCommandsTest, SavedObjectsComeBackAsOneObject) {
  AddCube(100);
  AddCube(200)->TranslateBody(300, 0, 0);
  // A name typed over the star and the blanks keeps ".dat".
  Script(Field("pair"));
  ed::SaveDatCommand();
  EXPECT_EQ(script::Remaining(), 0u);
  EXPECT_EQ(Files(), std::vector<std::string>{"PAIR.DAT"});
  EXPECT_EQ(g2d::GraphList().Count(), 0);
  EXPECT_EQ(CountInDrawing(112), 0) << "the dialog is gone";

  // OpenDat: the chooser lists PAIR.DAT in its first row; OK takes it.
  Script(ChooserOk());
  ed::OpenDatCommand();
  EXPECT_EQ(script::Remaining(), 0u);
  ASSERT_EQ(ed::ObjectList.Count(), 3);
  // The two cubes are still in the list, so the loaded object is the third. It joins both: 2 x 8
  // points and 2 x 6 facets.
  const core3d::Body& loaded = *ed::ObjectList.BodyAt(2);
  ASSERT_EQ(loaded.Points.Count(), 16);
  EXPECT_EQ(loaded.Facets.Count(), 12);
  EXPECT_EQ(loaded.ScreenCenter.X, 0);
  EXPECT_EQ(loaded.ScreenCenter.Y, 0);
  for (int i = 0; i < 16; ++i) {
    const core3d::Point3D& p = *loaded.Points.At(i);
    // i / 8 selects the cube and i % 8 its point, so point 11 is compared with point 3 of the
    // second cube. The tolerance is there because the coordinates went through the text of the
    // file.
    const core3d::Point3D& q = *ed::ObjectList.BodyAt(i / 8)->Points.At(i % 8);
    EXPECT_NEAR(p.X, q.X, 0.005) << i;
    EXPECT_NEAR(p.Y, q.Y, 0.005) << i;
    EXPECT_NEAR(p.Z, q.Z, 0.005) << i;
  }
  // Facet 6 is the first one of the second cube; its vertex numbers move up by the 8 points of the
  // first.
  EXPECT_EQ(loaded.Facets.At(6)->V1, ed::ObjectList.BodyAt(1)->Facets.At(0)->V1 + 8) << "facets of the second renumbered";
}

TEST_F(FileCommandsTest, SaveDatWritesNothingWithoutObjectsOrAUsableName) {
  // No objects: the message, and the name is not asked for.
  Script("key Enter\n");
  ed::SaveDatCommand();
  // The Enter is still waiting, which proves that no dialog opened to read it.
  EXPECT_EQ(script::Remaining(), 1u);
  EXPECT_TRUE(StatusShows("Keine Objekte zum speichern vorhanden !", 4));
  EXPECT_EQ(CountInDrawing(112), 0);

  AddCube(100);
  struct Case {
    const char* name;
    std::string keys;
  };
  const Case cases[] = {
      {"the template left as it is", Field()},
      {"a path out of the directory", Field("../up")},
      {"a DOS path out of the directory", Field("..\\up")},
      {"an absolute path", Field("/tmp/tq")},
      {"a drive", Field("c:up")},
      {"a name too long", Retype("abcdefghij.dat")},
      {"nothing", Retype("")},
  };
  for (const Case& c : cases) {
    Script(c.keys);
    ed::SaveDatCommand();
    EXPECT_EQ(script::Remaining(), 0u) << c.name;
    EXPECT_TRUE(StatusShows(core3d::kDatNotWritten, 4)) << c.name;
    EXPECT_TRUE(Files().empty()) << c.name;
  }
  // Both spellings are looked for, since saved names are put in upper case and a file system may
  // tell the two apart.
  for (const char* outside : {"../UP.DAT", "../up.dat", "/tmp/TQ.DAT", "/tmp/tq.dat"})
    EXPECT_FALSE(std::filesystem::exists(outside)) << outside;

  // A good save after them clears the message of the last one.
  Script(Field("good"));
  ed::SaveDatCommand();
  EXPECT_EQ(Files(), std::vector<std::string>{"GOOD.DAT"});
  EXPECT_TRUE(StatusEmpty());
}

TEST_F(FileCommandsTest, DamagedObjectFilesKeepWhatWasReadAndEveryCommandWorksOnIt) {
  struct Case {
    const char* name;
    std::string text;
    int points, facets;
    bool format_error;
  };
  // In these files a line ending in > is followed by more of the same list and # ends the list. In
  // the first case the x breaks the second facet after three points and one facet have been read.
  // In the second the numbers can be read but make no usable facet, so the facets are dropped
  // without a format error. The junk is given an explicit length because a plain literal would end
  // at its zero byte.
  const Case cases[] = {
      {"a broken facet line", " 0 0 0 >\r\n 100 0 0 >\r\n 0 100 0 #\r\n  3 2 1 0 0 3 1 2 >\r\n  1 2 x 0 0 3 1 2 #\r\n", 3, 1, true},
      {"vertex numbers and counts beyond the points",
       " 0 0 0 >\r\n 100 0 0 >\r\n 0 100 0 #\r\n  1 2 99999 -5 0 3 1 2 >\r\n  1 2 3 0 0 100 1 2 >\r\n"
       "  1 2 3 0 0 -4 1e300 1e300 #\r\n",
       3, 0, false},
      {"numbers beyond a Real", " 1e400 0 0 >\r\n 0 1e308 0 >\r\n 0 0 -1e308 #\r\n  1 2 3 0 0 3 1 2 #\r\n", 0, 0, true},
      {"binary junk", std::string("\x01\x02\xff\xfe\0junk\r\n", 10), 0, 0, true},
  };
  for (const Case& c : cases) {
    StartEditor();
    {
      // The inner block closes the stream, so the bytes are in the file before the chooser opens
      // it.
      std::ofstream file("BAD.DAT", std::ios::binary);
      file << c.text;
    }
    Script(ChooserOk());
    ed::OpenDatCommand();
    EXPECT_EQ(script::Remaining(), 0u) << c.name;
    ASSERT_EQ(ed::ObjectList.Count(), 1) << c.name << ": kept with what was read";
    const core3d::Body& loaded = *ed::ObjectList.BodyAt(0);
    EXPECT_EQ(loaded.Points.Count(), c.points) << c.name;
    EXPECT_EQ(loaded.Facets.Count(), c.facets) << c.name;
    if (c.format_error) {
      EXPECT_TRUE(StatusShows(core3d::kDatFormatError, 4)) << c.name;
    }

    // The commands on the selection, a redraw in every mode and a save.
    ed::StartSelection();
    ed::HighlightSelection();
    ed::TriangulateSelected();
    ed::InvertSelected();
    Script(Field() + Field() + Field() + Field() + Field("2") + Field() + Field());
    ed::PropertiesDialog();
    ed::ScaleDialog();
    EXPECT_EQ(script::Remaining(), 0u) << c.name;
    // The upper bound is included, so the last pass draws in kPhong.
    for (std::uint8_t mode = 0; mode <= ed::render_mode::kPhong; ++mode) {
      ed::settings.RenderMode = mode;
      ed::ClearDrawing(15);
      ed::RebuildScene();
      ed::DrawScene();
    }
    Script(Field("out"));
    ed::SaveDatCommand();
    ed::NewScene();
    // OUT.DAT may not exist, since whether the save succeeded is left open; remove only returns
    // false for a missing file. Leftovers would change what the chooser lists in its first row for
    // the next case.
    std::filesystem::remove("BAD.DAT");
    std::filesystem::remove("OUT.DAT");
  }
}

TEST_F(FileCommandsTest, ADamagedPictureLeavesTheEditorsPaletteAndPageOne) {
  const core3d::Palette256 editing_palette = Ramp(5);
  // An empty file, a single byte, and two longer runs of one repeated byte, the second of them
  // longer than 65,536 bytes.
  const std::string cases[] = {"", "x", std::string(3000, '\xff'), std::string(70000, '\x55')};
  for (const std::string& bytes : cases) {
    StartEditor();
    core3d::CurrentPalette = editing_palette;
    core3d::DacTransfer(true);
    {
      std::ofstream file("BAD.O3D", std::ios::binary);
      file << bytes;
    }
    // 167 picks OpenPic and 131 ShowPic, so the picture is also shown after the failed load, each
    // time until Enter.
    Script(MenuPick(167) + ChooserOk() + "key Enter\n" + MenuPick(131) + "key Enter\n" + FileDone());
    ed::FileMenuLoop();
    EXPECT_EQ(script::Remaining(), 0u) << bytes.size();
    ExpectPageOneActiveAndShown("OpenPic");
    EXPECT_EQ(core3d::CurrentPalette, editing_palette) << bytes.size();
    EXPECT_TRUE(DacHolds(editing_palette)) << bytes.size();
    EXPECT_EQ(Files(), std::vector<std::string>{"BAD.O3D"}) << bytes.size() << ": no .puf left";
    std::filesystem::remove("BAD.O3D");
  }
}

TEST_F(FileCommandsTest, SavePicWritesNothingUnderANameThatIsNoFileOfTheDirectory) {
  // A path, a drive and a wildcard: none of them names a plain file in the current directory.
  for (const char* typed : {"../up", "a:pic", "*"}) {
    Script(Field(typed));
    ed::SavePicCommand();
    EXPECT_EQ(script::Remaining(), 0u) << typed;
    EXPECT_TRUE(StatusShows(core3d::kDatNotWritten, 4)) << typed << ": the same text as for objects";
    EXPECT_TRUE(Files().empty()) << typed;
  }
  // Eight blanks left as they are: no name at all.
  Script(Field());
  ed::SavePicCommand();
  EXPECT_TRUE(Files().empty());
  EXPECT_FALSE(std::filesystem::exists("../UP.O3D"));
  EXPECT_FALSE(std::filesystem::exists("../UP.puf"));
}

TEST_F(FileCommandsTest, FileLoopSaysWhetherOpenDatWasChosenWhateverCameOfIt) {
  struct Case {
    const char* name;
    std::string picks;
    bool open_dat_chosen;
    int objects_after;
  };
  // The result tells only that OpenDat was picked. It is true after CANCEL and also after OK in an
  // empty directory, although the object list is unchanged in both cases.
  const Case cases[] = {
      {"DONE at once", FileDone(), false, 1},
      {"OpenDat cancelled", MenuPick(221) + ChooserCancel() + FileDone(), true, 1},
      {"OpenDat with no file to take", MenuPick(221) + ChooserOk() + FileDone(), true, 1},
      {"About", MenuPick(95) + "key Enter\n" + FileDone(), false, 1},
      {"New", MenuPick(239) + FileDone(), false, 0},
  };
  for (const Case& c : cases) {
    AddCube(100);
    Script(c.picks);
    EXPECT_EQ(ed::FileMenuLoop(), c.open_dat_chosen) << c.name;
    EXPECT_EQ(script::Remaining(), 0u) << c.name;
    EXPECT_EQ(ed::ObjectList.Count(), c.objects_after) << c.name;
    // Empties the list, so that the cube added by the next case is again the only object.
    ed::NewScene();
  }
}

TEST_F(FileCommandsTest, PicturesAreSavedFromPageZeroAndShownAgainWithTheirOwnPalette) {
  AddCube(200);
  ed::settings.RenderMode = ed::render_mode::kFlat;
  ed::RebuildScene();
  ed::DrawScene();
  // Two different palettes, so that the one stored with the picture can be told from the one the
  // editor has to get back.
  const core3d::Palette256 picture_palette = Ramp(3), editing_palette = Ramp(5);
  core3d::CurrentPalette = picture_palette;
  core3d::DacTransfer(true);

  // SavePic: the scene filled on page 0, saved under the name typed.
  Script(MenuPick(149) + Field("scene") + FileDone());
  EXPECT_FALSE(ed::FileMenuLoop());
  EXPECT_EQ(script::Remaining(), 0u);
  ExpectPageOneActiveAndShown("SavePic");
  EXPECT_EQ(Files(), std::vector<std::string>{"SCENE.O3D"});
  // Taken right after the save, as the reference for what OpenPic has to put on page 0.
  const std::vector<int> picture = PageZero();
  EXPECT_GT(Screen().Count(0, 0, 0, 668, 501), 0);
  EXPECT_LT(Screen().Count(0, 0, 0, 668, 501), 669 * 502) << "page 1 keeps the editor's picture";
  // The conditional in the loop selects the counter to add to: columns 0 to 668 are the drawing
  // area, 669 to 799 the menu column.
  int filled = 0, column = 0;
  for (int y = 0; y < 580; ++y)
    for (int x = 0; x < 800; ++x) (x < 669 ? filled : column) += Screen().PagePixel(0, x, y) != 0;
  EXPECT_GT(filled, 1000) << "the cube's facets filled on page 0";
  EXPECT_EQ(column, 0) << "no menus and no frame on page 0";

  // OpenPic: page 0 gets the picture back, its palette is kept, and the
  // editor's palette returns.
  core3d::CurrentPalette = editing_palette;
  core3d::DacTransfer(true);
  Script(MenuPick(167) + ChooserOk() + "key Enter\n" + FileDone());
  EXPECT_FALSE(ed::FileMenuLoop());
  EXPECT_EQ(script::Remaining(), 0u);
  ExpectPageOneActiveAndShown("OpenPic");
  EXPECT_EQ(ed::PicturePalette, picture_palette);
  EXPECT_EQ(core3d::CurrentPalette, editing_palette);
  EXPECT_TRUE(DacHolds(editing_palette));
  EXPECT_EQ(PageZero(), picture);
  EXPECT_EQ(Files(), std::vector<std::string>{"SCENE.O3D"}) << "no .puf left";

  // ShowPic: page 0 under the picture's palette until a key.
  const std::string shot = "showpic.png";
  // The shot is taken while ShowPic waits for its key, the only time the picture's palette is in
  // the DAC; the Enter then ends the wait.
  Script(MenuPick(131) + "shot " + shot + "\nkey Enter\n" + FileDone());
  ed::FileMenuLoop();
  ExpectPageOneActiveAndShown("ShowPic");
  EXPECT_TRUE(DacHolds(editing_palette));
  editor_test::Shot shown;
  ASSERT_TRUE(editor_test::ReadShot(shot, shown));
  support::Picture rgb;
  ASSERT_TRUE(support::ReadPng(shot, rgb));
  int checked = 0;
  // A sample of every seventh row and column of the drawing area is enough to compare the colours.
  for (int y = 0; y < 580; y += 7)
    for (int x = 0; x < 669; x += 7) {
      const int index = Screen().PagePixel(0, x, y);
      const core3d::PaletteEntry& e = picture_palette[static_cast<std::size_t>(index)];
      const std::uint32_t p = rgb.At(x, y);
      // The shot has 8 bits a channel and the DAC 6, so two more bits are shifted out: a DAC value
      // of 30 appears as a byte from 120 to 123, and each of these gives 30 again.
      ASSERT_EQ((p >> 18) & 63, e.R) << x << ", " << y;
      ASSERT_EQ((p >> 10) & 63, e.G) << x << ", " << y;
      ASSERT_EQ((p >> 2) & 63, e.B) << x << ", " << y;
      checked += index != 0;
    }
  // Without this the comparison could pass on background pixels alone.
  EXPECT_GT(checked, 10);
}

TEST_F(FileCommandsTest, ShowPicBeforeAnyOpenPicShowsPageZeroBlack) {
  AddCube(200);
  ed::settings.RenderMode = ed::render_mode::kFlat;
  ed::RebuildScene();
  ed::DrawScene();
  core3d::CurrentPalette = Ramp(5);
  core3d::DacTransfer(true);
  // The save first puts a scene on page 0, so a black shot comes from the palette and not from an
  // empty page. Under Ramp(5) no entry is black, as blue is 5 in each, so black pixels also show
  // that the editor's palette was replaced.
  Script(MenuPick(149) + Field("scene") + MenuPick(131) + "shot black.png\nkey Enter\n" + FileDone());
  ed::FileMenuLoop();
  EXPECT_EQ(script::Remaining(), 0u);
  support::Picture rgb;
  ASSERT_TRUE(support::ReadPng("black.png", rgb));
  for (std::uint32_t p : rgb.rgb) ASSERT_EQ(p, 0u);
  EXPECT_TRUE(DacHolds(Ramp(5)));
}

TEST_F(FileCommandsTest, OpenPicCancelledSaysSoOnPageZero) {
  Script(MenuPick(167) + ChooserCancel() + FileDone());
  ed::FileMenuLoop();
  EXPECT_EQ(script::Remaining(), 0u);
  ExpectPageOneActiveAndShown("OpenPic");
  EXPECT_EQ(ed::PicturePalette, core3d::Palette256{});
  // The message was written on page 0, so that page is made active for reading the status line and
  // page 1 is restored afterwards.
  bgi::SetActivePage(0);
  EXPECT_TRUE(StatusShows("CANCEL - Kein Bild geladen !", 4));
  bgi::SetActivePage(1);
}

TEST_F(FileCommandsTest, AboutWaitsForAKeyAndLeavesTheScreenAsItWas) {
  // With a separate colour for each DAC entry the shot can be turned back into colour numbers;
  // otherwise two entries of the same colour could not be told apart.
  editor_test::DistinctDac();
  bgi::SetColor(9);
  // A diagonal across the drawing area gives the box something to cover and put back; on a black
  // area a missing restore could go unnoticed.
  bgi::Line(0, 0, 668, 501);
  std::vector<int> before;
  for (int y = 0; y <= 501; ++y)
    for (int x = 0; x <= 668; ++x) before.push_back(Pixel(x, y));
  Script("shot about.png\nkey Enter\n");
  ed::AboutBox();
  EXPECT_EQ(script::Remaining(), 0u);
  EXPECT_EQ(g2d::GraphList().Count(), 0);
  std::vector<int> after;
  for (int y = 0; y <= 501; ++y)
    for (int x = 0; x <= 668; ++x) after.push_back(Pixel(x, y));
  EXPECT_EQ(after, before);
  // While it waited: a 38 x 11 window from column 23, line 20, with text.
  EXPECT_EQ(ed::DialogWindow.Col1, 23);
  EXPECT_EQ(ed::DialogWindow.Line1, 20);
  EXPECT_EQ(ed::DialogWindow.Width(), 38);
  EXPECT_EQ(ed::DialogWindow.Height(), 11);
  editor_test::Shot shot;
  ASSERT_TRUE(editor_test::ReadShot("about.png", shot));
  int window = 0, text = 0;
  for (int y = 190; y < 300; ++y)
    for (int x = 176; x < 480; ++x) {
      window += shot.At(x, y) == 112;
      text += shot.At(x, y) == 15;
    }
  EXPECT_GT(window, 20000);
  EXPECT_GT(text, 500);
}

TEST_F(FileCommandsTest, ExitIsConfirmedByAnAnswerBeginningWithY) {
  struct Case {
    const char* name;
    std::string keys;
    bool confirmed;
  };
  // Only the first character decides, in either case. A leading blank or an empty answer therefore
  // counts as no.
  const Case cases[] = {
      {"the offered Yes", Field(), true},
      {"y over Yes", Field("y"), true},
      {"YES", Retype("YES"), true},
      {"no", Retype("no"), false},
      {"N over Yes", Field("N"), false},
      {"deleted to nothing", Retype(""), false},
      {"a blank first", Retype(" y"), false},
      {"J", Retype("Ja"), false},
  };
  for (const Case& c : cases) {
    Script(c.keys);
    EXPECT_EQ(ed::ExitConfirm(), c.confirmed) << c.name;
    EXPECT_EQ(script::Remaining(), 0u) << c.name;
    EXPECT_EQ(ed::DialogWindow.Col1, 30) << c.name;
    EXPECT_EQ(ed::DialogWindow.Line1, 22) << c.name;
    EXPECT_EQ(CountInDrawing(4), 0) << c.name << ": the window is gone";
  }
}

// A SavePic that fails says so on page 1, where the user is when the File
// menu comes back, as SaveDat does; the older picture stays.
TEST_F(FileCommandsTest, AFailedSavePicIsSeenOnThePageShown) {
  AddCube(200);
  ed::RebuildScene();
  ed::DrawScene();
  Script(MenuPick(149) + Field("scene") + FileDone());
  ed::FileMenuLoop();
  ASSERT_EQ(Files(), std::vector<std::string>{"SCENE.O3D"});
  // The bytes of the good picture, to prove later that a failed save did not touch it.
  const std::string older = [] {
    std::ifstream in("SCENE.O3D", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }();
  struct Case {
    const char* what;
    const char* typed;
    std::function<void()> prepare;
  };
  const Case cases[] = {
      {"a name that is no file here", "a:pic", [] {}},
      {"the disk is full", "scene", [] { dos::InjectFailure(dos::Op::Write, dos::kDiskWriteError, 3); }},
      {"the file cannot be made", "scene", [] { dos::InjectFailure(dos::Op::Create, dos::kAccessDenied); }},
      {"a directory in the way", "dir", [] { std::filesystem::create_directory("DIR.O3D"); }},
      {"a read-only picture", "scene", [] { std::filesystem::permissions("SCENE.O3D", std::filesystem::perms::owner_read); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears the message of the case before, which would otherwise satisfy the check below even if
    // this save said nothing.
    g2d::ShowMessage("", 0);
    c.prepare();
    Script(MenuPick(149) + Field(c.typed) + FileDone());
    ed::FileMenuLoop();
    // A failure that was not used up must not reach the next case.
    dos::ClearInjectedFailures();
    EXPECT_EQ(script::Remaining(), 0u);
    ExpectPageOneActiveAndShown(c.what);
    EXPECT_TRUE(StatusShows(core3d::kDatNotWritten, 4));
    std::vector<std::string> files = Files();
    // The directory made by the fourth case is still there in the fifth, so it is taken out before
    // the comparison.
    std::erase(files, "DIR.O3D");
    EXPECT_EQ(files, std::vector<std::string>{"SCENE.O3D"});
    std::ifstream in("SCENE.O3D", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), older);
  }

  // A directory the user may not write in.
  std::filesystem::permissions("SCENE.O3D", std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  // Permission bits do not stop a superuser, so this part runs as an ordinary user. It reports
  // through its result: 0 when all is well, 1 or 2 for failed checks, 50 when the directory could
  // not be made read-only.
  const int failed = testsupport::AsOrdinaryUser([this] {
    if (chmod(".", 0555) != 0) return 50;
    g2d::ShowMessage("", 0);
    Script(MenuPick(149) + Field("scene") + FileDone());
    ed::FileMenuLoop();
    int failures = StatusShows(core3d::kDatNotWritten, 4) ? 0 : 1;
    failures += bgi::GetVisualPage() != 1;
    // Makes the directory writable again, so that it can be cleaned up after the test.
    chmod(".", 0755);
    return failures;
  });
  EXPECT_EQ(failed, 0);
  // The outer parentheses keep the comma inside the braces from splitting the macro's arguments.
  EXPECT_EQ(Files(), (std::vector<std::string>{"DIR.O3D", "SCENE.O3D"}));
}

TEST_F(FileCommandsTest, AGoodSavePicClearsTheFailureOfTheOneBefore) {
  AddCube(200);
  ed::RebuildScene();
  ed::DrawScene();
  // "a:pic" is no file of the directory; "scene" is.
  Script(MenuPick(149) + Field("a:pic") + FileDone());
  ed::FileMenuLoop();
  // Asserted, since the rest proves nothing unless a failure message is on the screen before the
  // good save.
  ASSERT_TRUE(StatusShows(core3d::kDatNotWritten, 4));
  Script(MenuPick(149) + Field("scene") + FileDone());
  ed::FileMenuLoop();
  EXPECT_EQ(script::Remaining(), 0u);
  ExpectPageOneActiveAndShown("the good save");
  EXPECT_EQ(Files(), std::vector<std::string>{"SCENE.O3D"});
  EXPECT_TRUE(StatusEmpty());
}

}  // namespace
