/*
 * Builds small scenes of crossing facets and checks how PriorList orders, swaps and splits them.
 * Bodies are gathered by CollectAll or Merge, then projected, and the pass then works on the
 * projected points; shading and drawing come after it. RekDepth is set before the pass and limits
 * how far splits lead to fresh scans. A split appends facets and projected points, so many tests
 * compare the counts before and after. The last test runs a plain pair by pair scan beside
 * PriorList and expects the same result.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <random>

#include "BodyFixture.h"

namespace core3d {
namespace {

using testing::BodyFixture;
using testing::VerticesOf;

class PriorListTest : public BodyFixture {
 protected:
  // Two squares crossing along the y axis, seen from above: a rises to
  // the right (z = x / 2 + 1), b to the left (z = -x / 2). Left of the
  // crossing b is on top, right of it a.
  void BuildCross(Body& a, Body& b) {
    // The planes meet where x / 2 + 1 = -x / 2, at x = -1. The added 1 also keeps the lowest
    // corners apart, -24 against -25, so neither square ties with the other in depth.
    AddPolygon(a, {{-50, 50, -24}, {50, 50, 26}, {50, -50, 26}, {-50, -50, -24}}, 1, 2);
    AddPolygon(b, {{-50, 50, 25}, {50, 50, -25}, {50, -50, -25}, {-50, -50, 25}}, 2, 4);
  }
  void ProjectFromAbove(Scene& scene) {
    // SeenAt relies on this centre: world (-30, 0) is looked up at pixel (400, 330). Change both
    // together.
    scene.SetScreenCenter(400, 300);
    scene.Project(0, 0, 2000);
  }
  // Every vertex in use addresses a projected point.
  static bool IndicesValid(const Scene& scene) {
    for (const Facet* f : scene.Facets) {
      // Vertex numbers count from 1, while At counts from 0, hence the - 1 wherever a vertex is
      // looked up. A facet has at most five corners.
      if (f->n < 1 || f->n > 5) return false;
      for (int k = 1; k <= f->n; ++k)
        if (f->Vertex(k) < 1 || f->Vertex(k) > scene.ProjectedPoints.Count()) return false;
    }
    return true;
  }
  // Twice the signed screen area of a facet's projected polygon.
  static Real ScreenArea(const Facet& f) {
    int count = 0;
    ClipPolygon pts;
    // The qualified name calls Facet's own version even if f is of a derived type. The sign of the
    // area follows the winding, so callers take fabs for their tolerance.
    f.Facet::ProjectedVertices(count, pts);
    return DoubleArea(count, pts);
  }
  // World x of a screen point seen from above (screen y is minus world x).
  static int SeenAt(Real world_x, Real world_y) { return PixelAt(400 + world_y, 300 - world_x); }
};

TEST_F(PriorListTest, WithoutCutModeItOnlyCullsAndSorts) {
  Scene scene;
  Body a, b;
  BuildCross(a, b);
  AddPolygon(a, {{0, 0, 0}, {1, 1, 0}, {-1, 1, 0}}, 1, 2);  // turned away from the viewer
  scene.CollectAll();
  scene.SetCutMode(0);
  ProjectFromAbove(scene);
  scene.PriorList();
  // Culling clears Visible but leaves the facet in the list, so the count stays 3.
  ASSERT_EQ(scene.Facets.Count(), 3);
  // The squares reach below 0, the culled facet counts as 0.
  EXPECT_LT(scene.Facets.At(0)->DepthKey(), scene.Facets.At(1)->DepthKey());
  EXPECT_TRUE(scene.Facets.At(1)->Visible);
  EXPECT_FALSE(scene.Facets.At(2)->Visible);
  for (const Facet* f : scene.Facets) EXPECT_FALSE(f->SwapMark);
}

TEST_F(PriorListTest, BeforeAnyProjectionItReportsAndScansNothing) {
  Scene scene;
  Body a, b;
  BuildCross(a, b);
  scene.CollectAll();
  // The pointers are copied in order, so the comparison below would also notice a sort that
  // changed nothing else.
  const std::vector<Facet*> before(scene.Facets.begin(), scene.Facets.end());
  scene.PriorList();
  EXPECT_TRUE(StatusShows(kNoProjection));
  EXPECT_EQ(std::vector<Facet*>(scene.Facets.begin(), scene.Facets.end()), before);
  for (const Facet* f : scene.Facets) EXPECT_FALSE(f->SwapMark);
}

TEST_F(PriorListTest, FacetsOfOneBodyAreNeverComparedHoweverTheyCross) {
  Scene scene;
  Body a, b;
  BuildCross(a, b);
  // The scan tells bodies apart by pn and not by Body object, so sharing a number is enough to
  // exempt this crossing pair.
  for (Facet* f : b.Facets) f->pn = 1;
  scene.CollectAll();
  ProjectFromAbove(scene);
  scene.PriorList();
  EXPECT_EQ(scene.Facets.Count(), 2);
  for (const Facet* f : scene.Facets) EXPECT_FALSE(f->SwapMark);
}

TEST_F(PriorListTest, AConflictIsSwappedSwappedBackAndThenTheFirstFacetIsSplit) {
  // With 0 no fresh scan follows the split, so the halves stay where SplitFacet put them.
  RekDepth = 0;
  Scene scene;
  Body a, b;
  BuildCross(a, b);
  scene.CollectAll();
  ProjectFromAbove(scene);
  // The steps are run one by one so that the facet about to be split can be noted after sorting
  // and before anything is swapped.
  scene.CullBackFaces();
  scene.SortFacets();
  Facet* first = scene.Facets.At(0);
  Facet* second = scene.Facets.At(1);
  const int pn = first->pn, fill = first->FillColor;
  const Real area = ScreenArea(*first);
  const int points = scene.ProjectedPoints.Count();
  scene.ResolveConflicts(PriorStart, 1);

  ASSERT_EQ(scene.Facets.Count(), 3);
  EXPECT_EQ(scene.Facets.At(1), second);
  EXPECT_TRUE(second->SwapMark);  // it was swapped back
  // One half takes the slot of the split facet, the other goes to the end of the list.
  const Facet* h2 = scene.Facets.At(0);
  const Facet* h1 = scene.Facets.At(2);
  for (const Facet* h : {h1, h2}) {
    EXPECT_EQ((std::array{h->pn, h->FColor, h->FillColor}), (std::array{pn, fill, fill}));
    EXPECT_FALSE(h->SwapMark);
    EXPECT_NE(dynamic_cast<const ShadedFacet*>(h), nullptr);
    EXPECT_EQ(dynamic_cast<const ShadedFacetRGB*>(h), nullptr);
    // The halves use only points appended behind those of the scene, so no other facet's corners
    // are touched.
    for (int k = 1; k <= h->n; ++k) EXPECT_GT(h->Vertex(k), scene.Points.Count());
  }
  // The halves lie on the two sides of the crossing and make up the facet.
  EXPECT_NEAR(ScreenArea(*h1) + ScreenArea(*h2), area, 1e-6 * std::fabs(area));
  // The halves don't share the two crossing points. Each has two old corners and two crossings, so
  // 8 points become 16.
  EXPECT_EQ(scene.ProjectedPoints.Count(), points + h1->n + h2->n);
  EXPECT_TRUE(IndicesValid(scene));
}

TEST_F(PriorListTest, ACrossIsDrawnWithEachSquareOnTopWhereItIsNearer) {
  Scene scene;
  Body a, b;
  BuildCross(a, b);
  scene.CollectAll();
  ProjectFromAbove(scene);
  scene.SetLineAll(0, 0, 1);
  scene.PriorList();
  scene.CShade();
  scene.FillShow();
  EXPECT_GT(scene.Facets.Count(), 2);
  EXPECT_TRUE(IndicesValid(scene));
  // The samples at 30 either side stay well clear of the crossing, where a pixel could belong to
  // either square.
  for (Real y : {-30.0, 0.0, 30.0}) {
    EXPECT_TRUE(InRamps(SeenAt(-30, y), 4)) << y;  // b, left of the crossing
    EXPECT_TRUE(InRamps(SeenAt(30, y), 2)) << y;   // a, right of it
  }
}

TEST_F(PriorListTest, TheConflictTestUsesTheScreenEvenAfterAShadowPass) {
  // Each facet as its body number and projected corners.
  std::vector<std::vector<Real>> orders[2];
  for (bool shadows : {false, true}) {
    Scene scene;
    scene.SetLightPosition(80, 30, 900);
    Body a, b;
    BuildCross(a, b);
    // The cube sits in b but has the number 3, so its faces are compared with both squares.
    AddCube(b, 15, 3, 5, {0, 0, 0});
    scene.CollectAll();
    if (shadows) scene.Shadows();
    ProjectFromAbove(scene);
    scene.PriorList();
    for (const Facet* f : scene.Facets) {
      // The two scenes hold different objects, so facets are compared by value and not by pointer.
      std::vector<Real> entry{Real(f->pn), Real(f->n)};
      for (int k = 1; k <= f->n; ++k) {
        const Vector3 p = scene.ProjectedPoints.At(f->Vertex(k) - 1)->GetXYZ();
        entry.insert(entry.end(), {p.x, p.y, p.z});
      }
      orders[shadows].push_back(entry);
    }
  }
  EXPECT_EQ(orders[0], orders[1]);
  // Two squares and six cube faces make 8 facets before the pass.
  EXPECT_GT(orders[0].size(), 8u);  // split
}

TEST_F(PriorListTest, FacetsInParallelPlanesAreNotSplit) {
  Scene scene;
  Body a, b;
  AddSquareUp(a, 0, 0, 10, 30, 1, 2);
  AddSquareUp(b, 5, 0, -10, 30, 2, 4);
  scene.CollectAll();
  ProjectFromAbove(scene);
  const int points = scene.ProjectedPoints.Count();
  // The squares overlap on the screen, but the planes z = 10 and z = -10 have no common line to
  // cut along.
  EXPECT_FALSE(scene.SplitFacet(scene.Facets.At(0), scene.Facets.At(1)));
  EXPECT_EQ(scene.Facets.Count(), 2);
  EXPECT_EQ(scene.ProjectedPoints.Count(), points);
}

TEST_F(PriorListTest, ASplitWithAHalfOfSixPointsAddsNothing) {
  // A pentagon cut close to one corner: the larger side keeps four corners
  // and two crossings.
  for (bool flip : {false, true}) {
    Scene scene;
    Body a, b;
    Facet* pentagon = AddPolygon(a, {{0, 40, 0}, {38, 12, 0}, {24, -32, 0}, {-24, -32, 0}, {-38, 12, 0}}, 1, 2);
    // The cutting plane meets z = 0 at x = 33, so only the corner at x = 38 is cut off: 3 points
    // on one side, 4 + 2 = 6 on the other, one more than a facet holds. Flipping the tilt puts the
    // larger part on the other side of the plane, so both halves are tried as the one that is too
    // big.
    const Real s = flip ? -1 : 1;
    AddPolygon(b, {{30, 50, 20 * s}, {30, -50, 20 * s}, {36, -50, -20 * s}}, 2, 4);
    scene.CollectAll();
    ProjectFromAbove(scene);
    (void)pentagon;
    Facet* f = scene.Facets.At(0);
    const int points = scene.ProjectedPoints.Count();
    EXPECT_FALSE(scene.SplitFacet(f, scene.Facets.At(1)));
    // A refused split leaves no trace: the old facet keeps its slot and no points stay behind.
    EXPECT_EQ(scene.Facets.At(0), f);
    EXPECT_EQ(scene.Facets.Count(), 2);
    EXPECT_EQ(scene.ProjectedPoints.Count(), points);
  }
}

TEST_F(PriorListTest, ACutThroughACornerGivesBothHalvesThatCorner) {
  // Small enough that the corners lie on the cutting line within the
  // clip's tolerance.
  Scene scene;
  Body a, b;
  // The square's diagonal lies under the crossing plane x = y.
  AddSquareUp(a, 0, 0, 0, 0.3, 1, 2);
  AddPolygon(b, {{-0.6, -0.6, 0.4}, {0.6, 0.6, 0.4}, {0.6, 0.6, -0.4}}, 2, 4);
  scene.CollectAll();
  scene.SetScreenCenter(0, 0);
  scene.Project(0, 0, 2000);
  const Real area = ScreenArea(*scene.Facets.At(0));
  ASSERT_TRUE(scene.SplitFacet(scene.Facets.At(0), scene.Facets.At(1)));
  const Facet& h2 = *scene.Facets.At(0);
  const Facet& h1 = *scene.Facets.At(2);
  // The two corners on the diagonal go to both halves, and each half adds one corner of its own.
  EXPECT_EQ(h1.n, 3);
  EXPECT_EQ(h2.n, 3);
  EXPECT_NEAR(ScreenArea(h1) + ScreenArea(h2), area, 1e-6 * std::fabs(area));
}

TEST_F(PriorListTest, ASplitThatWouldOverfillAListAddsNothingAndSaysSo) {
  for (bool facets_full : {false, true}) {
    Scene scene;
    Body a, b;
    BuildCross(a, b);
    scene.CollectAll();
    ProjectFromAbove(scene);
    // A split needs one more facet slot and, for two halves of four corners, 8 points. The first
    // case leaves no slot, the second leaves room for 6 points.
    if (facets_full) {
      while (!scene.Facets.Full()) scene.AddFacet(1, 2, 3, 0, 0, 3, 9, 2);
    } else {
      // Room for fewer points than the two halves need.
      while (scene.ProjectedPoints.Count() < tv::kMaxCollectionSize - 6) scene.AddProjectedPoint(0, 0, 0);
    }
    const int facets = scene.Facets.Count(), points = scene.ProjectedPoints.Count();
    Facet* f = scene.Facets.At(0);
    // Cleared here so that the message found below can only come from this split.
    ClearStatus();
    EXPECT_FALSE(scene.SplitFacet(f, scene.Facets.At(1)));
    EXPECT_TRUE(StatusShows(kNoRoomForFacet));
    EXPECT_EQ(scene.Facets.Count(), facets);
    EXPECT_EQ(scene.ProjectedPoints.Count(), points);
    EXPECT_EQ(scene.Facets.At(0), f);
  }
}

TEST_F(PriorListTest, APiercedCubeEndsWithEveryVertexAddressingAProjectedPoint) {
  std::map<int, int> facets_after;
  for (int depth : {-5, 0, 1, 20, 64, 1000, 32767}) {
    RekDepth = depth;
    Scene scene;
    Body cube, rod, slab;
    AddCube(cube, 50, 1, 2);
    AddBox(rod, {-90, -12, -12}, {90, 12, 12}, 2, 4);
    rod.RotateBody(20, 35, 15);
    AddBox(slab, {-70, -70, -5}, {70, 70, 5}, 3, 6);
    slab.RotateBody(50, 10, 0);
    cube.Triangulate();
    scene.CollectAll();
    scene.Project(-60, 60, 2397);
    scene.PriorList();
    SCOPED_TRACE(depth);
    // The triangulated cube has 12 facets, the rod and the slab 6 each, which makes 24 before any
    // split.
    EXPECT_GT(scene.Facets.Count(), 24);  // split
    EXPECT_LE(scene.Facets.Count(), tv::kMaxCollectionSize);
    facets_after[depth] = scene.Facets.Count();
    EXPECT_TRUE(IndicesValid(scene));
    scene.SetShadeMode(2);
    scene.CShade();
    scene.FillShow();
    EXPECT_TRUE(StatusEmpty());
  }
  // Below 0 is as 0.
  EXPECT_EQ(facets_after[-5], facets_after[0]);
  EXPECT_LT(facets_after[0], facets_after[64]);
}

TEST_F(PriorListTest, ANewProjectionPutsTheSplitFacetsBack) {
  Scene scene;
  Body a, b;
  BuildCross(a, b);
  scene.CollectAll();
  ProjectFromAbove(scene);
  // PriorList reorders the list, so both pointer lists are sorted before they are compared.
  // Finding the same pointers again shows that a split keeps the facet it replaces.
  std::vector<Facet*> copies(scene.Facets.begin(), scene.Facets.end());
  scene.PriorList();
  ASSERT_GT(scene.Facets.Count(), 2);
  ProjectFromAbove(scene);
  EXPECT_EQ(scene.Facets.Count(), 2);
  std::vector<Facet*> now(scene.Facets.begin(), scene.Facets.end());
  std::sort(now.begin(), now.end());
  std::sort(copies.begin(), copies.end());
  EXPECT_EQ(now, copies);
  EXPECT_TRUE(IndicesValid(scene));
  // The points that the splits appended are gone too, leaving one projected point for each point.
  EXPECT_EQ(scene.ProjectedPoints.Count(), scene.Points.Count());
  // And it cuts them again.
  scene.PriorList();
  EXPECT_GT(scene.Facets.Count(), 2);
  EXPECT_TRUE(IndicesValid(scene));
}

TEST_F(PriorListTest, MergingAfterASplitKeepsEveryFacetOnItsOwnPoints) {
  Scene scene;
  Body a, b, c;
  BuildCross(a, b);
  AddSquareUp(c, 0, 200, 0, 10, 3, 6);
  scene.Merge(&a);
  scene.Merge(&b);
  ProjectFromAbove(scene);
  scene.PriorList();
  ASSERT_GT(scene.Facets.Count(), 2);
  scene.Merge(&c);
  // Merging takes the splits back first, so the count is the two squares plus the new one and not
  // the pieces plus one.
  EXPECT_EQ(scene.Facets.Count(), 3);
  ProjectFromAbove(scene);
  EXPECT_TRUE(IndicesValid(scene));
  // The split square is back, after the other one; the new body follows.
  const std::array<int, 5> first = VerticesOf(*scene.Facets.At(0)), second = VerticesOf(*scene.Facets.At(1));
  EXPECT_NE(first, second);
  // The pass may have swapped the squares, so either order is accepted, but each must have its own
  // four points.
  for (const auto& v : {first, second})
    EXPECT_TRUE(v == (std::array{1, 2, 3, 4, 0}) || v == (std::array{5, 6, 7, 8, 0}));
  EXPECT_EQ(VerticesOf(*scene.Facets.At(2)), (std::array{9, 10, 11, 12, 0}));
}

// PriorList's scan as it reads, pair by pair, for comparing with the pass.
class LiteralScan {
 public:
  LiteralScan(Scene& scene, int rek_depth) : scene_(scene), rek_depth_(rek_depth) {}
  void Run() {
    scene_.CullBackFaces();
    scene_.SortFacets();
    split_count_ = 1;
    // The last index is fixed here. Facets appended by splits are reached only by the nested calls
    // below, which take the count anew.
    Resolve(PriorStart, scene_.Facets.Count() - 1);
  }

 private:
  void Resolve(int a, int last) {
    for (int i = a; i <= last - 1; ++i) {
      if (!scene_.Facets.At(i)->Visible) continue;
      for (int j = i + 1; j <= last; ++j) {
        // Read again for every pair, because a swap or a split puts other facets into these slots.
        Facet* fi = scene_.Facets.At(i);
        Facet* fj = scene_.Facets.At(j);
        if (!(fj->Visible && fj->pn != fi->pn && Conflict(*fi, *fj))) continue;
        if (scene_.SwapOnce(i, j)) {
          // Stepping back cancels the loop's increment, so the same two slots are tested again in
          // their new order. SwapOnce has to refuse at some point, or this would not end.
          --j;
          continue;
        }
        scene_.SplitFacet(fi, fj);
        // Counted whether or not SplitFacet succeeded. The count starts at 1 and is raised before
        // the test, so depths 0 and 1 start no fresh scan, while depth 3 starts one after each of
        // the first two splits.
        ++split_count_;
        if (split_count_ <= rek_depth_) Resolve(i, scene_.Facets.Count() - 1);
      }
    }
  }
  // True if all corners of x lie on the asked side of y's plane. Both vectors have unit length, so
  // c is a cosine and 0.001 is a tolerance on the angle, not a distance. A corner in the plane
  // gives 0 and passes for either side.
  static bool OnSide(const Facet& x, const Facet& y, bool behind) {
    Vector3 n, p0;
    Real d = 0;
    y.ProjectedPlane(n, d);
    Normalize(n);
    y.VertexOf(y.ProjectedPoints, 1, p0);
    for (int k = 1; k <= x.n; ++k) {
      Vector3 p;
      x.VertexOf(x.ProjectedPoints, k, p);
      Vector3 u = VecSub(p0, p);
      Normalize(u);
      const Real c = Dot(n, u);
      if (behind ? !(c > -0.001) : !(c < 0.001)) return false;
    }
    return true;
  }
  static bool Conflict(const Facet& fi, const Facet& fj) {
    Vector3 min_i, max_i, min_j, max_j;
    fi.ProjectedExtent(min_i, max_i);
    fj.ProjectedExtent(min_j, max_j);
    // The cheap tests on extents come first. Ranges that merely touch don't conflict: with max_i.z
    // = 5 and min_j.z = 5, 5 >= 5.001 fails.
    if (!(max_i.z >= min_j.z + 0.001)) return false;
    if (!(min_i.x <= max_j.x - 0.001 && max_i.x >= min_j.x + 0.001)) return false;
    if (!(max_i.y >= min_j.y + 0.001 && min_i.y <= max_j.y - 0.001)) return false;
    // If fi is wholly behind fj's plane, or fj wholly in front of fi's, the present order is
    // already right and the costlier overlap test is not needed.
    if (OnSide(fi, fj, true)) return false;
    if (OnSide(fj, fi, false)) return false;
    int count = 0;
    ClipPolygon pts;
    return Overlaps(fi, fj, View::Screen, count, pts) || Overlaps(fj, fi, View::Screen, count, pts);
  }

  Scene& scene_;
  int rek_depth_;
  int split_count_ = 1;
};

TEST_F(PriorListTest, ThePassSwapsAndSplitsExactlyAsTheScanPairByPair) {
  // The fixed seed repeats the input from run to run. The generator lives outside the loop, so
  // each depth gets different bodies.
  std::mt19937 random(5);
  std::uniform_real_distribution<Real> u(-1, 1);
  // Beyond 64 failed splits start fresh scans that go round in circles.
  for (int depth : {0, 3, 20, 64, 200, 500}) {
    std::vector<std::unique_ptr<Body>> bodies;
    for (int k = 0; k < 6; ++k) {
      auto body = std::make_unique<Body>();
      for (int f = 0; f < 16; ++f) {
        const Vector3 c{80 * u(random), 80 * u(random), 60 * u(random)};
        const Real size = 40 + 30 * u(random);
        const Vector3 tilt{u(random), u(random), 0};
        // The height depends linearly on x and y, so the four corners of a square lie in one
        // plane.
        const auto at = [&](Real x, Real y) { return Vector3{c.x + x, c.y + y, c.z + tilt.x * x + tilt.y * y}; };
        if (f % 3 == 0)
          AddPolygon(*body, {at(-size, 0), at(0, size), at(size, 0)}, k + 1, 2 + k);
        else
          AddPolygon(*body, {at(-size, size), at(size, size), at(size, -size), at(-size, -size)}, k + 1, 2 + k);
      }
      bodies.push_back(std::move(body));
    }
    AddCube(*bodies[0], 50, 1, 2);
    // PriorList reads its limit from RekDepth, while LiteralScan takes it as an argument; the two
    // must be equal for the comparison to hold.
    RekDepth = depth;
    std::vector<std::vector<Real>> pictures[2];
    for (int way = 0; way < 2; ++way) {
      // Each way needs a scene of its own, since the pass reorders and splits the lists it works
      // on.
      Scene scene;
      for (auto& b : bodies) scene.Merge(b.get());
      scene.Project(-50, 40, 2000);
      if (way == 0)
        scene.PriorList();
      else
        LiteralScan(scene, depth).Run();
      for (const Facet* f : scene.Facets) {
        // Visible and SwapMark are included, so a pass that reaches the same picture by other
        // swaps still fails.
        std::vector<Real> entry{Real(f->pn), Real(f->n), Real(f->Visible), Real(f->SwapMark)};
        for (int k = 1; k <= f->n; ++k) {
          const Vector3 p = scene.ProjectedPoints.At(f->Vertex(k) - 1)->GetXYZ();
          entry.insert(entry.end(), {p.x, p.y, p.z});
        }
        pictures[way].push_back(entry);
      }
      EXPECT_TRUE(IndicesValid(scene));
    }
    SCOPED_TRACE(depth);
    EXPECT_GT(pictures[0].size(), 100u);  // it split
    EXPECT_EQ(pictures[0], pictures[1]);
  }
}

}  // namespace
}  // namespace core3d
