#pragma once
// The currents through ideal conductors, which no potential difference can give: Kirchhoff's
// current law at their sites, from what the other parts and the power sources bring there.
#include <vector>

class NodeNetwork;

// `arriving` holds, per site, the current the other parts and the sources bring to it,
// which must leave through ideal conductors. Where the law leaves the split open the least
// total of squared currents is taken: ideal conductors in parallel share equally and
// nothing circulates in a loop of them. The first site of each group of joined sites takes
// up what does not balance. Returns one current per ideal branch, in order, flowing from
// its terminal 1 to its terminal 2.
std::vector<double> IdealCurrents(const NodeNetwork& network, const std::vector<double>& arriving);
