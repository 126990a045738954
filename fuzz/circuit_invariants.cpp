#include "tests/editor/circuit_invariants.h"

#include <cmath>
#include <map>
#include <set>
#include <utility>

#include "model/circuit/circuit_state.h"

namespace {

// A terminal as records name it: component id and terminal number.
using Terminal = std::pair<int32_t, int32_t>;

std::string Name(Terminal t) { return std::to_string(t.first) + "." + std::to_string(t.second); }

template <typename Key>
class Groups {
 public:
  void Add(Key key) { parent_.try_emplace(key, key); }
  void Join(Key a, Key b) {
    Add(a);
    Add(b);
    parent_[Find(a)] = Find(b);
  }
  bool Contains(Key key) const { return parent_.contains(key); }
  Key Find(Key key) const {
    while (parent_.at(key) != key) key = parent_.at(key);
    return key;
  }

 private:
  std::map<Key, Key> parent_;
};

int32_t TerminalObject(const Component& component, int32_t terminalNo) {
  return terminalNo == 1 ? component.GetTerminal1() : component.GetTerminal2();
}

// The wires' own ends: each must name a listed component and that component's terminal.
void CheckWireEnds(const CircuitState& state, const Wire& wire, std::vector<std::string>& faults) {
  const std::string wireName = "wire " + std::to_string(wire.GetId());
  if (wire.GetDeleted() != 0) faults.push_back(wireName + " is listed though deleted");
  const struct {
    int32_t component, terminalNo, object;
  } ends[] = {{wire.GetComponentA(), wire.GetTerminalNoA(), wire.GetTerminalObjectA()},
              {wire.GetComponentB(), wire.GetTerminalNoB(), wire.GetTerminalObjectB()}};
  for (const auto& end : ends) {
    const Component* owner = nullptr;
    for (const auto& c : state.gComponents)
      if (c->GetId() == end.component) owner = c.get();
    if (!owner) {
      faults.push_back(wireName + " ends at missing component " + std::to_string(end.component));
    } else if (TerminalObject(*owner, end.terminalNo) != end.object) {
      faults.push_back(wireName + " ends on an object that is not terminal " +
                       Name({end.component, end.terminalNo}));
    }
  }
}

}  // namespace

std::vector<std::string> NodeFaults(const CircuitState& state) {
  std::vector<std::string> faults;
  Groups<Terminal> wired;
  for (const auto& wire : state.gWires) {
    CheckWireEnds(state, *wire, faults);
    wired.Join({wire->GetComponentA(), wire->GetTerminalNoA()},
               {wire->GetComponentB(), wire->GetTerminalNoB()});
  }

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
        continue;
      }
      if (node == 0) {
        faults.push_back("wired terminal " + Name(terminal) + " has node 0");
        continue;
      }
      const Terminal group = wired.Find(terminal);
      if (idOfGroup.try_emplace(group, node).first->second != node)
        faults.push_back("terminal " + Name(terminal) + " has node " + std::to_string(node) +
                         ", others joined to it " + std::to_string(idOfGroup[group]));
      if (groupOfId.try_emplace(node, group).first->second != group)
        faults.push_back("node " + std::to_string(node) + " is on terminals " +
                         Name(groupOfId[node]) + " and " + Name(terminal) +
                         ", which no wires join");
    }
  }

  std::set<int32_t> recorded;
  for (const NodeRecord& record : state.gNodes) {
    if (!recorded.insert(record.id).second)
      faults.push_back("two records for node " + std::to_string(record.id));
    if (!groupOfId.contains(record.id))
      faults.push_back("record of node " + std::to_string(record.id) + ", which no terminal has");
  }
  for (const auto& [id, group] : groupOfId)
    if (!recorded.contains(id)) faults.push_back("node " + std::to_string(id) + " has no record");
  if (state.gNodeCount != state.gNodes.Count())
    faults.push_back("gNodeCount " + std::to_string(state.gNodeCount) + " for " +
                     std::to_string(state.gNodes.Count()) + " records");
  if (state.gWireCount != state.gWires.Count())
    faults.push_back("gWireCount " + std::to_string(state.gWireCount) + " for " +
                     std::to_string(state.gWires.Count()) + " wires");
  return faults;
}

std::vector<std::string> ReadingFaults(const CircuitState& state) {
  // Parts: nodes joined through the components between them.
  Groups<int32_t> parts;
  for (const auto& c : state.gComponents) {
    if (c->GetNode1() != 0) parts.Add(c->GetNode1());
    if (c->GetNode2() != 0) parts.Add(c->GetNode2());
    if (c->GetNode1() != 0 && c->GetNode2() != 0) parts.Join(c->GetNode1(), c->GetNode2());
  }
  // A component on no node is a part of its own, under a key no node has.
  const auto partOf = [&](const Component& c) {
    const int32_t node = c.GetNode1() != 0 ? c.GetNode1() : c.GetNode2();
    return node != 0 ? parts.Find(node) : -c.GetId();
  };
  std::set<int32_t> unrated;
  for (const auto& c : state.gComponents)
    if (!std::isfinite(c->GetRatedVoltage()) || !std::isfinite(c->GetRatedResistance()) ||
        !std::isfinite(c->GetMaxCurrent()))
      unrated.insert(partOf(*c));

  std::vector<std::string> faults;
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
