#pragma once
// The ordered, growable list of object references of the application
// framework: created with a limit and a growth delta, indices from 0.
// FreeAll deletes the items, DeleteAll only forgets them. It holds at most
// kMaxCollectionSize items; inserting past that is refused (false).
// Limit grows by the delta as the framework's does, while the storage
// behind it grows geometrically, so filling a list is linear.
#include <algorithm>
#include <cstddef>
#include <vector>

namespace tv {

constexpr int kMaxCollectionSize = 16380;

template <class T>
class Collection {
 public:
  Collection(int limit = 10, int delta = 5) : limit_(Clamp(limit)), delta_(delta) { items_.reserve(limit_); }
  Collection(const Collection&) = delete;
  Collection& operator=(const Collection&) = delete;
  virtual ~Collection() = default;

  int Count() const { return static_cast<int>(items_.size()); }
  int Limit() const { return static_cast<int>(limit_); }
  int Delta() const { return delta_; }
  bool Full() const { return Count() >= kMaxCollectionSize; }

  // Null for an index out of range.
  T* At(int index) const {
    return index >= 0 && index < Count() ? items_[static_cast<std::size_t>(index)] : nullptr;
  }
  bool AtPut(int index, T* item) {
    if (index < 0 || index >= Count()) return false;
    items_[static_cast<std::size_t>(index)] = item;
    return true;
  }
  bool AtInsert(int index, T* item) {
    if (index < 0 || index > Count() || Full()) return false;
    if (items_.size() >= limit_) limit_ = Clamp(Count() + std::max(delta_, 1));
    items_.insert(items_.begin() + index, item);
    return true;
  }
  bool Insert(T* item) { return AtInsert(Count(), item); }
  bool AtDelete(int index) {
    if (index < 0 || index >= Count()) return false;
    items_.erase(items_.begin() + index);
    return true;
  }
  // Forgets the item (the first entry of it).
  bool Delete(const T* item) { return AtDelete(IndexOf(item)); }
  // Forgets and frees the item.
  void Free(T* item) {
    if (Delete(item)) delete item;
  }
  int IndexOf(const T* item) const {
    auto it = std::find(items_.begin(), items_.end(), item);
    return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
  }
  void DeleteAll() { items_.clear(); }
  void FreeAll() {
    std::vector<T*> doomed;
    doomed.swap(items_);
    limit_ = 0;
    for (T* item : doomed) delete item;
  }

  template <class F>
  void ForEach(F&& action) const {
    for (std::size_t i = 0; i < items_.size(); ++i) action(items_[i]);
  }
  template <class F>
  T* FirstThat(F&& test) const {
    for (T* item : items_)
      if (test(item)) return item;
    return nullptr;
  }
  template <class F>
  T* LastThat(F&& test) const {
    for (auto it = items_.rbegin(); it != items_.rend(); ++it)
      if (test(*it)) return *it;
    return nullptr;
  }

  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

 private:
  static std::size_t Clamp(int n) {
    return static_cast<std::size_t>(std::clamp(n, 0, kMaxCollectionSize));
  }
  std::vector<T*> items_;
  std::size_t limit_;
  int delta_;
};

}  // namespace tv
