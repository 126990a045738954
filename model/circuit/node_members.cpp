/*
 * Keeps, per node, chains of components and wires inside two flat arrays: a node's heads index its
 * newest entries, and each entry links to the one before. Adding leaves older entries in place,
 * and does nothing until the first build. The entries are raw pointers, so a changed closing count
 * in either list causes a rebuild.
 */
#include "model/circuit/node_members.h"

#include "model/circuit/wire.h"
#include "model/components/component.h"

void NodeMembers::Forget() {
  built_ = false;
  places_ = IdIndex();
  heads_.clear();
  components_.clear();
  wires_.clear();
}

void NodeMembers::StartAfresh(const ComponentList& components, const WireList& wires) {
  Forget();
  built_ = true;
  // Both lists close their holes before their closings are noted: it is the items they
  // hold from then on that the members will point to.
  places_ = IdIndex(components.Items().size());
  // Called only to close holes; left to the wire loop in BuildIfForgotten, that would raise the
  // count after it was noted and cause another rebuild.
  wires.Items();
  componentClosings_ = components.Closings();
  wireClosings_ = wires.Closings();
}

void NodeMembers::BuildIfForgotten(const ComponentList& components, const WireList& wires) {
  if (built_ && components.Closings() == componentClosings_ && wires.Closings() == wireClosings_)
    return;
  StartAfresh(components, wires);
  for (const auto& component : components) {
    const int32_t node1 = component->GetNode1();
    const int32_t node2 = component->GetNode2();
    AddComponent(node1, *component);
    if (node2 != node1) AddComponent(node2, *component);
  }
  for (const auto& wire : wires) AddWire(wire->GetNode(), *wire);
}

int NodeMembers::Place(int32_t node) {
  if (places_.AddFirst(node, static_cast<int>(heads_.size()))) heads_.emplace_back();
  return places_.Find(node);
}

void NodeMembers::AddComponent(int32_t node, Component& component) {
  if (!built_ || node == 0) return;
  Heads& heads = heads_[Place(node)];
  // With 3 entries stored and the head at 1, the new entry links to 1 and the head becomes 3.
  components_.push_back({&component, heads.components});
  heads.components = static_cast<int>(components_.size()) - 1;
}

void NodeMembers::AddWire(int32_t node, Wire& wire) {
  if (!built_ || node == 0) return;
  Heads& heads = heads_[Place(node)];
  wires_.push_back({&wire, heads.wires});
  heads.wires = static_cast<int>(wires_.size()) - 1;
}
