#include "core3d/ConflictIndex.h"

#include <algorithm>
#include <cmath>

namespace core3d {

namespace {

// A cell is as wide as this many boxes are on average; a side of the grid
// has at most kMaxCells cells.
constexpr Real kCellsPerBox = 1.0;
constexpr int kMaxCells = 256;
// Entries made after the runs were filled, beyond half the runs' size,
// before they are filled again.
constexpr std::size_t kLaterEntries = 1024;
// Slots for answers: this many a facet at the start, a power of two; twice
// as many after a scan that found them too few. At most half are used.
constexpr std::size_t kAnswersPerFacet = 8;
constexpr std::size_t kMinAnswers = 1024;

}  // namespace

void ConflictIndex::Start(std::size_t count) {
  boxes_.clear();
  planes_.clear();
  position_.clear();
  id_at_.clear();
  known_.clear();
  known_first_.clear();
  known_count_.clear();
  known_later_.clear();
  boxes_.reserve(count);
  position_.reserve(count);
  id_at_.reserve(count);
  meeting_valid_ = false;
  std::size_t slots = kMinAnswers;
  while (slots < count * kAnswersPerFacet) slots *= 2;
  if (answers_full_) slots = std::max(slots, answers_.size() * 2);
  answers_full_ = false;
  answer_count_ = 0;
  if (slots > answers_.size()) {
    answers_.assign(slots, Answer{});
    round_ = 0;
  }
  if (++round_ == 0) {
    std::fill(answers_.begin(), answers_.end(), Answer{});
    round_ = 1;
  }
}

int ConflictIndex::NewId(const Box& box, const Plane& plane) {
  boxes_.push_back(box);
  planes_.push_back(plane);
  position_.push_back(-1);
  stamp_.push_back(0);
  known_first_.push_back(-1);
  known_count_.push_back(0);
  known_later_.push_back(0);
  return static_cast<int>(boxes_.size()) - 1;
}

void ConflictIndex::Add(const Box& box, const Plane& plane) {
  const int id = NewId(box, plane);
  position_[static_cast<std::size_t>(id)] = static_cast<int>(id_at_.size());
  id_at_.push_back(id);
}

void ConflictIndex::Finish() {
  stamp_.assign(boxes_.size(), 0);
  search_ = 0;
  Real min_x = 0, max_x = 0, min_y = 0, max_y = 0, widths = 0, heights = 0;
  int visible = 0;
  for (const Box& b : boxes_) {
    if (!b.visible) continue;
    if (visible == 0) {
      min_x = b.min.x, max_x = b.max.x, min_y = b.min.y, max_y = b.max.y;
    } else {
      min_x = std::min(min_x, b.min.x), max_x = std::max(max_x, b.max.x);
      min_y = std::min(min_y, b.min.y), max_y = std::max(max_y, b.max.y);
    }
    widths += b.max.x - b.min.x;
    heights += b.max.y - b.min.y;
    ++visible;
  }
  // Cells about as large as a box is on average.
  const auto cells = [&](Real range, Real sum) {
    const Real size = visible > 0 ? sum / visible : 0.0;
    return size > 0 ? std::clamp(static_cast<int>(range / (kCellsPerBox * size)), 1, kMaxCells) : 1;
  };
  columns_ = cells(max_x - min_x, widths);
  rows_ = cells(max_y - min_y, heights);
  x0_ = min_x;
  y0_ = min_y;
  per_x_ = max_x > min_x ? columns_ / (max_x - min_x) : 0.0;
  per_y_ = max_y > min_y ? rows_ / (max_y - min_y) : 0.0;
  FillGrid();
}

void ConflictIndex::FillGrid() {
  // The runs of the cells: counted, then filled, with every box that has a
  // position.
  const auto listed = [this](std::size_t id) { return boxes_[id].visible && position_[id] >= 0; };
  const std::size_t cell_count = static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_);
  first_.assign(cell_count + 1, 0);
  for (std::size_t id = 0; id < boxes_.size(); ++id) {
    if (!listed(id)) continue;
    int x1, x2, y1, y2;
    Cells(boxes_[id], x1, x2, y1, y2);
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x) ++first_[CellAt(x, y) + 1];
  }
  for (std::size_t c = 0; c < cell_count; ++c) first_[c + 1] += first_[c];
  entries_.resize(static_cast<std::size_t>(first_[cell_count]));
  head_.assign(cell_count, 0);  // the fill point of each run, for now
  for (std::size_t id = 0; id < boxes_.size(); ++id) {
    if (!listed(id)) continue;
    const Box& b = boxes_[id];
    int x1, x2, y1, y2;
    Cells(b, x1, x2, y1, y2);
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x) {
        const std::size_t c = CellAt(x, y);
        entries_[static_cast<std::size_t>(first_[c] + head_[c]++)] = EntryOf(b, static_cast<int>(id));
      }
  }
  head_.assign(cell_count, -1);
  next_.clear();
  later_.clear();
  // What each box meets is found again.
  known_.clear();
  std::fill(known_first_.begin(), known_first_.end(), -1);
}

