#pragma once
// Node potentials by an exact sparse solve, each connected part of the free nodes on its
// own: the held nodes bordering a part move to its right-hand side.
#include <vector>

class NodeNetwork;

struct NodePotentials {
  std::vector<double> volts;  // per node of the network
  // False for the nodes of a part that could not be solved (a conductance or a held
  // potential that is not a finite number, or a singular matrix) and for a held node
  // whose potential is not finite: they read 0 V and carry no current.
  std::vector<bool> known;
};

// A part that no conductance ties to a held node is at 0 V.
NodePotentials SolveNodePotentials(const NodeNetwork& network);
