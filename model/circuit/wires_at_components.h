#pragma once
// The live wires at each component, by component id, in the order they were
// added, with the component itself: a deletion reaches the wires of the nodes
// it touched from here, and a move the wires it reroutes, instead of looking
// through every wire. AddWire adds each wire, a deletion takes its wires off,
// and the whole clean-up lists them afresh.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "model/circuit/circuit_lists.h"

class Component;
class Wire;

class WiresAtComponents {
 public:
  void Add(Component& a, Component& b, Wire& wire);
  // Takes the wire off both of its ends; a component left without wires leaves the index.
  void Remove(const Wire& wire);
  // A component taken off its list, with whatever wires are still listed at it.
  void Forget(int32_t componentId) { byId_.erase(componentId); }
  void Clear() { byId_.clear(); }
  // Every wire not flagged deleted whose two components are listed.
  void Rebuild(const ComponentList& components, const WireList& wires);

  // Empty for a component without wires.
  const std::vector<Wire*>& Of(int32_t componentId) const;
  // Nullptr for a component without wires.
  Component* Find(int32_t componentId) const;

 private:
  struct Entry {
    Component* component = nullptr;
    std::vector<Wire*> wires;
  };
  void AddAt(Component& component, Wire& wire);
  void RemoveAt(int32_t componentId, const Wire& wire);

  std::unordered_map<int32_t, Entry> byId_;
};
