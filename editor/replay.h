#pragma once
// Rebuilding the circuit from the log: the only way a circuit is restored.
#include <cstdint>

#include "model/circuit/list.h"
#include "platform/bytes.h"

struct AppState;

// Empties the board and the circuit's lists; zeroes the counters, the serials
// and the selection.
void EmptyCircuit(AppState& state);

// Rebuilds the circuit from an empty board out of records 1 to gLogCount of
// the log (which must hold that many). Neither solves nor redraws.
void ReplayOperationLog(AppState& state, const List<Bytes>& log);
