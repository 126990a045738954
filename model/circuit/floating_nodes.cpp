/*
 * Sums the conductances at each node in one pass over the branches, then flags the free nodes
 * whose sum is negligible.
 */
#include "model/circuit/floating_nodes.h"

#include <cmath>
#include <cstddef>

#include "model/circuit/node_network.h"
#include "model/components/electrical.h"

std::vector<bool> FloatingNodes(const NodeNetwork& network) {
  const auto& nodes = network.Nodes();
  std::vector<double> selfConductance(nodes.size(), 0.0);
  for (const Branch& branch : network.Branches()) {
    // Signs are kept here, so opposite conductances can cancel; the magnitude is taken of the
    // total.
    selfConductance[static_cast<std::size_t>(branch.node1)] += branch.conductance;
    selfConductance[static_cast<std::size_t>(branch.node2)] += branch.conductance;
  }
  std::vector<bool> floating(nodes.size(), false);
  for (std::size_t node = 0; node < nodes.size(); ++node)
    floating[node] = !nodes[node].held && std::fabs(selfConductance[node]) <= kAllowance;
  return floating;
}
