/*
 * One functor reads the key of owned objects and of plain records alike.
 */
#pragma once
// The circuit's lists, each keyed by its items' ids.
#include <cstdint>
#include <memory>

#include "model/circuit/list.h"
#include "model/circuit/node_record.h"

class Component;
class Wire;

struct IdOf {
  template <typename Item>
  int32_t operator()(const Item& item) const {
    // With the pointee still incomplete this test is false, and item.id then fails to compile for
    // a unique_ptr.
    if constexpr (requires { item->GetId(); })
      return item->GetId();
    else
      return item.id;
  }
};

using ComponentList = List<std::unique_ptr<Component>, IdOf>;
using WireList = List<std::unique_ptr<Wire>, IdOf>;
using NodeList = List<NodeRecord, IdOf>;
