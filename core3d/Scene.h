#pragma once
// The Scene: a Body that holds every body of a picture at once, so that
// their facets are culled, sorted, cut against each other (PriorList),
// shaded and shadowed together. It shares the bodies' points (transforming
// a body moves its image in the Scene) and owns copies of their facets,
// which shade with the RGB model, and its own projection, normals, lights,
// material and shadow points.
#include <cstdint>
#include <vector>

#include "core3d/Body.h"
#include "core3d/ConflictIndex.h"
#include "core3d/ScanRepeats.h"

namespace core3d {

// How often a split in PriorList may start a fresh conflict scan: the
// editor's "RekDepth" setting, held to kRekDepthMin .. kRekDepthMax (the
// range of its field).
inline int RekDepth = 20;
inline constexpr int kRekDepthMin = 0, kRekDepthMax = 32767;
// The first facet position the conflict scan examines.
inline constexpr int PriorStart = 0;

namespace detail {
// Empties GraphList before the Scene enters it.
struct GraphListEmptied {
  GraphListEmptied();
};
}  // namespace detail

class Scene : private detail::GraphListEmptied, public Body {
 public:
  // GraphList is emptied, then holds only the Scene; RGB mode when the
  // true-colour mode is on; cut mode on.
  Scene();
  // Empties GraphList; frees its own shadow points, not the bodies' points.
  ~Scene() override;

  // A point of the Scene's own (not a body's): freed with the Scene's
  // contents.
  bool AddPoint(Real x, Real y, Real z) override;
  // A new projection also gives up the facets PriorList split: their
  // halves index points of the projection being replaced, so the facets
  // they came from come back (at the end of the list).
  void Project(Real longitude, Real latitude, Real distance) override;
  // Phong with the RGB model when RGBMode is set.
  void PhongFacet(Facet* f, Real distance) override;

  // Empties the Scene (and GraphList); lights and material stay.
  virtual void Clear();
  // Culls and sorts; in cut mode swaps conflicting facets once and splits
  // them along each other's planes.
  virtual void PriorList();
  // Facet n (from 1) made visible, then every visible facet filled.
  virtual void ShowPolygon(int n);
  // Facet n's outline erased, then every visible facet erased.
  virtual void DeletePolygon(int n);
  // Body number pn for every facet of b, when b is in GraphList.
  virtual void SetPn(PlainBody* b, int pn);
  // Appends b's points (shared) and copies of its facets. The Scene itself
  // and null are passed over.
  virtual void Merge(PlainBody* b);
  // 1: Phong with the RGB model, ambient 0.2; switching off restores
  // neither.
  virtual void SetRGBMode(std::uint8_t flag);
  virtual void SetCutMode(std::uint8_t flag);

  // Rebuilds the Scene from every body in GraphList (the Scene itself and
  // items that are no bodies are passed over).
  void CollectAll();
  // The conflict scan over positions a to last (from 0).
  void ResolveConflicts(int a, int last);
  // Splits f along its meeting line with g's plane, f before g in the
  // list; true when both halves were made.
  bool SplitFacet(Facet* f, Facet* g);
  // Swaps the facets at i and j unless the one at i was swapped before (its
  // mark is then cleared); true when swapped.
  bool SwapOnce(int i, int j);

  std::uint8_t RGBMode = 0;
  std::uint8_t CutMode = 1;

 private:
  // drawable: f.Drawable(), which the caller has at hand.
  static ConflictIndex::Box BoxOf(const Facet& f, bool drawable);
  // The remaining tests (planes, outlines) of the boxes that meet at i, j.
  bool InConflict(int i, int j) const;
  // The boxes of every position, followed by every swap and split.
  void StartBoxes();
  // SplitFacet of the facets at f and g.
  bool SplitAt(int at_f, int at_g);

  void AppendBody(PlainBody& b);
  // Frees the shadow points and forgets the bodies' points.
  void ForgetPoints();
  // Halves of splits index projected points after the world points there
  // were when the first of them was made.
  bool IsHalf(const Facet& f) const;
  void RestoreSplitFacets();
  void FreeSplitOriginals();

  // A copy for AppendBody: a spare one made afresh in its own storage, or
  // a new one.
  ShadedFacetRGB* NewFacetCopy();

  std::vector<Point3D*> made_points_;    // added with AddPoint, owned
  std::vector<ShadedFacetRGB*> spare_facets_;  // copies CollectAll gave up, owned
  std::vector<Facet*> split_originals_;  // facets replaced by halves, owned
  int split_base_ = -1;                  // see IsHalf; -1 while there are no halves
  int split_count_ = 1;                  // splits of the running PriorList
  bool no_room_shown_ = false;
  bool scanning_ = false;
  bool tracking_ = false;                // repeats_ follows the swaps
  ConflictIndex conflicts_;              // follows Facets while scanning_
  // The conflict scans under way, the innermost last, and what repeats
  // among them.
  std::vector<ConflictScan> scans_;
  ScanRepeats repeats_;
};

}  // namespace core3d
