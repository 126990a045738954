#pragma once
// What must hold of a circuit after every finished gesture, each found without the
// model's own bookkeeping. Each check answers the faults it found, one readable line
// each, and nothing when the circuit is sound.
#include <string>
#include <vector>

struct CircuitState;

// Two terminals share a nonzero node id exactly when live wires join them, a terminal
// without a wire carries 0, gNodes holds one record per node in use, and the counters
// match the lists.
std::vector<std::string> NodeFaults(const CircuitState& state);

// Potentials and currents are finite numbers in every connected part whose components
// all have finite ratings.
std::vector<std::string> ReadingFaults(const CircuitState& state);
