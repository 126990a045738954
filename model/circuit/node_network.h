#pragma once
// The circuit as the solver sees it: one node per record of gNodes, held at a potential
// or free, and one branch per component whose terminals are on two different nodes.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "model/circuit/component_roles.h"

struct CircuitState;

// A node is held when it is a reference node (at 0 V) or a power source's terminal-1 node
// (at its rated voltage); every other node is free.
struct NetworkNode {
  bool isReference = false;
  bool held = false;
  double volts = 0;  // the held potential
};

struct Branch {
  int node1 = 0;  // indexes into Nodes()
  int node2 = 0;
  double conductance = 0;  // 1 / resistance, whatever the resistance is
  bool isSource = false;
};

class NodeNetwork {
 public:
  // Reads the records as the solver has marked and held them, then the components in one
  // pass.
  NodeNetwork(const CircuitState& state, const std::vector<ComponentRole>& roles);

  // The node of a record with that id, -1 for 0 or an id without a record.
  int IndexOf(int32_t nodeId) const;
  const std::vector<NetworkNode>& Nodes() const { return nodes_; }
  const std::vector<Branch>& Branches() const { return branches_; }
  // A held node that is not a reference: a power source's terminal 1 drives it.
  bool IsDriven(int node) const;

 private:
  std::vector<NetworkNode> nodes_;
  std::vector<Branch> branches_;
  std::unordered_map<int32_t, int> indexOfId_;
};
