#pragma once
// Disjoint sets over 0 … n-1, with path halving and union by size.
#include <vector>

class UnionFind {
 public:
  explicit UnionFind(int count);

  int Find(int item);
  // Joins the sets of a and b; false when they were one set already.
  bool Join(int a, int b);

 private:
  std::vector<int> parent_;
  std::vector<int> size_;
};
