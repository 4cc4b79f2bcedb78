// PriorList's output on scenes of many crossing facets, compared by a
// digest with what it gave when the digest was taken: the order of the
// facets, their flags and the exact projected vertices of every facet,
// pieces of splits included. A faster pass must leave all of it as it was.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <ostream>
#include <numbers>
#include <string>
#include <vector>

#include "BodyFixture.h"
#include "tests/support/Fnv1a.h"

namespace core3d {
namespace {

using testing::BodyFixture;

using Digest = support::Fnv1a;
std::uint64_t DigestOf(const Scene& scene) {
  Digest d;
  d.Add(std::int64_t{scene.Facets.Count()});
  d.Add(std::int64_t{scene.ProjectedPoints.Count()});
  for (const Facet* f : scene.Facets) {
    for (int v : {f->pn, f->n, f->FColor, f->FillColor, int(f->Visible), int(f->SwapMark)}) d.Add(std::int64_t{v});
    for (int k = 1; k <= f->n; ++k) {
      const Vector3 p = scene.ProjectedPoints.At(f->Vertex(k) - 1)->GetXYZ();
      for (Real c : {p.x, p.y, p.z}) d.Add(c);
    }
  }
  return d.value;
}

constexpr Real kPi = std::numbers::pi;

// Solids of revolution about the z axis, every facet clockwise seen from
// outside: rings of `around` steps over a profile of `along` steps from
// angle v0 to v1; profile(v) gives (distance from the axis, z).
void AddRevolved(Body& b, int around, int along, Real v0, Real v1, const std::function<Vector3(Real)>& profile,
                 int pn, int colour) {
  const int base = b.Points.Count();
  for (int i = 0; i < around; ++i) {
    const Real u = 2 * kPi * i / around;
    for (int j = 0; j <= along; ++j) {
      const Vector3 rz = profile(v0 + (v1 - v0) * j / along);
      b.AddPoint(rz.x * std::cos(u), rz.x * std::sin(u), rz.y);
    }
  }
  const auto at = [&](int i, int j) { return base + 1 + (i % around) * (along + 1) + j; };
  for (int i = 0; i < around; ++i)
    for (int j = 0; j < along; ++j)
      b.AddFacet(at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1), 0, 4, pn, colour);
}

void AddTorus(Body& b, int around, int along, Real r1, Real r2, int pn, int colour) {
  AddRevolved(b, around, along, 0, 2 * kPi, [&](Real v) { return Vector3{r2 + r1 * std::cos(v), r1 * std::sin(v), 0}; },
              pn, colour);
}
// Quads from pole to pole; those at the poles have two corners in one
// place.
void AddSphere(Body& b, int around, int along, Real r, int pn, int colour) {
  AddRevolved(b, around, along, -kPi / 2, kPi / 2, [&](Real v) { return Vector3{r * std::cos(v), r * std::sin(v), 0}; },
              pn, colour);
}
// The mantle and both lids, each lid as triangles about its centre.
void AddCylinder(Body& b, int around, Real r, Real h, int pn, int colour) {
  AddRevolved(b, around, 1, -h / 2, h / 2, [&](Real z) { return Vector3{r, z, 0}; }, pn, colour);
  const int base = b.Points.Count();
  b.AddPoint(0, 0, -h / 2);
  b.AddPoint(0, 0, h / 2);
  for (int i = 0; i < around; ++i) {
    const int lo = 1 + i * 2, lo_next = 1 + ((i + 1) % around) * 2;
    b.AddFacet(base + 1, lo_next, lo, 0, 0, 3, pn, colour);
    b.AddFacet(base + 2, lo + 1, lo_next + 1, 0, 0, 3, pn, colour);
  }
}

struct DigestCase {
  const char* name;
  int fineness;
  bool tori;  // four crossing tori, or a sphere, a torus and a cylinder
  int cut;
  int rek_depth;
  std::uint64_t digest;
};

void PrintTo(const DigestCase& c, std::ostream* os) { *os << c.name; }

class PriorListDigestTest : public BodyFixture, public ::testing::WithParamInterface<DigestCase> {};

TEST_P(PriorListDigestTest, OrdersAndCutsTheFacetsAsBefore) {
  const DigestCase& c = GetParam();
  RekDepth = c.rek_depth;
  Scene scene;
  std::vector<std::unique_ptr<Body>> bodies;
  const auto body = [&] { return bodies.emplace_back(std::make_unique<Body>()).get(); };
  const int k = c.fineness;
  if (c.tori) {
    for (int t = 0; t < 4; ++t) {
      Body* torus = body();
      AddTorus(*torus, 10 * k, 8 * k, 30, 100, t + 1, 2 + t);
      torus->RotateBody(40.0 * t, 25.0 * t, 10.0 * t);
      torus->TranslateBody(20.0 * t, -15.0 * t, 10.0 * t);
    }
  } else {
    AddSphere(*body(), 20 * k, 12 * k, 100, 1, 10);
    AddTorus(*body(), 20 * k, 12 * k, 30, 100, 2, 11);
    Body* cylinder = body();
    AddCylinder(*cylinder, 36 * k, 50, 200, 3, 13);
    cylinder->RotateBody(60, 20, 0);
  }
  scene.CollectAll();
  scene.SetCutMode(static_cast<std::uint8_t>(c.cut));
  scene.SetScreenCenter(400, 300);
  scene.Project(-45, 45, 3000);
  scene.PriorList();
  const std::uint64_t actual = DigestOf(scene);
  EXPECT_EQ(actual, c.digest) << c.name << ": " << scene.Facets.Count() << " facets, digest 0x" << std::hex
                              << actual;
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, PriorListDigestTest,
    ::testing::Values(DigestCase{"solids", 1, false, 1, 20, 0x3543eeb3aa6b9a1dull},
                      DigestCase{"solids-uncut", 1, false, 0, 20, 0x90b1e64a763e0a8full},
                      DigestCase{"solids-fine", 2, false, 1, 20, 0x0f085f88131b7c17ull},
                      DigestCase{"solids-fine-deep", 2, false, 1, 64, 0x81a385a1a857c1beull},
                      DigestCase{"solids-fine-flat", 2, false, 1, 0, 0x11de07bb6e56f774ull},
                      DigestCase{"tori", 1, true, 1, 20, 0x9fe58b2305aa72aaull},
                      DigestCase{"tori-uncut", 1, true, 0, 20, 0xb0beeec6fcfcef0cull},
                      DigestCase{"tori-fine", 2, true, 1, 20, 0xae15516541abefaeull}),
    [](const ::testing::TestParamInfo<DigestCase>& info) {
      std::string name = info.param.name;
      for (char& ch : name)
        if (ch == '-') ch = '_';
      return name;
    });

}  // namespace
}  // namespace core3d
