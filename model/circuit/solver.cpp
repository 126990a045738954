// Nodal analysis. Every component is a conductance 1 / resistance between the nodes of its
// terminals; each power source holds its terminal-2 node at 0 V and its terminal-1 node at
// its rated voltage. Ideal conductors make the nodes they join one node throughout. The free
// nodes are solved exactly, one connected part at a time, so a stray wire or a nonsense
// rating spoils only the part it is in.
#include "model/circuit/solver.h"

#include <cmath>
#include <vector>

#include "model/circuit/circuit_state.h"
#include "model/circuit/component_roles.h"
#include "model/circuit/id_index.h"
#include "model/circuit/ideal_conductors.h"
#include "model/circuit/ideal_currents.h"
#include "model/circuit/node_network.h"
#include "model/circuit/node_potentials.h"
#include "model/circuit/solver_tolerance.h"
#include "model/components/kind.h"
#include "platform/message_box.h"

namespace {

using Roles = std::vector<ComponentRole>;

bool IsSource(const Roles& roles, std::size_t i) { return roles[i] == ComponentRole::kPowerSource; }

void ResetNodePotentials(CircuitState& state) {
  for (NodeRecord& record : state.gNodes) record.potential = 0;
}

// Switches and rheostats keep the working resistance their toggle or slider gave them; a
// power source keeps its potentials and its resistance.
void ResetComponents(CircuitState& state, const Roles& roles) {
  for (std::size_t i = 0; i < roles.size(); ++i) {
    Component* component = state.gComponents.Items()[i].get();
    if (IsSource(roles, i)) {
      component->SetCurrent(0);
      continue;
    }
    component->SetPotential1(0);
    component->SetPotential2(0);
    component->SetCurrent(0);
    if (roles[i] == ComponentRole::kLoad) component->SetResistance(component->GetRatedResistance());
  }
}

// A source whose terminals share a node, or nodes that ideal conductors join.
void MarkShortCircuits(CircuitState& state, const Roles& roles, const IdealConductors& ideal) {
  for (std::size_t i = 0; i < roles.size(); ++i) {
    if (!IsSource(roles, i)) continue;
    Component& source = *state.gComponents.Items()[i];
    const int32_t node1 = source.GetNode1();
    const int32_t node2 = source.GetNode2();
    const bool shorted = node1 != 0 && node2 != 0 && ideal.GroupOf(node1) == ideal.GroupOf(node2);
    source.SetShortCircuit(shorted ? 1 : 0);
  }
}

// The marks are made afresh from the circuit before any terminal 1 is checked, so whether a
// source finds its terminal 1 on a reference node does not depend on earlier solves.
void MarkReferenceNodes(CircuitState& state, const Roles& roles, const IdealConductors& ideal) {
  IdIndex references;
  for (std::size_t i = 0; i < roles.size(); ++i) {
    const int32_t node2 = state.gComponents.Items()[i]->GetNode2();
    if (IsSource(roles, i) && node2 != 0) references.AddFirst(ideal.GroupOf(node2));
  }
  for (NodeRecord& record : state.gNodes)
    record.isReference = references.Contains(ideal.GroupOf(record.id)) ? 1 : 0;
}

// Puts each connected source's rated voltage on every record of its terminal-1 node, the
// source listed last winning, and tells of every source that cannot drive its node. A
// source whose terminal 2 is not wired closes no loop, so it holds nothing.
void HoldSourceTerminals(CircuitState& state, const Roles& roles, const IdealConductors& ideal) {
  // One entry per group that a source's terminal 1 is on: its first record and what holds it.
  struct Held {
    const NodeRecord* record = nullptr;
    bool held = false;
    float volts = 0;
  };
  IdIndex entryOfGroup;
  std::vector<Held> entries;
  for (std::size_t i = 0; i < roles.size(); ++i) {
    const int32_t node1 = state.gComponents.Items()[i]->GetNode1();
    if (IsSource(roles, i) && node1 != 0 &&
        entryOfGroup.AddFirst(ideal.GroupOf(node1), static_cast<int>(entries.size())))
      entries.emplace_back();
  }
  const auto entryOf = [&](int32_t nodeId) -> Held* {
    const int entry = entryOfGroup.Find(ideal.GroupOf(nodeId));
    return entry < 0 ? nullptr : &entries[static_cast<std::size_t>(entry)];
  };
  for (const NodeRecord& record : state.gNodes)
    if (Held* entry = entryOf(record.id); entry && entry->record == nullptr)
      entry->record = &record;

  for (std::size_t i = 0; i < roles.size(); ++i) {
    if (!IsSource(roles, i)) continue;
    const Component* component = state.gComponents.Items()[i].get();
    if (component->GetNode1() == 0) continue;
    Held& entry = *entryOf(component->GetNode1());
    if (entry.record == nullptr) continue;
    if (entry.record->isReference != 0 || CountsAsZero(component->GetRatedVoltage()))
      ShowMessageBox("出错啦！！！");
    if (component->GetNode2() == 0) continue;
    entry.held = true;
    entry.volts = component->GetRatedVoltage();
  }
  for (NodeRecord& record : state.gNodes)
    if (const Held* entry = entryOf(record.id); entry && entry->held)
      record.potential = entry->volts;
}

// Only components with both terminals connected; a terminal on a reference node is left as
// it is. A part with a terminal on a floating node reads 0 V at both.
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
  const auto floating = [&](int node) {
    return node >= 0 && potentials.floating[static_cast<std::size_t>(node)];
  };
  for (auto& component : state.gComponents) {
    if (component->GetNode1() == 0 || component->GetNode2() == 0) continue;
    const int node1 = network.IndexOf(component->GetNode1());
    const int node2 = network.IndexOf(component->GetNode2());
    if (floating(node1) || floating(node2)) {
      component->SetPotential1(0);
      component->SetPotential2(0);
      continue;
    }
    if (writable(node1)) component->SetPotential1(volts(node1));
    if (writable(node2)) component->SetPotential2(volts(node2));
  }
}

