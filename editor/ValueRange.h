#pragma once
// The values typed into the editor's dialogs become points, distances and
// angles. One that comes out as no number, or as a point or a distance too
// far out to be projected and drawn, is refused with the message of refused
// values, and the editor keeps what it had.
#include "core3d/Body.h"

namespace editor {

// At most core3d::kFarthestDrawn either way; false for a NaN.
bool WithinReach(double v);
// Every coordinate of every world point of the body is within reach.
bool WithinReach(const core3d::Body& body);
// "Error -> Ungueltiger Zahlenwert !" in the colour of errors.
void ShowRefusedValue();

}  // namespace editor
