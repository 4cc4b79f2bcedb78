#pragma once
// What PriorList's conflict scan reads of the facet at each position of the
// Scene's list, kept beside the list while the scan runs: the extent of the
// facet's screen image, its body number and whether it takes part. A grid
// over the screen lists the facets whose rectangle reaches into each cell,
// so that the scan finds the facets that can meet one of them without
// walking the list.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core3d/Vector.h"

namespace core3d {

class ConflictIndex {
 public:
  struct Box {
    Vector3 min, max;
    int pn = 0;
    bool visible = false;  // invisible boxes never meet
  };
  // A facet's projected plane as the conflict test reads it: the unit
  // normal and the first vertex (when the list holds it); and its
  // projected vertices, none when the list lacks one.
  static constexpr int kMaxVertices = 5;
  struct Plane {
    Vector3 n, p0;
    bool has_p0 = false;
    int count = 0;
    std::array<Vector3, kMaxVertices> vertices{};
  };
  static constexpr Real kTolerance = 0.001;

  // The boxes of the list, position by position.
  void Start(std::size_t count);
  void Add(const Box& box, const Plane& plane);
  void Finish();

  const Box& At(int p) const { return boxes_[static_cast<std::size_t>(id_at_[static_cast<std::size_t>(p)])]; }
  const Plane& PlaneAt(int p) const { return planes_[static_cast<std::size_t>(id_at_[static_cast<std::size_t>(p)])]; }
  // The facets at i and j exchanged / the facet at p replaced / a facet
  // inserted at p (the later ones move up by one).
  void Swap(int i, int j);
  void Replace(int p, const Box& box, const Plane& plane);
  void Insert(int p, const Box& box, const Plane& plane);

  // The first position from j to last whose box is visible, of another body
  // than the one at i and meets it, or last + 1. A position whose facet is
  // known (Remember) not to conflict with the one at i may be passed over.
  int NextMeeting(int i, int j, int last);

  // The answer of the remaining conflict tests for the facets at i and j,
  // once given: it reads only the two facets, which stay as they are while
  // they keep their numbers. Unknown until then, and for answers beyond
  // the room of this scan (the next Start makes more).
  enum class Verdict : std::uint8_t { Unknown, Conflict, None };
  Verdict Recall(int i, int j) const {
    return RecallIds(id_at_[static_cast<std::size_t>(i)], id_at_[static_cast<std::size_t>(j)]);
  }
  void Remember(int i, int j, bool conflict);

 private:
  // Boxes are numbered in the order they come; a replaced one keeps its
  // number and its place in the grid, but no position.
  int NewId(const Box& box, const Plane& plane);
  void Enter(int id);
  void FillGrid();
  // The cells a coordinate range covers; the mapping only grows with the
  // coordinate, so two rectangles that overlap share a cell.
  int CellX(Real x) const;
  int CellY(Real y) const;
  void FindMeeting(int i);

  std::vector<Box> boxes_;       // by number
  std::vector<Plane> planes_;    // by number
  std::vector<int> position_;    // by number; -1 for a replaced box
  std::vector<int> id_at_;       // by position
  std::vector<std::uint32_t> stamp_;  // by number: the search that saw it last
  std::uint32_t search_ = 0;

  // The grid: columns x rows cells over the rectangle of the visible boxes.
  // A cell holds the entries of the boxes at the start in one run (from
  // first_[cell] to first_[cell + 1]) and those entered later in a chain
  // (from head_[cell] through next_). An entry holds what Meets reads of
  // the box, its bounds already moved by the tolerance.
  struct Entry {
    Real min_z, max_x, min_x, min_y, max_y;  // each inside by kTolerance
    int pn;
    int id;
  };
  static Entry EntryOf(const Box& b, int id) {
    return {b.min.z + kTolerance, b.max.x - kTolerance, b.min.x + kTolerance, b.min.y + kTolerance,
            b.max.y - kTolerance, b.pn, id};
  }
  // The first tests of a conflict, for b's entry: another body, a reaches
  // nearer than the farthest point of b, and their screen rectangles
  // overlap by more than the tolerance. Every comparison is made, as a
  // single branch on all of them is cheaper than five that the entries take
  // at random.
  static bool Meets(const Box& a, const Entry& b) {
    return (b.pn != a.pn) & (a.max.z >= b.min_z) & (a.min.x <= b.max_x) & (a.max.x >= b.min_x) &
           (a.max.y >= b.min_y) & (a.min.y <= b.max_y);
  }
  Real x0_ = 0, y0_ = 0, per_x_ = 0, per_y_ = 0;
  int columns_ = 1, rows_ = 1;
  std::vector<int> first_;
  std::vector<Entry> entries_;
  std::vector<int> head_, next_;
  std::vector<Entry> later_;
  void Cells(const Box& b, int& x1, int& x2, int& y1, int& y2) const {
    x1 = CellX(b.min.x), x2 = CellX(b.max.x), y1 = CellY(b.min.y), y2 = CellY(b.max.y);
  }
  std::size_t CellAt(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(x);
  }
  // Adds e's box to meeting_ids_ when it meets a (once a search).
  void Look(const Box& a, const Entry& e);

  // The boxes that meet a box do not change, only their positions: each
  // box's are found once (into known_, from known_first_ on, known_count_
  // of them), and later only among the boxes entered since (later_ from
  // known_later_ on).
  std::vector<int> known_, known_first_, known_count_, known_later_;
  std::vector<int> meeting_ids_;

  // The meeting positions after the row last searched, ascending, while
  // nothing has changed since.
  std::vector<int> meeting_;
  int meeting_row_ = -1;
  bool meeting_valid_ = false;

  // The answers, by the pair of numbers, in open addressing; a slot of an
  // earlier Start (another round) is empty.
  struct Answer {
    std::uint64_t key = 0;
    std::uint32_t round = 0;
    Verdict verdict = Verdict::Unknown;
  };
  static std::uint64_t PairKey(int a, int b) {
    return static_cast<std::uint64_t>(static_cast<std::uint32_t>(a)) << 32 | static_cast<std::uint32_t>(b);
  }
  std::size_t SlotOf(std::uint64_t key) const {
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 32) & (answers_.size() - 1);
  }
  Verdict RecallIds(int a, int b) const;
  std::vector<Answer> answers_;
  std::uint32_t round_ = 0;
  std::size_t answer_count_ = 0;
  bool answers_full_ = false;
};

}  // namespace core3d
