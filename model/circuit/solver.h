#pragma once
// Nodal analysis of the circuit: node potentials, terminal potentials and
// currents, recomputed from scratch after every change.
#include <vector>

struct CircuitState;

// What one solve found, before it is rounded into the components' float fields.
struct CircuitSolution {
  std::vector<double> volts;     // per record of gNodes, 0 where unknown
  std::vector<double> currents;  // per component, terminal 1 to terminal 2 through it
};

CircuitSolution SolveCircuit(CircuitState& state);
