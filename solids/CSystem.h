#pragma once
// The world's coordinate axes: three axis lines from the origin, a filled
// arrow head on each, the letters x, y and z beside the tips and, when
// asked for, short negative half-axes. Each part is found by its facet's
// place in the list, which therefore never changes:
//   1-3 axis lines x, y, z;  4-6 arrow heads x, z, y;
//   7-9 label anchors x, y, z;  10-12 negative half-axes x, y, z.
#include "solids/Shape.h"

namespace solids {

// Arrow heads are colour 15, everything else colour 0; body number 0.
Shape CSystemShape(Real length, Real width, Real tip, Real neg_length);

}  // namespace solids
