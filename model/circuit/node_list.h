#pragma once
// Finding and adding the records of gNodes.
#include <cstdint>

struct CircuitState;

// The 1-based position of the first record with the id; 0 when none has it.
int FindNodeRecord(const CircuitState& state, int32_t id);
// A new record for the id, unmarked, at the end of the list.
void AppendNodeRecord(CircuitState& state, int32_t id);
