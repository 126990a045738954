#pragma once
// The circuit's part of the application state: the lists and counters the
// model reads and writes, under their own names.
#include <cstdint>
#include <memory>
#include <vector>

#include "model/circuit/circuit_lists.h"
#include "model/circuit/node_members.h"
#include "model/circuit/node_record.h"
#include "model/circuit/wire.h"
#include "model/circuit/wires_at_components.h"
#include "model/components/component.h"

class CartoonBox;

struct CircuitState {
  explicit CircuitState(CartoonBox& board) : board(board) {}

  CartoonBox& board;  // 动画框1

  ComponentList gComponents;
  WireList gWires;
  NodeList gNodes;

  int32_t gComponentSerial = 0;
  int32_t gWireSerial = 0;
  int32_t gNodeSerial = 0;
  int32_t gNodeCount = 0;
  int32_t gWireCount = 0;
  int32_t gPickStart = 0;
  int32_t gPickEnd = 0;

  // An index over the lists for merging nodes; whoever renumbers nodes otherwise than
  // the deletions do forgets it (node_members.h).
  NodeMembers nodeMembers;
  // The live wires at each component, for deleting and moving.
  WiresAtComponents wiresAt;
  // The wires whose node a merge absorbed since the last clean-up: the clean-up sets
  // every wire's node to the one it is on, and a deletion sets theirs besides its own.
  std::vector<Wire*> mergedWires;
};