int ConflictIndex::CellX(Real x) const {
  const Real c = std::floor((x - x0_) * per_x_);
  // Written so that a value that is no number lands in a cell too.
  return c >= 0 ? (c < columns_ ? static_cast<int>(c) : columns_ - 1) : 0;
}

int ConflictIndex::CellY(Real y) const {
  const Real c = std::floor((y - y0_) * per_y_);
  return c >= 0 ? (c < rows_ ? static_cast<int>(c) : rows_ - 1) : 0;
}

void ConflictIndex::Enter(int id) {
  const Box& b = boxes_[static_cast<std::size_t>(id)];
  if (!b.visible) return;
  int x1, x2, y1, y2;
  Cells(b, x1, x2, y1, y2);
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) {
      int& head = head_[CellAt(x, y)];
      next_.push_back(head);
      later_.push_back(EntryOf(b, id));
      head = static_cast<int>(later_.size()) - 1;
    }
  // Boxes that lost their position still take room in the cells, and the
  // chains grow with every split: once they are long, the runs are filled
  // afresh.
  if (later_.size() > entries_.size() / 2 + kLaterEntries) FillGrid();
}

void ConflictIndex::Swap(int i, int j) {
  std::swap(id_at_[static_cast<std::size_t>(i)], id_at_[static_cast<std::size_t>(j)]);
  position_[static_cast<std::size_t>(id_at_[static_cast<std::size_t>(i)])] = i;
  position_[static_cast<std::size_t>(id_at_[static_cast<std::size_t>(j)])] = j;
  meeting_valid_ = false;
}

void ConflictIndex::Replace(int p, const Box& box, const Plane& plane) {
  const auto at = static_cast<std::size_t>(p);
  position_[static_cast<std::size_t>(id_at_[at])] = -1;
  const int id = NewId(box, plane);
  position_[static_cast<std::size_t>(id)] = p;
  id_at_[at] = id;
  Enter(id);
  meeting_valid_ = false;
}

void ConflictIndex::Insert(int p, const Box& box, const Plane& plane) {
  const int id = NewId(box, plane);
  id_at_.insert(id_at_.begin() + p, id);
  for (std::size_t q = static_cast<std::size_t>(p); q < id_at_.size(); ++q)
    position_[static_cast<std::size_t>(id_at_[q])] = static_cast<int>(q);
  Enter(id);
  meeting_valid_ = false;
}

inline void ConflictIndex::Look(const Box& a, const Entry& e) {
  // The box test first: it reads only the entry.
  if (!Meets(a, e)) return;
  const auto id = static_cast<std::size_t>(e.id);
  if (stamp_[id] == search_) return;
  stamp_[id] = search_;
  meeting_ids_.push_back(e.id);
}

