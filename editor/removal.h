#pragma once
// Deleting a component with its wires, or one wire: the one path that delete mode and
// the replay share. Each regroups the nodes its wires met; none logs or touches the
// selection.
// Both find what they delete by id and read no positions, so a replay's run of
// deletions leaves the lists' holes open.
#include <cstdint>

struct CircuitState;
class Wire;

// Nothing happens when no listed component has the id.
void RemoveComponent(CircuitState& state, int32_t id);
// A listed wire not yet flagged deleted.
void RemoveWire(CircuitState& state, Wire& wire);
