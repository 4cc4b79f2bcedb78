// Object files (".DAT"): a body's points and facets written to and read
// from DOS text (the line format is DatFile's).
#include <cmath>
#include <string>

#include "core3d/Body.h"
#include "core3d/DatFile.h"
#include "graphics2d/StatusLine.h"
#include "platform/dos/Files.h"

namespace core3d {

namespace {

constexpr int kErrorColour = 4;

// Beside the target, by the DOS name rules: its name with ".$$$" (".$$~"
// for a target that is itself a ".$$$").
std::string TemporaryName(const std::string& target) {
  const std::string base = target.substr(0, target.find('.'));
  const bool taken = target.size() >= 4 && target.compare(target.size() - 4, 4, ".$$$") == 0;
  return base + (taken ? ".$$~" : ".$$$");
}

// Every line, each ended with CR LF; false when a line would not read
// back: a coordinate that is no number, or a line longer than a reader
// takes (coordinates far beyond any solid's size).
bool DatText(PointOwner& body, std::string& text) {
  PointList& points = body.GetPoints();
  const int point_count = points.Count();
  int k = 0;
  for (const Point3D* p : points) {
    ++k;
    if (!std::isfinite(p->X) || !std::isfinite(p->Y) || !std::isfinite(p->Z)) return false;
    const std::string line = DatPointLine(k, k == point_count, p->X, p->Y, p->Z);
    if (line.size() > kDatMaxLine) return false;
    text += line;
    text += "\r\n";
  }
  const int facet_count = body.Facets.Count();
  k = 0;
  for (const Facet* f : body.Facets) {
    ++k;
    int v1, v2, v3, v4, v5, n, pn, colour;
    f->GetParams(v1, v2, v3, v4, v5, n, pn, colour);
    text += DatFacetLine(k, k == facet_count, v1, v2, v3, v4, v5, n, pn, colour);
    text += "\r\n";
  }
  return true;
}

}  // namespace

void PointOwner::SaveDat(std::string_view name) {
  // The new text goes to a temporary file first: an older file of the name
  // is replaced only by a complete one.
  const auto target = dos::NormalizeName(name);
  if (!target) {
    g2d::ShowMessage(kDatNotWritten, kErrorColour);
    return;
  }
  std::string text;
  if (!DatText(*this, text)) {
    g2d::ShowMessage(kDatNotWritten, kErrorColour);
    return;
  }
  const std::string temporary = TemporaryName(*target);
  dos::File file;
  if (file.Rewrite(temporary) != dos::kOk) {
    g2d::ShowMessage(kDatNotWritten, kErrorColour);
    return;
  }
  int error = text.empty() ? dos::kOk : file.WriteAll(text.data(), text.size());
  const int close_error = file.Close();
  if (error == dos::kOk) error = close_error;
  if (error != dos::kOk) {
    dos::Erase(temporary);
    g2d::ShowMessage(kDatNotWritten, kErrorColour);
    return;
  }
  // One step replaces the older file, or nothing is replaced.
  if (dos::Replace(temporary, *target) != dos::kOk) {
    dos::Erase(temporary);
    g2d::ShowMessage(kDatNotWritten, kErrorColour);
    return;
  }
  // A save that worked clears the line, as a load does: the failure of an
  // earlier save must not stand over it.
  g2d::ShowMessage(" ", 0);
}

void PointOwner::LoadDat(std::string_view name) {
  dos::File file;
  if (file.Reset(name) != dos::kOk) {
    g2d::ShowMessage(kDatNotFound, kErrorColour);
    return;
  }
  // The loaded points follow the own ones: shadow points go first.
  if (GetPoints().Count() > OwnPointCount) DropShadowPoints();
  DatReader reader(GetPoints().Count(), Facets.Count());
  bool failed = false;
  auto take = [&](std::string_view line, bool cut) {
    switch (reader.Read(line, cut)) {
      case DatReader::Result::Point:
        failed = !AddPoint(reader.point.x, reader.point.y, reader.point.z);
        break;
      case DatReader::Result::Facet: {
        const DatFacet& f = reader.facet;
        failed = !AddFacet(f.v1, f.v2, f.v3, f.v4, f.v5, f.n, f.pn, f.colour);
        break;
      }
      case DatReader::Result::Error:
        failed = true;
        break;
    }
    return !failed;
  };
  DatLines lines;
  char buffer[4096];
  for (;;) {
    std::size_t done = 0;
    if (file.Read(buffer, sizeof buffer, done) != dos::kOk) {
      failed = true;  // what was read before stays
      break;
    }
    if (done == 0) {
      lines.Finish(take);
      break;
    }
    if (!lines.Feed(std::string_view(buffer, done), take)) break;
  }
  file.Close();
  g2d::ShowMessage(failed ? kDatFormatError : " ", failed ? kErrorColour : 0);
}

}  // namespace core3d
