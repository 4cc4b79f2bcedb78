// Object files (".DAT"): reading and writing a body's points and facets.
// Placeholder that refuses both until the object-file reader and writer
// land; that work replaces this file as a whole.
#include "core3d/Body.h"
#include "graphics2d/StatusLine.h"

namespace core3d {

namespace {
constexpr std::string_view kNotAvailable = "Error -> Objektdateien sind noch nicht verfuegbar !";
}  // namespace

void PointOwner::LoadDat(std::string_view) { g2d::ShowMessage(kNotAvailable, 4); }

void PointOwner::SaveDat(std::string_view) { g2d::ShowMessage(kNotAvailable, 4); }

}  // namespace core3d
