#pragma once
// GraphList: the one list in which 2D elements, bodies, text windows and the
// string, integer and real input fields enter themselves when constructed,
// in the order of construction. It owns nothing: emptying it only forgets
// the items. An item that is destroyed leaves it by itself, so the list
// never holds a dangling entry.
#include <cstdint>

#include "platform/tv/Collection.h"

namespace g2d {

enum class ListedKind : std::uint8_t { Element, Body, TextWindow, InputField };

class GraphListItem {
 public:
  virtual ~GraphListItem();
  ListedKind Kind() const { return kind_; }

 protected:
  explicit GraphListItem(ListedKind kind) : kind_(kind) {}

  void SetListedKind(ListedKind kind) { kind_ = kind; }
  // Appends the item to GraphList; every construction enters it once more.
  void RegisterInGraphList();

 private:
  ListedKind kind_;
  bool entered_ = false;
};

using GraphCollection = tv::Collection<GraphListItem>;

// The list in use: the one GraphWinInit made, or a stand-in (below).
GraphCollection& GraphList();

// The item at `index` when it is a T, else null (also out of range).
template <class T>
T* GraphListAt(int index) {
  return dynamic_cast<T*>(GraphList().At(index));
}

// Puts another collection in GraphList's place for its lifetime (the editor
// lets its object list stand in while the scene collects the bodies).
class GraphListStandIn {
 public:
  explicit GraphListStandIn(GraphCollection& stand_in);
  ~GraphListStandIn();
  GraphListStandIn(const GraphListStandIn&) = delete;
  GraphListStandIn& operator=(const GraphListStandIn&) = delete;

 private:
  GraphCollection* previous_;
  bool previous_was_home_;
};

namespace detail {
// GraphWinInit's part: a new, empty list (limit 10, growth 5).
void NewGraphList();
}  // namespace detail

}  // namespace g2d
