#include "model/component_roles.h"

#include <string>
#include <string_view>

#include "model/circuit_state.h"
#include "model/kind.h"

namespace {

// The kind test turns the name's first characters into GBK, which costs more than the rest
// of a solve. A name that does not begin with the prefix's own characters cannot pass it,
// so it runs only for names that do.
bool IsOfKind(const Component& component, const std::string& name, std::string_view prefix) {
  return name.starts_with(prefix) && IsKind(component, prefix);
}

}  // namespace

std::vector<ComponentRole> ComponentRoles(const CircuitState& state) {
  std::vector<ComponentRole> roles;
  roles.reserve(state.gComponents.Items().size());
  for (const auto& component : state.gComponents) {
    const std::string name = component->GetName();
    if (IsOfKind(*component, name, kind::kPowerSource))
      roles.push_back(ComponentRole::kPowerSource);
    else if (IsOfKind(*component, name, kind::kSwitch) ||
             IsOfKind(*component, name, kind::kRheostat))
      roles.push_back(ComponentRole::kKeepsResistance);
    else
      roles.push_back(ComponentRole::kLoad);
  }
  return roles;
}
