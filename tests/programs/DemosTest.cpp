// The nine demonstration programs end to end: each run headless by script
// in a directory holding the data files, its pictures checked by the
// colours in their places, its waits counted by the exit code.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core3d/BuildPalette.h"
#include "core3d/Palette.h"
#include "core3d/Picture.h"
#include "graphics2d/Rounding.h"
#include "graphics2d/StatusLine.h"
#include "platform/video/ScanOut.h"
#include "platform/video/VideoCard.h"
#include "tests/support/Png.h"
#include "tests/support/Fnv1a.h"
#include "tests/support/RunProgram.h"
#include "tests/support/Screen.h"

namespace {

namespace fs = std::filesystem;
using support::Picture;

// ---- Colours

// The colour families of the palette ramps: each standard colour with the
// 32 (greys: 48) shades it is lit in.
enum class Family { Black, Blue, Green, Cyan, Red, Magenta, Brown, Grey };

Family FamilyOfIndex(int i) {
  static constexpr Family kOfColour[16] = {Family::Black, Family::Blue,    Family::Green, Family::Cyan,
                                           Family::Red,   Family::Magenta, Family::Brown, Family::Grey,
                                           Family::Grey,  Family::Blue,    Family::Green, Family::Cyan,
                                           Family::Red,   Family::Magenta, Family::Brown, Family::Grey};
  return kOfColour[i < 16 ? i : i / 16];
}

// Where an entry stands in its family's run of shades, dark to light; -1
// for the 16 standard colours.
int ShadeOfIndex(int i) {
  if (i < 16) return -1;
  const int ramp = i / 16, k = i % 16;
  if (ramp == 8) return k;
  if (ramp == 7) return 16 + k;
  if (ramp == 15) return 32 + k;
  return ramp < 8 ? k : 16 + k;
}

std::uint32_t Rgb8(const core3d::PaletteEntry& e) {
  const auto eight = [](std::uint8_t v) { return std::uint32_t((v << 2) | (v >> 4)); };
  return eight(e.R) << 16 | eight(e.G) << 8 | eight(e.B);
}

// A palette as the shots show it: each screen colour back to the first
// entry that gives it.
class ShotPalette {
 public:
  explicit ShotPalette(const core3d::Palette256& entries) : entries_(entries) {
    for (int i = 255; i >= 0; --i) index_[Rgb8(entries[i])] = i;
  }
  static ShotPalette FromFile(const std::string& path) {
    core3d::Palette256 entries{};
    const std::string bytes = support::FileBytes(path);
    EXPECT_EQ(bytes.size(), sizeof entries) << path;
    std::memcpy(entries.data(), bytes.data(), std::min(bytes.size(), sizeof entries));
    return ShotPalette(entries);
  }
  // The palette that convexdemo, shadowdemo and gobletdemo compute.
  static ShotPalette Built() {
    testsupport::Screen screen(3);
    const g2d::Halves halves = g2d::program_halves;
    g2d::SetHalves(g2d::Halves::AwayFromZero);
    core3d::BuildPalette();
    g2d::SetHalves(halves);
    return ShotPalette(core3d::CurrentPalette);
  }

  // -1 for a colour of no entry.
  int Index(std::uint32_t rgb) const {
    const auto found = index_.find(rgb);
    return found == index_.end() ? -1 : found->second;
  }
  std::uint32_t Rgb(int i) const { return Rgb8(entries_[i]); }
  const core3d::Palette256& Entries() const { return entries_; }

 private:
  core3d::Palette256 entries_;
  std::map<std::uint32_t, int> index_;
};

struct Rect {
  int x1, y1, x2, y2;  // pixels, inclusive
};

// How many pixels of the rectangle are in each family; colours of no
// palette entry count under `foreign`.
struct Census {
  std::map<Family, int> count;
  int foreign = 0;
  int total = 0;
  int Of(Family f) const {
    const auto found = count.find(f);
    return found == count.end() ? 0 : found->second;
  }
  // The family most pixels other than black have.
  Family Dominant() const {
    Family best = Family::Black;
    int most = 0;
    for (const auto& [f, n] : count)
      if (f != Family::Black && n > most) best = f, most = n;
    return best;
  }
};

Census Count(const Picture& shot, const ShotPalette& palette, Rect r) {
  Census c;
  for (int y = r.y1; y <= r.y2; ++y) {
    for (int x = r.x1; x <= r.x2; ++x) {
      ++c.total;
      const int i = palette.Index(shot.At(x, y));
      if (i < 0) ++c.foreign;
      else ++c.count[FamilyOfIndex(i)];
    }
  }
  return c;
}

// The drawing area: everything above the status line.
Rect Drawing(const Picture& shot) { return {0, 0, shot.width - 1, shot.height - 12}; }

// Pixels of the rectangle whose palette entry passes `keep`, by position.
template <class Keep>
std::set<int> Where(const Picture& shot, const ShotPalette& palette, Rect r, Keep keep) {
  std::set<int> where;
  for (int y = r.y1; y <= r.y2; ++y)
    for (int x = r.x1; x <= r.x2; ++x)
      if (const int i = palette.Index(shot.At(x, y)); i >= 0 && keep(i)) where.insert(y * shot.width + x);
  return where;
}

int Difference(const std::set<int>& a, const std::set<int>& b) {
  std::vector<int> out;
  std::set_symmetric_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(out));
  return static_cast<int>(out.size());
}

