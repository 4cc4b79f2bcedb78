#pragma once
// The normal at a projected point, summed from the raw plane normals of the
// facets that meet there, with the light intensity Gouraud shading reads.
#include "core3d/Point3D.h"
#include "platform/tv/Collection.h"

namespace core3d {

class VertexNormal final : public Point3D {
 public:
  VertexNormal() = default;
  // Written before it is read: Gouraud's shading pass sets it for every
  // vertex of every facet.
  void SetIntensity(Real i) { Intensity = i; }
  void GetIntensity(Real& i) const { i = Intensity; }
  Real GetIntensity() const { return Intensity; }

  Real Intensity = 0.0;
};

// One per projected point, in the order of the projected list.
using NormalList = tv::Collection<VertexNormal>;

}  // namespace core3d
