/*
 * Takes a wire off the board, flags it deleted and lowers the wire count, then leaves dropping it
 * from the circuit and regrouping its nodes to the model. Removing a component does this for each
 * wire at its terminals before the component itself goes.
 */
#include "editor/removal.h"

#include <memory>
#include <vector>

#include "model/circuit/circuit_state.h"
#include "model/circuit/nodes.h"
#include "model/components/kind.h"
#include "platform/board_operations.h"

namespace {

void DestroyHandles(CircuitState& state, const Wire& wire) {
  BoardDestroyObjects(state.board, {wire.GetHandle(1)});
  BoardDestroyObjects(state.board, {wire.GetHandle(2)});
}

// Call once per wire, since a second call would lower the count again. The wire stays listed, so
// RemoveComponent can go on walking the index.
void TakeWireOff(CircuitState& state, Wire& wire) {
  DestroyHandles(state, wire);
  wire.SetDeleted(1);
  state.gWireCount -= 1;
}

bool EndsAt(const Wire& wire, int32_t terminal) {
  return wire.GetTerminalObjectA() == terminal || wire.GetTerminalObjectB() == terminal;
}

}  // namespace

void RemoveComponent(CircuitState& state, int32_t id) {
  const std::unique_ptr<Component>* listed = state.gComponents.Find(id);
  if (listed == nullptr) return;
  Component& component = **listed;
  std::vector<Wire*> flagged;
  for (Wire* wire : state.wiresAt.Of(id)) {
    if (!EndsAt(*wire, component.GetTerminal1()) && !EndsAt(*wire, component.GetTerminal2()))
      continue;
    TakeWireOff(state, *wire);
    flagged.push_back(wire);
  }
  BoardDestroyObjects(state.board,
                      {component.GetBody(), component.GetTerminal1(), component.GetTerminal2(),
                       component.GetRotor(), component.GetNeedle(), component.GetRangeLabel()});
  if (IsKind(component, kind::kRheostat)) BoardDestroyObjects(state.board, {component.GetSlider()});
  component.ReleaseMembers();
  // The board ids were read above, while the component was still listed; do not use the reference
  // after this.
  state.gComponents.Take(id);
  DropComponentWiresAndRegroup(state, id, flagged);
}

void RemoveWire(CircuitState& state, Wire& wire) {
  TakeWireOff(state, wire);
  DropWireAndRegroup(state, wire);
}
