#pragma once
// Deleting a component with its wires, or one wire: the one path that delete mode and
// the replay share. Each regroups the nodes its wires met; none logs or touches the
// selection.
#include <cstdint>

struct CircuitState;

// index: 1-based position in gComponents; nothing happens outside the list.
void RemoveComponent(CircuitState& state, int32_t index);
// index: 1-based position in gWires of a wire not yet flagged deleted.
void RemoveWire(CircuitState& state, int32_t index);