// ---- The status line

constexpr int kStatusRows = 11, kPromptWidth = 156;

// The status line as ShowMessage leaves it on a screen of the mode: its
// rows compared with the shot's, the prompt's corner apart; the prompt is
// looked for there when the program waits.
enum class Prompt { Shown, None };
void ExpectStatus(const Picture& shot, int svga_mode, std::string_view text, int colour, Prompt prompt,
                  const std::string& what) {
  Picture expected;
  {
    testsupport::Screen screen(svga_mode);
    g2d::ShowMessage(text, colour);
    video::RenderVisible(video::Card(), expected.rgb, expected.width, expected.height);
  }
  ASSERT_EQ(shot.width, expected.width) << what;
  ASSERT_EQ(shot.height, expected.height) << what;
  const int top = shot.height - kStatusRows, prompt_left = shot.width - kPromptWidth;
  int differing = 0, prompt_pixels = 0;
  for (int y = top; y < shot.height; ++y) {
    for (int x = 0; x < shot.width; ++x) {
      if (x >= prompt_left && prompt == Prompt::Shown) prompt_pixels += shot.At(x, y) != 0;
      else differing += shot.At(x, y) != expected.At(x, y);
    }
  }
  EXPECT_EQ(differing, 0) << what << ": the status line is not \"" << text << "\" in colour " << colour;
  if (prompt == Prompt::Shown) {
    EXPECT_GT(prompt_pixels, 100) << what << ": no prompt";
  }
}

// ---- Running a demonstration

class DemosTest : public ::testing::Test {
 protected:
  void TearDown() override {
    if (!HasFailure()) return;
    // The shots of the failed test, kept beside it for a look.
    for (const std::string& dir : dirs_) {
      for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.path().extension() != ".png") continue;
        std::error_code ignored;
        fs::copy_file(entry.path(), entry.path().stem().string() + "-actual.png",
                      fs::copy_options::overwrite_existing, ignored);
      }
    }
  }

  // `program` in `dir` (a fresh copy of the data files unless given), by
  // `script`, with `env` on top.
  support::RunResult Run(const std::string& program, const std::string& script,
                         const std::map<std::string, std::string>& env = {}, std::string dir = {}) {
    if (dir.empty()) dir = support::FreshRunDir();
    dir_ = dir;
    dirs_.push_back(dir);
    support::RunOptions options;
    options.dir = dir;
    options.script = script;
    options.env = env;
    options.timeout_s = 60;
    return support::RunProgram(program, options);
  }

  Picture Shot(const std::string& name) const {
    Picture shot;
    EXPECT_TRUE(support::ReadPng(dir_ + "/" + name, shot)) << name;
    return shot;
  }

  const std::string& Dir() const { return dir_; }
  static ShotPalette Standard() { return ShotPalette::FromFile(std::string(TARNO_RUN_DIR) + "/standard.pal"); }

 private:
  std::string dir_;
  std::vector<std::string> dirs_;
};

// Ended by its own last step, with nothing said on the console.
void ExpectEndsWell(const support::RunResult& run) {
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.err, "");
}

// Each program's waits, in order: the keys (or lines) that take it to its
// end.
struct Waits {
  const char* program;
  std::vector<std::string> steps;
};

const std::vector<Waits>& AllWaits() {
  static const std::vector<Waits> waits = {
      {"convexdemo", {"key x"}},
      {"surfacedemo", {"key x", "key x"}},
      {"piercedemo", {"key x"}},
      {"truecolordemo", {"line"}},
      {"lightdemo", {"key x"}},
      {"lathedemo", {"key x"}},
      // the first picture, the light loop, the three phases, the last wait
      {"shadowdemo", {"key x", "key x", "key x", "key x", "key x", "key x"}},
      {"gourauddemo", {"key x", "key x", "key x"}},
      {"gobletdemo", {"key x", "key x"}},
  };
  return waits;
}

