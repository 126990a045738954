/*
 * Answers point and area look-ups in two steps: FileTouched first brings the grid up to date
 * through boundsOf, then candidates from the matching cells and the wide list are tested against
 * their exact filed bounds. IsWide puts an object with non-empty bounds either in cells or in the
 * wide list, never both. Unfile retraces the bounds File was given, so filed_ has to change in
 * step with them.
 */
#include "platform/board_hit_grid.h"

#include <algorithm>

namespace {

// Cells of 64 pixels hold a few of the components' pictures each.
constexpr int kCellShift = 6;
// An object over more cells than this (a picture zoomed far up, or one moved
// to the ends of the coordinates) is looked at on every look-up instead.
constexpr int64_t kMostCells = 1024;

// Floors for negative coordinates too, so cell -1 holds x from -64 to -1.
int64_t Cell(int coordinate) { return coordinate >> kCellShift; }

// The cast through uint32_t keeps a negative row out of the column's half: column 1, row -1 gives
// 0x1FFFFFFFF.
int64_t Key(int64_t column, int64_t row) {
  return (column << 32) ^ static_cast<int64_t>(static_cast<uint32_t>(row));
}

// Swapping in the last id loses the order, which is harmless because both look-ups sort what they
// find.
void EraseId(std::vector<int>& ids, int id) {
  const auto found = std::find(ids.begin(), ids.end(), id);
  if (found == ids.end()) return;
  *found = ids.back();
  ids.pop_back();
}

}  // namespace

void BoardHitGrid::Touch(int id) {
  if (id < 1) return;
  const auto place = static_cast<size_t>(id - 1);
  if (place >= touched_.size()) touched_.resize(place + 1, false);
  if (touched_[place]) return;
  touched_[place] = true;
  touchedIds_.push_back(id);
}

// Filed bounds must go too: a reused id with the same bounds would otherwise be skipped as already
// filed.
void BoardHitGrid::Clear() {
  filed_.clear();
  touched_.clear();
  touchedIds_.clear();
  cells_.clear();
  wide_.clear();
}

// One cell holds an id at most once, so no duplicates need removing here.
std::vector<int> BoardHitGrid::At(int x, int y, const std::function<QRect(int id)>& boundsOf) {
  FileTouched(boundsOf);
  std::vector<int> found;
  const auto collect = [&](const std::vector<int>& ids) {
    for (int id : ids)
      if (filed_[static_cast<size_t>(id - 1)].contains(x, y)) found.push_back(id);
  };
  const auto cell = cells_.find(Key(Cell(x), Cell(y)));
  if (cell != cells_.end()) collect(cell->second);
  collect(wide_);
  std::sort(found.begin(), found.end(), std::greater<>());
  return found;
}

std::vector<int> BoardHitGrid::Meeting(const QRect& area,
                                       const std::function<QRect(int id)>& boundsOf) {
  FileTouched(boundsOf);
  std::vector<int> found;
  const auto collect = [&](const std::vector<int>& ids) {
    for (int id : ids)
      if (filed_[static_cast<size_t>(id - 1)].intersects(area)) found.push_back(id);
  };
  if (!area.isEmpty()) {
    EachCell(area, [&](int64_t key) {
      const auto cell = cells_.find(key);
      if (cell != cells_.end()) collect(cell->second);
    });
    collect(wide_);
  }
  // An object over several cells is found in each.
  std::sort(found.begin(), found.end());
  found.erase(std::unique(found.begin(), found.end()), found.end());
  return found;
}

void BoardHitGrid::FileTouched(const std::function<QRect(int id)>& boundsOf) {
  // boundsOf must not call Touch, which could append to the list being walked.
  for (int id : touchedIds_) {
    const auto place = static_cast<size_t>(id - 1);
    touched_[place] = false;
    if (place >= filed_.size()) filed_.resize(place + 1);
    const QRect bounds = boundsOf(id);
    if (filed_[place] == bounds) continue;
    // Needs the old bounds, so it runs before they are overwritten; a new place holds an empty
    // rectangle and nothing is removed.
    Unfile(id, filed_[place]);
    File(id, bounds);
    filed_[place] = bounds;
  }
  touchedIds_.clear();
}

void BoardHitGrid::File(int id, const QRect& bounds) {
  if (bounds.isEmpty()) return;
  if (IsWide(bounds)) {
    wide_.push_back(id);
    return;
  }
  EachCell(bounds, [&](int64_t key) { cells_[key].push_back(id); });
}

void BoardHitGrid::Unfile(int id, const QRect& bounds) {
  if (bounds.isEmpty()) return;
  if (IsWide(bounds)) {
    EraseId(wide_, id);
    return;
  }
  EachCell(bounds, [&](int64_t key) {
    const auto cell = cells_.find(key);
    if (cell == cells_.end()) return;
    EraseId(cell->second, id);
    if (cell->second.empty()) cells_.erase(cell);
  });
}

template <typename Visit>
void BoardHitGrid::EachCell(const QRect& bounds, Visit visit) {
  // QRect's right and bottom are inclusive: left 60 and width 10 end at 69, covering columns 0 and
  // 1.
  for (int64_t column = Cell(bounds.left()); column <= Cell(bounds.right()); ++column)
    for (int64_t row = Cell(bounds.top()); row <= Cell(bounds.bottom()); ++row)
      visit(Key(column, row));
}

// 32 by 32 cells make 1024 and stay in the grid; 33 by 32 make 1056 and count as wide.
bool BoardHitGrid::IsWide(const QRect& bounds) {
  const int64_t columns = Cell(bounds.right()) - Cell(bounds.left()) + 1;
  const int64_t rows = Cell(bounds.bottom()) - Cell(bounds.top()) + 1;
  return columns * rows > kMostCells;
}
