// The shadow pass on whole scenes of catalogue solids, compared by a digest
// of everything it makes (every shadow polygon in facet and list order, its
// first point, its size and its points' coordinates to the bit) with what it
// made when the digest was taken, before the pass was made to scale: a
// faster pairing must cast the same shadows in the same order.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "SolidFixture.h"
#include "tests/support/Fnv1a.h"
#include "core3d/ShadedFacet.h"
#include "tests/support/ShadowScenes.h"

namespace {

using testsupport::ShadowScene;

using Digest = support::Fnv1a;
struct Outcome {
  std::uint64_t digest = 0;
  int polygons = 0;
};

Outcome ShadowsOf(core3d::Scene& scene) {
  scene.Shadows();
  Digest d;
  Outcome out;
  d.Add(scene.Points.Count());
  for (int i = 0; i < scene.Facets.Count(); ++i) {
    const auto* facet = dynamic_cast<const core3d::ShadedFacet*>(scene.Facets.At(i));
    if (facet == nullptr) continue;
    for (const core3d::ShadowPolygon* s : facet->ShadowList) {
      ++out.polygons;
      d.Add(i);
      d.Add(s->V1);
      d.Add(s->n);
      for (int k = 0; k < s->n; ++k) {
        const core3d::Vector3 p = scene.Points.At(s->V1 + k)->GetXYZ();
        d.Add(p.x);
        d.Add(p.y);
        d.Add(p.z);
      }
    }
  }
  out.digest = d.value;
  return out;
}

class ShadowScenesTest : public solids_test::SolidFixture {};

TEST_F(ShadowScenesTest, ThePassCastsTheShadowsItCastBefore) {
  struct Case {
    const char* family;
    int size;
    int facets;
    std::uint64_t digest;
  } cases[] = {
      {"solids", 20, 568, 0x30973cd7efa39e08ull},
      {"solids", 37, 1792, 0x91c3d4783f4bdb3dull},
      {"tori", 20, 960, 0xebaba95f693543adull},
      {"tori", 29, 1972, 0x6ec1698fce021a81ull},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.family) + " " + std::to_string(c.size));
    ShadowScene s = std::strcmp(c.family, "solids") == 0 ? ShadowScene::CrossingSolids(c.size)
                                                         : ShadowScene::CrossingTori(c.size);
    EXPECT_EQ(s.scene->Facets.Count(), c.facets);
    const Outcome first = ShadowsOf(*s.scene);
    EXPECT_GT(first.polygons, 100) << "the scene casts shadows";
    char text[24];
    std::snprintf(text, sizeof text, "0x%016llxull", static_cast<unsigned long long>(first.digest));
    EXPECT_EQ(first.digest, c.digest) << text << ", " << first.polygons << " polygons";
    // A second pass frees the first one's shadows and casts them again.
    EXPECT_EQ(ShadowsOf(*s.scene).digest, first.digest);
  }
}

}  // namespace