std::string Script(const std::vector<std::string>& steps, std::size_t count) {
  std::string script;
  for (std::size_t i = 0; i < count; ++i) script += steps[i] + "\n";
  return script;
}

TEST_F(DemosTest, EachEndsWithCodeZeroAfterItsWaitsAndCodeThreeWhenTheScriptEndsBefore) {
  for (const Waits& w : AllWaits()) {
    SCOPED_TRACE(w.program);
    const support::RunResult done = Run(w.program, Script(w.steps, w.steps.size()));
    ExpectEndsWell(done);
    const support::RunResult short_of_one = Run(w.program, Script(w.steps, w.steps.size() - 1));
    EXPECT_EQ(short_of_one.exit_code, 3) << short_of_one.err;
    EXPECT_NE(short_of_one.err.find(std::string(w.program) + ": the input script has ended while the program waits"),
              std::string::npos)
        << short_of_one.err;
  }
}

// Four programs test every step of reading "standard.pal" and end with the
// DOS error of a missing file before they draw; the others go on.
TEST_F(DemosTest, AMissingStandardPaletteEndsOnlyTheProgramsThatTestIt) {
  const std::set<std::string> halting = {"piercedemo", "lightdemo", "lathedemo", "gourauddemo"};
  for (const Waits& w : AllWaits()) {
    SCOPED_TRACE(w.program);
    const support::RunResult run = Run(w.program, "shot start.png\n" + Script(w.steps, w.steps.size()), {},
                                       support::TempDir());
    if (halting.count(w.program)) {
      EXPECT_EQ(run.exit_code, 2);
      EXPECT_NE(run.err.find("Runtime error 2"), std::string::npos) << run.err;
      EXPECT_FALSE(fs::exists(Dir() + "/start.png")) << "nothing was waited for";
    } else {
      ExpectEndsWell(run);
    }
  }
}

// ---- The pictures

// World point (x, y) of the demonstrations' window (the screen, y upward).
Rect Around(int x, int y, int r, int height = 600) { return {x - r, height - 1 - y - r, x + r, height - 1 - y + r}; }

TEST_F(DemosTest, ConvexdemoPlacesEachSolidFilledInItsColourWithTheCurveAndTheAxes) {
  const support::RunResult run = Run("convexdemo", "shot convex.png\nkey x\n");
  ExpectEndsWell(run);
  const Picture shot = Shot("convex.png");
  ASSERT_EQ(shot.width, 800);
  const ShotPalette palette = ShotPalette::Built();
  const struct {
    const char* solid;
    int x, y;
    Family family;
  } placed[] = {
      {"box", 100, 500, Family::Blue},          {"cube", 250, 500, Family::Green},
      {"tetrahedron", 400, 500, Family::Cyan},  {"octahedron", 550, 500, Family::Red},
      {"dodecahedron", 700, 500, Family::Magenta}, {"icosahedron", 100, 150, Family::Brown},
      {"x plane", 250, 150, Family::Magenta},   {"y plane", 400, 150, Family::Blue},
      {"z plane", 550, 150, Family::Cyan},      {"surface", 700, 150, Family::Red},
  };
  for (const auto& p : placed) {
    const Census c = Count(shot, palette, Around(p.x, p.y, 8));
    EXPECT_EQ(c.Dominant(), p.family) << p.solid;
    EXPECT_GT(c.Of(p.family), c.total / 2) << p.solid << " is filled";
  }
  const Census all = Count(shot, palette, Drawing(shot));
  EXPECT_EQ(all.foreign, 0);
  // The curve in light red about (400, 250), the axes in white from the
  // screen centre.
  EXPECT_GT(static_cast<int>(Where(shot, palette, {330, 190, 480, 360}, [](int i) { return i == 12; }).size()), 150);
  EXPECT_GT(static_cast<int>(Where(shot, palette, {395, 130, 540, 310}, [](int i) { return i == 15; }).size()), 150);
  ExpectStatus(shot, 3, "Darstellung konvexer Koerper,Bsp.Kurve,Flaeche", 12, Prompt::Shown, "convexdemo");
}

