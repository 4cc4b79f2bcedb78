#pragma once
// PriorList's conflict scans can go round in circles: a split that fails
// (planes in parallel, a half of six points) changes nothing but swap marks,
// yet starts a fresh scan, which meets the same pair and fails again, until
// the splits reach RekDepth; then every suspended scan resumes and walks
// the rest of the list once more. With a large RekDepth that is tens of
// thousands of scans that only repeat each other. The pass is deterministic:
// once the facet order and the marks are as they were at an earlier moment
// of the same kind, with the same scans ahead, everything up to now happens
// again. ScanRepeats notices that and lets the pass take the repetitions at
// once, with exactly the result of running them.
#include <algorithm>
#include <cstddef>
#include <vector>

namespace core3d {

class Facet;

// One conflict scan: row i against the positions from j to last.
struct ConflictScan {
  int i, j, last;
  bool operator==(const ConflictScan&) const = default;
};

class ScanRepeats {
 public:
  // What is at a position of the list: the facet and its swap mark.
  struct Entry {
    const Facet* facet;
    bool mark;
    bool operator==(const Entry&) const = default;
  };

  void Start();
  // The value of position p before a swap or a mark change there.
  void Edit(int p, Entry before);
  // A split was made: no earlier moment comes back.
  void Changed();

  // After a split started a fresh scan (scans.back()): repeats of the
  // period that led here are pushed at once, split_count raised by their
  // splits, as far as they stay within rek_depth.
  template <class At>
  void Pushed(std::vector<ConflictScan>& scans, int& split_count, int rek_depth, bool no_room, At at);
  // After the scan that ended was taken off (the one now last resumes).
  // Once split_count is beyond RekDepth (deep), no scan starts any more,
  // and repeats among the resuming ones are taken off at once.
  template <class At>
  void Popped(std::vector<ConflictScan>& scans, int& split_count, bool deep, bool no_room, At at);

 private:
  struct Moment {
    ConflictScan top;     // the fresh scan, at pushes
    std::size_t edits;    // log size
    std::size_t depth;    // scans
    int split_count;
    std::size_t resumed;  // resumed_ size
    bool no_room;
  };
  static constexpr std::size_t kMoments = 32;
  static constexpr std::size_t kMaxEdits = 8192;
  // A circle that takes more edits than this is not looked for.
  static constexpr std::size_t kPeriodEdits = 2048;

  template <class At>
  bool SameState(const Moment& then, At at);
  void Remember(const Moment& m);
  // Moments whose own scan was taken off cannot come back.
  void Forget(std::size_t depth);

  std::vector<std::pair<int, Entry>> edits_;
  std::vector<Moment> moments_;
  std::vector<ConflictScan> resumed_;  // the scans resumed, in order
  bool popping_ = false;               // the moments are of pops
  std::vector<unsigned> seen_;         // by position: the look that saw it
  unsigned look_ = 0;
};

template <class At>
bool ScanRepeats::SameState(const Moment& then, At at) {
  if (then.edits > edits_.size() || edits_.size() - then.edits > kPeriodEdits) return false;
  if (++look_ == 0) {
    std::fill(seen_.begin(), seen_.end(), 0u);
    look_ = 1;
  }
  // Each position edited since then, with its first value since then.
  for (std::size_t k = then.edits; k < edits_.size(); ++k) {
    const auto p = static_cast<std::size_t>(edits_[k].first);
    if (p >= seen_.size()) seen_.resize(p + 1, 0u);
    if (seen_[p] == look_) continue;
    seen_[p] = look_;
    if (!(at(edits_[k].first) == edits_[k].second)) return false;
  }
  return true;
}

template <class At>
void ScanRepeats::Pushed(std::vector<ConflictScan>& scans, int& split_count, int rek_depth, bool no_room, At at) {
  if (popping_) {
    moments_.clear();
    resumed_.clear();
    popping_ = false;
  }
  const Moment now{scans.back(), edits_.size(), scans.size(), split_count, 0, no_room};
  for (std::size_t k = moments_.size(); k-- > 0;) {
    const Moment& then = moments_[k];
    if (then.depth >= now.depth || then.no_room != no_room || !(then.top == now.top)) continue;
    if (!SameState(then, at)) continue;
    // From then to now the scans from then.depth - 1 on grew into `period`
    // suspended ones and the fresh one on top, with `splits` splits.
    const std::size_t period = now.depth - then.depth;
    const int splits = split_count - then.split_count;
    if (splits <= 0) break;
    const int repeats = (rek_depth - split_count) / splits;
    if (repeats > 0) {
      const ConflictScan top = scans.back();
      scans.pop_back();
      const std::size_t from = then.depth - 1;
      for (int r = 0; r < repeats; ++r)
        for (std::size_t p = 0; p < period; ++p) scans.push_back(scans[from + p]);
      scans.push_back(top);
      split_count += repeats * splits;
    }
    moments_.clear();
    Remember({scans.back(), edits_.size(), scans.size(), split_count, 0, no_room});
    return;
  }
  Remember(now);
}

template <class At>
void ScanRepeats::Popped(std::vector<ConflictScan>& scans, int& split_count, bool deep, bool no_room, At at) {
  if (!deep) {
    Forget(scans.size());
    return;
  }
  if (!popping_) {
    moments_.clear();
    resumed_.clear();
    popping_ = true;
  }
  if (scans.empty()) return;
  if (resumed_.size() >= kMaxEdits) {
    resumed_.clear();
    moments_.clear();
  }
  resumed_.push_back(scans.back());
  const Moment now{scans.back(), edits_.size(), scans.size(), split_count, resumed_.size(), no_room};
  for (std::size_t k = moments_.size(); k-- > 0;) {
    const Moment& then = moments_[k];
    if (then.depth <= now.depth || then.no_room != no_room || !SameState(then, at)) continue;
    // The scans resumed from then on, then.depth - 1 down to now.depth,
    // left the list as it was; as many more below as come in the same
    // order do the same.
    const std::size_t period = then.depth - now.depth;
    const auto repeats_at = [&](std::size_t base) {
      for (std::size_t p = 0; p < period; ++p)
        if (!(scans[base - 1 - p] == resumed_[then.resumed - 1 + p])) return false;
      return true;
    };
    std::size_t depth = now.depth, repeats = 0;
    while (depth >= period && repeats_at(depth)) {
      depth -= period;
      ++repeats;
    }
    if (repeats == 0) continue;
    scans.resize(depth);
    split_count += static_cast<int>(repeats) * (split_count - then.split_count);
    moments_.clear();
    resumed_.clear();
    if (scans.empty()) return;
    resumed_.push_back(scans.back());
    Remember({scans.back(), edits_.size(), scans.size(), split_count, resumed_.size(), no_room});
    return;
  }
  Remember(now);
}

}  // namespace core3d
