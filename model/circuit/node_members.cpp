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

void NodeMembers::StartAfresh(std::size_t components) {
  Forget();
  built_ = true;
  places_ = IdIndex(components);
}

void NodeMembers::BuildIfForgotten(const ComponentList& components, const WireList& wires) {
  if (built_) return;
  StartAfresh(components.Items().size());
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
  components_.push_back({&component, heads.components});
  heads.components = static_cast<int>(components_.size()) - 1;
}

void NodeMembers::AddWire(int32_t node, Wire& wire) {
  if (!built_ || node == 0) return;
  Heads& heads = heads_[Place(node)];
  wires_.push_back({&wire, heads.wires});
  heads.wires = static_cast<int>(wires_.size()) - 1;
}
