#pragma once
// Electrical nodes: joining them when a wire is added, splitting them when
// wires are deleted.
#include <cstdint>

struct CircuitState;

// Which terminals a wire joins, A being where the drag started:
// 2 * (terminalNoA - 1) + terminalNoB.
using TerminalPairing = uint8_t;

// indexA, indexB: 1-based positions in gComponents of two different components.
void AddWire(CircuitState& state, int32_t indexA, int32_t indexB, TerminalPairing pairing);
// position: 1-based position in gWires of a wire just flagged deleted.
void UndoWireMerge(CircuitState& state, int32_t position);
// The clean-up after the deletions of one action.
void PruneWiresAndNodes(CircuitState& state);
// UndoWireMerge followed at once by PruneWiresAndNodes, as the replay deletes a wire.
void UndoWireMergeAndPrune(CircuitState& state, int32_t position);
