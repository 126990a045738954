#include "model/circuit/node_list.h"

#include "model/circuit/circuit_state.h"

int FindNodeRecord(const CircuitState& state, int32_t id) {
  const auto& records = state.gNodes.Items();
  for (std::size_t i = 0; i < records.size(); ++i)
    if (records[i].id == id) return static_cast<int>(i) + 1;
  return 0;
}

void AppendNodeRecord(CircuitState& state, int32_t id) {
  state.gNodes.Append(NodeRecord{id, 0, 0});
  state.gNodeCount += 1;
}