// Each branch's current from the difference across it; a branch into a part that could not
// be solved carries nothing. Power sources are left for their own rule.
std::vector<double> BranchCurrents(const NodeNetwork& network, const NodePotentials& potentials,
                                   std::size_t components) {
  std::vector<double> currents(components, 0.0);
  for (const Branch& branch : network.Branches()) {
    if (branch.isSource) continue;
    const auto a = static_cast<std::size_t>(branch.node1);
    const auto b = static_cast<std::size_t>(branch.node2);
    if (!potentials.known[a] || !potentials.known[b]) continue;
    const double difference = potentials.Difference(branch.node1, branch.node2);
    if (difference != 0) currents[branch.component] = branch.conductance * difference;
  }
  return currents;
}

// A short-circuited source carries rated voltage / rated resistance; any other source the
// current out of its own terminal-1 node through the components other than power sources,
// shared equally by the sources driving that node; a source that drives no node, or whose
// terminal 2 is not wired, carries 0.
void SourceCurrents(const CircuitState& state, const Roles& roles, const NodeNetwork& network,
                    std::vector<double>& currents) {
  std::vector<double> out(network.Nodes().size(), 0.0);
  for (const Branch& branch : network.Branches()) {
    if (branch.isSource) continue;
    const double current = currents[branch.component];
    if (network.IsDriven(branch.node1)) out[static_cast<std::size_t>(branch.node1)] += current;
    if (network.IsDriven(branch.node2)) out[static_cast<std::size_t>(branch.node2)] -= current;
  }
  std::vector<int> drivers(network.Nodes().size(), 0);
  for (std::size_t i = 0; i < roles.size(); ++i) {
    if (!IsSource(roles, i)) continue;
    const Component& source = *state.gComponents.Items()[i];
    const int node = network.IndexOf(source.GetNode1());
    if (node >= 0 && network.IsDriven(node) && source.GetNode2() != 0)
      drivers[static_cast<std::size_t>(node)] += 1;
  }

  for (std::size_t i = 0; i < roles.size(); ++i) {
    if (!IsSource(roles, i)) continue;
    const Component& source = *state.gComponents.Items()[i];
    if (source.GetShortCircuit() == 1) {
      const double amperes = double{source.GetRatedVoltage()} / source.GetRatedResistance();
      currents[i] = std::isnan(amperes) ? 0.0 : amperes;
      continue;
    }
    const int node = network.IndexOf(source.GetNode1());
    if (node < 0 || !network.IsDriven(node) || source.GetNode2() == 0) continue;
    const auto n = static_cast<std::size_t>(node);
    currents[i] = out[n] / drivers[n];
  }
}

