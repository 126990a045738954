#pragma once
// Adding the records of gNodes; they are found and taken off by id (gNodes.Find, Take).
#include <cstdint>

struct CircuitState;

// A new record for the id, unmarked, at the end of the list.
void AppendNodeRecord(CircuitState& state, int32_t id);
