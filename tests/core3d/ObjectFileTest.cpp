/*
 * Checks the text format of body files from single lines up to whole saves and loads. DatPointLine
 * and DatFacetLine write lines; on the way back DatLines splits the bytes, DatReader turns lines
 * into points and then facets, and DatScanNumber reads the numbers within them. A "#" after a
 * point's coordinates switches the reader from points to facets, so the order of lines matters.
 * The later tests run SaveDat and LoadDat in a scratch directory and judge them by the resulting
 * files, the body's contents and the pixels of the status line.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "GraphicsFixture.h"
#include "core3d/Body.h"
#include "core3d/DatFile.h"
#include "graphics2d/GraphWin.h"
#include "graphics2d/StatusLine.h"
#include "platform/dos/Files.h"
#include "tests/support/OrdinaryUser.h"

namespace {

using namespace core3d;

// The flag marks the last line of a section and selects "#" instead of ">". Coordinates are a
// blank and seven columns each, so 3 * 8 + 12 characters make the 36 of the first line. Facet
// numbers are not padded, and their comment moves right with longer numbers.
TEST(DatLine, PointAndFacetLinesColumnByColumn) {
  const std::string point = DatPointLine(1, false, -50, -50, -50);
  EXPECT_EQ(point, "  -50.00  -50.00  -50.00 >   Punkt 1");
  EXPECT_EQ(point.size(), 36u);
  EXPECT_EQ(DatPointLine(8, true, 50, 50, 50), "   50.00   50.00   50.00 #   Punkt 8");
  const std::string facet = DatFacetLine(1, false, 4, 3, 2, 1, 0, 4, 1, 2);
  EXPECT_EQ(facet, "  4 3 2 1 0 4 1 2 >          Facette 1");
  EXPECT_EQ(facet.size(), 38u);
  EXPECT_EQ(DatFacetLine(12, true, 6, 7, 8, 5, 0, 4, -3, 15), "  6 7 8 5 0 4 -3 15 #          Facette 12");
}

// Exact ties round away from zero: 0.125 gives 0.13, where rounding to even would give 0.12. A
// small negative value keeps its sign as -0.00, but negative zero prints without one. Numbers too
// long for seven columns widen the field and are not cut.
TEST(DatLine, NumbersWithTwoDecimals) {
  struct Case {
    Real x;
    const char* text;
  };
  const Case cases[] = {
      {0.0, "   0.00"},    {-0.0, "   0.00"},     {-0.001, "  -0.00"},
      {0.125, "   0.13"},  {-0.375, "  -0.38"},   {2.675, "   2.67"},  // 2.675 is a little less
      {0.625, "   0.63"},  {1.5, "   1.50"},      {99.994999, "  99.99"},
      {1234.5, "1234.50"}, {-1234.5, "-1234.50"}, {1e9, "1000000000.00"},
      {130.0, " 130.00"},  {6.1e-15, "   0.00"},  {-6.1e-15, "  -0.00"},
  };
  for (const Case& c : cases) {
    const std::string line = DatPointLine(1, false, c.x, 0, 0);
    // Skips the separating blank at index 0 and takes the text up to the first blank after the
    // number: for 0.0 that is index 1 up to 8, seven characters with their padding.
    EXPECT_EQ(line.substr(1, line.find(' ', line.find_first_not_of(' ', 1)) - 1), c.text) << c.x;
  }
}

TEST(DatScanNumber, TokensAndTheirEnds) {
  struct Case {
    const char* line;
    std::size_t start;
    int ok;  // 1 when the number converts
    Real value;
    std::size_t end;
    int sections;  // "#" met
  };
  // Blank, "#" and ">" end a token, but a tab does not, so "1\t2" is one bad token of three
  // characters. A bad token is still passed over as a whole. A "#" met in place of a number is
  // counted and not consumed: "  #" ends at 2.
  const Case cases[] = {
      {"  12.5 x", 0, 1, 12.5, 6, 0}, {"-50.00>", 0, 1, -50, 6, 0},
      {"1e3", 0, 1, 1000, 3, 0},      {"+4", 0, 1, 4, 2, 0},
      {"-.5", 0, 1, -0.5, 3, 0},      {"5.", 0, 1, 5, 2, 0},
      {"1.5E-2#", 0, 1, 0.015, 6, 0}, {"7 8", 1, 1, 8, 3, 0},
      {"  3", 0, 1, 3, 3, 0},         {"", 0, 0, 0, 0, 0},
      {"   ", 0, 0, 0, 3, 0},         {"# 1", 0, 0, 0, 0, 1},
      {"  #", 0, 0, 0, 2, 1},         {"> 1", 0, 0, 0, 0, 0},
      {"abc", 0, 0, 0, 3, 0},         {"1\t2", 0, 0, 0, 3, 0},
      {"1,5", 0, 0, 0, 3, 0},         {"e5", 0, 0, 0, 2, 0},
      {".", 0, 0, 0, 1, 0},           {"1e", 0, 0, 0, 2, 0},
      {"1e+", 0, 0, 0, 3, 0},         {"inf", 0, 0, 0, 3, 0},
      {"nan", 0, 0, 0, 3, 0},         {"1e400", 0, 0, 0, 5, 0},
      {"-1e400", 0, 0, 0, 6, 0},      {"0x10", 0, 0, 0, 4, 0},
      {"$10", 0, 0, 0, 3, 0},         {"--1", 0, 0, 0, 3, 0},
      {"1.2.3", 0, 0, 0, 5, 0},       {"1e5.5", 0, 0, 0, 5, 0},
      {"9", 5, 0, 0, 1, 0},  // past the end: nothing is read there
  };
  for (const Case& c : cases) {
    std::size_t pos = c.start;
    // Starts at -1 to show that a failed scan sets the value to 0 instead of leaving it alone.
    Real value = -1;
    // Starts at 1, so the check below tells a count that was raised from one that was merely set.
    int section = 1;
    const int error = DatScanNumber(pos, c.line, value, section);
    SCOPED_TRACE(c.line);
    EXPECT_EQ(error == 0, c.ok == 1);
    EXPECT_EQ(value, c.value);
    EXPECT_EQ(pos, c.end);
    EXPECT_EQ(section, 1 + c.sections);
  }
}

std::vector<std::string> Lines(std::string_view text, std::vector<bool>* cut = nullptr) {
  std::vector<std::string> lines;
  DatLines splitter;
  auto take = [&](std::string_view line, bool line_cut) {
    lines.emplace_back(line);
    if (cut) cut->push_back(line_cut);
    return true;
  };
  // In two pieces, to cross a chunk boundary.
  const std::size_t half = text.size() / 2;
  // For "a\r\nb" the cut falls between CR and LF, which must still count as one line end. After a
  // refusal by the sink the second half is not fed.
  if (splitter.Feed(text.substr(0, half), take)) splitter.Feed(text.substr(half), take);
  splitter.Finish(take);
  return lines;
}

TEST(DatLines, LineEndsOfDosAndUnixAndTheEndOfText) {
  using V = std::vector<std::string>;
  EXPECT_EQ(Lines("a\r\nb\r\n"), (V{"a", "b"}));
  EXPECT_EQ(Lines("a\nb\n"), (V{"a", "b"}));
  EXPECT_EQ(Lines("a\rb\r"), (V{"a", "b"}));  // CR alone ends a line too
  EXPECT_EQ(Lines("a\rb\r\nc\nd"), (V{"a", "b", "c", "d"}));
  EXPECT_EQ(Lines("a\r\nb"), (V{"a", "b"}));  // the last line without its end
  EXPECT_EQ(Lines("a\n\nb\n"), (V{"a", "", "b"}));
  EXPECT_EQ(Lines("a\r\rb\r"), (V{"a", "", "b"}));
  EXPECT_EQ(Lines("a\n\rb\n"), (V{"a", "", "b"}));  // LF CR is two line ends
  // The literal is split because "c" is a hexadecimal digit and would otherwise be taken into the
  // \x escape.
  EXPECT_EQ(Lines("a\r\nb\x1A"
                  "c\r\n"),
            (V{"a", "b"}));  // Ctrl-Z ends the text
  // Ctrl-Z right after a line end leaves no empty last line.
  EXPECT_EQ(Lines("a\r\n\x1A"), (V{"a"}));
  EXPECT_EQ(Lines(""), V{});
  // CR and LF of one line end in different chunks.
  DatLines splitter;
  V lines;
  auto take = [&](std::string_view line, bool) {
    lines.emplace_back(line);
    return true;
  };
  // The LF that opens the next chunk belongs to the CR before it. If the splitter forgot that CR
  // between calls, an empty line would follow both "a" and "b".
  splitter.Feed("a\r", take);
  splitter.Feed("\nb\r", take);
  splitter.Feed("\n", take);
  splitter.Finish(take);
  EXPECT_EQ(lines, (V{"a", "b"}));
}

TEST(DatLines, LongLinesAreCutAndSayWhetherATokenWasCut) {
  std::vector<bool> cut;
  const std::string fits(255, '1');
  // Lines hold 255 characters. Only the second line loses part of a token, its 256th character
  // being another digit. In the others the first lost character is a blank, a "#" or a ">", which
  // would have ended the number anyway, and the first line fits.
  const std::vector<std::string> lines = Lines(fits + "\r\n" + fits + "2\r\n" + fits + " 2\n" + fits + "#\r" +
                                                   std::string(254, ' ') + "1>" + std::string(500, 'x'),
                                               &cut);
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(cut, (std::vector<bool>{false, true, false, false, false}));
  for (int i = 0; i < 4; ++i) EXPECT_EQ(lines[i], fits) << i;  // cut to what a reader takes
  EXPECT_EQ(lines[4], std::string(254, ' ') + "1");
}

TEST(DatLines, StopsWhenAsked) {
  DatLines splitter;
  int seen = 0;
  auto take = [&](std::string_view, bool) { return ++seen < 2; };
  EXPECT_FALSE(splitter.Feed("a\nb\nc\nd\n", take));
  // Finish after a refusal must not hand over the rest, so the count stays at 2.
  splitter.Finish(take);
  EXPECT_EQ(seen, 2);
}

TEST(DatReader, PointsThenFacetsShiftedByTheBodysPoints) {
  // The arguments are the points and facets the body already holds. File numbers start at 1, so
  // with 10 points present vertex 1 becomes 11.
  DatReader reader(10, 0);
  ASSERT_EQ(reader.Read("   1.00    2.00    3.00 >   Punkt 1"), DatReader::Result::Point);
  EXPECT_EQ(reader.point, (Vector3{1, 2, 3}));
  EXPECT_EQ(reader.Read("4 5 6"), DatReader::Result::Point);  // no marker: still points
  EXPECT_EQ(reader.Section(), 1);
  ASSERT_EQ(reader.Read("  7 8 9#"), DatReader::Result::Point);
  EXPECT_EQ(reader.Section(), 2);
  ASSERT_EQ(reader.Read("  1 2 3 0 0 3 5 7 >          Facette 1"), DatReader::Result::Facet);
  const DatFacet& f = reader.facet;
  // Unused vertices are shifted as well, which is why the two zeros come out as 10. Count, body
  // number and colour are not shifted.
  EXPECT_EQ((std::vector<int>{f.v1, f.v2, f.v3, f.v4, f.v5, f.n, f.pn, f.colour}),
            (std::vector<int>{11, 12, 13, 10, 10, 3, 5, 7}));
  // The "#" of a facet line is not looked at: more facet lines may follow.
  EXPECT_EQ(reader.Read("3 2 1 0 0 3 5 7 # anything"), DatReader::Result::Facet);
  EXPECT_EQ(reader.Read("3 2 1 0 0 3 5 7"), DatReader::Result::Facet);
  // 2.6 rounds to 3 and becomes 13, 1.4 rounds to 1 and becomes 11, and the count 3.2 becomes 3.
  EXPECT_EQ(reader.Read("2.6 1.4 3 0 0 3.2 5 7"), DatReader::Result::Facet);  // rounded
  EXPECT_EQ(reader.facet.v1, 13);
  EXPECT_EQ(reader.facet.v2, 11);
  EXPECT_EQ(reader.facet.n, 3);
}

TEST(DatReader, PointLineMarkerAndComments) {
  struct Case {
    const char* line;
    DatReader::Result result;
    int section;
  };
  // After z the reader looks at one character, past blanks: "#" ends the points and anything else
  // is ignored. In "1 2 # 3" the marker stands where z should be, so the line fails, yet the
  // section has already moved on to 2.
  const Case cases[] = {
      {"1 2 3 #", DatReader::Result::Point, 2},
      {"1 2 3 x # y", DatReader::Result::Point, 1},  // only the first character after z counts
      {"1 2 3 >#", DatReader::Result::Point, 1},
      {"1 2 3#4", DatReader::Result::Point, 2},
      {"1 2 3 4 5 6 7 8", DatReader::Result::Point, 1},  // a facet line read as a point
      {"1   2      3", DatReader::Result::Point, 1},
      {"1 2", DatReader::Result::Error, 1},
      {"", DatReader::Result::Error, 1},
      {"1 2 # 3", DatReader::Result::Error, 2},
      {"1 > 2 3", DatReader::Result::Error, 1},
      {"1 2\t3", DatReader::Result::Error, 1},
      {"1 2 3a", DatReader::Result::Error, 1},
      {"1 2 1e999", DatReader::Result::Error, 1},
      {"\t1 2 3", DatReader::Result::Error, 1},
  };
  for (const Case& c : cases) {
    DatReader reader(0, 0);
    EXPECT_EQ(reader.Read(c.line), c.result) << c.line;
    EXPECT_EQ(reader.Section(), c.section) << c.line;
    // A refused line must not raise the count, because facet vertices are checked against it.
    EXPECT_EQ(reader.PointsRead(), c.result == DatReader::Result::Point ? 1 : 0) << c.line;
  }
}

TEST(DatReader, FacetLinesItCannotUse) {
  const char* bad[] = {
      "1 2 3 0 0 0 1 7",  // no vertices
      "1 2 3 4 4 6 1 7",  // six
      "1 2 3 0 0 -1 1 7",
      "0 2 3 0 0 3 1 7",  // vertex 0
      "1 2 5 0 0 3 1 7",  // only four points were read
      "1 2 -3 0 0 3 1 7",
      "1 2 3 4 0 3 1 -32769",  // colour beyond an Integer
      "1 2 3 4 0 3 1 32768",
      "1 2 3 4 0 3 40000 7",  // body number beyond an Integer
      "1 2 3 4 0 3 -40000 7",
      "1 2 3 99999 0 3 1 7",  // an unused vertex number beyond an Integer
      "1 2 3 4 0 3 1",        // seven numbers
      "1 2 3 4 0 3 1 #",
      "1 2 3 4 # 0 3 1 7",
      "1 2 3 4 0 3 1 7e999",
      "1 2 3 4 0 3 1 x7",
      "1e10 2 3 0 0 3 1 7",
      "nan 2 3 0 0 3 1 7",
      "",
  };
  for (const char* line : bad) {
    DatReader reader(0, 0);
    // Four points, the last with the marker, make 1 to 4 the valid vertex numbers. Their
    // coordinates play no part.
    for (int i = 0; i < 3; ++i) ASSERT_EQ(reader.Read("0 0 0"), DatReader::Result::Point);
    ASSERT_EQ(reader.Read("0 0 0 #"), DatReader::Result::Point);
    EXPECT_EQ(reader.Read(line), DatReader::Result::Error) << line;
  }
  // The unused vertex numbers are kept as the file has them.
  DatReader reader(0, 0);
  ASSERT_EQ(reader.Read("0 0 0#"), DatReader::Result::Point);
  // With a count of 1 only the first vertex is checked against the points read. The others need
  // merely fit in 16 bits, so -7 and 32767 pass.
  ASSERT_EQ(reader.Read("1 -7 32767 0 0 1 0 255"), DatReader::Result::Facet);
  EXPECT_EQ(reader.facet.v2, -7);
  EXPECT_EQ(reader.facet.v3, 32767);
}

TEST(DatReader, ColoursAreTakenAsRead) {
  // The ends of the 16-bit range and values outside the 256 palette entries are accepted
  // unchanged.
  for (int colour : {-32768, -1, 0, 255, 256, 300, 32767}) {
    DatReader reader(0, 0);
    ASSERT_EQ(reader.Read("0 0 0#"), DatReader::Result::Point);
    ASSERT_EQ(reader.Read("1 1 1 0 0 1 2 " + std::to_string(colour)), DatReader::Result::Facet) << colour;
    EXPECT_EQ(reader.facet.colour, colour);
    EXPECT_EQ(reader.facet.pn, 2);
  }
}

TEST(DatReader, ANumberTheCutShortenedIsRefused) {
  struct Case {
    std::string line;
    bool cut;
    DatReader::Result result;
  };
  // 4 characters, 245 blanks and 6 digits make exactly 255, so z touches the place where a line is
  // cut. Its digits may then be incomplete, and the flag alone decides between refusing and
  // accepting the same text.
  const std::string pad(245, ' ');
  const Case cases[] = {
      {"1 2 " + pad + "123456", true, DatReader::Result::Error},   // z runs to the cut
      {"1 2 " + pad + "123456", false, DatReader::Result::Point},  // the line ends there
      {"1 2 3 #" + pad, true, DatReader::Result::Point},           // the cut falls in the comment
      {"1 2 3 " + pad + "xyz", true, DatReader::Result::Point},    // in the marker, not tested
  };
  for (const Case& c : cases) {
    DatReader reader(0, 0);
    EXPECT_EQ(reader.Read(c.line, c.cut), c.result) << c.line.size() << " " << c.cut;
  }
  // In a facet line, the last number cut.
  DatReader reader(0, 0);
  ASSERT_EQ(reader.Read("0 0 0#"), DatReader::Result::Point);
  EXPECT_EQ(reader.Read("1 1 1 0 0 1 2 " + std::string(236, ' ') + "12345", true), DatReader::Result::Error);
  // Here the eighth number is the 7, complete well before the cut. The shortened token is a ninth,
  // which is not read.
  EXPECT_EQ(reader.Read("1 1 1 0 0 1 2 7 " + std::string(234, ' ') + "12345", true), DatReader::Result::Facet);
}

TEST(DatReader, NoRoomBeyondTheLargestBody) {
  // The limit is 16380 points: with 16379 present one more fits and the next is refused. The same
  // number holds for facets.
  DatReader points(16379, 0);
  EXPECT_EQ(points.Read("1 2 3"), DatReader::Result::Point);
  EXPECT_EQ(points.Read("1 2 3 #"), DatReader::Result::Error);
  DatReader facets(0, 16379);
  ASSERT_EQ(facets.Read("1 2 3 #"), DatReader::Result::Point);
  EXPECT_EQ(facets.Read("1 1 1 0 0 3 1 7"), DatReader::Result::Facet);
  EXPECT_EQ(facets.Read("1 1 1 0 0 3 1 7"), DatReader::Result::Error);
}

// ---- LoadDat and SaveDat on bodies

class ObjectFileTest : public GraphicsFixture {
 protected:
  // The base SetUp comes first, since it installs the card that OpenGraphics needs. The null step
  // replaces the loading of the standard palette, as these tests put no palette file in the
  // directory.
  void SetUp() override {
    GraphicsFixture::SetUp();
    g2d::GraphWinInit();
    OpenGraphics(nullptr);
    dos::ClearInjectedFailures();
  }
  void TearDown() override {
    // Injected failures are global. One left behind by an assertion that ended the test early
    // would otherwise hit the next file operation.
    dos::ClearInjectedFailures();
    GraphicsFixture::TearDown();
  }

  // A file that cannot be opened reads as empty text.
  static std::string Read(const std::string& host_name) {
    std::ifstream in(host_name, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
  static void Write(const std::string& host_name, const std::string& bytes) {
    WriteFile(host_name, bytes.data(), bytes.size());
  }
  // Directory order is unspecified, so the names are sorted by byte value: "BOX.$$$" comes before
  // "BOX.DAT", and capitals before small letters.
  static std::vector<std::string> Files() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator("."))
      names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }

  // The status line, as pixels of the active page.
  static std::string StatusLine() {
    std::string pixels;
    // Pages lie 512 KB apart, more than the 480000 bytes of an 800 x 600 screen, so the pages do
    // not overlap. The status line takes the bottom 11 rows.
    const std::uint8_t* page = video::Card().Memory() + bgi::GetActivePage() * std::size_t{512 * 1024};
    for (int y = 589; y <= 599; ++y)
      for (int x = 0; x < 800; ++x) pixels += static_cast<char>(page[y * 800 + x]);
    return pixels;
  }
  // Draws the expected message itself and compares the pixels before and after. The call replaces
  // what the line showed, so a second check would see this text and not the program's.
  static bool Shows(std::string_view text, int colour) {
    const std::string now = StatusLine();
    g2d::ShowMessage(text, colour);
    return StatusLine() == now;
  }
  static bool StatusLineEmpty() { return StatusLine() == std::string(800 * 11, '\0'); }

  // The box of lengths 100, 100, 100 and body number 1, as the solids
  // build it.
  static void AddBox(PointOwner& body) {
    const int corners[8][3] = {{-1, -1, -1}, {-1, 1, -1}, {1, 1, -1}, {1, -1, -1},
                               {-1, -1, 1},  {-1, 1, 1},  {1, 1, 1},  {1, -1, 1}};
    for (const auto& c : corners) body.AddPoint(50.0 * c[0], 50.0 * c[1], 50.0 * c[2]);
    // Point numbers start at 1, and the fifth value is the facet's colour. The corners have to be
    // added first in this order for the numbers to fit.
    const int faces[6][5] = {{4, 3, 2, 1, 2}, {2, 6, 5, 1, 4},  {3, 7, 6, 2, 15},
                             {4, 8, 7, 3, 1}, {5, 8, 4, 1, 14}, {6, 7, 8, 5, 5}};
    for (const auto& f : faces) body.AddFacet(f[0], f[1], f[2], f[3], 0, 4, 1, f[4]);
  }

  struct Contents {
    std::vector<Vector3> points;
    std::vector<std::vector<int>> facets;
    bool operator==(const Contents&) const = default;
  };
  static Contents Of(PointOwner& body) {
    Contents c;
    for (const Point3D* p : body.GetPoints()) c.points.push_back(p->GetXYZ());
    for (const Facet* f : body.Facets) {
      std::vector<int> v(8);
      // The eight values come in the order AddFacet takes them: five vertices, count, body number,
      // colour. Two bodies can so be compared as plain lists.
      f->GetParams(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
      c.facets.push_back(v);
    }
    return c;
  }
};

// The expected text, with CR LF line ends. Point 8 carries the "#" that starts the facets, and
// facet 6 the one that closes them. Facets 3 and 5 have a two-digit colour, which moves their
// comment one column.
const char kBoxFile[] =
    "  -50.00  -50.00  -50.00 >   Punkt 1\r\n"
    "  -50.00   50.00  -50.00 >   Punkt 2\r\n"
    "   50.00   50.00  -50.00 >   Punkt 3\r\n"
    "   50.00  -50.00  -50.00 >   Punkt 4\r\n"
    "  -50.00  -50.00   50.00 >   Punkt 5\r\n"
    "  -50.00   50.00   50.00 >   Punkt 6\r\n"
    "   50.00   50.00   50.00 >   Punkt 7\r\n"
    "   50.00  -50.00   50.00 #   Punkt 8\r\n"
    "  4 3 2 1 0 4 1 2 >          Facette 1\r\n"
    "  2 6 5 1 0 4 1 4 >          Facette 2\r\n"
    "  3 7 6 2 0 4 1 15 >          Facette 3\r\n"
    "  4 8 7 3 0 4 1 1 >          Facette 4\r\n"
    "  5 8 4 1 0 4 1 14 >          Facette 5\r\n"
    "  6 7 8 5 0 4 1 5 #          Facette 6\r\n";

TEST_F(ObjectFileTest, SavedBoxByteForByte) {
  Body box;
  AddBox(box);
  box.SaveDat("box.dat");
  // The name is given in small letters and stored in capitals.
  EXPECT_EQ(Files(), (std::vector<std::string>{"BOX.DAT"}));  // no temporary left
  EXPECT_EQ(Read("BOX.DAT"), kBoxFile);
  EXPECT_TRUE(StatusLineEmpty());

  Body loaded;
  loaded.LoadDat("box.dat");
  EXPECT_EQ(Of(loaded), Of(box));
  EXPECT_EQ(loaded.OwnPointCount, 8);
  // A Body has to build shaded facets when loading too, as its shading works on that type.
  for (Facet* f : loaded.Facets) EXPECT_NE(dynamic_cast<ShadedFacet*>(f), nullptr);
  EXPECT_TRUE(StatusLineEmpty());
}

TEST_F(ObjectFileTest, SavingReplacesAnOlderFile) {
  Write("BOX.DAT", "old");
  Body box;
  AddBox(box);
  // Names differing in case, or with blanks before the point, lead to the same file, so both saves
  // replace it instead of adding another.
  box.SaveDat("Box.Dat");
  EXPECT_EQ(Read("BOX.DAT"), kBoxFile);
  EXPECT_EQ(Files(), (std::vector<std::string>{"BOX.DAT"}));
  // A name with blanks before the point, as the editor's templates leave it.
  box.SaveDat("box     .dat");
  EXPECT_EQ(Files(), (std::vector<std::string>{"BOX.DAT"}));
}

TEST_F(ObjectFileTest, EmptyBodiesAndPointsWithoutFacets) {
  Body empty;
  empty.SaveDat("empty.dat");
  EXPECT_EQ(Read("EMPTY.DAT"), "");
  // An old message is put up so that the empty line checked below proves that loading clears it.
  g2d::ShowMessage("Error -> old", 4);
  Body none;
  none.LoadDat("empty.dat");
  EXPECT_EQ(none.GetPoints().Count(), 0);
  // A missing file would have put up a message here, so this also shows that saving an empty body
  // makes a file.
  EXPECT_TRUE(StatusLineEmpty());  // cleared

  Body points;
  points.AddPoint(1, 2, 3);
  points.AddPoint(-4.5, 0.004, 1e6);
  points.SaveDat("points.dat");
  EXPECT_EQ(Read("POINTS.DAT"),
            "    1.00    2.00    3.00 >   Punkt 1\r\n"
            "   -4.50    0.00 1000000.00 #   Punkt 2\r\n");
  Body back;
  back.LoadDat("points.dat");
  EXPECT_EQ(back.GetPoints().Count(), 2);
  EXPECT_EQ(back.Facets.Count(), 0);
  // 0.004 was written as 0.00: a save keeps two decimals, and what lies beyond them is lost on
  // loading.
  EXPECT_EQ(back.GetPoint(2)->Y, 0.0);
}

TEST_F(ObjectFileTest, LoadingAppendsAfterThePointsThere) {
  Body body;
  for (int i = 0; i < 10; ++i) body.AddPoint(i, 0, 0);
  Write("ADD.DAT", "0 0 1 >\n0 1 0 >\n1 0 0 #\n  1 2 3 0 0 3 5 7 #\n");
  body.LoadDat("add.dat");
  ASSERT_EQ(body.GetPoints().Count(), 13);
  ASSERT_EQ(body.Facets.Count(), 1);
  // The ten points already there shift vertices 1, 2, 3 to 11, 12, 13 and the unused zeros to 10.
  EXPECT_EQ(Of(body).facets[0], (std::vector<int>{11, 12, 13, 10, 10, 3, 5, 7}));
  EXPECT_EQ(body.GetPoint(11)->GetXYZ(), (Vector3{0, 0, 1}));
  EXPECT_EQ(body.GetPoint(1)->GetXYZ(), (Vector3{0, 0, 0}));
}

TEST_F(ObjectFileTest, LoadingAfterAShadowPassAddressesTheLoadedPoints) {
  Body body;
  body.SetLightPosition(0, 0, 1000);
  // A small square at height 50 stands above a larger one at -50, with the light straight
  // overhead, so the upper one throws a shadow on the lower.
  for (Real z : {50.0, -50.0}) {
    const Real h = z > 0 ? 20 : 100;
    const int base = body.GetPoints().Count();
    for (Vector3 c : {Vector3{-h, h, z}, {h, h, z}, {h, -h, z}, {-h, -h, z}}) body.AddPoint(c.x, c.y, c.z);
    body.AddFacet(base + 1, base + 2, base + 3, base + 4, 0, 4, z > 0 ? 1 : 2, 2);
  }
  body.Shadows();
  // Makes sure that the shadow pass did add points behind the body's own 8. Without them the rest
  // of the test would prove nothing.
  ASSERT_GT(body.GetPoints().Count(), body.OwnPointCount);
  Write("SHADE.DAT", "0 0 1 >\n0 1 0 >\n1 0 0 #\n  1 2 3 0 0 3 5 7 #\n");
  body.LoadDat("shade.dat");
  // 8 own points and 3 loaded ones: the shadow points are gone before the file's points are added.
  // Had they stayed, vertex 1 would not be point 9.
  ASSERT_EQ(body.GetPoints().Count(), 11);
  EXPECT_EQ(body.OwnPointCount, 11);
  ASSERT_EQ(body.Facets.Count(), 3);
  EXPECT_EQ(Of(body).facets[2], (std::vector<int>{9, 10, 11, 8, 8, 3, 5, 7}));
  EXPECT_EQ(body.GetPoint(9)->GetXYZ(), (Vector3{0, 0, 1}));
}

TEST_F(ObjectFileTest, FormatErrorKeepsWhatCameBefore) {
  struct Case {
    const char* name;
    std::string text;
    int points, facets;
  };
  const std::string points = "1 2 3 >\r\n4 5 6 >\r\n7 8 9 #\r\n";
  const std::string facet = "  1 2 3 0 0 3 1 7 >\r\n";
  // Loading stops at the first bad line and keeps what came before it, with no return to the
  // earlier state. An empty line counts as bad, even after the last facet. In the case of the line
  // limit, 15 characters and 239 blanks leave room for just the 1 of "12", and the shortened
  // colour is refused. The binary text is given its length because it starts with a zero byte.
  const Case cases[] = {
      {"a bad point", "1 2 3 >\r\n4 x 6 >\r\n7 8 9 #\r\n" + facet, 1, 0},
      {"a bad first point", "\t1 2 3\r\n" + points, 0, 0},
      {"a short point line", "1 2 3 >\r\n4 5\r\n", 1, 0},
      {"a marker too early", "1 2 3 >\r\n4 5 # 6\r\n" + facet, 1, 0},
      {"a bad facet", points + facet + "  1 2 3 0 0 x 1 7\r\n" + facet, 3, 1},
      {"a vertex beyond the points", points + facet + "  1 2 4 0 0 3 1 7\r\n", 3, 1},
      {"six vertices", points + "  1 2 3 1 2 6 1 7\r\n", 3, 0},
      {"a colour beyond an Integer", points + facet + "  1 2 3 0 0 3 1 99999\r\n", 3, 1},
      {"a body number beyond an Integer", points + "  1 2 3 0 0 3 99999 7\r\n", 3, 0},
      {"an empty line after the facets", points + facet + "\r\n", 3, 1},
      {"a number cut by the line limit", points + facet + "  1 2 3 0 0 3 1" + std::string(239, ' ') + "12\r\n",
       3, 1},
      {"an infinite coordinate", "1 2 3 >\r\n1e999 2 3 #\r\n", 1, 0},
      {"binary bytes", points + std::string("\0\xff\x80 1 2", 7) + "\r\n", 3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Write("BAD.DAT", c.text);
    // Blanks the line, so that a message left by the previous case cannot pass for this one's.
    g2d::ShowMessage("", 0);
    Body body;
    body.LoadDat("bad.dat");
    EXPECT_EQ(body.GetPoints().Count(), c.points);
    EXPECT_EQ(body.Facets.Count(), c.facets);
    EXPECT_TRUE(Shows(kDatFormatError, 4));
  }
}

TEST_F(ObjectFileTest, FacetColoursOfTheWholeFieldComeBack) {
  // Every colour PROPERTY lets the user give.
  const int colours[] = {-32768, -1, 256, 300, 32767};
  Body body;
  AddBox(body);
  // GetFacet counts from 1. The sixth facet keeps its ordinary colour.
  for (int i = 0; i < 5; ++i) body.GetFacet(i + 1)->FColor = colours[i];
  body.SaveDat("colour.dat");
  g2d::ShowMessage("Error -> old", 4);
  Body back;
  back.LoadDat("colour.dat");
  EXPECT_TRUE(StatusLineEmpty());
  EXPECT_EQ(Of(back), Of(body));
  ASSERT_EQ(back.Facets.Count(), 6);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(back.GetFacet(i + 1)->FColor, colours[i]);
}

TEST_F(ObjectFileTest, LongLinesKeepTheirFirst255Characters) {
  // A long comment after the markers, and long lines of blanks: the rest
  // of each line is skipped.
  std::string text;
  const std::string comment(400, 'c');
  for (std::string_view line : {"  -50.00  -50.00  -50.00 >   Punkt 1", "  -50.00   50.00  -50.00 >   Punkt 2",
                                "   50.00   50.00  -50.00 #   Punkt 3"})
    text += std::string(line) + comment + "\r\n";
  // The colour 7 is complete before the cut at 255 characters, and the 99 lies beyond it, so the
  // line is accepted.
  text += "  1 2 3 0 0 3 1 7 " + std::string(300, ' ') + "99\r\n";
  text += "  3 2 1 0 0 3 1 7 #" + comment + "\r\n";
  Write("LONG.DAT", text);
  g2d::ShowMessage("Error -> old", 4);
  Body body;
  body.LoadDat("long.dat");
  EXPECT_TRUE(StatusLineEmpty());
  EXPECT_EQ(body.GetPoints().Count(), 3);
  ASSERT_EQ(body.Facets.Count(), 2);
  EXPECT_EQ(Of(body).facets[1], (std::vector<int>{3, 2, 1, 0, 0, 3, 1, 7}));
}

TEST_F(ObjectFileTest, MissingHashReadsTheFacetsAsPoints) {
  Write("NOHASH.DAT", "1 2 3 >\r\n4 5 6 >\r\n  1 2 3 0 0 3 1 7 >\r\n  2 1 3 0 0 3 1 7 #\r\n");
  Body body;
  body.LoadDat("nohash.dat");
  // Both facet lines turn into points made of their first three numbers. The "#" at the end of the
  // last line is not noticed either, since only the first character after z is looked at.
  ASSERT_EQ(body.GetPoints().Count(), 4);
  EXPECT_EQ(body.Facets.Count(), 0);
  EXPECT_EQ(body.GetPoint(3)->GetXYZ(), (Vector3{1, 2, 3}));  // the fourth number is its marker
  EXPECT_TRUE(StatusLineEmpty());
}

TEST_F(ObjectFileTest, LineEndsOfUnixOldMacsAndTheEndOfDosText) {
  std::string unix_text = kBoxFile, cr_text = kBoxFile;
  for (std::size_t at; (at = unix_text.find('\r')) != std::string::npos;) unix_text.erase(at, 1);
  for (std::size_t at; (at = cr_text.find('\n')) != std::string::npos;) cr_text.erase(at, 1);
  Write("UNIX.DAT", unix_text);
  Write("CR.DAT", cr_text);
  // The text behind Ctrl-Z would be a format error if it were read.
  Write("CTRLZ.DAT", std::string(kBoxFile) + "\x1A" + "garbage\r\n");
  // Subtracting 3 drops the terminating zero of the literal and the final CR LF.
  Write("NOEND.DAT", std::string(kBoxFile, sizeof kBoxFile - 3));  // no line end at the end
  Body box;
  AddBox(box);
  for (const char* name : {"unix.dat", "cr.dat", "ctrlz.dat", "noend.dat"}) {
    SCOPED_TRACE(name);
    g2d::ShowMessage("Error -> old", 4);
    Body body;
    body.LoadDat(name);
    EXPECT_EQ(Of(body), Of(box));
    EXPECT_TRUE(StatusLineEmpty());
  }
}

TEST_F(ObjectFileTest, MissingFileChangesNothing) {
  Body body;
  body.AddPoint(1, 1, 1);
  // A wildcard, a path and an empty name get the same answer as a file that is not there, and the
  // body keeps its point.
  for (const char* name : {"nothere.dat", "*       .dat", "../x.dat", ""}) {
    SCOPED_TRACE(name);
    g2d::ShowMessage("", 0);
    body.LoadDat(name);
    EXPECT_EQ(body.GetPoints().Count(), 1);
    EXPECT_TRUE(Shows(kDatNotFound, 4));
  }
}

TEST_F(ObjectFileTest, FailedSavesAreReportedAndKeepTheOlderFile) {
  Body box;
  AddBox(box);
  struct Case {
    const char* name;
    const char* file;
    dos::Op fail;  // Op::Read: nothing injected
  };
  // The first four names are refused as names. The last two are valid and fail on an injected
  // error, once when the file is made and once while it is being written.
  const Case cases[] = {
      {"the editor's untouched template", "*       .dat", dos::Op::Read},
      {"a name longer than 8.3", "toolongname.dat", dos::Op::Read},
      {"a path", "sub/box.dat", dos::Op::Read},
      {"no name", "", dos::Op::Read},
      {"the file cannot be made", "keep.dat", dos::Op::Create},
      {"the disk is full", "keep.dat", dos::Op::Write},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Written anew for each case, through the host's own streams, so injected failures do not
    // touch it.
    Write("KEEP.DAT", "older");
    if (c.fail != dos::Op::Read) dos::InjectFailure(c.fail, dos::kDiskWriteError);
    g2d::ShowMessage("", 0);
    box.SaveDat(c.file);
    EXPECT_TRUE(Shows(kDatNotWritten, 4));
    EXPECT_EQ(Read("KEEP.DAT"), "older");
    // No half-written temporary may remain, not even when writing itself fails.
    EXPECT_EQ(Files(), (std::vector<std::string>{"KEEP.DAT"}));
    dos::ClearInjectedFailures();
  }
  // A directory holding the name: nothing replaces it, nothing is left.
  std::filesystem::create_directory("DIR.DAT");
  g2d::ShowMessage("", 0);
  // A directory cannot be replaced by a file, so the save fails at its last step or before, and
  // the temporary must be gone either way.
  box.SaveDat("dir.dat");
  EXPECT_TRUE(Shows(kDatNotWritten, 4));
  EXPECT_TRUE(std::filesystem::is_directory("DIR.DAT"));
  EXPECT_EQ(Files(), (std::vector<std::string>{"DIR.DAT", "KEEP.DAT"}));
}

TEST_F(ObjectFileTest, ABodyThatWouldNotReadBackIsNotSaved) {
  // Coordinates that print longer than a line a reader takes, or that are
  // no numbers: the older file stays and the failure is reported.
  const Real huge = 1e260, inf = std::numeric_limits<Real>::infinity(), nan = std::numeric_limits<Real>::quiet_NaN();
  // 1e260 prints with 261 digits before the point, more than the 255 characters a line may have.
  // Infinity and NaN have no number text that the reader accepts.
  for (Vector3 bad : {Vector3{huge, 0, 0}, {0, -huge, 0}, {inf, 0, 0}, {0, 0, nan}}) {
    SCOPED_TRACE(bad.x + bad.y);
    Body body;
    AddBox(body);
    body.GetPoint(3)->Init(bad.x, bad.y, bad.z);
    Write("KEEP.DAT", "older");
    g2d::ShowMessage("", 0);
    body.SaveDat("keep.dat");
    EXPECT_TRUE(Shows(kDatNotWritten, 4));
    EXPECT_EQ(Read("KEEP.DAT"), "older");
    EXPECT_EQ(Files(), (std::vector<std::string>{"KEEP.DAT"}));
  }
  // As large as lines allow: saved, and read back alike.
  Body body;
  AddBox(body);
  // About 75 characters for each coordinate, so all three and the marker stay within 255. The
  // comment behind them may be cut.
  body.GetPoint(3)->Init(-1e70, 1e70, -1e70);
  body.SaveDat("keep.dat");
  Body again;
  again.LoadDat("keep.dat");
  EXPECT_TRUE(Shows(" ", 0));
  ASSERT_EQ(again.GetPoints().Count(), 8);
  // Compared as a ratio, because an absolute tolerance means nothing at a size of 1e70.
  EXPECT_NEAR(again.GetPoint(3)->X / -1e70, 1.0, 1e-12);
  EXPECT_EQ(again.Facets.Count(), 6);
}

TEST_F(ObjectFileTest, TemporaryNameOfATemporaryName) {
  Body box;
  AddBox(box);
  // The name asked for is the very name a save uses for its temporary, and the result must still
  // be one complete file.
  box.SaveDat("box.$$$");
  EXPECT_EQ(Read("BOX.$$$"), kBoxFile);
  EXPECT_EQ(Files(), (std::vector<std::string>{"BOX.$$$"}));
}

// Every state the directory may be in when a save starts: the older files
// are never lost, nothing is written into a file that has other names,
// and a save that cannot be done says so.
TEST_F(ObjectFileTest, SavingNeverLosesAFileNorWritesThroughALink) {
  namespace fs = std::filesystem;
  // The process id keeps runs at the same time apart. The hard links below need this path and the
  // scratch directory on one file system.
  const fs::path outside = fs::temp_directory_path() / ("tarno-outside-" + std::to_string(getpid()));
  struct Case {
    const char* what;
    std::function<void()> prepare;
    bool saved;
    std::vector<std::pair<std::string, std::string>> after;  // host name, content ("box": the new file)
  };
  // A save puts a new file in place of the old name, so a hard link is parted from the file
  // elsewhere and that file keeps its text. A leftover temporary that is a link is likewise not
  // written through. A read-only file or temporary makes the save fail, with both left as they
  // are.
  const Case cases[] = {
      {"case twins: the exact name is replaced", [] { Write("BOX.DAT", "old"); Write("Box.Dat", "twin"); }, true,
       {{"BOX.DAT", "box"}, {"Box.Dat", "twin"}}},
      {"case twins without the exact name: the one that opens",
       [] { Write("Box.Dat", "first"); Write("box.dat", "second"); }, true,
       {{"Box.Dat", "box"}, {"box.dat", "second"}}},
      {"a read-only file", [] { Write("BOX.DAT", "old"); fs::permissions("BOX.DAT", fs::perms::owner_read); }, false,
       {{"BOX.DAT", "old"}}},
      {"a hard link to a file elsewhere", [&] { Write(outside, "outside"); fs::create_hard_link(outside, "BOX.DAT"); },
       true, {{"BOX.DAT", "box"}}},
      {"a temporary left as a hard link",
       [&] { Write("BOX.DAT", "old"); Write(outside, "outside"); fs::create_hard_link(outside, "BOX.$$$"); }, true,
       {{"BOX.DAT", "box"}}},
      {"a read-only temporary left",
       [] { Write("BOX.DAT", "old"); Write("BOX.$$$", "left"); fs::permissions("BOX.$$$", fs::perms::owner_read); },
       false, {{"BOX.$$$", "left"}, {"BOX.DAT", "old"}}},
  };
  Body box;
  AddBox(box);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const auto& entry : fs::directory_iterator(".")) fs::remove_all(entry.path());
    // Removed as well, so that its presence later in the round tells whether this case made it.
    fs::remove(outside);
    c.prepare();
    g2d::ShowMessage("", 0);
    box.SaveDat("box.dat");
    EXPECT_TRUE(c.saved ? StatusLineEmpty() : Shows(kDatNotWritten, 4));
    std::vector<std::pair<std::string, std::string>> after;
    for (const std::string& name : Files()) {
      const std::string bytes = Read(name);
      // The full text is shortened to "box", to match the table and to keep failure messages
      // readable.
      after.emplace_back(name, bytes == kBoxFile ? "box" : bytes);
    }
    EXPECT_EQ(after, c.after);
    if (fs::exists(outside)) {
      // A write through the link would show up here, since both names share one content.
      EXPECT_EQ(Read(outside), "outside");
    }
    if (c.what == std::string("a read-only file")) {
      // The save may not lift the protection on its way to failing.
      EXPECT_EQ(fs::status("BOX.DAT").permissions(), fs::perms::owner_read);
    }
  }
  fs::remove(outside);

  // An ordinary user, whom the directory would let erase the file.
  for (const auto& entry : fs::directory_iterator(".")) fs::remove_all(entry.path());
  Write("BOX.DAT", "old");
  fs::permissions("BOX.DAT", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  // The superuser can write to a file whatever its permission bits say, so this part runs with
  // ordinary rights. Replacing a name asks for write permission on the directory and not on the
  // file, so the file's own mode has to be respected by the save itself. The lambda reports
  // through its result, 0 when the expected message is shown.
  const int failed = testsupport::AsOrdinaryUser([&box] {
    g2d::ShowMessage("", 0);
    box.SaveDat("box.dat");
    return Shows(kDatNotWritten, 4) ? 0 : 1;
  });
  EXPECT_EQ(failed, 0);
  // No temporary is left either, and below, the old text and the file's mode are unchanged.
  EXPECT_EQ(Files(), std::vector<std::string>{"BOX.DAT"});
  EXPECT_EQ(Read("BOX.DAT"), "old");
  EXPECT_EQ(fs::status("BOX.DAT").permissions(),
            fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
}

}  // namespace
