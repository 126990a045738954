/*
 * Owns board objects in a vector indexed by id; each is allocated separately, so its address
 * survives the vector's growth.
 */
#include "platform/board_object_store.h"

BoardObject& BoardObjectStore::Create() {
  auto& object = objects_.emplace_back(std::make_unique<BoardObject>());
  object->id = static_cast<int>(objects_.size());
  return *object;
}

void BoardObjectStore::Destroy(int id) {
  // The place is emptied rather than erased, which would shift later objects away from their ids.
  // Unknown or already destroyed ids do nothing.
  if (Find(id)) objects_[static_cast<size_t>(id - 1)].reset();
}

void BoardObjectStore::Clear() { objects_.clear(); }

BoardObject* BoardObjectStore::Find(int id) {
  if (id < 1 || id > static_cast<int>(objects_.size())) return nullptr;
  return objects_[static_cast<size_t>(id - 1)].get();
}

const BoardObject* BoardObjectStore::Find(int id) const {
  if (id < 1 || id > static_cast<int>(objects_.size())) return nullptr;
  return objects_[static_cast<size_t>(id - 1)].get();
}
