/*
 * Copies the two node ids of each listed component into slots, then merges the slots that live
 * wires connect and numbers the resulting groups. The constructor does all the grouping, so a
 * later change to the wires or the component list needs a new object. Only node ids change
 * afterwards, through SetNode, which updates the copy and the component together.
 */
#include "model/circuit/terminal_groups.h"

#include "model/circuit/circuit_state.h"
#include "model/circuit/union_find.h"

int32_t TerminalNode(const Component& component, int32_t terminalNo) {
  if (terminalNo == 1) return component.GetNode1();
  if (terminalNo == 2) return component.GetNode2();
  return 0;
}

void SetTerminalNode(Component& component, int32_t terminalNo, int32_t node) {
  if (terminalNo == 1) component.SetNode1(node);
  if (terminalNo == 2) component.SetNode2(node);
}

TerminalGroups::TerminalGroups(CircuitState& state)
    : state_(state), indexOfId_(static_cast<std::size_t>(state.gComponents.Count())) {
  const int components = state.gComponents.Count();
  node_.reserve(2 * static_cast<std::size_t>(components));
  for (int i = 0; i < components; ++i) {
    const Component& component = *state.gComponents.Items()[static_cast<std::size_t>(i)];
    indexOfId_.AddFirst(component.GetId(), i);
    node_.push_back(component.GetNode1());
    node_.push_back(component.GetNode2());
  }

  const int slots = 2 * components;
  UnionFind joined(slots);
  std::vector<bool> wired(static_cast<std::size_t>(slots), false);
  for (const auto& wire : state.gWires) {
    if (wire->GetDeleted() != 0) continue;
    const int a = SlotA(*wire);
    const int b = SlotB(*wire);
    // Stored even when an end is -1, since skipping the wire would shift the index of those after
    // it.
    liveEnds_.emplace_back(a, b);
    // A wire with one unresolved end still gives its other terminal a group, though it joins
    // nothing.
    if (a >= 0) wired[static_cast<std::size_t>(a)] = true;
    if (b >= 0) wired[static_cast<std::size_t>(b)] = true;
    if (a >= 0 && b >= 0) joined.Join(a, b);
  }

  group_.assign(static_cast<std::size_t>(slots), -1);
  std::vector<int> groupOfRoot(static_cast<std::size_t>(slots), -1);
  for (int slot = 0; slot < slots; ++slot) {
    if (!wired[static_cast<std::size_t>(slot)]) continue;
    // The first slot of a set claims the next number for its root. With three components and wires
    // joining slots 0-3 and 2-5, slots 0 and 3 get group 0, slots 2 and 5 group 1, and slots 1 and
    // 4 stay -1.
    int& group = groupOfRoot[static_cast<std::size_t>(joined.Find(slot))];
    if (group < 0) group = groupCount_++;
    group_[static_cast<std::size_t>(slot)] = group;
  }
}

int TerminalGroups::SlotA(const Wire& wire) const {
  return Slot(wire.GetComponentA(), wire.GetTerminalNoA());
}

int TerminalGroups::SlotB(const Wire& wire) const {
  return Slot(wire.GetComponentB(), wire.GetTerminalNoB());
}

int TerminalGroups::Slot(int32_t componentId, int32_t terminalNo) const {
  if (terminalNo != 1 && terminalNo != 2) return -1;
  const int index = indexOfId_.Find(componentId);
  // Index 3, terminal 2 gives slot 7; SetNode reverses this with 7 / 2 = 3 and 7 % 2 + 1 = 2.
  return index < 0 ? -1 : 2 * index + (terminalNo - 1);
}

void TerminalGroups::SetNode(int slot, int32_t node) {
  int32_t& held = node_[static_cast<std::size_t>(slot)];
  if (held == node) return;
  held = node;
  SetTerminalNode(*state_.gComponents.Items()[static_cast<std::size_t>(slot / 2)], slot % 2 + 1,
                  node);
}
