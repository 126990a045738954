#pragma once
// The components' terminals by board object: which component (its 1-based
// place in gComponents) and which of its terminals an object is. Built once
// for a wire step, so finding the two picked terminals costs one look-up each
// instead of a search over every pair of components.
#include <cstdint>
#include <optional>

#include "model/circuit/circuit_lists.h"
#include "model/circuit/id_index.h"

struct TerminalPlace {
  int component;  // 1-based place in the list
  int terminal;   // 1 or 2
};

class TerminalIndex {
 public:
  // The first component in the list holding an object is the one kept, as the
  // list's first match wins.
  explicit TerminalIndex(const ComponentList& components);
  // Nothing for an object that is no component's terminal.
  std::optional<TerminalPlace> Find(int32_t object) const;

 private:
  IdIndex places_;  // object → 2 × (place − 1) + terminal − 1
};
