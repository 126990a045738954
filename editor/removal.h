#pragma once
// Deleting a component with its wires, or one wire: shared by delete mode and
// the replay. None logs or touches the selection; only RemoveWireAndPrune prunes.
#include <cstdint>

struct CircuitState;

// index: 1-based position in gComponents; nothing happens outside the list.
void RemoveComponent(CircuitState& state, int32_t index);
// index: 1-based position in gWires of a wire not yet flagged deleted.
void RemoveWire(CircuitState& state, int32_t index);
// RemoveWire followed at once by PruneWiresAndNodes, as the replay deletes a wire.
void RemoveWireAndPrune(CircuitState& state, int32_t index);