TEST_F(DemosTest, PiercedemoCutsTheCylindersWhereTheyPierceTheCube) {
  const support::RunResult run = Run("piercedemo", "shot pierce.png\nkey x\n");
  ExpectEndsWell(run);
  const Picture shot = Shot("pierce.png");
  const ShotPalette palette = Standard();
  const auto share = [&](Rect r, Family f) {
    const Census c = Count(shot, palette, r);
    return static_cast<double>(c.Of(f)) / c.total;
  };
  // The front face is whole: the cylinders inside the cube are hidden; the
  // upright cylinder stands out above and below, the lying one out of the
  // right side.
  EXPECT_GT(share({340, 270, 420, 350}, Family::Brown), 0.95);
  EXPECT_GT(share({380, 200, 420, 238}, Family::Grey), 0.6) << "above";
  EXPECT_GT(share({385, 370, 420, 395}, Family::Grey), 0.6) << "below";
  EXPECT_GT(share({445, 275, 480, 340}, Family::Grey), 0.8) << "right";
  // Each side facet of a cylinder runs through the cube whole, in front of
  // the faces it pierces by its depth; only its halves split along them
  // let those faces show: the top face on both sides of the upright
  // cylinder coming through it, the right face between the front face and
  // the lying cylinder.
  EXPECT_EQ(Count(shot, palette, {342, 250, 370, 253}).Dominant(), Family::Magenta);
  EXPECT_EQ(Count(shot, palette, {385, 248, 412, 253}).Dominant(), Family::Grey);
  EXPECT_EQ(Count(shot, palette, {429, 250, 440, 253}).Dominant(), Family::Magenta);
  EXPECT_EQ(Count(shot, palette, {427, 270, 433, 345}).Dominant(), Family::Blue);
  EXPECT_EQ(Count(shot, palette, Drawing(shot)).foreign, 0);
  ExpectStatus(shot, 3, "Wuerfel wird von Zylindern durchdrungen", 12, Prompt::Shown, "piercedemo");
}

// The shaded scenes of the demos, each by a digest of its shot's colours
// taken when it was drawn as it should be: a faster scan conversion,
// lighting or PriorList leaves every pixel as it was. A mismatch keeps the
// shot as NAME-actual.png.
TEST_F(DemosTest, TheShadedScenesOfTheDemosAreDrawnAsBefore) {
  struct Case {
    const char* program;
    const char* script;
    const char* shot;
    std::uint64_t digest;
  } cases[] = {
      {"piercedemo", "shot pierce.png\nkey x\n", "pierce.png", 0x15cef23096b0fa07ull},
      {"lightdemo", "shot light.png\nkey x\n", "light.png", 0xa200acb961f4bf01ull},
      {"gourauddemo", "key x\nkey x\nshot gouraud.png\nkey x\n", "gouraud.png", 0x2bc5c416d82667acull},
      {"surfacedemo", "key x\nshot phong.png\nkey x\n", "phong.png", 0x4b25c09af4e93c56ull},
      {"shadowdemo", "shot first.png\nkey x\nkey x\nkey x\nkey x\nkey x\nkey x\n", "first.png", 0x7d004bb51619a1d4ull},
  };
  for (const Case& c : cases) {
    const support::RunResult run = Run(c.program, c.script);
    ExpectEndsWell(run);
    const Picture shot = Shot(c.shot);
    support::Fnv1a fnv;  // of the pixels' RGB bytes
    for (std::uint32_t rgb : shot.rgb)
      for (int shift : {16, 8, 0}) fnv.Add(static_cast<std::uint8_t>(rgb >> shift));
    const std::uint64_t digest = fnv.value;
    char text[24];
    std::snprintf(text, sizeof text, "0x%016llxull", static_cast<unsigned long long>(digest));
    EXPECT_EQ(digest, c.digest) << c.program << ": " << text;
  }
}

TEST_F(DemosTest, LightdemoShadesTheTorusInWhiteLightIn640x480) {
  const support::RunResult run = Run("lightdemo", "shot light.png\nkey x\n");
  ExpectEndsWell(run);
  const Picture shot = Shot("light.png");
  ASSERT_EQ(shot.width, 640);
  ASSERT_EQ(shot.height, 480);
  const ShotPalette palette = Standard();
  const Census c = Count(shot, palette, Drawing(shot));
  EXPECT_EQ(c.foreign, 0);
  EXPECT_GT(c.Of(Family::Green), 5000);
  EXPECT_EQ(c.Of(Family::Green) + c.Of(Family::Black), c.total) << "a green torus and nothing else";
  // Lit through the dark and the light half of the ramp, and the white
  // light's highlight takes the lightest greens, where red and blue mix in.
  std::set<int> shades;
  for (int y = 0; y < shot.height - kStatusRows; ++y)
    for (int x = 0; x < shot.width; ++x)
      if (const int i = palette.Index(shot.At(x, y)); i >= 16) shades.insert(ShadeOfIndex(i));
  EXPECT_GE(shades.size(), 12u);
  EXPECT_LT(*shades.begin(), 8);
  EXPECT_GE(*shades.rbegin(), 28);
  EXPECT_GT(static_cast<int>(Where(shot, palette, Drawing(shot), [](int i) { return i >= 168 && i < 176; }).size()),
            30);
  ExpectStatus(shot, 2, "Beleuchtung mit weisser Lichtquelle, RGB-Modell", 9, Prompt::Shown, "lightdemo");
}

