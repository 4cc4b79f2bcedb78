#pragma once
// Object files (DatFile): the points and facets of one body as DOS text. One point
// line per point, then one facet line per facet; a "#" instead of ">"
// marks the last line of each section. Coordinates keep two decimals.
//
//    -50.00  -50.00  -50.00 >   Punkt 1
//   4 3 2 1 0 4 1 2 >          Facette 1
//
// Reading is one pass that stops at the first line it cannot use, keeping
// what came before; a file is hostile input.
#include <cstddef>
#include <string>
#include <string_view>

#include "core3d/Vector.h"

namespace core3d {

inline constexpr std::string_view kDatNotFound = "Error -> File nicht gefunden !";
inline constexpr std::string_view kDatFormatError = "Error -> Fehler im Datenfile !";
inline constexpr std::string_view kDatNotWritten = "Error -> File kann nicht geschrieben werden !";

// The most of a line a reader takes; the rest of a longer line is skipped.
constexpr std::size_t kDatMaxLine = 255;

// One line each, without the line end; `last` puts "#" for ">".
std::string DatPointLine(int k, bool last, Real x, Real y, Real z);
std::string DatFacetLine(int k, bool last, int v1, int v2, int v3, int v4, int v5, int n, int pn, int colour);

// Reads the number that starts at `pos` (from 0) after any blanks; a "#"
// there raises `section` by one. Leaves `pos` on the character that ends
// the token (a blank, "#", ">" or the end of the line). 0 on success;
// otherwise non-zero and value 0.0: an empty token, one that is no
// decimal number, or one that is not finite.
int DatScanNumber(std::size_t& pos, std::string_view line, Real& value, int& section);

struct DatFacet {
  int v1 = 0, v2 = 0, v3 = 0, v4 = 0, v5 = 0, n = 0, pn = 0, colour = 0;
};

// The state of one load: the section (1 points, 2 facets), and what a body
// must have for the lines to be used. Each line is parsed and checked
// against the points read from this file so far and the body's room.
class DatReader {
 public:
  enum class Result { Point, Facet, Error };

  // `offset`: points in the body before the load; `facets`: its facets.
  DatReader(int offset, int facets) : offset_(offset), facets_(facets) {}

  // A line without its end. Point and Facet leave `point` or `facet` set;
  // the reader counts what it handed out. Error adds nothing; reading
  // should stop there. `cut`: the line was cut inside a token, so a number
  // that runs to its end is no whole number.
  Result Read(std::string_view line, bool cut = false);

  int Section() const { return section_; }
  int PointsRead() const { return points_read_; }

  Vector3 point;
  DatFacet facet;

 private:
  Result ReadPoint(std::string_view line);
  Result ReadFacet(std::string_view line);
  // DatScanNumber, refusing a number the cut of the line has shortened.
  int Scan(std::size_t& pos, std::string_view line, Real& value);

  int section_ = 1;
  int offset_;
  int facets_;
  int points_read_ = 0;
  bool cut_ = false;
};

// Cuts a file's bytes into lines as DOS text is read: a line ends at CR, at
// LF or at CR LF; a Ctrl-Z ends the text. A line longer than kDatMaxLine is
// passed on cut to that length, flagged when the cut falls inside a token
// (the character after it is no blank, "#" or ">").
class DatLines {
 public:
  // take(std::string_view line, bool cut) returns false to stop.
  // Feed returns false once the text has ended or take asked to stop.
  template <class Take>
  bool Feed(std::string_view bytes, Take&& take) {
    for (char c : bytes) {
      if (done_) return false;
      if (c == '\x1A') return Finish(take);
      if (c == '\r' || c == '\n') {
        const bool second_of_pair = c == '\n' && after_cr_;
        after_cr_ = c == '\r';
        if (!second_of_pair && !EndLine(take)) done_ = true;
        continue;
      }
      after_cr_ = false;
      ++length_;
      if (line_.size() <= kDatMaxLine) line_.push_back(c);
    }
    return !done_;
  }
  // Ends the text; a last line without a line end is passed on too.
  template <class Take>
  bool Finish(Take&& take) {
    if (!done_ && length_ > 0) EndLine(take);
    done_ = true;
    return false;
  }

 private:
  template <class Take>
  bool EndLine(Take& take) {
    bool cut = false;
    if (line_.size() > kDatMaxLine) {
      const char next = line_[kDatMaxLine];
      cut = next != ' ' && next != '#' && next != '>';
      line_.resize(kDatMaxLine);
    }
    const bool go_on = take(std::string_view(line_), cut);
    line_.clear();
    length_ = 0;
    return go_on;
  }

  std::string line_;  // the first kDatMaxLine + 1 characters of the line
  std::size_t length_ = 0;
  bool after_cr_ = false;  // an LF right after a CR ends no second line
  bool done_ = false;
};

}  // namespace core3d
