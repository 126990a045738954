/*
 * Builds the solver's tables in two passes: records become sites and nodes, then components become
 * branches that index them. The lookups read what the first pass fills, so no terminal can be
 * resolved before the record loop ends.
 */
#include "model/circuit/node_network.h"

#include <unordered_map>

#include "model/circuit/circuit_state.h"
#include "model/circuit/ideal_conductors.h"
#include "model/circuit/solver_tolerance.h"

NodeNetwork::NodeNetwork(const CircuitState& state, const std::vector<ComponentRole>& roles,
                         const IdealConductors& ideal)
    : siteOfId_(state.gNodes.Items().size()) {
  std::unordered_map<int32_t, int> nodeOfGroup;
  nodeOfSite_.reserve(state.gNodes.Items().size());
  for (const NodeRecord& record : state.gNodes) {
    // A repeated id gets no site, and each accepted record must push exactly one nodeOfSite_ entry
    // to keep site numbers aligned.
    if (!siteOfId_.AddFirst(record.id, static_cast<int>(nodeOfSite_.size()))) continue;
    int index = static_cast<int>(nodes_.size());
    if (ideal.JoinsAny()) {
      // With records 5, 7, 9 and 5 joined to 9, nodeOfSite_ becomes 0, 1, 0 and only two nodes
      // exist.
      const auto [found, added] = nodeOfGroup.try_emplace(ideal.GroupOf(record.id), index);
      index = found->second;
      if (!added) {
        nodeOfSite_.push_back(index);
        continue;
      }
    }
    nodeOfSite_.push_back(index);
    // The solver marks and holds every record of a group alike.
    NetworkNode node;
    node.isReference = record.isReference != 0;
    node.held = node.isReference || !CountsAsZero(record.potential);
    // A reference stays at 0 V even when a source has put its rated voltage on the record.
    node.volts = node.isReference ? 0.0 : record.potential;
    nodes_.push_back(node);
  }

  branches_.reserve(state.gComponents.Items().size());
  for (std::size_t i = 0; i < roles.size(); ++i) {
    const Component* component = state.gComponents.Items()[i].get();
    const int site1 = SiteOf(component->GetNode1());
    const int site2 = SiteOf(component->GetNode2());
    if (site1 < 0 || site2 < 0 || site1 == site2) continue;
    // Tested before the node comparison below, which would drop it because both its sites share
    // one node.
    if (ideal.IsIdeal(i)) {
      idealBranches_.push_back({site1, site2, i});
      continue;
    }
    const int node1 = NodeOfSite(site1);
    const int node2 = NodeOfSite(site2);
    if (node1 == node2) continue;
    branches_.push_back({node1, node2, site1, site2,
                         1.0 / static_cast<double>(component->GetResistance()),
                         roles[i] == ComponentRole::kPowerSource, i});
  }
}

int NodeNetwork::SiteOf(int32_t nodeId) const { return nodeId == 0 ? -1 : siteOfId_.Find(nodeId); }

int NodeNetwork::IndexOf(int32_t nodeId) const {
  const int site = SiteOf(nodeId);
  return site < 0 ? -1 : NodeOfSite(site);
}

bool NodeNetwork::IsDriven(int node) const {
  const NetworkNode& n = nodes_[static_cast<std::size_t>(node)];
  return n.held && !n.isReference;
}
