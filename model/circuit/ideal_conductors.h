#pragma once
// The parts the solve treats as ideal conductors, and the groups of nodes they join.
//
// A part is an ideal conductor when its working resistance is 0 (a rating typed as 0 or as
// text that is no number), when 1 / resistance overflows a float, or when its conductance
// is so far above every other conductance at one of its ends that a double-precision
// diagonal cannot hold both: the drop across it is then below what any potential can show.
// The nodes such parts join are one node for the whole solve.
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "model/circuit/component_roles.h"

struct CircuitState;

class IdealConductors {
 public:
  // Reads the working resistances, so it comes after they are reset.
  IdealConductors(const CircuitState& state, const std::vector<ComponentRole>& roles);

  bool IsIdeal(std::size_t component) const { return ideal_[component]; }
  bool JoinsAny() const { return !groupOf_.empty(); }
  // The node id that stands for every node joined to this one; the id itself when no ideal
  // conductor touches it.
  int32_t GroupOf(int32_t nodeId) const {
    const auto found = groupOf_.find(nodeId);
    return found == groupOf_.end() ? nodeId : found->second;
  }

 private:
  std::vector<bool> ideal_;  // per component, in list order
  std::unordered_map<int32_t, int32_t> groupOf_;
};
