#pragma once
// surfacedemo's picture writer: the picture files of core3d/Picture.h, but
// the uncompressed NAME.puf stays beside NAME.O3D, and a file step that
// fails ends the program.
#include <string_view>

namespace demos {

// NAME.puf (palette and banks 0 to 7, 525,056 bytes) and its implode
// stream NAME.O3D; NAME has no extension. Outside a picture mode only the
// refusal is shown. A ".puf" that cannot be created, or a card that cannot
// reach every bank, is reported and nothing is written; every later failure
// (writing or reopening the ".puf", creating, writing or closing the
// ".O3D") ends the program with a run-time error of its DOS error number.
// An older NAME.O3D is replaced only by a complete new one.
void SavePictureKeep(std::string_view name);

}  // namespace demos
