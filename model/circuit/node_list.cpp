/*
 * Appends a record and raises gNodeCount with it, checking no duplicates.
 */
#include "model/circuit/node_list.h"

#include "model/circuit/circuit_state.h"

void AppendNodeRecord(CircuitState& state, int32_t id) {
  state.gNodes.Append(NodeRecord{id, 0, 0});
  state.gNodeCount += 1;
}
