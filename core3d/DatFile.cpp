#include "core3d/DatFile.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

#include "core3d/Rounding.h"

namespace core3d {

namespace {

constexpr int kMaxItems = 16380;  // a body's points, and its facets
constexpr int kIntegerMin = -32768, kIntegerMax = 32767;

// x with two decimals, right-aligned in at least 7 characters. An exact
// half of the last decimal rounds away from zero; a zero never gets a sign.
void AppendFixed(std::string& out, Real x) {
  if (x == 0.0) x = 0.0;
  // The halves are the odd multiples of 1/8: scaling by 8 is exact.
  const Real eighths = std::fabs(x) * 8.0;
  if (eighths < 1e15 && eighths == std::floor(eighths) && std::fmod(eighths, 2.0) == 1.0)
    x = std::nextafter(
        x, x > 0.0 ? std::numeric_limits<Real>::infinity() : -std::numeric_limits<Real>::infinity());
  char buffer[400];
  const int length = std::snprintf(buffer, sizeof buffer, "%7.2f", x);
  if (length > 0)
    out.append(buffer, static_cast<std::size_t>(length) < sizeof buffer ? length : sizeof buffer - 1);
}

void AppendInt(std::string& out, int v) {
  char buffer[16];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, v);
  (void)error;
  out.append(buffer, end);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Decimal notation: optional sign, digits with an optional point (at least
// one digit in all), optional exponent E or e with optional sign and digits.
bool IsDecimal(std::string_view t) {
  std::size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < t.size() && IsDigit(t[i])) ++i, ++digits;
  if (i < t.size() && t[i] == '.') {
    ++i;
    while (i < t.size() && IsDigit(t[i])) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    std::size_t exponent_digits = 0;
    while (i < t.size() && IsDigit(t[i])) ++i, ++exponent_digits;
    if (exponent_digits == 0) return false;
  }
  return i == t.size();
}

bool IsTerminator(char c) { return c == ' ' || c == '#' || c == '>'; }

}  // namespace

std::string DatPointLine(int k, bool last, Real x, Real y, Real z) {
  std::string line = " ";
  for (Real v : {x, y, z}) {
    AppendFixed(line, v);
    line += ' ';
  }
  line += last ? '#' : '>';
  line += "   Punkt ";
  AppendInt(line, k);
  return line;
}

std::string DatFacetLine(int k, bool last, int v1, int v2, int v3, int v4, int v5, int n, int pn,
                         int colour) {
  std::string line = "  ";
  for (int v : {v1, v2, v3, v4, v5, n, pn, colour}) {
    AppendInt(line, v);
    line += ' ';
  }
  line += last ? '#' : '>';
  line += "          Facette ";
  AppendInt(line, k);
  return line;
}

int DatScanNumber(std::size_t& pos, std::string_view line, Real& value, int& section) {
  value = 0.0;
  if (pos > line.size()) pos = line.size();
  while (pos < line.size() && line[pos] == ' ') ++pos;
  if (pos < line.size() && line[pos] == '#') ++section;
  const std::size_t start = pos;
  while (pos < line.size() && !IsTerminator(line[pos])) ++pos;
  std::string_view token = line.substr(start, pos - start);
  if (!IsDecimal(token)) return 1;
  if (token.front() == '+') token.remove_prefix(1);
  Real v = 0.0;
  const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), v);
  if (error != std::errc() || end != token.data() + token.size() || !std::isfinite(v)) return 2;
  value = v;
  return 0;
}

DatReader::Result DatReader::Read(std::string_view line, bool cut) {
  cut_ = cut;
  return section_ == 1 ? ReadPoint(line) : ReadFacet(line);
}

int DatReader::Scan(std::size_t& pos, std::string_view line, Real& value) {
  const int error = DatScanNumber(pos, line, value, section_);
  if (error == 0 && cut_ && pos == line.size()) {
    value = 0.0;
    return 3;
  }
  return error;
}

DatReader::Result DatReader::ReadPoint(std::string_view line) {
  std::size_t pos = 0;
  Real v[3];
  for (Real& c : v)
    if (Scan(pos, line, c) != 0) return Result::Error;
  if (offset_ + points_read_ >= kMaxItems) return Result::Error;
  // The marker: only a "#" matters, and whatever follows is a comment.
  Real marker;
  DatScanNumber(pos, line, marker, section_);
  point = {v[0], v[1], v[2]};
  ++points_read_;
  return Result::Point;
}

DatReader::Result DatReader::ReadFacet(std::string_view line) {
  std::size_t pos = 0;
  Real v[8];
  for (Real& c : v)
    if (Scan(pos, line, c) != 0) return Result::Error;
  if (facets_ >= kMaxItems) return Result::Error;
  int r[8];
  for (int i = 0; i < 8; ++i) r[i] = Round(i < 5 ? v[i] + offset_ : v[i]);
  const int n = r[5], pn = r[6], colour = r[7];
  if (n < 1 || n > 5) return Result::Error;
  // The colour is taken as read, as PROPERTY sets it; the shading clamps it.
  if (pn < kIntegerMin || pn > kIntegerMax || colour < kIntegerMin || colour > kIntegerMax) return Result::Error;
  // The vertices in use address the points of this file; the others are
  // kept as they come, within the range of a vertex number.
  for (int i = 0; i < 5; ++i) {
    const bool used = i < n;
    if (used && (r[i] <= offset_ || r[i] > offset_ + points_read_)) return Result::Error;
    if (!used && (r[i] < kIntegerMin || r[i] > kIntegerMax)) return Result::Error;
  }
  facet = {r[0], r[1], r[2], r[3], r[4], n, pn, colour};
  ++facets_;
  return Result::Facet;
}

}  // namespace core3d
