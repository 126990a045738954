/*
 * Empties the circuit; components and wires release their members before their lists are cleared.
 */
#include "editor/app_state.h"

void AppState::ClearCircuit() {
  nodeMembers.Forget();
  wiresAt.Clear();
  mergedWires.clear();
  for (auto& component : gComponents) component->ReleaseMembers();
  gComponents.Clear();
  gNodes.Clear();
  for (auto& wire : gWires) wire->ReleaseMembers();
  gWires.Clear();
}
