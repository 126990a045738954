#pragma once
// The circuit as the solver sees it. Each record of gNodes is a site; the sites that ideal
// conductors join form one node, held at a potential or free. Every other component whose
// terminals are on two different nodes is a branch.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/circuit/component_roles.h"
#include "model/circuit/id_index.h"

struct CircuitState;
class IdealConductors;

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
  int site1 = 0;  // indexes into the sites, in record order
  int site2 = 0;
  double conductance = 0;  // 1 / resistance, whatever the resistance is
  bool isSource = false;
  std::size_t component = 0;  // list index
};

// An ideal conductor between two sites of one node.
struct IdealBranch {
  int site1 = 0;
  int site2 = 0;
  std::size_t component = 0;
};

class NodeNetwork {
 public:
  // Reads the records as the solver has marked and held them, then the components in one
  // pass.
  NodeNetwork(const CircuitState& state, const std::vector<ComponentRole>& roles,
              const IdealConductors& ideal);

  // The node of a record with that id, -1 for 0 or an id without a record.
  int IndexOf(int32_t nodeId) const;
  int SiteOf(int32_t nodeId) const;
  int NodeOfSite(int site) const { return nodeOfSite_[static_cast<std::size_t>(site)]; }
  int SiteCount() const { return static_cast<int>(nodeOfSite_.size()); }
  const std::vector<NetworkNode>& Nodes() const { return nodes_; }
  const std::vector<Branch>& Branches() const { return branches_; }
  const std::vector<IdealBranch>& IdealBranches() const { return idealBranches_; }
  // A held node that is not a reference: a power source's terminal 1 drives it.
  bool IsDriven(int node) const;

 private:
  std::vector<NetworkNode> nodes_;
  std::vector<int> nodeOfSite_;
  std::vector<Branch> branches_;
  std::vector<IdealBranch> idealBranches_;
  IdIndex siteOfId_;  // the first record of each id
};
