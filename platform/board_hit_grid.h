#pragma once
// Where the board's objects lie, for finding the one under a point, and those
// a paint must draw, without visiting every object: each object's bounds are
// filed in the cells of a coarse grid that they cover, and a look-up reads the
// cells of its point or area. Objects too large for the grid are kept aside
// and looked at on every look-up.
//
// Objects are filed lazily: a change only marks the object, and the next
// look-up files again what was marked, so a replay that moves an object many
// times files it once.
#include <QRect>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

class BoardHitGrid {
 public:
  // The object's bounds may have changed, or it is gone.
  void Touch(int id);
  // Forgets every object: the board was emptied and hands out ids from 1 again.
  void Clear();
  // The objects whose bounds contain the point, newest (highest id) first.
  // `boundsOf` answers the bounds of an object touched since the last look-up:
  // empty when it is gone or shows nothing.
  std::vector<int> At(int x, int y, const std::function<QRect(int id)>& boundsOf);
  // The objects whose bounds meet the area, oldest (lowest id) first.
  std::vector<int> Meeting(const QRect& area, const std::function<QRect(int id)>& boundsOf);

 private:
  void FileTouched(const std::function<QRect(int id)>& boundsOf);
  void File(int id, const QRect& bounds);
  void Unfile(int id, const QRect& bounds);
  template <typename Visit>
  static void EachCell(const QRect& bounds, Visit visit);
  static bool IsWide(const QRect& bounds);

  std::vector<QRect> filed_;     // bounds as filed, by id - 1; empty when not filed
  std::vector<bool> touched_;    // by id - 1
  std::vector<int> touchedIds_;  // touched since the last look-up
  std::unordered_map<int64_t, std::vector<int>> cells_;  // ids by cell
  std::vector<int> wide_;                                // ids of objects covering too many cells
};
