#pragma once
// The board's objects by id. Ids are handed out 1, 2, 3 … and not used again
// until the board is emptied, so an id is a place in a vector: finding an
// object is one index, and the vector holds them in creation order, newest
// last. A destroyed object leaves an empty place.
#include <memory>
#include <vector>

#include "platform/cartoon_box.h"

class BoardObjectStore {
 public:
  // A new object with the next id.
  BoardObject& Create();
  void Destroy(int id);
  // Empties the store; ids start from 1 again.
  void Clear();

  BoardObject* Find(int id);
  const BoardObject* Find(int id) const;

 private:
  std::vector<std::unique_ptr<BoardObject>> objects_;  // id n at place n - 1
};
