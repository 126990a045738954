// The circuit's keyed lists: taking items off by id leaves holes that no read by
// position meets, and finding by id sees through them.
#include <gtest/gtest.h>

#include <vector>

#include "model/circuit/circuit_lists.h"

namespace {

std::vector<int32_t> Ids(const NodeList& list) {
  std::vector<int32_t> ids;
  for (const NodeRecord& record : list) ids.push_back(record.id);
  return ids;
}

NodeList Listed(std::initializer_list<int32_t> ids) {
  NodeList list;
  for (const int32_t id : ids) list.Append(NodeRecord{id, 0, 0});
  return list;
}

TEST(KeyedListTest, TakenItemsLeaveNoHoleForPositionsAndCounts) {
  NodeList list = Listed({4, 9, 2, 7, 5});
  list.Take(9);
  list.Take(7);
  list.Take(8);  // none has it
  EXPECT_EQ(list.Count(), 3);
  EXPECT_EQ(list.Find(9), nullptr);
  ASSERT_NE(list.Find(5), nullptr);
  EXPECT_EQ(list.Find(5)->id, 5);
  EXPECT_EQ(list.At(2).id, 2);
  EXPECT_EQ(Ids(list), (std::vector<int32_t>{4, 2, 5}));
}

TEST(KeyedListTest, AnIdTakenOffAndAppendedAgainIsFoundAtTheEnd) {
  NodeList list = Listed({1, 2, 3});
  ASSERT_NE(list.Find(2), nullptr);  // the index is built before the holes open
  list.Take(2);
  list.Append(NodeRecord{2, 1, 0});
  list.Append(NodeRecord{6, 0, 0});
  ASSERT_NE(list.Find(2), nullptr);
  EXPECT_EQ(list.Find(2)->isReference, 1);
  list.Remove(1);
  EXPECT_EQ(Ids(list), (std::vector<int32_t>{3, 2, 6}));
  EXPECT_EQ(list.Find(1), nullptr);
  EXPECT_EQ(list.Find(6)->id, 6);
}

TEST(KeyedListTest, ClosingTheHolesIsCountedSoPointersToTakenItemsAreKnownEnded) {
  NodeList list = Listed({1, 2, 3});
  const int closings = list.Closings();
  list.Take(1);
  EXPECT_EQ(list.Closings(), closings);
  EXPECT_EQ(list.At(1).id, 2);
  EXPECT_EQ(list.Closings(), closings + 1);
  EXPECT_EQ(list.At(2).id, 3);
  EXPECT_EQ(list.Closings(), closings + 1);
}

}  // namespace