// What each site passes on through ideal conductors: what the branches there take away,
// and the sources' currents, which enter at terminal 1 and leave at terminal 2. A source
// holding its node takes no part as a conductance; one that holds nothing does.
void AddIdealCurrents(const CircuitState& state, const Roles& roles, const NodeNetwork& network,
                      const NodePotentials& potentials, std::vector<double>& currents) {
  if (network.IdealBranches().empty()) return;
  std::vector<double> arriving(static_cast<std::size_t>(network.SiteCount()), 0.0);
  const auto held = [&](int node) { return network.Nodes()[static_cast<std::size_t>(node)].held; };
  for (const Branch& branch : network.Branches()) {
    double current = currents[branch.component];
    if (branch.isSource) {
      const bool known = potentials.known[static_cast<std::size_t>(branch.node1)] &&
                         potentials.known[static_cast<std::size_t>(branch.node2)];
      if (!known || (held(branch.node1) && held(branch.node2))) continue;
      current = branch.conductance * potentials.Difference(branch.node1, branch.node2);
    }
    arriving[static_cast<std::size_t>(branch.site1)] -= current;
    arriving[static_cast<std::size_t>(branch.site2)] += current;
  }
  for (std::size_t i = 0; i < roles.size(); ++i) {
    if (!IsSource(roles, i) || currents[i] == 0) continue;
    const Component& component = *state.gComponents.Items()[i];
    const int site1 = network.SiteOf(component.GetNode1());
    const int site2 = network.SiteOf(component.GetNode2());
    if (site1 >= 0) arriving[static_cast<std::size_t>(site1)] += currents[i];
    if (site2 >= 0) arriving[static_cast<std::size_t>(site2)] -= currents[i];
  }
  const std::vector<double> ideal = IdealCurrents(network, arriving);
  for (std::size_t k = 0; k < ideal.size(); ++k)
    currents[network.IdealBranches()[k].component] = ideal[k];
}

// A voltmeter keeps the 0 of the reset: it never reads amperes, nor shows as damaged
// however high the voltage across its 1e10 ohms.
void WriteCurrents(CircuitState& state, const std::vector<double>& currents) {
  for (std::size_t i = 0; i < currents.size(); ++i) {
    Component& component = *state.gComponents.Items()[i];
    if (!IsKind(component, kind::kVoltmeter)) component.SetCurrent(static_cast<float>(currents[i]));
  }
}

std::vector<double> RecordVolts(const CircuitState& state, const NodeNetwork& network,
                                const NodePotentials& potentials) {
  std::vector<double> volts;
  volts.reserve(state.gNodes.Items().size());
  for (const NodeRecord& record : state.gNodes) {
    const auto node = static_cast<std::size_t>(network.IndexOf(record.id));
    volts.push_back(potentials.known[node] ? potentials.volts[node] : 0.0);
  }
  return volts;
}

}  // namespace

CircuitSolution SolveCircuit(CircuitState& state) {
  const Roles roles = ComponentRoles(state);
  ResetNodePotentials(state);
  ResetComponents(state, roles);
  const IdealConductors ideal(state, roles);
  MarkShortCircuits(state, roles, ideal);
  MarkReferenceNodes(state, roles, ideal);
  HoldSourceTerminals(state, roles, ideal);

  const NodeNetwork network(state, roles, ideal);
  const NodePotentials potentials = SolveNodePotentials(network);
  WriteTerminalPotentials(state, network, potentials);
  std::vector<double> currents = BranchCurrents(network, potentials, roles.size());
  SourceCurrents(state, roles, network, currents);
  AddIdealCurrents(state, roles, network, potentials, currents);
  WriteCurrents(state, currents);
  return {RecordVolts(state, network, potentials), std::move(currents)};
}