void ConflictIndex::FindMeeting(int i) {
  meeting_.clear();
  meeting_row_ = i;
  meeting_valid_ = true;
  const int id = id_at_[static_cast<std::size_t>(i)];
  const auto at = static_cast<std::size_t>(id);
  const Box& a = boxes_[at];
  if (++search_ == 0) {
    std::fill(stamp_.begin(), stamp_.end(), 0);
    search_ = 1;
  }
  const bool known = known_first_[at] >= 0;
  const int since = known ? known_later_[at] : 0;
  meeting_ids_.clear();
  // A known box looks only at the entries made since, if there are any.
  if (!known || static_cast<int>(later_.size()) > since) {
    int x1, x2, y1, y2;
    Cells(a, x1, x2, y1, y2);
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x) {
        const std::size_t c = CellAt(x, y);
        if (!known)
          for (int e = first_[c]; e < first_[c + 1]; ++e) Look(a, entries_[static_cast<std::size_t>(e)]);
        // The chain runs from the newest entry back.
        for (int e = head_[c]; e >= since; e = next_[static_cast<std::size_t>(e)])
          Look(a, later_[static_cast<std::size_t>(e)]);
      }
  }
  // What was found is kept, so that the next search looks only at the
  // entries made after this one. Boxes that lost their position, and those
  // after this one known not to conflict with it, never stop its row
  // again: they are dropped.
  const auto keep = [&](int m) {
    const int p = position_[static_cast<std::size_t>(m)];
    if (p < 0) return false;
    if (p > i) {
      if (RecallIds(id, m) == Verdict::None) return false;
      meeting_.push_back(p);
    }
    return true;
  };
  const auto kept = [&](int* first, int count) {
    int k = 0;
    for (int r = 0; r < count; ++r)
      if (keep(first[r])) first[k++] = first[r];
    return k;
  };
  if (known && meeting_ids_.empty()) {
    known_count_[at] = kept(known_.data() + known_first_[at], known_count_[at]);
  } else {
    if (known) {
      const auto first = known_.begin() + known_first_[at];
      meeting_ids_.insert(meeting_ids_.end(), first, first + known_count_[at]);
    }
    const int count = kept(meeting_ids_.data(), static_cast<int>(meeting_ids_.size()));
    known_first_[at] = static_cast<int>(known_.size());
    known_count_[at] = count;
    known_.insert(known_.end(), meeting_ids_.begin(), meeting_ids_.begin() + count);
  }
  known_later_[at] = static_cast<int>(later_.size());
  std::sort(meeting_.begin(), meeting_.end());
}

ConflictIndex::Verdict ConflictIndex::RecallIds(int a, int b) const {
  const std::uint64_t key = PairKey(a, b);
  for (std::size_t s = SlotOf(key);; s = (s + 1) & (answers_.size() - 1)) {
    const Answer& slot = answers_[s];
    if (slot.round != round_) return Verdict::Unknown;
    if (slot.key == key) return slot.verdict;
  }
}

void ConflictIndex::Remember(int i, int j, bool conflict) {
  if (2 * (answer_count_ + 1) > answers_.size()) {
    answers_full_ = true;
    return;
  }
  const std::uint64_t key = PairKey(id_at_[static_cast<std::size_t>(i)], id_at_[static_cast<std::size_t>(j)]);
  for (std::size_t s = SlotOf(key);; s = (s + 1) & (answers_.size() - 1)) {
    Answer& slot = answers_[s];
    if (slot.round == round_ && slot.key != key) continue;
    if (slot.round != round_) ++answer_count_;
    slot = {key, round_, conflict ? Verdict::Conflict : Verdict::None};
    return;
  }
}

int ConflictIndex::NextMeeting(int i, int j, int last) {
  if (!meeting_valid_ || meeting_row_ != i) FindMeeting(i);
  const auto first = std::lower_bound(meeting_.begin(), meeting_.end(), j);
  return first != meeting_.end() && *first <= last ? *first : last + 1;
}

}  // namespace core3d
