/*
 * Takes items out in two stages: a wire's board handles go at once, but the wire itself is only
 * flagged and uncounted, and stays listed for a later prune. Until then gWireCount is lower than
 * the length of gWires. A component leaves its list immediately, after its wires are flagged and
 * its board objects destroyed.
 */
#include "editor/removal.h"

#include "model/circuit/circuit_state.h"
#include "model/circuit/nodes.h"
#include "model/components/kind.h"
#include "platform/board_operations.h"

namespace {

void DestroyHandles(CircuitState& state, const Wire& wire) {
  BoardDestroyObjects(state.board, {wire.GetHandle(1)});
  BoardDestroyObjects(state.board, {wire.GetHandle(2)});
}

// Flags every wire with an end on the terminal; their merges stay for the prune.
void FlagWiresAt(CircuitState& state, Wire& wire, int32_t terminal) {
  if (wire.GetTerminalObjectA() != terminal && wire.GetTerminalObjectB() != terminal) return;
  DestroyHandles(state, wire);
  wire.SetDeleted(1);
  state.gWireCount -= 1;
}

// Subtracts one from the count whatever the flag says, so a wire already flagged must not come
// here again.
void TakeWireOff(CircuitState& state, Wire& wire) {
  DestroyHandles(state, wire);
  wire.SetDeleted(1);
  state.gWireCount -= 1;
}

}  // namespace

void RemoveComponent(CircuitState& state, int32_t index) {
  if (index < 1 || index > state.gComponents.Count()) return;
  Component& component = *state.gComponents.At(index);
  // Flagging does not shorten gWires, so positions hold steady throughout the loop.
  for (int i = 1; i <= state.gWires.Count(); ++i) {
    Wire& wire = *state.gWires.At(i);
    FlagWiresAt(state, wire, component.GetTerminal1());
    FlagWiresAt(state, wire, component.GetTerminal2());
  }
  BoardDestroyObjects(state.board,
                      {component.GetBody(), component.GetTerminal1(), component.GetTerminal2(),
                       component.GetRotor(), component.GetNeedle(), component.GetRangeLabel()});
  if (IsKind(component, kind::kRheostat)) BoardDestroyObjects(state.board, {component.GetSlider()});
  component.ReleaseMembers();
  state.nodeMembers.Forget();
  // Later components move down one place: removing position 2 of 4 turns the old 3 into 2.
  // Positions kept from before, gSelectedComponent among them, must be renewed by the caller.
  state.gComponents.Remove(index);
}

void RemoveWire(CircuitState& state, int32_t index) {
  // The wire stays listed after this, so index still names it when its merge is undone.
  TakeWireOff(state, *state.gWires.At(index));
  UndoWireMerge(state, index);
}

void RemoveWireAndPrune(CircuitState& state, int32_t index) {
  TakeWireOff(state, *state.gWires.At(index));
  UndoWireMergeAndPrune(state, index);
}
