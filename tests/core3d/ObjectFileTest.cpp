#include "core3d/DatFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace core3d;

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

TEST(DatLine, NumbersWithTwoDecimals) {
  struct Case {
    Real x;
    const char* text;
  };
  const Case cases[] = {
      {0.0, "   0.00"},         {-0.0, "   0.00"},        {-0.001, "  -0.00"},
      {0.125, "   0.13"},       {-0.375, "  -0.38"},       {2.675, "   2.67"},  // 2.675 is a little less
      {0.625, "   0.63"},       {1.5, "   1.50"},          {99.994999, "  99.99"},
      {1234.5, "1234.50"},      {-1234.5, "-1234.50"},     {1e9, "1000000000.00"},
      {130.0, " 130.00"},       {6.1e-15, "   0.00"},      {-6.1e-15, "  -0.00"},
  };
  for (const Case& c : cases) {
    const std::string line = DatPointLine(1, false, c.x, 0, 0);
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
  const Case cases[] = {
      {"  12.5 x", 0, 1, 12.5, 6, 0},   {"-50.00>", 0, 1, -50, 6, 0},   {"1e3", 0, 1, 1000, 3, 0},
      {"+4", 0, 1, 4, 2, 0},            {"-.5", 0, 1, -0.5, 3, 0},      {"5.", 0, 1, 5, 2, 0},
      {"1.5E-2#", 0, 1, 0.015, 6, 0},   {"7 8", 1, 1, 8, 3, 0},         {"  3", 0, 1, 3, 3, 0},
      {"", 0, 0, 0, 0, 0},              {"   ", 0, 0, 0, 3, 0},         {"# 1", 0, 0, 0, 0, 1},
      {"  #", 0, 0, 0, 2, 1},           {"> 1", 0, 0, 0, 0, 0},         {"abc", 0, 0, 0, 3, 0},
      {"1\t2", 0, 0, 0, 3, 0},          {"1,5", 0, 0, 0, 3, 0},         {"e5", 0, 0, 0, 2, 0},
      {".", 0, 0, 0, 1, 0},             {"1e", 0, 0, 0, 2, 0},          {"1e+", 0, 0, 0, 3, 0},
      {"inf", 0, 0, 0, 3, 0},           {"nan", 0, 0, 0, 3, 0},         {"1e400", 0, 0, 0, 5, 0},
      {"-1e400", 0, 0, 0, 6, 0},        {"0x10", 0, 0, 0, 4, 0},        {"$10", 0, 0, 0, 3, 0},
      {"--1", 0, 0, 0, 3, 0},           {"1.2.3", 0, 0, 0, 5, 0},       {"1e5.5", 0, 0, 0, 5, 0},
      {"9", 5, 0, 0, 1, 0},  // past the end: nothing is read there
  };
  for (const Case& c : cases) {
    std::size_t pos = c.start;
    Real value = -1;
    int section = 1;
    const int error = DatScanNumber(pos, c.line, value, section);
    SCOPED_TRACE(c.line);
    EXPECT_EQ(error == 0, c.ok == 1);
    EXPECT_EQ(value, c.value);
    EXPECT_EQ(pos, c.end);
    EXPECT_EQ(section, 1 + c.sections);
  }
}

std::vector<std::string> Lines(std::string_view text, std::vector<bool>* too_long = nullptr) {
  std::vector<std::string> lines;
  DatLines splitter;
  auto take = [&](std::string_view line, bool long_line) {
    lines.emplace_back(line);
    if (too_long) too_long->push_back(long_line);
    return true;
  };
  // In two pieces, to cross a chunk boundary.
  const std::size_t half = text.size() / 2;
  if (splitter.Feed(text.substr(0, half), take)) splitter.Feed(text.substr(half), take);
  splitter.Finish(take);
  return lines;
}

TEST(DatLines, LineEndsOfDosAndUnixAndTheEndOfText) {
  using V = std::vector<std::string>;
  EXPECT_EQ(Lines("a\r\nb\r\n"), (V{"a", "b"}));
  EXPECT_EQ(Lines("a\nb\n"), (V{"a", "b"}));
  EXPECT_EQ(Lines("a\r\nb"), (V{"a", "b"}));  // the last line without its end
  EXPECT_EQ(Lines("a\n\nb\n"), (V{"a", "", "b"}));
  EXPECT_EQ(Lines("a\r\nb\x1A" "c\r\n"), (V{"a", "b"}));  // Ctrl-Z ends the text
  EXPECT_EQ(Lines("a\r\n\x1A"), (V{"a"}));
  EXPECT_EQ(Lines("a\rb\r\n"), (V{"a\rb"}));  // a CR alone ends nothing
  EXPECT_EQ(Lines(""), V{});
}

TEST(DatLines, LongLinesAreFlagged) {
  std::vector<bool> flags;
  const std::string fits(255, '1'), over(256, '1');
  const std::vector<std::string> lines = Lines(fits + "\r\n" + over + "\r\n" + fits + "\n" + over + "1", &flags);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(flags, (std::vector<bool>{false, true, false, true}));
  EXPECT_EQ(lines[0], fits);
  EXPECT_EQ(lines[1], fits);  // cut to what a reader takes
}

TEST(DatLines, StopsWhenAsked) {
  DatLines splitter;
  int seen = 0;
  auto take = [&](std::string_view, bool) { return ++seen < 2; };
  EXPECT_FALSE(splitter.Feed("a\nb\nc\nd\n", take));
  splitter.Finish(take);
  EXPECT_EQ(seen, 2);
}

TEST(DatReader, PointsThenFacetsShiftedByTheBodysPoints) {
  DatReader reader(10, 0);
  ASSERT_EQ(reader.Read("   1.00    2.00    3.00 >   Punkt 1"), DatReader::Result::Point);
  EXPECT_EQ(reader.point, (Vector3{1, 2, 3}));
  EXPECT_EQ(reader.Read("4 5 6"), DatReader::Result::Point);  // no marker: still points
  EXPECT_EQ(reader.Section(), 1);
  ASSERT_EQ(reader.Read("  7 8 9#"), DatReader::Result::Point);
  EXPECT_EQ(reader.Section(), 2);
  ASSERT_EQ(reader.Read("  1 2 3 0 0 3 5 7 >          Facette 1"), DatReader::Result::Facet);
  const DatFacet& f = reader.facet;
  EXPECT_EQ((std::vector<int>{f.v1, f.v2, f.v3, f.v4, f.v5, f.n, f.pn, f.colour}),
            (std::vector<int>{11, 12, 13, 10, 10, 3, 5, 7}));
  // The "#" of a facet line is not looked at: more facet lines may follow.
  EXPECT_EQ(reader.Read("3 2 1 0 0 3 5 7 # anything"), DatReader::Result::Facet);
  EXPECT_EQ(reader.Read("3 2 1 0 0 3 5 7"), DatReader::Result::Facet);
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
    EXPECT_EQ(reader.PointsRead(), c.result == DatReader::Result::Point ? 1 : 0) << c.line;
  }
}

