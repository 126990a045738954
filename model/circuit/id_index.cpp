#include "model/circuit/id_index.h"

namespace {
constexpr std::pair<int32_t, int> kEmpty{0, -1};
}

IdIndex::IdIndex(std::size_t count) {
  std::size_t size = 16;
  while (size < 2 * count) size *= 2;
  cells_.assign(size, kEmpty);
  mask_ = size - 1;
}

// Fibonacci hashing spreads the consecutive ids the lists hold over the cells.
std::size_t IdIndex::Home(int32_t id) const {
  return static_cast<std::size_t>(static_cast<uint32_t>(id) * 2654435769u) & mask_;
}

bool IdIndex::AddFirst(int32_t id, int position) {
  std::pair<int32_t, int>& cell = CellOf(id);
  if (cell.second >= 0) return false;
  cell = {id, position};
  ++used_;
  return true;
}

void IdIndex::Set(int32_t id, int position) {
  std::pair<int32_t, int>& cell = CellOf(id);
  if (cell.second < 0) ++used_;
  cell = {id, position};
}

// The id's cell, or the empty one where it would go, with room for one more id.
std::pair<int32_t, int>& IdIndex::CellOf(int32_t id) {
  if (2 * (used_ + 1) > cells_.size()) Grow();
  for (std::size_t cell = Home(id);; cell = (cell + 1) & mask_)
    if (cells_[cell].second < 0 || cells_[cell].first == id) return cells_[cell];
}

int IdIndex::Find(int32_t id) const {
  for (std::size_t cell = Home(id);; cell = (cell + 1) & mask_) {
    if (cells_[cell].second < 0) return -1;
    if (cells_[cell].first == id) return cells_[cell].second;
  }
}

// Half full at most, so a search always meets an empty cell soon.
void IdIndex::Grow() {
  std::vector<std::pair<int32_t, int>> old = std::move(cells_);
  cells_.assign(2 * old.size(), kEmpty);
  mask_ = cells_.size() - 1;
  used_ = 0;
  for (const auto& [id, position] : old)
    if (position >= 0) AddFirst(id, position);
}
