#include "platform/tv/Collection.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Limit, delta and count as the framework's collection has them: the limit
// rises by the delta (at least one) each time an insert finds the list full.
TEST(Collection, LimitRisesByTheDeltaWhenFull) {
  struct Case {
    int limit, delta, inserts, want_limit;
  };
  const Case cases[] = {
      {10, 5, 0, 10},  {10, 5, 10, 10},       {10, 5, 11, 15},          {10, 5, 16, 20},
      {0, 5, 1, 5},    {0, 0, 3, 3},          {4, 0, 5, 5},             {1, 100, 2, 101},
      {-3, 2, 0, 0},   {20000, 5, 0, 16380},  {16370, 100, 16371, 16380},
  };
  for (const Case& c : cases) {
    tv::Collection<int> list(c.limit, c.delta);
    int item = 0;
    for (int i = 0; i < c.inserts; ++i) ASSERT_TRUE(list.Insert(&item));
    EXPECT_EQ(list.Count(), c.inserts);
    EXPECT_EQ(list.Limit(), c.want_limit) << c.limit << " " << c.delta << " " << c.inserts;
    EXPECT_EQ(list.Delta(), c.delta);
  }
}

TEST(Collection, DeletingKeepsTheLimitAndFreeingAllDropsIt) {
  tv::Collection<int> list(2, 3);
  for (int i = 0; i < 3; ++i) list.Insert(new int(i));
  EXPECT_EQ(list.Limit(), 5);
  int* first = list.At(0);
  list.AtDelete(0);
  delete first;
  EXPECT_EQ(list.Limit(), 5);
  list.AtInsert(0, new int(7));
  list.AtInsert(1, new int(8));
  list.AtInsert(1, new int(9));
  EXPECT_EQ(list.Count(), 5);
  EXPECT_EQ(list.Limit(), 5);
  EXPECT_EQ(*list.At(0), 7);
  EXPECT_EQ(*list.At(1), 9);
  EXPECT_EQ(*list.At(2), 8);
  std::vector<int*> kept(list.begin(), list.end());
  list.DeleteAll();
  EXPECT_EQ(list.Limit(), 5);
  for (int* p : kept) list.Insert(p);
  list.Insert(new int(1));
  EXPECT_EQ(list.Limit(), 8);
  list.FreeAll();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.Limit(), 0);
  EXPECT_TRUE(list.Insert(new int(2)));
  EXPECT_EQ(list.Limit(), 3);
  list.FreeAll();
}

// Filling the largest list with delta 1 moves the items only a few times,
// not on every insert.
TEST(Collection, StorageGrowsGeometrically) {
  tv::Collection<int> list(1, 1);
  int item = 0;
  // New storage is taken before the old is given back: every move shows
  // as a new address.
  int moves = 0;
  const void* place = nullptr;
  for (int i = 0; i < tv::kMaxCollectionSize; ++i) {
    ASSERT_TRUE(list.Insert(&item));
    if (&*list.begin() != place) ++moves;
    place = &*list.begin();
  }
  EXPECT_EQ(list.Limit(), tv::kMaxCollectionSize);
  EXPECT_LT(moves, 40);
  EXPECT_FALSE(list.Insert(&item));
  EXPECT_EQ(list.Count(), tv::kMaxCollectionSize);
}

}  // namespace
