// Solids written to object files and read back into new bodies.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "SolidFixture.h"
#include "core3d/DatFile.h"
#include "solids/Polyhedra.h"
#include "solids/Sphere.h"
#include "solids/Torus.h"

namespace {

using namespace solids;
using solids_test::SolidFixture;

using SavedSolids = SolidFixture;

// Saves solids to object files in the fixture's scratch directory, loads them into new bodies and
// compares the two through ShapeOf, which turns a body into plain points and facets. Other tests
// look at the file itself, line by line for a box and byte by byte against a stored file for a
// torus. Files are saved under lower-case names but opened here in upper case, so the tests also
// depend on the name the save gives the file.
TEST_F(SavedSolids, SphereAndTorusComeBackWithinTwoDecimals) {
  Kugel sphere(12, 18, 100, 10);
  Torus torus(12, 18, 30, 100, 11);
  Dodekaeder dodekaeder(100, 3.3333, -1, 0.125, 5);
  struct Case {
    const char* file;
    core3d::Body* body;
    int points, facets;
  };
  // The last two numbers are the expected points and facets. For the torus, 360 / 18 = 20 steps
  // with 12 sides around the tube give 20 * 12 = 240 facets.
  const Case cases[] = {
      {"kugel.dat", &sphere, 252, 220}, {"torus.dat", &torus, 252, 240}, {"dodeka.dat", &dodekaeder, 20, 12}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    c.body->SaveDat(c.file);
    core3d::Body loaded;
    loaded.LoadDat(c.file);
    EXPECT_TRUE(StatusLineEmpty());
    const Shape want = ShapeOf(*c.body), got = ShapeOf(loaded);
    ASSERT_EQ(got.points.size(), static_cast<std::size_t>(c.points));
    ASSERT_EQ(got.facets.size(), static_cast<std::size_t>(c.facets));
    EXPECT_EQ(got.facets, want.facets);
    for (std::size_t i = 0; i < want.points.size(); ++i) {
      // Rounding to two decimals moves a coordinate by at most 0.005; the extra 1e-9 absorbs
      // binary representation error at exactly that limit.
      EXPECT_NEAR(got.points[i].x, want.points[i].x, 0.005 + 1e-9) << i + 1;
      EXPECT_NEAR(got.points[i].y, want.points[i].y, 0.005 + 1e-9) << i + 1;
      EXPECT_NEAR(got.points[i].z, want.points[i].z, 0.005 + 1e-9) << i + 1;
      // Two decimals exactly: a second round trip changes nothing.
      EXPECT_NEAR(got.points[i].x * 100, std::round(got.points[i].x * 100), 1e-6) << i + 1;
    }
    loaded.SaveDat("again.dat");
    core3d::Body again;
    again.LoadDat("again.dat");
    // Compared without a tolerance, since coordinates already at two decimals must be read back as
    // the very same numbers.
    EXPECT_EQ(ShapeOf(again).points, got.points);
  }
}

TEST_F(SavedSolids, TheBoxFileOfTheCatalogue) {
  Box box(100, 100, 100, 1);
  box.SaveDat("box.dat");
  // Binary mode and getline, which strips only the newline, keep the carriage return that the
  // expected lines end with.
  std::ifstream in("BOX.DAT", std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  std::istringstream lines(bytes.str());
  std::vector<std::string> all;
  for (std::string line; std::getline(lines, line);) all.push_back(line);
  // One line for each of the 8 points, then one for each of the 6 facets.
  ASSERT_EQ(all.size(), 14u);
  EXPECT_EQ(all[0], "  -50.00  -50.00  -50.00 >   Punkt 1\r");
  // The last point and the last facet end with '#', where the first of each list has '>'.
  EXPECT_EQ(all[7], "   50.00  -50.00   50.00 #   Punkt 8\r");
  EXPECT_EQ(all[8], "  4 3 2 1 0 4 1 2 >          Facette 1\r");
  EXPECT_EQ(all[13], "  6 7 8 5 0 4 1 5 #          Facette 6\r");
  // Checked on the raw bytes, because getline returns the last line the same way with or without
  // its newline.
  EXPECT_EQ(bytes.str().back(), '\n');
}

std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The editor's default torus as this project has always saved it: its
// bytes may not depend on the compiler's flags (fused multiply-adds turn
// some zeros into "-0.00").
TEST_F(SavedSolids, TheDefaultTorusFileIsTheKnownOne) {
  Torus torus(12, 18, 30, 100, 11);
  torus.SaveDat("torus.dat");
  const std::string got = FileBytes("TORUS.DAT");
  const std::string want = FileBytes(std::string(TARNO_SOURCE_DIR) + "/tests/solids/data/TORUS.DAT");
  if (got != want) {
    // Kept outside the scratch directory, which TearDown removes, so the differing file is still
    // there to inspect.
    const auto actual = std::filesystem::temp_directory_path() / "TORUS-actual.DAT";
    std::ofstream(actual, std::ios::binary) << got;
    ADD_FAILURE() << "the saved torus differs from the known file; it is in " << actual;
  }
  // FileBytes gives an empty string for a file it cannot open, so without this two unreadable
  // files would count as equal.
  EXPECT_FALSE(want.empty());
}

TEST_F(SavedSolids, TwoFilesIntoOneBody) {
  Box box(100, 60, 20, 1);
  Kugel sphere(4, 90, 10, 10);
  box.SaveDat("box.dat");
  sphere.SaveDat("kugel.dat");
  core3d::Body both;
  both.LoadDat("box.dat");
  both.LoadDat("kugel.dat");
  ASSERT_EQ(both.GetPoints().Count(), 8 + 20);
  ASSERT_EQ(both.Facets.Count(), 6 + 12);
  // The sphere's facets address its own points, after the box's.
  const Shape s = ShapeOf(both), want = ShapeOf(sphere);
  for (std::size_t i = 0; i < want.facets.size(); ++i) {
    // The box was loaded first, so its 6 facets precede the sphere's.
    const FacetSpec& f = s.facets[6 + i];
    const FacetSpec& w = want.facets[i];
    // Point numbers start at 1: the sphere's point 1 follows the box's 8 points and becomes 9.
    EXPECT_EQ(f.v1, w.v1 + 8);
    EXPECT_EQ(f.v3, w.v3 + 8);
    EXPECT_EQ(f.v5, w.v5 + 8);  // unused numbers are shifted too
    EXPECT_EQ(f.n, w.n);
  }
}

}  // namespace
