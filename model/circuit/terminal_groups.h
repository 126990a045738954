#pragma once
// The terminals of the listed components and the groups that the live wires (those not
// flagged deleted) join them into. Terminal k of the component at 0-based list index i is
// slot 2 * i + (k - 1).
#include <cstdint>
#include <utility>
#include <vector>

#include "model/circuit/id_index.h"

struct CircuitState;
class Component;
class Wire;

// The node id at terminal 1 or 2 of a component; 0 for any other terminal number.
int32_t TerminalNode(const Component& component, int32_t terminalNo);
// Sets the node id at terminal 1 or 2; any other terminal number changes nothing.
void SetTerminalNode(Component& component, int32_t terminalNo, int32_t node);

class TerminalGroups {
 public:
  explicit TerminalGroups(CircuitState& state);

  int SlotCount() const { return static_cast<int>(group_.size()); }
  int GroupCount() const { return groupCount_; }
  // The slot at a wire's end, -1 when no listed component has the end's id or its
  // terminal number is neither 1 nor 2.
  int SlotA(const Wire& wire) const;
  int SlotB(const Wire& wire) const;
  // Groups are numbered 0, 1, … in the order of their first slot; -1 for a slot that no
  // live wire ends at.
  int Group(int slot) const { return group_[static_cast<std::size_t>(slot)]; }
  // The terminal's node, read once when the groups were made; SetNode writes through.
  int32_t Node(int slot) const { return node_[static_cast<std::size_t>(slot)]; }
  // SlotA and SlotB of the i-th wire not flagged deleted, in list order: the
  // i-th wire of the list once the deleted ones are dropped.
  std::pair<int, int> LiveWireEnds(int i) const { return liveEnds_[static_cast<std::size_t>(i)]; }
  void SetNode(int slot, int32_t node);

 private:
  int Slot(int32_t componentId, int32_t terminalNo) const;

  CircuitState& state_;
  IdIndex indexOfId_;  // the first listed component with each id
  std::vector<int> group_;
  std::vector<int32_t> node_;
  std::vector<std::pair<int, int>> liveEnds_;
  int groupCount_ = 0;
};
