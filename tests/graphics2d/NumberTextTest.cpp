/*
 * Checks that numbers and the short texts shown in entry fields convert into each other: 16-bit
 * integers through ValInteger and StrInteger, reals through ValReal and RealToStr. Most tests walk
 * a table of inputs and expected results and add the input to the failure message, so that the
 * failing row can be found. No screen or other state is set up, so the tests do not depend on
 * their order.
 */
#include "graphics2d/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace {

struct IntegerCase {
  const char* text;
  std::int16_t value;
};

// 32768 is 0x8000, whose low 16 bits read as a signed value give -32768; -32769 ends in 0x7FFF and
// gives 32767. Hexadecimal digits may fill all 32 bits, so $FFFFFFFF is accepted and gives -1.
TEST(NumberTextTest, IntegerTextKeepsTheLow16BitsOfA32BitValue) {
  const IntegerCase cases[] = {
      {"12", 12},
      {"-12", -12},
      {"+5", 5},
      {"   7", 7},
      {"0", 0},
      {"-0", 0},
      {"32767", 32767},
      {"32768", -32768},
      {"-32768", -32768},
      {"-32769", 32767},
      {"65537", 1},
      {"2147483647", -1},
      {"-2147483647", 1},
      {"$10", 16},
      {"$ff", 255},
      {"$FFFF", -1},
      {"$FFFFFFFF", -1},
      {"-$10", -16},
      {"$0000000000012", 18},
  };
  for (const auto& c : cases) EXPECT_EQ(g2d::ValInteger(c.text), c.value) << '"' << c.text << '"';
}

// One bad character refuses the whole text: "12a" gives 0, not 12. A value outside 32 bits is
// refused rather than cut down: the low 16 bits of -2147483649 would give -1.
TEST(NumberTextTest, IntegerTextThatIsNotANumberReadsAsZero) {
  const char* const cases[] = {
      "",        " ",   "-",  "+",   "$",           "12a",         "1 2",        "1.5",
      "0x10",    "1e3", "$G", "--1", "2147483648",  "-2147483649", "$100000000", "4294967296",
      "99999999999999999999999999999999999999",
  };
  for (const char* text : cases) EXPECT_EQ(g2d::ValInteger(text), 0) << '"' << text << '"';
}

TEST(NumberTextTest, IntegerTextRoundTripsEveryValue) {
  // The counter is an int because a 16-bit one could never exceed 32767, and the loop would not
  // end.
  for (int v = std::numeric_limits<std::int16_t>::min(); v <= std::numeric_limits<std::int16_t>::max(); ++v) {
    const auto value = static_cast<std::int16_t>(v);
    ASSERT_EQ(g2d::ValInteger(g2d::StrInteger(value)), value);
  }
  EXPECT_EQ(g2d::StrInteger(-32768), "-32768");
}

struct RealCase {
  const char* text;
  double value;
};

TEST(NumberTextTest, RealTextInThePlatformsSyntax) {
  const RealCase cases[] = {
      {"3", 3.0},           {"-2.5", -2.5},    {"+0.5", 0.5},         {"  1E3", 1000.0},
      {"1e-3", 0.001},      {"2.5E+2", 250.0}, {"1.0E+0012", 1e12},   {"-1.23E-0011", -1.23e-11},
      {"0.0001", 0.0001},   {"007", 7.0},      {"1E-400", 0.0},
  };
  // The comparison is exact, so the parsed value must be the very double the compiler makes of the
  // literal. "1E-400" is too small for a double and becomes 0.
  for (const auto& c : cases) EXPECT_EQ(g2d::ValReal(c.text), c.value) << '"' << c.text << '"';
  // Zero carries no sign, so a field that showed "-0" shows "0" next time.
  EXPECT_FALSE(std::signbit(g2d::ValReal("-0")));
  // -0.0 compares equal to 0.0, so only the sign bit can show that the minus was dropped.
  EXPECT_FALSE(std::signbit(g2d::ValReal("-0.0E+0000")));
}

TEST(NumberTextTest, RealTextThatIsNotANumberReadsAsZero) {
  const char* const cases[] = {
      "",    " ",      "inf",    "-inf",  "nan", "NaN", "Infinity", "0x1p3", "0x10", "1,5",
      ".5",  "5.",     "1e",     "1e+",   "e5",  "--1", "1.5.2",    "1 5",   "abc",  "$10",
      "1e400", "-1e400", "1.5x",
  };
  for (const char* text : cases) {
    const double value = g2d::ValReal(text);
    EXPECT_EQ(value, 0.0) << '"' << text << '"';
    EXPECT_FALSE(std::signbit(value)) << '"' << text << '"';
  }
}

