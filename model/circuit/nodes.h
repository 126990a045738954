#pragma once
// Electrical nodes: joining them when a wire is added, splitting them when
// wires are deleted.
#include <cstdint>
#include <vector>

struct CircuitState;
class Component;
class Wire;

// Which terminals a wire joins, A being where the drag started:
// 2 * (terminalNoA - 1) + terminalNoB.
using TerminalPairing = uint8_t;

// indexA, indexB: 1-based positions in gComponents of two different components.
void AddWire(CircuitState& state, int32_t indexA, int32_t indexB, TerminalPairing pairing);
// The same between two listed components, found by the caller: a replay reads no positions.
void AddWire(CircuitState& state, Component& a, Component& b, TerminalPairing pairing);
// position: 1-based position in gWires of a wire just flagged deleted.
void UndoWireMerge(CircuitState& state, int32_t position);
// The clean-up after the deletions of one action.
void PruneWiresAndNodes(CircuitState& state);

// The deletions themselves, working on the nodes the deleted wires met rather than on
// the whole circuit (deletion_regroup.cpp). Each leaves what the split and the clean-up
// above leave, the reference marks aside: the next solve sets those afresh, and delete
// mode's clean-up clears them all.
// position: 1-based position in gWires of a wire just flagged deleted. As UndoWireMerge
// followed by PruneWiresAndNodes.
void DropWireAndRegroup(CircuitState& state, int32_t position);
// The same for a listed wire just flagged deleted.
void DropWireAndRegroup(CircuitState& state, Wire& wire);
// The wires just flagged at the component with this id, which has left gComponents. As
// PruneWiresAndNodes after the removal.
void DropComponentWiresAndRegroup(CircuitState& state, int32_t componentId,
                                  const std::vector<Wire*>& flagged);
