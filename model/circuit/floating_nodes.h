#pragma once
// Free nodes that are not solved: only parts of very high resistance touch them, such as an
// open switch (1e9 ohms) or a voltmeter (1e10 ohms), so their self-conductance is within the
// allowance of zero. Their potential would be whatever those parts' ratio makes it, a
// reading no real meter in that place would show.
#include <vector>

class NodeNetwork;

// One flag per node of the network: free, with the conductances of the branches it ends
// summing to at most the allowance in magnitude. Ideal conductors lie inside a node and add
// nothing; a sum that is not a number does not count as small.
std::vector<bool> FloatingNodes(const NodeNetwork& network);
