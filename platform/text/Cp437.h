#pragma once
// Texts of the system are code page 437 bytes, one byte a character.
// Source files are UTF-8: write a text with umlauts as "Heap-Überlauf"_cp.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace cp437 {

// UTF-8 to code page 437; a character that has no CP437 form becomes '?'.
std::string FromUtf8(std::string_view utf8);
// The same, but nothing when a character has no CP437 form (or the UTF-8
// is broken): for text that must be typed exactly as written.
std::optional<std::string> ExactFromUtf8(std::string_view utf8);
// Code page 437 to UTF-8, every byte as its glyph (01h-1Fh as the graphic
// symbols, so a line end becomes ◙; 0 is written as a blank).
std::string ToUtf8(std::string_view cp437);
// The Unicode character of one CP437 byte.
char32_t ToUnicode(std::uint8_t byte);
// The CP437 byte of one Unicode character, or -1 when it has none. Control
// characters (below 20h and 7Fh) map to themselves.
int FromUnicode(char32_t ch);

}  // namespace cp437

inline std::string operator""_cp(const char* text, std::size_t size) {
  return cp437::FromUtf8(std::string_view(text, size));
}
