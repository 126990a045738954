/*
 * Audits a circuit that is only read, turning each breach into a line of text. CircuitFaults
 * passes one fault list through the list, node and counter checks, and a fault in one does not
 * keep the next from running. The node check regroups terminals from the wires alone by union-find
 * and compares the groups with the stored node ids and records. ReadingFaults uses the same
 * union-find on node ids, joined through components, to decide which readings have to be finite.
 */
#include "fuzz/circuit_invariants.h"

#include <cmath>
#include <map>
#include <set>
#include <unordered_map>
#include <utility>

#include "model/circuit/circuit_state.h"
#include "platform/cartoon_box.h"

namespace {

using Faults = std::vector<std::string>;

// A terminal as records name it: component id and terminal number.
using Terminal = std::pair<int32_t, int32_t>;

std::string Name(Terminal t) { return std::to_string(t.first) + "." + std::to_string(t.second); }

// Union-find over ordered keys; finding halves the paths, so a long chain of wires
// costs no more than a short one.
template <typename Key>
class Groups {
 public:
  // A key already present keeps its parent, so Join can add both keys again without splitting a
  // group.
  void Add(Key key) { parent_.try_emplace(key, key); }
  void Join(Key a, Key b) {
    Add(a);
    Add(b);
    // Linking the roots rather than the keys merges the whole groups; for two keys of one group
    // the root just points at itself again.
    parent_[Find(a)] = Find(b);
  }
  bool Contains(Key key) const { return parent_.contains(key); }
  // With a→b→c→d and d the root, the first round points a at c and goes on from c, the second
  // reaches d. A key that was never added makes at() throw.
  Key Find(Key key) {
    while (parent_.at(key) != key) {
      Key& parent = parent_.at(key);
      parent = parent_.at(parent);
      key = parent;
    }
    return key;
  }

 private:
  std::map<Key, Key> parent_;
};

// Components, then wires, each list in id order with its board objects.
void CheckLists(const CircuitState& state, Faults& faults) {
  const auto onBoard = [&](int32_t object) { return state.board.FindObject(object) != nullptr; };
  // Starting at 0 and asking for a strict rise also catches zero, negative and repeated ids: 1, 4,
  // 4 reports the second 4.
  int32_t previousId = 0;
  for (const auto& component : state.gComponents) {
    const std::string name = "component " + std::to_string(component->GetId());
    if (component->GetId() <= previousId) faults.push_back(name + " is listed out of id order");
    previousId = component->GetId();
    for (int32_t object :
         {component->GetBody(), component->GetTerminal1(), component->GetTerminal2()})
      if (!onBoard(object)) faults.push_back(name + " lost board object " + std::to_string(object));
  }
  previousId = 0;
  for (const auto& wire : state.gWires) {
    const std::string name = "wire " + std::to_string(wire->GetId());
    if (wire->GetId() <= previousId) faults.push_back(name + " is listed out of id order");
    previousId = wire->GetId();
    if (wire->GetDeleted() != 0) faults.push_back(name + " is listed though deleted");
    for (int n : {1, 2})
      if (!onBoard(wire->GetHandle(n)))
        faults.push_back(name + " lost bend handle " + std::to_string(n));
  }
}

int32_t TerminalObject(const Component& component, int32_t terminalNo) {
  return terminalNo == 1 ? component.GetTerminal1() : component.GetTerminal2();
}

// The wires' own ends: each must name a listed component and that component's terminal.
void CheckWireEnds(const std::unordered_map<int32_t, const Component*>& components,
                   const Wire& wire, Faults& faults) {
  const struct {
    int32_t component, terminalNo, object;
  } ends[] = {{wire.GetComponentA(), wire.GetTerminalNoA(), wire.GetTerminalObjectA()},
              {wire.GetComponentB(), wire.GetTerminalNoB(), wire.GetTerminalObjectB()}};
  const std::string wireName = "wire " + std::to_string(wire.GetId());
  for (const auto& end : ends) {
    const auto owner = components.find(end.component);
    // Tested first, because the next branch dereferences owner.
    if (owner == components.end()) {
      faults.push_back(wireName + " ends at missing component " + std::to_string(end.component));
    } else if (TerminalObject(*owner->second, end.terminalNo) != end.object) {
      faults.push_back(wireName + " ends on an object that is not terminal " +
                       Name({end.component, end.terminalNo}));
    }
  }
}

// Nodes follow the wires, found by grouping the terminals the wires join.
void CheckNodes(const CircuitState& state, Faults& faults) {
  std::unordered_map<int32_t, const Component*> components;
  // If an id repeats, emplace keeps the first component; CheckLists reports the repeat.
  for (const auto& c : state.gComponents) components.emplace(c->GetId(), c.get());
  Groups<Terminal> wired;
  for (const auto& wire : state.gWires) {
    CheckWireEnds(components, *wire, faults);
    // Wires 1.1–2.1 and 2.1–3.2 put all three terminals in one group, though no wire runs from 1.1
    // to 3.2.
    wired.Join({wire->GetComponentA(), wire->GetTerminalNoA()},
               {wire->GetComponentB(), wire->GetTerminalNoB()});
  }

  // Both directions are needed. If 1.1 and 2.1 are joined but carry nodes 4 and 5, idOfGroup finds
  // the split; if a terminal of another group also carries 4, groupOfId finds the false sharing.
  std::map<Terminal, int32_t> idOfGroup;
  std::map<int32_t, Terminal> groupOfId;
  for (const auto& c : state.gComponents) {
    for (const int32_t no : {1, 2}) {
      const Terminal terminal{c->GetId(), no};
      const int32_t node = no == 1 ? c->GetNode1() : c->GetNode2();
      if (!wired.Contains(terminal)) {
        if (node != 0)
          faults.push_back("terminal " + Name(terminal) + " has no wire but node " +
                           std::to_string(node));
        // An unwired terminal belongs to no group, so Find would throw on it; skipping it also
        // keeps its node out of groupOfId.
        continue;
      }
      if (node == 0) {
        faults.push_back("wired terminal " + Name(terminal) + " has node 0");
        continue;
      }
      const Terminal group = wired.Find(terminal);
      // try_emplace leaves an existing entry alone, so the first terminal of a group sets the id
      // that the later ones are compared with.
      if (idOfGroup.try_emplace(group, node).first->second != node)
        faults.push_back("terminal " + Name(terminal) + " has node " + std::to_string(node) +
                         ", others joined to it " + std::to_string(idOfGroup[group]));
      if (groupOfId.try_emplace(node, group).first->second != group)
        faults.push_back("node " + std::to_string(node) + " is on terminals " +
                         Name(groupOfId[node]) + " and " + Name(terminal) +
                         ", which no wires join");
    }
  }

  // Compares gNodes with groupOfId both ways: repeated records and records without a wired
  // terminal in the first loop, nodes without a record in the second.
  std::set<int32_t> recorded;
  for (const NodeRecord& record : state.gNodes) {
    if (!recorded.insert(record.id).second)
      faults.push_back("two records for node " + std::to_string(record.id));
    if (!groupOfId.contains(record.id))
      faults.push_back("record of node " + std::to_string(record.id) + ", which no terminal has");
  }
  for (const auto& [id, group] : groupOfId)
    if (!recorded.contains(id)) faults.push_back("node " + std::to_string(id) + " has no record");
}

void CheckCounters(const CircuitState& state, Faults& faults) {
  if (state.gNodeCount != state.gNodes.Count())
    faults.push_back("gNodeCount " + std::to_string(state.gNodeCount) + " for " +
                     std::to_string(state.gNodes.Count()) + " records");
  if (state.gWireCount != state.gWires.Count())
    faults.push_back("gWireCount " + std::to_string(state.gWireCount) + " for " +
                     std::to_string(state.gWires.Count()) + " wires");
}

}  // namespace

