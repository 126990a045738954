#pragma once
// What every circuit must keep after every finished gesture and every document
// read, each found without the model's own bookkeeping: the property test, the
// fuzzer and the corpus test all ask these. Each check answers the faults it
// found, one readable line each, and nothing when the circuit is sound.
#include <string>
#include <vector>

struct CircuitState;

// The lists and the nodes. Components and wires are listed in id order (the replay
// halves the lists to find an id) with their board objects present; every wire ends on
// a listed component's terminal; two terminals share a nonzero node id exactly when
// live wires join them, a terminal without a wire carries 0, gNodes holds one record
// per node in use, and the counters match the lists.
std::vector<std::string> CircuitFaults(const CircuitState& state);

// Potentials and currents are finite numbers in every connected part whose components
// all have finite ratings.
std::vector<std::string> ReadingFaults(const CircuitState& state);