TEST_F(DemosTest, LathedemoPlacesSixSolidsAndLeavesTheDiscInTheMiddle) {
  for (const bool xms : {true, false}) {
    SCOPED_TRACE(xms ? "with XMS" : "without XMS");
    const support::RunResult run =
        Run("lathedemo", "shot lathe.png\nkey x\n", {{"TARNO_XMS", xms ? "present" : "absent"}});
    ExpectEndsWell(run);
    EXPECT_EQ(run.out, xms ? "" : "XMS not supported!\n");
  }
  const Picture shot = Shot("lathe.png");
  const ShotPalette palette = Standard();
  const struct {
    const char* solid;
    int x, y;
    Family family;
  } placed[] = {
      {"cone", 700, 400, Family::Cyan},   {"frustum", 100, 400, Family::Blue}, {"cylinder", 400, 400, Family::Green},
      {"sphere", 100, 150, Family::Red},  {"torus", 400, 150, Family::Magenta}, {"pyramid", 700, 150, Family::Brown},
      {"disc", 400, 300, Family::Grey},
  };
  for (const auto& p : placed) {
    const Census c = Count(shot, palette, Around(p.x, p.y, 12));
    EXPECT_EQ(c.Dominant(), p.family) << p.solid;
  }
  EXPECT_EQ(Count(shot, palette, Drawing(shot)).foreign, 0);
  ExpectStatus(shot, 3, "Rotationskoerper: Pyr.-stumpf, Zylinder, Kegel, Kugel, Torus, Pyramide, Disc", 12,
               Prompt::Shown, "lathedemo");
}

TEST_F(DemosTest, GourauddemoShowsThePlainThenTheFlatThenTheGouraudSurface) {
  const support::RunResult run =
      Run("gourauddemo", "shot plain.png\nkey x\nshot flat.png\nkey x\nshot gouraud.png\nkey x\n");
  ExpectEndsWell(run);
  const ShotPalette palette = Standard();
  const Picture plain = Shot("plain.png"), flat = Shot("flat.png"), gouraud = Shot("gouraud.png");
  // Black facets with white borders before any shading.
  const std::set<int> borders = Where(plain, palette, Drawing(plain), [](int i) { return i == 15; });
  EXPECT_GT(static_cast<int>(borders.size()), 3000);
  EXPECT_EQ(static_cast<int>(borders.size()) + Count(plain, palette, Drawing(plain)).Of(Family::Black),
            Count(plain, palette, Drawing(plain)).total);
  // Flat: green facets in black borders; Gouraud: the same surface, no
  // borders, in at least as many shades.
  const Census f = Count(flat, palette, Drawing(flat)), g = Count(gouraud, palette, Drawing(gouraud));
  EXPECT_GT(f.Of(Family::Green), 60000);
  EXPECT_EQ(f.Of(Family::Green) + f.Of(Family::Black), f.total);
  EXPECT_EQ(g.Of(Family::Green) + g.Of(Family::Black), g.total);
  EXPECT_GT(g.Of(Family::Green), f.Of(Family::Green) + 5000) << "the borders are gone";
  const auto shades = [&](const Picture& shot) {
    std::set<int> s;
    for (int p : Where(shot, palette, Drawing(shot), [](int i) { return i >= 16; }))
      s.insert(palette.Index(shot.rgb[static_cast<std::size_t>(p)]));
    return s.size();
  };
  EXPECT_GE(shades(flat), 10u);
  EXPECT_GE(shades(gouraud), shades(flat));
  ExpectStatus(plain, 3, "Funktion 3SIN(t)/t  t=SQRT(x*x+y*y), skaliert mit je 24", 12, Prompt::Shown, "plain");
  ExpectStatus(flat, 3, "Funktion mittels Flat-Shading", 12, Prompt::Shown, "flat");
  ExpectStatus(gouraud, 3, "Funktion mittels Gouraud-Shading", 12, Prompt::Shown, "gouraud");
}

