/*
 * Stores each set as a tree whose root is its own parent; Join links only roots, so size_ is
 * current only there.
 */
#include "model/circuit/union_find.h"

#include <numeric>
#include <utility>

UnionFind::UnionFind(int count)
    : parent_(static_cast<std::size_t>(count)), size_(parent_.size(), 1) {
  std::iota(parent_.begin(), parent_.end(), 0);
}

int UnionFind::Find(int item) {
  while (parent_[item] != item) {
    parent_[item] = parent_[parent_[item]];
    item = parent_[item];
  }
  return item;
}

bool UnionFind::Join(int a, int b) {
  a = Find(a);
  b = Find(b);
  if (a == b) return false;
  // The smaller tree goes under the larger, keeping paths short.
  if (size_[a] < size_[b]) std::swap(a, b);
  parent_[b] = a;
  size_[a] += size_[b];
  return true;
}
