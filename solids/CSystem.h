#pragma once
// The world's coordinate axes: three axis lines from the origin, a filled
// arrow head on each, the letters x, y and z beside the tips and, when
// asked for, short negative half-axes. Each part is found by its facet's
// place in the list, which therefore never changes:
//   1-3 axis lines x, y, z;  4-6 arrow heads x, z, y;
//   7-9 label anchors x, y, z;  10-12 negative half-axes x, y, z.
#include <optional>
#include <string_view>

#include "core3d/Body.h"
#include "solids/Shape.h"

namespace solids {

// Arrow heads are colour 15, everything else colour 0; body number 0.
Shape CSystemShape(Real length, Real width, Real tip, Real neg_length);

inline constexpr std::string_view kAxesNotProjected =
    "ERROR -> Zuerst Projektion des Koord.-systems ausfuehren !";

class CSystem : public core3d::PlainBody {
 public:
  // Length of each axis, width of an arrow head's base, the head's length
  // beyond the axis end, the negative half-axes' length (none unless > 0).
  // Refused (a message in colour 4, nothing built) when one is not finite.
  CSystem(Real length, Real width, Real tip, Real neg_length);

  // From the present projection: lines, filled heads, the letters 10 units
  // right of the tips, the negative half-axes. Before a projection only
  // the message kAxesNotProjected.
  void Show() override;
  // Everything erased filled, then the letters written over in the erase
  // colour.
  void Hide() override;
  // The order of the facets is their meaning: never sorted.
  void SortFacets() override {}
  virtual Real ZeroValue() { return 0.0; }

 private:
  void Labels();
};

// The editor's and the demonstrations' axes: CSystem(150, 10, 15, 20),
// made in the given place.
void DefaultCSystem(std::optional<CSystem>& axes);

}  // namespace solids
