#pragma once
// What the solver needs to know of each component's kind, read once per solve.
#include <vector>

struct CircuitState;

enum class ComponentRole {
  kPowerSource,
  kKeepsResistance,  // a switch or a rheostat: its working resistance is its own
  kLoad,             // every other kind: reset to its rated resistance at each solve
};

// One role per component, in list order.
std::vector<ComponentRole> ComponentRoles(const CircuitState& state);
