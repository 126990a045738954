/*
 * Sorts the listed components into solver roles by kind, keeping list order so that roles[i]
 * describes Items()[i]; a kind not tested for here falls through to kLoad.
 */
#include "model/circuit/component_roles.h"

#include "model/circuit/circuit_state.h"
#include "model/components/kind.h"

std::vector<ComponentRole> ComponentRoles(const CircuitState& state) {
  std::vector<ComponentRole> roles;
  roles.reserve(state.gComponents.Items().size());
  for (const auto& component : state.gComponents) {
    if (IsKind(*component, kind::kPowerSource))
      roles.push_back(ComponentRole::kPowerSource);
    else if (IsKind(*component, kind::kSwitch) || IsKind(*component, kind::kRheostat))
      roles.push_back(ComponentRole::kKeepsResistance);
    else
      roles.push_back(ComponentRole::kLoad);
  }
  return roles;
}