TEST_F(DemosTest, GobletdemoDrawsOutlinesThenPaintsNearerFacetsOverFartherOnes) {
  const support::RunResult run = Run("gobletdemo", "shot outlines.png\nkey x\nshot painted.png\nkey x\n");
  ExpectEndsWell(run);
  const ShotPalette palette = ShotPalette::Built();
  const Picture outlines = Shot("outlines.png"), painted = Shot("painted.png");
  const auto blue = [&](const Picture& shot) {
    return static_cast<int>(Where(shot, palette, Drawing(shot), [](int i) { return i == 9; }).size());
  };
  for (const Picture* shot : {&outlines, &painted}) {
    const Census c = Count(*shot, palette, Drawing(*shot));
    EXPECT_EQ(blue(*shot) + c.Of(Family::Black), c.total) << "light blue lines on black only";
  }
  EXPECT_GT(blue(outlines), 5000);
  EXPECT_GT(blue(painted), 2000);
  EXPECT_LT(blue(painted), blue(outlines) * 7 / 10) << "the far side is covered";
  ExpectStatus(outlines, 3, "Kelchglas mittels Painter-Alg.", 12, Prompt::Shown, "outlines");
  ExpectStatus(painted, 3, "Kelchglas mittels Painter-Alg.", 12, Prompt::Shown, "painted");
}

TEST_F(DemosTest, SurfacedemoSavesItsPhongPictureAndKeepsTheUncompressedFile) {
  const support::RunResult gouraud = Run("gourauddemo", "key x\nshot flat.png\nkey x\nkey x\n");
  ASSERT_EQ(gouraud.exit_code, 0) << gouraud.err;
  const Picture gouraud_flat = Shot("flat.png");

  const support::RunResult run = Run("surfacedemo", "shot flat.png\nkey x\nshot phong.png\nkey x\n");
  ExpectEndsWell(run);
  const Picture flat = Shot("flat.png"), phong = Shot("phong.png");
  EXPECT_TRUE(flat.rgb == gouraud_flat.rgb) << "the flat picture is gourauddemo's";

  const ShotPalette palette = Standard();
  const Census c = Count(phong, palette, Drawing(phong));
  EXPECT_EQ(c.foreign, 0);
  EXPECT_GT(c.Of(Family::Green), 60000);
  EXPECT_EQ(c.Of(Family::Green) + c.Of(Family::Black), c.total);
  // The save's notice cleared the caption.
  ExpectStatus(phong, 3, "", 0, Prompt::Shown, "phong");

  // The picture files: the .puf holds the palette and page 0 as the
  // picture shows it, the .O3D expands to the same bytes.
  const std::string puf = support::FileBytes(Dir() + "/F2PHONG.PUF");
  const std::string o3d = support::FileBytes(Dir() + "/F2PHONG.O3D");
  ASSERT_EQ(puf.size(), core3d::kPictureBytes);
  ASSERT_FALSE(o3d.empty());
  EXPECT_EQ(puf.substr(0, 768), support::FileBytes(Dir() + "/standard.pal"));
  int differing = 0;
  for (int y = 0; y < 600 - kStatusRows; ++y)
    for (int x = 0; x < 800; ++x)
      differing += palette.Rgb(static_cast<std::uint8_t>(puf[768 + static_cast<std::size_t>(y) * 800 + x])) !=
                   phong.At(x, y);
  EXPECT_EQ(differing, 0);

  const std::string load_dir = support::TempDir();
  std::ofstream(load_dir + "/F2PHONG.O3D", std::ios::binary) << o3d;
  const fs::path here = fs::current_path();
  fs::current_path(load_dir);
  {
    testsupport::Screen screen(3);
    core3d::LoadPicture("f2phong");
    // All but the status line, which the load clears.
    EXPECT_EQ(std::memcmp(video::Card().Memory(), puf.data() + 768, 800 * (600 - kStatusRows)), 0);
  }
  fs::current_path(here);
}

TEST_F(DemosTest, SurfacedemoShadesThePhongPictureWithGreenPalWhenItIsThere) {
  // A palette of greens only: every colour of the Phong picture is one.
  core3d::Palette256 greens{};
  for (int i = 0; i < 256; ++i) greens[i] = {0, static_cast<std::uint8_t>(i / 4), 0};
  const std::string dir = support::FreshRunDir();
  std::ofstream(dir + "/green.pal", std::ios::binary).write(reinterpret_cast<const char*>(greens.data()), 768);
  const support::RunResult run = Run("surfacedemo", "key x\nshot phong.png\nkey x\n", {}, dir);
  ExpectEndsWell(run);
  const Picture phong = Shot("phong.png");
  int shaded = 0, other = 0;
  std::set<std::uint32_t> colours;
  for (int y = 0; y < 600 - kStatusRows; ++y) {
    for (int x = 0; x < 800; ++x) {
      const std::uint32_t rgb = phong.At(x, y);
      if (rgb == 0) continue;
      ++shaded;
      other += (rgb & 0xFF00FF) != 0;
      colours.insert(rgb);
    }
  }
  EXPECT_GT(shaded, 60000);
  EXPECT_EQ(other, 0);
  EXPECT_GT(colours.size(), 10u);
  EXPECT_EQ(support::FileBytes(dir + "/F2PHONG.PUF").substr(0, 768), support::FileBytes(dir + "/green.pal"));
}

