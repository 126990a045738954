#pragma once
// The program's lists are 1-based and searched from the front; an index out
// of range is a broken invariant and ends the program through the error box.
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "platform/fatal_error.h"

template <typename T>
class List {
 public:
  int Count() const { return static_cast<int>(items_.size()); }
  bool Empty() const { return items_.empty(); }

  T& At(int position) {
    Check(position);
    return items_[static_cast<std::size_t>(position - 1)];
  }
  const T& At(int position) const {
    Check(position);
    return items_[static_cast<std::size_t>(position - 1)];
  }

  void Append(T item) { items_.push_back(std::move(item)); }
  T Remove(int position) {
    Check(position);
    auto it = items_.begin() + (position - 1);
    T item = std::move(*it);
    items_.erase(it);
    return item;
  }
  void Clear() { items_.clear(); }

  auto begin() { return items_.begin(); }
  auto end() { return items_.end(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

  std::vector<T>& Items() { return items_; }
  const std::vector<T>& Items() const { return items_; }

 private:
  void Check(int position) const {
    if (position < 1 || position > Count())
      FatalError("列表下标越界: " + std::to_string(position) + " / " + std::to_string(Count()));
  }
  std::vector<T> items_;
};
