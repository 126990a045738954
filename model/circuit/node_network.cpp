#include "model/circuit/node_network.h"

#include "model/circuit/circuit_state.h"
#include "model/circuit/solver_tolerance.h"

NodeNetwork::NodeNetwork(const CircuitState& state, const std::vector<ComponentRole>& roles) {
  nodes_.reserve(state.gNodes.Items().size());
  for (const NodeRecord& record : state.gNodes) {
    if (!indexOfId_.try_emplace(record.id, static_cast<int>(nodes_.size())).second) continue;
    NetworkNode node;
    node.isReference = record.isReference != 0;
    node.held = node.isReference || !CountsAsZero(record.potential);
    node.volts = node.isReference ? 0.0 : record.potential;
    nodes_.push_back(node);
  }

  branches_.reserve(state.gComponents.Items().size());
  for (std::size_t i = 0; i < roles.size(); ++i) {
    const Component* component = state.gComponents.Items()[i].get();
    const int node1 = IndexOf(component->GetNode1());
    const int node2 = IndexOf(component->GetNode2());
    if (node1 < 0 || node2 < 0 || node1 == node2) continue;
    branches_.push_back({node1, node2, 1.0 / static_cast<double>(component->GetResistance()),
                         roles[i] == ComponentRole::kPowerSource});
  }
}

int NodeNetwork::IndexOf(int32_t nodeId) const {
  if (nodeId == 0) return -1;
  const auto found = indexOfId_.find(nodeId);
  return found == indexOfId_.end() ? -1 : found->second;
}

bool NodeNetwork::IsDriven(int node) const {
  const NetworkNode& n = nodes_[static_cast<std::size_t>(node)];
  return n.held && !n.isReference;
}