TEST_F(DemosTest, TruecolordemoShadesIn24BitsOrFlatWhereTheCardHasNoSuchMode) {
  const struct {
    const char* chipset;
    bool true_colour;
  } cards[] = {{"et4000", true}, {"vga", false}};
  for (const auto& card : cards) {
    SCOPED_TRACE(card.chipset);
    const support::RunResult run = Run("truecolordemo", "shot surface.png\nline\n", {{"TARNO_CHIPSET", card.chipset}});
    ExpectEndsWell(run);
    const Picture shot = Shot("surface.png");
    ASSERT_EQ(shot.width, 640);
    ASSERT_EQ(shot.height, 480);
    std::set<std::uint32_t> colours;
    int surface = 0, bluish = 0, bright = 0;
    for (int y = 0; y < shot.height; ++y) {
      for (int x = 0; x < shot.width; ++x) {
        const std::uint32_t rgb = shot.At(x, y);
        if (rgb == 0) continue;
        const int r = rgb >> 16, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
        ++surface;
        colours.insert(rgb);
        bluish += b >= r && b >= g;
        bright += r > 150 && g > 150;
      }
    }
    EXPECT_GT(surface, 30000);
    EXPECT_EQ(bluish, surface) << "a blue surface, its highlights and borders white at most";
    if (card.true_colour) {
      EXPECT_GT(colours.size(), 256u) << "more shades than a palette has";
      EXPECT_GT(bright, 50) << "the highlight of the specular light";
    } else {
      const ShotPalette palette = Standard();
      const Census c = Count(shot, palette, {0, 0, 639, 479});
      EXPECT_EQ(c.foreign, 0);
      // Flat facets in their white default borders.
      EXPECT_GT(static_cast<int>(Where(shot, palette, {0, 0, 639, 479}, [](int i) { return i == 15; }).size()),
                3000);
      EXPECT_EQ(c.Of(Family::Blue) + c.Of(Family::Grey) + c.Of(Family::Black), c.total);
    }
  }
}

// Where a palette entry stands in the greens, or -1.
int GreenShade(int i) { return FamilyOfIndex(i) == Family::Green ? ShadeOfIndex(i) : -1; }

