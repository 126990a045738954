#pragma once
// A circuit as one line per component and per wire, holding what a replay of the log
// must rebuild: ids, names, where bodies, terminals, rotors, needles, range labels and
// bend handles lie on their board, the ends each wire was last routed between (its bend
// handles snap to them), the three ratings, the node of each terminal, and the serials
// the next ids come from. Switch states and rheostat sliders are left out: no record
// carries them.
#include <string>
#include <vector>

struct CircuitState;

std::vector<std::string> DescribeCircuit(const CircuitState& state);

// The lines found in only one of the two descriptions, each marked with its side.
std::vector<std::string> DifferingLines(const std::vector<std::string>& live,
                                        const std::vector<std::string>& replayed);
