#pragma once
// Kirchhoff's current law from the currents the parts show: at every node what leaves
// through the parts on it adds up to nothing, to what their float32 potentials allow.
#include <string>
#include <vector>

struct CircuitState;

// The nodes whose parts' currents do not add up, one line each. The reference nodes are
// one node, the ground every source's terminal 2 returns to. A connected part of the
// circuit where a part holds a value that is not a finite number is passed over: the
// ratings there make no circuit.
std::vector<std::string> KirchhoffFaults(const CircuitState& state);