TEST(DatReader, FacetLinesItCannotUse) {
  const char* bad[] = {
      "1 2 3 0 0 0 1 7",        // no vertices
      "1 2 3 4 4 6 1 7",        // six
      "1 2 3 0 0 -1 1 7",
      "0 2 3 0 0 3 1 7",        // vertex 0
      "1 2 5 0 0 3 1 7",        // only four points were read
      "1 2 -3 0 0 3 1 7",
      "1 2 3 4 0 3 1 -1",       // colour below 0
      "1 2 3 4 0 3 1 256",      // colour beyond the palette
      "1 2 3 4 0 3 40000 7",    // body number beyond an Integer
      "1 2 3 4 0 3 -40000 7",
      "1 2 3 99999 0 3 1 7",    // an unused vertex number beyond an Integer
      "1 2 3 4 0 3 1",          // seven numbers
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
    for (int i = 0; i < 3; ++i) ASSERT_EQ(reader.Read("0 0 0"), DatReader::Result::Point);
    ASSERT_EQ(reader.Read("0 0 0 #"), DatReader::Result::Point);
    EXPECT_EQ(reader.Read(line), DatReader::Result::Error) << line;
  }
  // The unused vertex numbers are kept as the file has them.
  DatReader reader(0, 0);
  ASSERT_EQ(reader.Read("0 0 0#"), DatReader::Result::Point);
  ASSERT_EQ(reader.Read("1 -7 32767 0 0 1 0 255"), DatReader::Result::Facet);
  EXPECT_EQ(reader.facet.v2, -7);
  EXPECT_EQ(reader.facet.v3, 32767);
}

TEST(DatReader, NoRoomBeyondTheLargestBody) {
  DatReader points(16379, 0);
  EXPECT_EQ(points.Read("1 2 3"), DatReader::Result::Point);
  EXPECT_EQ(points.Read("1 2 3 #"), DatReader::Result::Error);
  DatReader facets(0, 16379);
  ASSERT_EQ(facets.Read("1 2 3 #"), DatReader::Result::Point);
  EXPECT_EQ(facets.Read("1 1 1 0 0 3 1 7"), DatReader::Result::Facet);
  EXPECT_EQ(facets.Read("1 1 1 0 0 3 1 7"), DatReader::Result::Error);
}

}  // namespace