// The width counts cells but does not strictly limit the text: 99999.6 in 5 cells gives the six
// characters of "100000".
struct ShownCase {
  double value;
  int width;
  const char* text;
};

// The width decides the notation: 123456789012 is written out in 12 cells but becomes "1.23E+0011"
// in 11. Below eight cells a value that is too long gives one percent sign per cell, as 1e6 does
// in 5. Rounding can carry into the exponent: 9.96e20 becomes "1.0E+0021".
TEST(NumberTextTest, RealToStrChoosesFixedExponentOrPercentNotation) {
  const double inf = std::numeric_limits<double>::infinity();
  const ShownCase cases[] = {
      // A field of five cells, as every solid dialog has.
      {0.0, 5, "0"},
      {5.0, 5, "5"},
      {3.0, 5, "3"},
      {2.5, 5, "2.5"},
      {0.5, 5, "0.5"},
      {-0.5, 5, "-0.5"},
      {0.05, 5, "0.05"},
      {-0.05, 5, "-0.05"},
      {0.0001, 5, "0.0001"},
      {12345.6, 5, "12346"},
      {99999.6, 5, "100000"},
      {100.0, 5, "100"},
      {1e6, 5, "%%%%%"},
      {-1234.0, 4, "%%%%"},
      // Halves go away from zero, also where a binary value lies just below.
      {2.5, 1, "3"},
      {-2.5, 2, "-3"},
      {1.25, 3, "1.3"},
      {2.675, 4, "2.68"},
      // Exponent notation from eight cells on: ten characters at least.
      {1e12, 10, "1.0E+0012"},
      {-1e12, 10, "-1.0E+0012"},
      {1e12, 8, "1.0E+0012"},
      {1e12, 9, "1.0E+0012"},
      {1.25e12, 10, "1.3E+0012"},
      {9.96e20, 10, "1.0E+0021"},
      {123456789012.0, 11, "1.23E+0011"},
      {123456789012.0, 12, "123456789012"},
      {1e300, 12, "1.000E+0300"},
      // Digits past the 15th significant one are zeros.
      {1e20, 25, "100000000000000000000"},
      {0.1 + 0.2, 20, "0.3"},
      // Values that cannot be shown.
      {inf, 5, "%%%%%"},
      {-inf, 3, "%%%"},
      {std::nan(""), 8, "%%%%%%%%"},
      {0.0, 0, ""},
      // No decimals at all: the integer digits stay whole.
      {-0.005, 1, "-0"},
      {0.005, 0, "0"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(g2d::RealToStr(c.value, c.width), c.text) << c.value << " in " << c.width << " cells";
}

TEST(NumberTextTest, RealToStrOfSmallValues) {
  // Below 1E-10 a value counts as zero for the choice of notation.
  EXPECT_EQ(g2d::RealToStr(1e-300, 5), "0");
  // The sign outlives rounding to zero here; it goes only when ValReal reads the text back.
  EXPECT_EQ(g2d::RealToStr(-1e-300, 5), "-0");
  EXPECT_EQ(g2d::RealToStr(4.9e-324, 255), "0");
  // The widest field asks for 262 decimals: the zeros are trimmed again.
  EXPECT_EQ(g2d::RealToStr(1.5e-9, 255), "0.0000000015");
  EXPECT_EQ(g2d::RealToStr(-1.5e-9, 300), "-0.0000000015");
}

// Texts are compared, not values, because showing may round: 1.25 in 3 cells is "1.3" and reads
// back as 1.3. What must hold is that showing it again changes nothing.
TEST(NumberTextTest, ShownRealsReadBackAsTheyWereShown) {
  for (const double value : {0.0001, 2.5, -0.5, 12345.0, 1e12, -3.75e-7, 42.125})
    for (const int width : {5, 8, 10, 14}) {
      const std::string text = g2d::RealToStr(value, width);
      // Percent signs read back as 0, which would then be shown as "0", so these texts cannot
      // round-trip.
      if (text.find('%') != std::string::npos) continue;
      EXPECT_EQ(g2d::RealToStr(g2d::ValReal(text), width), text) << value << " in " << width;
    }
  EXPECT_EQ(g2d::ValReal(g2d::RealToStr(0.0001, 5)), 0.0001);
  EXPECT_EQ(g2d::ValReal(g2d::RealToStr(1e6, 5)), 0.0);
}

}  // namespace
