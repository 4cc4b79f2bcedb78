#include "graphics2d/GraphList.h"

namespace g2d {

namespace {

// Never destroyed: static elements leave the list during the program's exit,
// in any order. Both pointers are constant-initialised, so an element
// constructed before main finds them.
struct Lists {
  GraphCollection* home = nullptr;
  GraphCollection* current = nullptr;
};
constinit Lists lists;

void Forget(GraphCollection* list, const GraphListItem* item) {
  if (list == nullptr) return;
  while (list->Delete(item)) {
  }
}

}  // namespace

GraphListItem::~GraphListItem() {
  if (!entered_) return;
  Forget(lists.home, this);
  if (lists.current != lists.home) Forget(lists.current, this);
}

void GraphListItem::RegisterInGraphList() {
  GraphList().Insert(this);
  entered_ = true;
}

GraphCollection& GraphList() {
  if (lists.home == nullptr) detail::NewGraphList();
  return *lists.current;
}

GraphListStandIn::GraphListStandIn(GraphCollection& stand_in)
    : previous_(&GraphList()), previous_was_home_(previous_ == lists.home) {
  lists.current = &stand_in;
}

GraphListStandIn::~GraphListStandIn() {
  // GraphWinInit may have made a new list meanwhile.
  lists.current = previous_was_home_ ? lists.home : previous_;
}

namespace detail {

void NewGraphList() {
  delete lists.home;
  lists.home = new GraphCollection(10, 5);
  lists.current = lists.home;
}

}  // namespace detail

}  // namespace g2d
