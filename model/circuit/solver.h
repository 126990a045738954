#pragma once
// Nodal analysis of the circuit: node potentials, terminal potentials and
// power-source currents, recomputed from scratch after every change.
struct CircuitState;

void SolveCircuit(CircuitState& state);
