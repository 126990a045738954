#pragma once
// Test-only: the circuit solve by successive over-relaxation, kept to show that the exact
// solver keeps the same model. A dense conductance matrix built entry by entry, exactly 2000
// Gauss-Seidel sweeps with omega 1.912 and no convergence test, every stored value float32,
// a zero diagonal ending the solve, source currents as sums of magnitudes handed out by
// position. It shows no message box.
struct CircuitState;

void SolveByRelaxation(CircuitState& state);