std::vector<std::string> CircuitFaults(const CircuitState& state) {
  Faults faults;
  CheckLists(state, faults);
  CheckNodes(state, faults);
  CheckCounters(state, faults);
  return faults;
}

std::vector<std::string> ReadingFaults(const CircuitState& state) {
  // Parts: nodes joined through the components between them.
  Groups<int32_t> parts;
  for (const auto& c : state.gComponents) {
    // Added even when the other end has no node, since partOf calls Find on it and Join would not
    // have added it.
    if (c->GetNode1() != 0) parts.Add(c->GetNode1());
    if (c->GetNode2() != 0) parts.Add(c->GetNode2());
    if (c->GetNode1() != 0 && c->GetNode2() != 0) parts.Join(c->GetNode1(), c->GetNode2());
  }
  // A component on no node is a part of its own, under a key no node has.
  const auto partOf = [&](const Component& c) {
    // Either node will do when both are set, as they were joined above.
    const int32_t node = c.GetNode1() != 0 ? c.GetNode1() : c.GetNode2();
    return node != 0 ? parts.Find(node) : -c.GetId();
  };
  // Filled in a full pass before any reading is judged, because one component with a non-finite
  // rating excuses its whole part, including components listed before it.
  std::set<int32_t> unrated;
  for (const auto& c : state.gComponents)
    if (!std::isfinite(c->GetRatedVoltage()) || !std::isfinite(c->GetRatedResistance()) ||
        !std::isfinite(c->GetMaxCurrent()))
      unrated.insert(partOf(*c));

  Faults faults;
  for (const auto& c : state.gComponents) {
    if (unrated.contains(partOf(*c))) continue;
    if (std::isfinite(c->GetPotential1()) && std::isfinite(c->GetPotential2()) &&
        std::isfinite(c->GetCurrent()))
      continue;
    faults.push_back(c->GetName() + " reads " + std::to_string(c->GetPotential1()) + " V, " +
                     std::to_string(c->GetPotential2()) + " V, " + std::to_string(c->GetCurrent()) +
                     " A with finite ratings");
  }
  return faults;
}
