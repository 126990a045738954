/*
 * Maps each component id to its component and the wires at it, holding plain pointers and owning
 * neither. Add files a wire under the ids of the components it is given, while Remove looks under
 * the ids stored in the wire, so those ids must not change while the wire is listed. Rebuild
 * starts from empty and goes through Add.
 */
#include "model/circuit/wires_at_components.h"

#include <algorithm>

#include "model/circuit/wire.h"
#include "model/components/component.h"

void WiresAtComponents::Add(Component& a, Component& b, Wire& wire) {
  AddAt(a, wire);
  // A wire with both ends on one component is listed there once.
  if (&b != &a) AddAt(b, wire);
}

void WiresAtComponents::AddAt(Component& component, Wire& wire) {
  Entry& entry = byId_[component.GetId()];
  entry.component = &component;
  entry.wires.push_back(&wire);
}

void WiresAtComponents::Remove(const Wire& wire) {
  RemoveAt(wire.GetComponentA(), wire);
  if (wire.GetComponentB() != wire.GetComponentA()) RemoveAt(wire.GetComponentB(), wire);
}

void WiresAtComponents::RemoveAt(int32_t componentId, const Wire& wire) {
  const auto found = byId_.find(componentId);
  if (found == byId_.end()) return;
  std::vector<Wire*>& wires = found->second.wires;
  const auto listed = std::find(wires.begin(), wires.end(), &wire);
  if (listed != wires.end()) wires.erase(listed);
  // wires refers into this entry, so the erase comes last; afterwards Find returns null for the
  // id.
  if (wires.empty()) byId_.erase(found);
}

void WiresAtComponents::Rebuild(const ComponentList& components, const WireList& wires) {
  byId_.clear();
  std::unordered_map<int32_t, Component*> listed;
  // With duplicate ids the first listed component wins, since try_emplace leaves an existing key
  // alone.
  for (const auto& component : components) listed.try_emplace(component->GetId(), component.get());
  for (const auto& wire : wires) {
    if (wire->GetDeleted() != 0) continue;
    const auto a = listed.find(wire->GetComponentA());
    const auto b = listed.find(wire->GetComponentB());
    if (a != listed.end() && b != listed.end()) Add(*a->second, *b->second, *wire);
  }
}

const std::vector<Wire*>& WiresAtComponents::Of(int32_t componentId) const {
  static const std::vector<Wire*> kNone;
  const auto found = byId_.find(componentId);
  return found == byId_.end() ? kNone : found->second.wires;
}

Component* WiresAtComponents::Find(int32_t componentId) const {
  const auto found = byId_.find(componentId);
  return found == byId_.end() ? nullptr : found->second.component;
}
