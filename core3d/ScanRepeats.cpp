/*
 * Logs list edits and remembers moments; moments hold sizes of edits_ and resumed_, so emptying a
 * log empties them too.
 */
#include "core3d/ScanRepeats.h"

#include <algorithm>

namespace core3d {

void ScanRepeats::Start() {
  edits_.clear();
  moments_.clear();
  resumed_.clear();
  popping_ = false;
}

void ScanRepeats::Edit(int p, Entry before) {
  // The edit that overflows the log becomes entry 0 of the new one.
  if (edits_.size() >= kMaxEdits) Changed();
  edits_.push_back({p, before});
}

void ScanRepeats::Changed() {
  edits_.clear();
  moments_.clear();
  resumed_.clear();
}

void ScanRepeats::Remember(const Moment& m) {
  if (moments_.size() >= kMoments) moments_.erase(moments_.begin());
  moments_.push_back(m);
}

void ScanRepeats::Forget(std::size_t depth) {
  std::erase_if(moments_, [depth](const Moment& m) { return m.depth > depth; });
}

}  // namespace core3d
