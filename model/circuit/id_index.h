#pragma once
// List positions by id, for a list searched by id many times in a row, or a
// set of ids: one array with open addressing, no allocation per entry. The
// first position added for an id is the one kept, as the lists' first match
// wins.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

class IdIndex {
 public:
  // Room for `count` ids before the array grows.
  explicit IdIndex(std::size_t count = 0);
  // position: 0 or more. False when the id was added before; its position then stays.
  bool AddFirst(int32_t id, int position = 0);
  // position: 0 or more. Adds the id, or moves it to the position if it was added before.
  void Set(int32_t id, int position);
  // -1 for an id never added.
  int Find(int32_t id) const;
  bool Contains(int32_t id) const { return Find(id) >= 0; }

 private:
  std::size_t Home(int32_t id) const;
  std::pair<int32_t, int>& CellOf(int32_t id);
  void Grow();

  std::vector<std::pair<int32_t, int>> cells_;  // (id, position); position -1: empty
  std::size_t mask_ = 0;
  std::size_t used_ = 0;
};
