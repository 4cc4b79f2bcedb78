#include "core3d/ConflictIndex.h"

#include <gtest/gtest.h>

namespace core3d {
namespace {

using Verdict = ConflictIndex::Verdict;

// Boxes side by side, each of its own body.
void StartWith(ConflictIndex& index, int count) {
  index.Start(static_cast<std::size_t>(count));
  for (int k = 0; k < count; ++k) {
    ConflictIndex::Box box;
    box.min = {k * 1.0, 0.0, 0.0};
    box.max = {k * 1.0 + 2.0, 1.0, 1.0};
    box.pn = k + 1;
    box.visible = true;
    index.Add(box, {});
  }
  index.Finish();
}

// The answer given for the pair (i, j), true for an even i + j.
bool AnswerFor(int i, int j) { return (i + j) % 2 == 0; }

TEST(ConflictIndexTest, BoxesMeetWhereTheyOverlapBeyondTheToleranceAndTheFirstReachesNearer) {
  // The first box: x and y from 0 to 2, z from 0 to 1 (nearer is larger).
  ConflictIndex::Box a{{0, 0, 0}, {2, 2, 1}, 1, true};
  struct Case {
    const char* name;
    ConflictIndex::Box b;
    bool meets;
  };
  const Case cases[] = {
      {"overlapping", {{1, 1, 0.5}, {3, 3, 2}, 2, true}, true},
      {"overlapping by more than the tolerance", {{1.998, 1.998, 0.5}, {3, 3, 2}, 2, true}, true},
      {"beside it within the tolerance in x", {{1.9995, 1, 0.5}, {3, 3, 2}, 2, true}, false},
      {"below it within the tolerance in y", {{1, -1, 0.5}, {3, 0.0005, 2}, 2, true}, false},
      {"of the same body", {{1, 1, 0.5}, {3, 3, 2}, 1, true}, false},
      {"wholly nearer", {{1, 1, 0.9995}, {3, 3, 2}, 2, true}, false},
      {"farther", {{1, 1, -3}, {3, 3, -2}, 2, true}, true},
      {"not taking part", {{1, 1, 0.5}, {3, 3, 2}, 2, false}, false},
  };
  for (const Case& c : cases) {
    ConflictIndex index;
    index.Start(2);
    index.Add(a, {});
    index.Add(c.b, {});
    index.Finish();
    EXPECT_EQ(index.NextMeeting(0, 1, 1), c.meets ? 1 : 2) << c.name;
  }
}

TEST(ConflictIndexTest, AnAnswerFollowsItsFacetsAndTheirOrder) {
  ConflictIndex index;
  StartWith(index, 3);
  EXPECT_EQ(index.Recall(0, 1), Verdict::Unknown);
  index.Remember(0, 1, true);
  index.Remember(1, 2, false);
  EXPECT_EQ(index.Recall(0, 1), Verdict::Conflict);
  EXPECT_EQ(index.Recall(1, 2), Verdict::None);
  // The pair the other way round is another question.
  EXPECT_EQ(index.Recall(1, 0), Verdict::Unknown);
  // Exchanged facets take their answers along.
  index.Swap(0, 2);
  EXPECT_EQ(index.Recall(2, 1), Verdict::Conflict);
  EXPECT_EQ(index.Recall(1, 0), Verdict::None);
  EXPECT_EQ(index.Recall(0, 1), Verdict::Unknown);
  // A facet that replaces another has no answers yet.
  index.Replace(2, {}, {});
  EXPECT_EQ(index.Recall(2, 1), Verdict::Unknown);
  // A new start forgets every answer.
  StartWith(index, 3);
  EXPECT_EQ(index.Recall(1, 2), Verdict::Unknown);
}

TEST(ConflictIndexTest, AnswersBeyondTheRoomAreForgottenAndTheNextStartMakesRoom) {
  // 30 facets give 870 ordered pairs, more than the room of the first start.
  constexpr int kCount = 30;
  ConflictIndex index;
  StartWith(index, kCount);
  for (int i = 0; i < kCount; ++i)
    for (int j = 0; j < kCount; ++j)
      if (i != j) index.Remember(i, j, AnswerFor(i, j));
  int forgotten = 0;
  for (int i = 0; i < kCount; ++i)
    for (int j = 0; j < kCount; ++j) {
      if (i == j) continue;
      const Verdict v = index.Recall(i, j);
      if (v == Verdict::Unknown) {
        ++forgotten;
        continue;
      }
      EXPECT_EQ(v == Verdict::Conflict, AnswerFor(i, j)) << i << ", " << j;
    }
  EXPECT_GT(forgotten, 0);
  EXPECT_LT(forgotten, kCount * (kCount - 1));

  StartWith(index, kCount);
  for (int i = 0; i < kCount; ++i)
    for (int j = 0; j < kCount; ++j)
      if (i != j) index.Remember(i, j, AnswerFor(i, j));
  for (int i = 0; i < kCount; ++i)
    for (int j = 0; j < kCount; ++j) {
      if (i == j) continue;
      EXPECT_EQ(index.Recall(i, j), AnswerFor(i, j) ? Verdict::Conflict : Verdict::None) << i << ", " << j;
    }
}

}  // namespace
}  // namespace core3d
