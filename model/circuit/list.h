#pragma once
// The program's lists are 1-based and searched from the front; an index out
// of range is a broken invariant and ends the program through the error box.
//
// A list given the key of its items (an id, unique among them) is also found in and
// taken from by key, which reads no positions: a replay's long run of deletions then
// costs what each deletion costs, not the length of the list. Taking an item off leaves
// a hole, the dead item still in its slot, and the next read by position closes every
// hole in one pass (Close, the one place that knows of holes). Positions are only ever
// those of the closed list, so no caller meets a hole. An item's key stays as it is
// while the item is listed.
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "model/circuit/id_index.h"
#include "platform/fatal_error.h"

template <typename T, typename KeyOf = void>
class List {
  static constexpr bool kKeyed = !std::is_void_v<KeyOf>;

 public:
  int Count() const { return static_cast<int>(items_.size()) - holes_; }
  bool Empty() const { return Count() == 0; }

  T& At(int position) {
    Close();
    Check(position);
    return items_[static_cast<std::size_t>(position - 1)];
  }
  const T& At(int position) const {
    Close();
    Check(position);
    return items_[static_cast<std::size_t>(position - 1)];
  }

  void Append(T item) {
    if constexpr (kKeyed)
      if (indexed_) {
        // The first live item with a key is the one found, as in a search from the front.
        const int32_t key = KeyOf{}(item);
        if (Live(byKey_.Find(key)) == nullptr) byKey_.Set(key, static_cast<int>(items_.size()));
      }
    items_.push_back(std::move(item));
    dead_.push_back(false);
  }
  void Remove(int position) {
    Close();
    Check(position);
    Leave(static_cast<std::size_t>(position - 1));
  }
  void Clear() {
    closings_ += 1;
    items_.clear();
    dead_.clear();
    holes_ = 0;
    Unindex();
  }

  // The item with the key; nullptr when none has it.
  T* Find(int32_t key) requires kKeyed { return Live(Index().Find(key)); }
  // Takes off the item with the key, if one has it.
  void Take(int32_t key) requires kKeyed {
    const int slot = Index().Find(key);
    if (Live(slot) != nullptr) Leave(static_cast<std::size_t>(slot));
  }

  // How many times items left the list for good, its holes closed or the list cleared:
  // whatever holds pointers to its items compares this to know them still alive.
  int Closings() const { return closings_; }

  auto begin() { return Items().begin(); }
  auto end() { return Items().end(); }
  auto begin() const { return Items().begin(); }
  auto end() const { return Items().end(); }

  // Whoever may change the items through this may change their order or keys.
  std::vector<T>& Items() {
    Close();
    Unindex();
    return items_;
  }
  const std::vector<T>& Items() const {
    Close();
    return items_;
  }

 private:
  void Check(int position) const {
    if (position < 1 || position > Count())
      FatalError("列表下标越界: " + std::to_string(position) + " / " + std::to_string(Count()));
  }

  // The item in the slot; nullptr for none (-1) or a hole. The index keeps the slots of
  // items taken off, as holes tell them apart.
  T* Live(int slot) {
    if (slot < 0 || dead_[static_cast<std::size_t>(slot)]) return nullptr;
    return &items_[static_cast<std::size_t>(slot)];
  }

  void Leave(std::size_t slot) {
    dead_[slot] = true;
    holes_ += 1;
  }

  // Closing the holes changes no item and no position a caller was given: it is done
  // on const lists too.
  void Close() const {
    if (holes_ == 0) return;
    std::size_t kept = 0;
    for (std::size_t slot = 0; slot < items_.size(); ++slot) {
      if (dead_[slot]) continue;
      if (kept != slot) items_[kept] = std::move(items_[slot]);
      kept += 1;
    }
    items_.resize(kept);
    closings_ += 1;
    dead_.assign(kept, false);
    holes_ = 0;
    Unindex();
  }

  // Built at the first search by key and kept by Append until the holes close.
  const IdIndex& Index() {
    if (!indexed_) {
      byKey_ = IdIndex(items_.size());
      for (std::size_t slot = 0; slot < items_.size(); ++slot)
        if (!dead_[slot]) byKey_.AddFirst(KeyOf{}(items_[slot]), static_cast<int>(slot));
      indexed_ = true;
    }
    return byKey_;
  }
  // Only when built: Items is read in loops.
  void Unindex() const {
    if (!indexed_) return;
    byKey_ = IdIndex();
    indexed_ = false;
  }

  mutable std::vector<T> items_;
  mutable std::vector<bool> dead_;
  mutable int holes_ = 0;
  mutable int closings_ = 0;
  mutable IdIndex byKey_;
  mutable bool indexed_ = false;
};
