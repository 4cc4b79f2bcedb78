// The catalogue's constructors as bodies: the build protocol, the shapes
// they hand to the body, and the parameters they refuse.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>

#include "SolidFixture.h"
#include "graphics2d/GraphList.h"
#include "solids/CSystem.h"
#include "solids/Disc.h"
#include "solids/Frustum.h"
#include "solids/Planes.h"
#include "solids/Polyhedra.h"
#include "solids/Sphere.h"
#include "solids/Torus.h"

namespace {

using namespace solids;
using solids_test::SolidFixture;

constexpr Real kNan = std::numeric_limits<Real>::quiet_NaN();
constexpr Real kInf = std::numeric_limits<Real>::infinity();

using Maker = std::function<core3d::PointOwner*()>;

// One catalogue entry. The make function runs the constructor under test, while shape is computed
// by the free shape functions from the same arguments, so the two results can be compared.
struct Kind {
  const char* name;
  Maker make;
  Shape shape;  // what the body must hold
  // What X, Y and Z must read afterwards. The points in shape already include it: a Tetraeder of
  // length 100 placed at x = 10 has its first point at x = 60.
  Vector3 place;
};

std::vector<Kind> Kinds() {
  // Expected shape of a solid of revolution: the profile turned about z in steps of alpha degrees.
  // Pyramidenstumpf, Zylinder, Kegel and Pyramide share one profile function; equal radii give the
  // cylinder, a top radius of 0 the cone, and a step of 90 the four-sided pyramid.
  auto revolved = [](std::vector<Vector3> profile, int pn, Real alpha, Profile kind) {
    return RevolvedShape(profile, pn, alpha, kind);
  };
  return {
      {"Box", [] { return new Box(100, 60, 20, 1); }, BoxShape(100, 60, 20, 1), {}},
      {"Wuerfel", [] { return new Wuerfel(80, 2); }, BoxShape(80, 80, 80, 2), {}},
      {"Tetraeder",
       [] { return new Tetraeder(100, 10, 20, 30, 3); },
       TetraederShape(100, 10, 20, 30, 3),
       {10, 20, 30}},
      {"Oktaeder",
       [] { return new Oktaeder(100, -1, 2, -3, 4); },
       OktaederShape(100, -1, 2, -3, 4),
       {-1, 2, -3}},
      {"Dodekaeder",
       [] { return new Dodekaeder(100, 0, 5, 0, 5); },
       DodekaederShape(100, 0, 5, 0, 5),
       {0, 5, 0}},
      {"Ikosaeder",
       [] { return new Ikosaeder(100, 7, 0, 0, 6); },
       IkosaederShape(100, 7, 0, 0, 6),
       {7, 0, 0}},
      {"XPlane", [] { return new XPlane(150, 100, 7); }, XPlaneShape(150, 100, 7), {}},
      {"YPlane", [] { return new YPlane(150, 100, 8); }, YPlaneShape(150, 100, 8), {}},
      {"ZPlane", [] { return new ZPlane(150, 100, 9); }, ZPlaneShape(150, 100, 9), {}},
      {"Kugel",
       [] { return new Kugel(12, 18, 100, 10); },
       revolved(SphereProfilePoints(12, 100), 10, 18, Profile::Open),
       {}},
      {"Torus",
       [] { return new Torus(12, 18, 30, 100, 11); },
       revolved(TorusProfilePoints(12, 30, 100), 11, 18, Profile::Closed),
       {}},
      {"Pyramidenstumpf",
       [] { return new Pyramidenstumpf(50, 25, 100, 90, 12); },
       revolved(FrustumProfilePoints(50, 25, 100), 12, 90, Profile::Open),
       {}},
      {"Zylinder",
       [] { return new Zylinder(50, 100, 10, 13); },
       revolved(FrustumProfilePoints(50, 50, 100), 13, 10, Profile::Open),
       {}},
      {"Kegel",
       [] { return new Kegel(50, 100, 10, 14); },
       revolved(FrustumProfilePoints(50, 0, 100), 14, 10, Profile::Open),
       {}},
      {"Pyramide",
       [] { return new Pyramide(50, 100, 15); },
       revolved(FrustumProfilePoints(50, 0, 100), 15, 90, Profile::Open),
       {}},
      {"Disc",
       [] { return new Disc(10, 50, 1, 10, 16); },
       revolved(DiscProfilePoints(10, 50, 1), 16, 10, Profile::Closed),
       {}},
  };
}

using CatalogueTest = SolidFixture;

// Each pass builds one body and reads it back with ShapeOf. The unique_ptr destroys the body at
// the end of its pass, before the next pass clears the list.
TEST_F(CatalogueTest, EveryKindIsOneListedBodyHoldingItsShape) {
  for (const Kind& kind : Kinds()) {
    SCOPED_TRACE(kind.name);
    g2d::GraphList().DeleteAll();
    std::unique_ptr<core3d::PointOwner> body(kind.make());
    // Asserted rather than expected, because with an empty list there would be no entry 0 to read
    // next.
    ASSERT_EQ(g2d::GraphList().Count(), 1);  // one object, one entry
    EXPECT_EQ(g2d::GraphList().At(0), body.get());
    const Shape s = ShapeOf(*body);
    // Compared exactly, without tolerance, so a body must hold the very values the shape function
    // yields; computing a coordinate in another order could change its last bit.
    EXPECT_EQ(s.points, kind.shape.points);
    EXPECT_EQ(s.facets, kind.shape.facets);
    EXPECT_EQ(body->OwnPointCount, static_cast<int>(kind.shape.points.size()));
    EXPECT_EQ(body->X, kind.place.x);
    EXPECT_EQ(body->Y, kind.place.y);
    EXPECT_EQ(body->Z, kind.place.z);
    EXPECT_FALSE(body->Visible);  // built, not drawn
    // Lit facets, as every catalogue solid's.
    for (core3d::Facet* f : body->Facets) EXPECT_NE(dynamic_cast<core3d::ShadedFacet*>(f), nullptr);
    EXPECT_TRUE(StatusLineEmpty());
  }
}

// A refusing constructor still completes: new returns a live body that has to be deleted, holding
// no points or facets, with the reason on the status line.
TEST_F(CatalogueTest, RefusedParametersBuildNothingAndSayWhy) {
  struct Refusal {
    const char* name;
    Maker make;
    std::string_view message;
  };
  // Finite arguments can fail too: 1e308 + 1e308 exceeds a double, so that torus is refused as not
  // finite. Point counts follow from the step: 1000 corners at 10 degrees make 37 rings and 37000
  // points against a limit of 16380, and a Zylinder at 0.05 degrees makes 7201 rings of 4. The
  // 20000 corners are too many by themselves, although a step of 400 adds no ring.
  const Refusal cases[] = {
      {"Kugel alpha 0", [] { return new Kugel(12, 0, 100, 10); }, kStepTooSmall},
      {"Kugel alpha -0", [] { return new Kugel(12, -0.0, 100, 10); }, kStepTooSmall},
      {"Kugel alpha 0.001", [] { return new Kugel(12, 0.001, 100, 10); }, kStepTooSmall},
      {"Kugel 1 corner", [] { return new Kugel(1, 18, 100, 10); }, kSphereCorners},
      {"Kugel 0 corners", [] { return new Kugel(0, 18, 100, 10); }, kSphereCorners},
      {"Kugel -5 corners", [] { return new Kugel(-5, 18, 100, 10); }, kSphereCorners},
      {"Kugel 1000 corners", [] { return new Kugel(1000, 10, 100, 10); }, kTooManyPoints},
      {"Kugel 20000 corners unturned", [] { return new Kugel(20000, 400, 100, 10); }, kTooManyPoints},
      {"Kugel alpha nan", [] { return new Kugel(12, kNan, 100, 10); }, kNotFinite},
      {"Kugel radius inf", [] { return new Kugel(12, 18, kInf, 10); }, kNotFinite},
      {"Torus 0 corners", [] { return new Torus(0, 18, 30, 100, 11); }, kTorusCorners},
      {"Torus -1 corners", [] { return new Torus(-1, 18, 30, 100, 11); }, kTorusCorners},
      {"Torus alpha 0", [] { return new Torus(12, 0, 30, 100, 11); }, kStepTooSmall},
      {"Torus overflowing", [] { return new Torus(12, 18, 1e308, 1e308, 11); }, kNotFinite},
      {"Torus r2 nan", [] { return new Torus(12, 18, 30, kNan, 11); }, kNotFinite},
      {"Pyramidenstumpf alpha 0", [] { return new Pyramidenstumpf(50, 25, 100, 0, 12); }, kStepTooSmall},
      {"Zylinder alpha 0", [] { return new Zylinder(50, 100, 0, 13); }, kStepTooSmall},
      {"Zylinder alpha 0.05", [] { return new Zylinder(50, 100, 0.05, 13); }, kTooManyPoints},
      {"Kegel radius inf", [] { return new Kegel(kInf, 100, 10, 14); }, kNotFinite},
      {"Pyramide height nan", [] { return new Pyramide(50, kNan, 15); }, kNotFinite},
      {"Disc alpha -0.001", [] { return new Disc(10, 50, 1, -0.001, 16); }, kStepTooSmall},
      {"Disc h -inf", [] { return new Disc(10, 50, -kInf, 10, 16); }, kNotFinite},
      {"Box nan", [] { return new Box(100, kNan, 100, 1); }, kNotFinite},
      {"Wuerfel inf", [] { return new Wuerfel(kInf, 2); }, kNotFinite},
      {"Tetraeder place nan", [] { return new Tetraeder(100, 0, kNan, 0, 3); }, kNotFinite},
      {"Oktaeder inf", [] { return new Oktaeder(kInf, 0, 0, 0, 4); }, kNotFinite},
      {"Dodekaeder place inf", [] { return new Dodekaeder(100, 0, 0, -kInf, 5); }, kNotFinite},
      {"Ikosaeder overflowing", [] { return new Ikosaeder(1e308, 1e308, 0, 0, 6); }, kNotFinite},
      {"XPlane nan", [] { return new XPlane(kNan, 100, 7); }, kNotFinite},
      {"YPlane inf", [] { return new YPlane(150, kInf, 8); }, kNotFinite},
      {"ZPlane nan", [] { return new ZPlane(kNan, kNan, 9); }, kNotFinite},
      {"CSystem nan", [] { return new CSystem(150, 10, kNan, 20); }, kNotFinite},
  };
  for (const Refusal& r : cases) {
    SCOPED_TRACE(r.name);
    // Overwriting the status line before each construction keeps a message left by the previous
    // case from passing for this one's; neighbouring cases often expect the same text.
    g2d::ShowMessage("", 0);
    g2d::GraphList().DeleteAll();
    std::unique_ptr<core3d::PointOwner> body(r.make());
    EXPECT_EQ(g2d::GraphList().Count(), 1);  // still the one new, empty object
    EXPECT_EQ(body->GetPoints().Count(), 0);
    EXPECT_EQ(body->Facets.Count(), 0);
    // The place is not taken over either: the overflowing Ikosaeder was asked to stand at x =
    // 1e308.
    EXPECT_EQ(body->X, 0.0);
    EXPECT_TRUE(Shows(r.message, 4));
  }
}

TEST_F(CatalogueTest, StepBeyondTheCircleIsNoRefusal) {
  // No whole step of 400 degrees fits into 360, so the body keeps its 12 profile points unturned
  // and gets no strip of facets.
  Kugel sphere(12, 400, 100, 10);
  EXPECT_EQ(sphere.GetPoints().Count(), 12);
  EXPECT_EQ(sphere.Facets.Count(), 0);
  EXPECT_EQ(ShapeOf(sphere).points, SphereProfilePoints(12, 100));
  EXPECT_TRUE(StatusLineEmpty());
  // The most points a body holds: 16380 rings of a one-point torus.
  Torus thin(1, 360.0 / 16379.5, 30, 100, 11);
  // 360 / alpha is 16379.5, cut to 16379 steps, plus one closing ring. The half keeps the quotient
  // well away from a whole number, where rounding could change the count.
  EXPECT_EQ(thin.GetPoints().Count(), 16380);
  EXPECT_EQ(thin.Facets.Count(), 16379);
  EXPECT_TRUE(StatusLineEmpty());
}

TEST_F(CatalogueTest, BodyNumberIsStoredAsGiven) {
  for (int pn : {0, -3, 32767}) {
    Pyramide p(50, 100, pn);
    // A step of 90 gives 4 strips, and the open three-point profile 2 facets in each. Without this
    // count a body with no facets would pass the loop untested.
    ASSERT_EQ(p.Facets.Count(), 8);
    for (core3d::Facet* f : p.Facets) EXPECT_EQ(f->pn, pn);
  }
}

TEST_F(CatalogueTest, RevolveOnAProfileOfOnesOwn) {
  // A demonstration's goblet: its own profile, then Revolve.
  const std::vector<Vector3> profile = {{0, 0, 80}, {30, 0, 80}, {5, 0, 40},
                                        {5, 0, 10}, {25, 0, 0},  {0, 0, 0}};
  Rotationskoerper goblet;
  // A place set beforehand neither shifts the result nor lasts: the points equal those of the
  // unplaced profile, and X and Z read 0 at the end.
  goblet.SetPlace(5, 5, 5);
  for (const Vector3& p : profile) goblet.AddPoint(p.x, p.y, p.z);
  // Takes the number of profile points, the body number and the step in degrees, and needs the
  // points added first. Six points at 30 degrees give 13 rings, so 78 points, and 12 strips of 5
  // facets.
  goblet.Revolve(6, 20, 30, Profile::Open);
  const Shape want = RevolvedShape(profile, 20, 30, Profile::Open);
  EXPECT_EQ(ShapeOf(goblet).points, want.points);
  EXPECT_EQ(ShapeOf(goblet).facets, want.facets);
  EXPECT_EQ(goblet.X, 0.0);
  EXPECT_EQ(goblet.Z, 0.0);

  // More profile points asked for than the body holds: nothing turned.
  Rotationskoerper short_profile;
  for (const Vector3& p : profile) short_profile.AddPoint(p.x, p.y, p.z);
  short_profile.Revolve(7, 20, 30, Profile::Open);
  EXPECT_TRUE(Shows(kNoProfile, 4));
  // A refused Revolve leaves the points already added as they were, unlike a refused catalogue
  // constructor, which leaves none.
  EXPECT_EQ(ShapeOf(short_profile).points, profile);
  EXPECT_EQ(short_profile.Facets.Count(), 0);

  Rotationskoerper zero_step;
  for (const Vector3& p : profile) zero_step.AddPoint(p.x, p.y, p.z);
  zero_step.Revolve(6, 20, 0, Profile::Open);
  EXPECT_TRUE(Shows(kStepTooSmall, 4));
  EXPECT_EQ(ShapeOf(zero_step).points, profile);
}

}  // namespace
