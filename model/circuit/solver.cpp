// Nodal analysis. Every component is a conductance 1 / resistance between the nodes of its
// terminals; each power source holds its terminal-2 node at 0 V and its terminal-1 node at
// its rated voltage. The free nodes are solved exactly, one connected part at a time, so a
// stray wire or a nonsense rating spoils only the part it is in.
#include "model/circuit/solver.h"

#include <cmath>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "model/circuit/circuit_state.h"
#include "model/circuit/component_roles.h"
#include "model/circuit/node_network.h"
#include "model/circuit/node_potentials.h"
#include "model/circuit/solver_tolerance.h"
#include "platform/message_box.h"

namespace {

using Roles = std::vector<ComponentRole>;

bool IsSource(const Roles& roles, std::size_t i) { return roles[i] == ComponentRole::kPowerSource; }

bool IsShortCircuited(const Component& source) {
  return source.GetNode1() != 0 && source.GetNode1() == source.GetNode2();
}

void ResetNodePotentials(CircuitState& state) {
  for (NodeRecord& record : state.gNodes) record.potential = 0;
}

// Switches and rheostats keep the working resistance their toggle or slider gave them; a
// power source keeps its potentials and its resistance.
void ResetComponents(CircuitState& state, const Roles& roles) {
  for (std::size_t i = 0; i < roles.size(); ++i) {
    Component* component = state.gComponents.Items()[i].get();
    if (IsSource(roles, i)) {
      component->SetShortCircuit(IsShortCircuited(*component) ? 1 : 0);
      component->SetCurrent(0);
      continue;
    }
    component->SetPotential1(0);
    component->SetPotential2(0);
    component->SetCurrent(0);
    if (roles[i] == ComponentRole::kLoad) component->SetResistance(component->GetRatedResistance());
  }
}

// The marks are made afresh from the circuit before any terminal 1 is checked, so whether a
// source finds its terminal 1 on a reference node does not depend on earlier solves.
void MarkReferenceNodes(CircuitState& state, const Roles& roles) {
  std::unordered_set<int32_t> references;
  for (std::size_t i = 0; i < roles.size(); ++i) {
    const int32_t node2 = state.gComponents.Items()[i]->GetNode2();
    if (IsSource(roles, i) && node2 != 0) references.insert(node2);
  }
  for (NodeRecord& record : state.gNodes)
    record.isReference = references.contains(record.id) ? 1 : 0;
}

// Puts each connected source's rated voltage on its terminal-1 node, the source listed last
// winning, and tells of every source that cannot drive its node.
void HoldSourceTerminals(CircuitState& state, const Roles& roles) {
  std::unordered_map<int32_t, NodeRecord*> recordOfId;
  for (NodeRecord& record : state.gNodes) recordOfId.try_emplace(record.id, &record);
  for (std::size_t i = 0; i < roles.size(); ++i) {
    if (!IsSource(roles, i)) continue;
    const Component* component = state.gComponents.Items()[i].get();
    const auto found = recordOfId.find(component->GetNode1());
    if (found == recordOfId.end()) continue;
    NodeRecord& record = *found->second;
    record.potential = component->GetRatedVoltage();
    if (record.isReference != 0 || CountsAsZero(record.potential)) ShowMessageBox("出错啦！！！");
  }
}

// Only components with both terminals connected; a terminal on a reference node is left as
// it is.
void WriteTerminalPotentials(CircuitState& state, const NodeNetwork& network,
                             const NodePotentials& potentials) {
  const auto volts = [&](int node) {
    return static_cast<float>(potentials.known[static_cast<std::size_t>(node)]
                                  ? potentials.volts[static_cast<std::size_t>(node)]
                                  : 0.0);
  };
  const auto writable = [&](int node) {
    return node >= 0 && !network.Nodes()[static_cast<std::size_t>(node)].isReference;
  };
  for (auto& component : state.gComponents) {
    if (component->GetNode1() == 0 || component->GetNode2() == 0) continue;
    const int node1 = network.IndexOf(component->GetNode1());
    const int node2 = network.IndexOf(component->GetNode2());
    if (writable(node1)) component->SetPotential1(volts(node1));
    if (writable(node2)) component->SetPotential2(volts(node2));
  }
}

// The net current out of every driven node through the components other than power
// sources; a branch into a part that could not be solved carries nothing.
std::vector<double> DrivenNodeCurrents(const NodeNetwork& network,
                                       const NodePotentials& potentials) {
  std::vector<double> out(network.Nodes().size(), 0.0);
  const auto addLeaving = [&](int from, int to, double conductance) {
    const auto f = static_cast<std::size_t>(from);
    const auto t = static_cast<std::size_t>(to);
    if (!network.IsDriven(from) || !potentials.known[f] || !potentials.known[t]) return;
    const double difference = potentials.volts[f] - potentials.volts[t];
    if (difference != 0) out[f] += conductance * difference;
  };
  for (const Branch& branch : network.Branches()) {
    if (branch.isSource) continue;
    addLeaving(branch.node1, branch.node2, branch.conductance);
    addLeaving(branch.node2, branch.node1, branch.conductance);
  }
  return out;
}

// A short-circuited source carries rated voltage / rated resistance; any other source the
// current out of its own terminal-1 node, shared equally by the sources driving that node;
// a source that drives no node carries 0.
void WriteSourceCurrents(CircuitState& state, const Roles& roles, const NodeNetwork& network,
                         const NodePotentials& potentials) {
  const std::vector<double> out = DrivenNodeCurrents(network, potentials);
  std::vector<int> drivers(network.Nodes().size(), 0);
  for (std::size_t i = 0; i < roles.size(); ++i) {
    if (!IsSource(roles, i)) continue;
    const int node = network.IndexOf(state.gComponents.Items()[i]->GetNode1());
    if (node >= 0 && network.IsDriven(node)) drivers[static_cast<std::size_t>(node)] += 1;
  }

  for (std::size_t i = 0; i < roles.size(); ++i) {
    if (!IsSource(roles, i)) continue;
    Component* component = state.gComponents.Items()[i].get();
    if (component->GetShortCircuit() == 1) {
      const float amperes = component->GetRatedVoltage() / component->GetRatedResistance();
      component->SetCurrent(std::isnan(amperes) ? 0.0f : amperes);
      continue;
    }
    const int node = network.IndexOf(component->GetNode1());
    if (node < 0 || !network.IsDriven(node)) continue;
    const auto n = static_cast<std::size_t>(node);
    component->SetCurrent(static_cast<float>(out[n] / drivers[n]));
  }
}

}  // namespace

void SolveCircuit(CircuitState& state) {
  const Roles roles = ComponentRoles(state);
  ResetNodePotentials(state);
  ResetComponents(state, roles);
  MarkReferenceNodes(state, roles);
  HoldSourceTerminals(state, roles);

  const NodeNetwork network(state, roles);
  const NodePotentials potentials = SolveNodePotentials(network);
  WriteTerminalPotentials(state, network, potentials);
  WriteSourceCurrents(state, roles, network, potentials);
}
