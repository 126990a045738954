#pragma once
// Node potentials by an exact sparse solve, each connected part of the free nodes on its
// own: the held nodes bordering a part move to its right-hand side. Floating nodes
// (floating_nodes.h) are left out, with every branch that ends on one. Each potential is kept
// as a double and a correction below its last digit, so that the difference across a part
// of tiny resistance, and the current it gives, keeps its digits.
#include <cstddef>
#include <vector>

class NodeNetwork;

struct NodePotentials {
  std::vector<double> volts;  // per node of the network
  std::vector<double> below;  // the part of each potential that volts cannot hold
  // False for the nodes of a part that could not be solved (a conductance or a held
  // potential that is not a finite number, or a singular matrix) and for a held node
  // whose potential is not finite: they read 0 V and carry no current.
  std::vector<bool> known;
  // The floating nodes, not known either: every part with a terminal on one reads 0 V
  // across it.
  std::vector<bool> floating;

  double Difference(int node1, int node2) const {
    const auto a = static_cast<std::size_t>(node1);
    const auto b = static_cast<std::size_t>(node2);
    return (volts[a] - volts[b]) + (below[a] - below[b]);
  }
};

// A part that no conductance ties to a held node is at 0 V.
NodePotentials SolveNodePotentials(const NodeNetwork& network);
