#include "graphics2d/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace g2d {

namespace {

constexpr int kSignificantDigits = 15;
constexpr int kMaxWidth = 255;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexDigit(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

std::size_t SkipBlanks(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  return i;
}

// Halves away from zero; the callers pass small logarithms only.
int RoundAway(double x) { return static_cast<int>(std::round(x)); }

// A positive value as significant digits: value = 0.digits x 10^point.
struct Decimal {
  std::string digits;  // no leading zero; empty for zero
  int point = 0;
};

// Keeps `keep` digits, rounding the first dropped one half away from zero.
void RoundTo(Decimal& d, int keep) {
  if (keep < 0) {
    d.digits.clear();
    return;
  }
  const auto k = static_cast<std::size_t>(keep);
  if (k >= d.digits.size()) return;
  const bool up = d.digits[k] >= '5';
  d.digits.resize(k);
  if (!up) return;
  std::size_t i = k;
  while (i > 0 && d.digits[i - 1] == '9') d.digits[--i] = '0';
  if (i == 0) {
    // All nines (or nothing kept): the carry makes one more leading digit.
    d.digits.insert(d.digits.begin(), '1');
    ++d.point;
  } else {
    ++d.digits[i - 1];
  }
}

// The value's first significant digits, taken from 18 correctly rounded ones.
Decimal Digits(double magnitude) {
  Decimal d;
  if (magnitude == 0.0) return d;
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.17e", magnitude);  // d.ddd...e+XX
  const std::string_view text(buffer);
  const std::size_t e = text.find('e');
  d.digits.push_back(text[0]);
  d.digits.append(text.substr(2, e - 2));
  d.point = std::atoi(buffer + e + 1) + 1;
  RoundTo(d, kSignificantDigits);
  return d;
}

char DigitAt(const Decimal& d, int index) {
  return index >= 0 && static_cast<std::size_t>(index) < d.digits.size()
             ? d.digits[static_cast<std::size_t>(index)]
             : '0';
}

// A minus sign for a negative value, the integer digits (at least one) and,
// when decimals > 0, a point and that many decimals.
std::string Fixed(double x, int decimals) {
  Decimal d = Digits(std::fabs(x));
  RoundTo(d, d.point + decimals);
  std::string text = x < 0.0 ? "-" : "";
  if (d.digits.empty() || d.point <= 0) {
    text += '0';
  } else {
    for (int i = 0; i < d.point; ++i) text += DigitAt(d, i);
  }
  if (decimals > 0) {
    text += '.';
    for (int i = d.point; i < d.point + decimals; ++i) text += DigitAt(d, i);
  }
  return text;
}

// A sign position (blank or minus), one digit, a point, the further
// digits, E, the exponent's sign and four exponent digits.
std::string Exponent(double x, int significant) {
  Decimal d = Digits(std::fabs(x));
  RoundTo(d, significant);
  const int exponent = d.digits.empty() ? 0 : d.point - 1;
  std::string text = x < 0.0 ? "-" : " ";
  text += DigitAt(d, 0);
  text += '.';
  for (int i = 1; i < significant; ++i) text += DigitAt(d, i);
  char tail[16];
  std::snprintf(tail, sizeof tail, "E%c%04d", exponent < 0 ? '-' : '+', std::abs(exponent));
  return text + tail;
}

}  // namespace

bool IsZero(double x) { return std::fabs(x) < 1E-10; }

std::string StrInteger(std::int16_t value) { return std::to_string(value); }

std::int16_t ValInteger(std::string_view text) {
  std::size_t i = SkipBlanks(text);
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  std::uint64_t value = 0;
  std::size_t digits = 0;
  if (i < text.size() && text[i] == '$') {
    for (++i; i < text.size() && HexDigit(text[i]) >= 0; ++i, ++digits) {
      value = value * 16 + static_cast<std::uint64_t>(HexDigit(text[i]));
      if (value > 0xFFFFFFFFu) return 0;
    }
  } else {
    const std::uint64_t limit = negative ? 2147483648u : 2147483647u;
    for (; i < text.size() && IsDigit(text[i]); ++i, ++digits) {
      value = value * 10 + static_cast<std::uint64_t>(text[i] - '0');
      if (value > limit) return 0;
    }
  }
  if (digits == 0 || i != text.size()) return 0;
  auto bits = static_cast<std::uint32_t>(value);
  if (negative) bits = 0u - bits;
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(bits & 0xFFFFu));
}

double ValReal(std::string_view text) {
  std::size_t i = SkipBlanks(text);
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  const std::size_t start = i;
  auto digits = [&] {
    const std::size_t from = i;
    while (i < text.size() && IsDigit(text[i])) ++i;
    return i > from;
  };
  if (!digits()) return 0.0;
  if (i < text.size() && text[i] == '.') {
    ++i;
    if (!digits()) return 0.0;
  }
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    if (!digits()) return 0.0;
  }
  if (i != text.size()) return 0.0;
  double value = 0.0;
  const char* first = text.data() + start;
  const char* last = text.data() + text.size();
  const auto [end, error] = std::from_chars(first, last, value, std::chars_format::general);
  if (error != std::errc{} || end != last || !std::isfinite(value)) return 0.0;
  // Zero has no sign here, so that "-0" shows as "0" again.
  return negative && value != 0.0 ? -value : value;
}

std::string RealToStr(double x, int width) {
  const int w = std::clamp(width, 0, kMaxWidth);
  if (!std::isfinite(x)) return std::string(static_cast<std::size_t>(w), '%');
  // About the number of characters before the point, the sign included.
  double d = 1.0;
  if (!IsZero(x)) d = std::log10(std::fabs(x)) + 1.0 + (x < 0.0 ? 1.0 : 0.0);

  std::string text;
  if (std::trunc(d) > w) {
    if (w < 8) return std::string(static_cast<std::size_t>(w), '%');
    text = Exponent(x, std::max(2, w - 8));
  } else if (d + 1.0 >= w || IsZero(x - std::trunc(x))) {
    text = Fixed(x, 0);
  } else {
    const int before = RoundAway(d);
    const int decimals = w - before - 1;
    text = Fixed(x, decimals);
    // Only zeros of the fraction go: with no decimals a narrow field would
    // otherwise lose the digits of "0" or "-0".
    if (decimals > 0) {
      while (static_cast<int>(text.size()) > before + 1 && text.back() == '0') text.pop_back();
      if (text.back() == '.') text.pop_back();
    }
  }
  text.erase(0, text.find_first_not_of(' '));
  if (text.size() > kMaxNumberText) text.resize(kMaxNumberText);
  return text;
}

}  // namespace g2d
