/*
 * Pins down the mapping between code page 437 bytes and Unicode in both directions. Converting a
 * string to bytes keeps control characters such as line ends and tabs, while converting bytes to
 * UTF-8 draws them as glyphs.
 */
#include "platform/text/Cp437.h"

#include <gtest/gtest.h>

namespace {

TEST(Cp437, SystemTextsWithUmlautsBecomeSingleBytes) {
  struct Case { std::string utf8; std::string bytes; };
  // Literals break after an escape when the next letter is a hex digit, as b is in \x9A followed
  // by berlauf.
  const Case cases[] = {
      {"Heap-Überlauf", "Heap-\x9A" "berlauf"},
      {"unterstützt", "unterst\x81tzt"},
      {"groß", "gro\xE1"},
      {"Ändern", "\x8E" "ndern"},
      {"daß erfüllt", "da\xE1 erf\x81llt"},
      {"äöüÄÖÜ", "\x84\x94\x81\x8E\x99\x9A"},
      {"│─┌┐└┘", "\xB3\xC4\xDA\xBF\xC0\xD9"},
      {"line\r\n\ttab", "line\r\n\ttab"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(cp437::FromUtf8(c.utf8), c.bytes) << c.utf8;
    EXPECT_EQ("Heap-Überlauf"_cp, "Heap-\x9A" "berlauf");
  }
}

TEST(Cp437, EveryByteHasAGlyphThatMapsBack) {
  for (int b = 0; b < 256; ++b) {
    const char32_t u = cp437::ToUnicode(static_cast<std::uint8_t>(b));
    EXPECT_EQ(cp437::FromUnicode(u), b) << "byte " << b;
    // Zero is left out of the string round trip because ToUtf8 shows it as a blank, which would
    // come back as 0x20.
    if (b != 0) {
      const std::string one(1, static_cast<char>(b));
      EXPECT_EQ(cp437::FromUtf8(cp437::ToUtf8(one)), one) << "byte " << b;
    }
  }
  struct Case { std::uint8_t byte; char32_t unicode; };
  for (const Case c : {Case{0x01, U'☺'}, Case{0x03, U'♥'}, Case{0x0A, U'◙'}, Case{0x1F, U'▼'},
                       Case{0x7F, U'⌂'}, Case{0x80, U'Ç'}, Case{0x9E, U'₧'}, Case{0xE1, U'ß'},
                       Case{0xE6, U'µ'}, Case{0xF0, U'≡'}, Case{0xFE, U'■'}, Case{0xFF, 0xA0}}) {
    EXPECT_EQ(cp437::ToUnicode(c.byte), c.unicode) << int(c.byte);
  }
}

TEST(Cp437, ToUtf8ShowsGlyphsAndZeroAsBlank) {
  // The explicit length of 4 carries the zero byte into the string; without it the text would end
  // after \x01.
  EXPECT_EQ(cp437::ToUtf8(std::string("\x01\x00\x9A\xDB", 4)), "☺ Ü█");
  EXPECT_EQ(cp437::ToUtf8("a\nb"), "a◙b");
}

TEST(Cp437, UnknownAndMalformedInputBecomesQuestionMarks) {
  struct Case { std::string utf8; std::string bytes; };
  const Case cases[] = {
      {"€", "?"},                      // no CP437 form
      {"😀x", "?x"},                   // four-byte character
      {"a\x80z", "a?z"},              // stray continuation byte
      {"\xC3", "?"},                  // truncated sequence
      {"\xC0\xAFz", "?z"},           // overlong '/'
      {"\xED\xA0\x80", "?"},          // surrogate
      {"\xFF\xFE", "??"},
      {"β", "\xE1"},                   // Greek beta looks like the sharp s
  };
  for (const Case& c : cases) EXPECT_EQ(cp437::FromUtf8(c.utf8), c.bytes);
  // A single character without a CP437 form gives -1; the question mark appears only when whole
  // strings are converted.
  EXPECT_EQ(cp437::FromUnicode(0x20AC), -1);
}

}  // namespace