TEST_F(DemosTest, ShadowdemoCastsTheTriangleOnTheRectangleAndMovesLightPlaneAndObserver) {
  const std::string script =
      "shot first.png\nkey x\n"
      // the light loop: a click goes unnoticed, a key ends it
      "idle 4\nshot light-a.png\nidle 3\nclick left\nidle 3\nshot light-b.png\nkey x\n"
      // phase 0: the rectangle swings
      "idle 4\nshot swing-a.png\nidle 6\nshot swing-b.png\nkey x\n"
      // phase 1: the light turns too
      "idle 2\nkey x\n"
      // phase 2: and the observer
      "idle 4\nshot turn-a.png\nidle 6\nshot turn-b.png\nkey x\n"
      "key x\n";
  const support::RunResult run = Run("shadowdemo", script);
  ExpectEndsWell(run);
  const ShotPalette palette = ShotPalette::Built();

  // The first picture: the rectangle in one green, darker in the shadow,
  // the blue triangle over it, the light and the axes in white.
  const Picture first = Shot("first.png");
  std::map<int, int> greens;
  for (int p : Where(first, palette, Drawing(first), [](int i) { return GreenShade(i) >= 0; }))
    ++greens[GreenShade(palette.Index(first.rgb[static_cast<std::size_t>(p)]))];
  ASSERT_EQ(greens.size(), 2u) << "lit and shadowed";
  EXPECT_GT(greens.begin()->second, 5000) << "the shadow";
  EXPECT_GT(greens.rbegin()->second, 10000) << "the lit part";
  const Census c = Count(first, palette, Drawing(first));
  EXPECT_GT(c.Of(Family::Blue), 5000);
  EXPECT_GT(static_cast<int>(Where(first, palette, Drawing(first), [](int i) { return i == 15; }).size()), 100);
  EXPECT_EQ(c.foreign, 0);
  ExpectStatus(first, 3, "Schattenwurf einer Ebene auf eine andere, Licht-Distanz=800, Aufl.800x600", 12,
               Prompt::Shown, "first");

  const int darkest = greens.begin()->first;
  const auto shadow = [&](const Picture& shot) {
    return Where(shot, palette, Drawing(shot), [&](int i) { return GreenShade(i) == darkest; });
  };
  const auto blue = [&](const Picture& shot) {
    return Where(shot, palette, Drawing(shot), [](int i) { return FamilyOfIndex(i) == Family::Blue; });
  };
  const auto green = [&](const Picture& shot) {
    return Where(shot, palette, Drawing(shot), [](int i) { return GreenShade(i) >= 0; });
  };

  // The light turns: the shadow moves, the triangle stays (but for the
  // light's line crossing it).
  const Picture light_a = Shot("light-a.png"), light_b = Shot("light-b.png");
  EXPECT_GT(Difference(shadow(first), shadow(light_a)), 1000);
  EXPECT_GT(Difference(shadow(light_a), shadow(light_b)), 1000) << "the click did not stop the light";
  EXPECT_LT(Difference(blue(light_a), blue(light_b)), 500);
  for (const Picture* frame : {&light_a, &light_b})
    ExpectStatus(*frame, 3, "Rotation der Lichtquelle --> Schattenwurf, theta=30, Distanz=800, Aufl.800x600", 12,
                 Prompt::None, "light loop");

  // The rectangle swings: its outline changes, the triangle stays.
  const Picture swing_a = Shot("swing-a.png"), swing_b = Shot("swing-b.png");
  EXPECT_GT(Difference(green(swing_a), green(swing_b)), 1000);
  EXPECT_LT(Difference(blue(swing_a), blue(swing_b)), 500);
  // The observer turns: the triangle too is seen anew.
  const Picture turn_a = Shot("turn-a.png"), turn_b = Shot("turn-b.png");
  EXPECT_GT(Difference(blue(turn_a), blue(turn_b)), 1000);
  for (const Picture* frame : {&swing_a, &swing_b, &turn_a, &turn_b})
    ExpectStatus(*frame, 3, "Rotation unt. Ebene/Schattenwurf/Lichtrotation/Betrachterrotation/Shading", 12,
                 Prompt::None, "phases");
}

// The swing of the rectangle frame by frame: 2 degrees a frame up to 42
// degrees from its start, then back and forth between -38 and 42. In phase
// 0 nothing else moves, so frames of one turn look alike: the 1st and the
// 41st (2 degrees), the 20th and the 22nd (40), the 21st and the 101st
// (42). In the light loop the light turns 5 degrees a frame, a full turn
// in 72 frames.
TEST_F(DemosTest, ShadowdemoSwingsTheRectangleUpTo42DegreesThenBetweenMinus38And42) {
  const std::string script =
      "shot first.png\nkey x\n"
      "shot light-1.png\nidle 72\nshot light-73.png\nidle 1\nkey x\n"
      "shot swing-1.png\nidle 19\nshot swing-20.png\nidle 1\nshot swing-21.png\nidle 1\nshot swing-22.png\n"
      "idle 19\nshot swing-41.png\nidle 60\nshot swing-101.png\nkey x\n"
      "key x\nkey x\nkey x\n";
  const support::RunResult run = Run("shadowdemo", script);
  ExpectEndsWell(run);
  const auto differing = [&](const char* a, const char* b) {
    const Picture one = Shot(a), other = Shot(b);
    int n = 0;
    for (int y = 0; y < 600 - kStatusRows; ++y)
      for (int x = 0; x < 800; ++x) n += one.At(x, y) != other.At(x, y);
    return n;
  };
  // Alike but for a stray pixel of rounding; a turn of 2 degrees changes
  // thousands.
  constexpr int kAlike = 100, kApart = 1000;
  EXPECT_GT(differing("first.png", "light-1.png"), kApart) << "the light turns";
  EXPECT_LT(differing("light-1.png", "light-73.png"), kAlike) << "a full turn of the light";
  const struct {
    const char *a, *b;
    bool alike;
  } pairs[] = {
      {"swing-1.png", "swing-41.png", true},   {"swing-20.png", "swing-22.png", true},
      {"swing-21.png", "swing-101.png", true}, {"swing-20.png", "swing-21.png", false},
      {"swing-21.png", "swing-22.png", false}, {"swing-1.png", "swing-20.png", false},
  };
  for (const auto& p : pairs) {
    const int n = differing(p.a, p.b);
    if (p.alike) EXPECT_LT(n, kAlike) << p.a << " and " << p.b;
    else EXPECT_GT(n, kApart) << p.a << " and " << p.b;
  }
}

}  // namespace
