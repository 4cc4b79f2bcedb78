#pragma once
// The build protocol of every catalogue constructor: the body was made (it
// is in GraphList), its place set; then the points, one AddPoint each, and
// the facets, one AddFacet each, through the body's own table, in order.
#include <string_view>

#include "core3d/Body.h"
#include "solids/Shape.h"

namespace solids {

// Refused parameters are shown in this colour and build nothing.
constexpr int kRefusalColour = 4;

// Shows the refusal and returns false when it is not empty.
bool Accept(std::string_view refusal);

// Adds the shape's points and facets to the body, or, when the shape is
// refused (ShapeRefusal), shows why and adds nothing. False when refused.
bool AddShape(core3d::PointOwner& body, const Shape& shape);

}  // namespace solids
