// The solver against a long-double solve of the same nodal model, on random circuits whose
// resistances span 0.01 to 1e10 ohm, with 0 ohm parts among them.
#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "model/circuit/solver.h"
#include "model/components/kind.h"
#include "tests/model/circuit_fixture.h"
#include "tests/model/unplaced_circuit.h"

namespace {

using Real = long double;

constexpr int32_t kDriven = 1;
constexpr int32_t kGround = 2;
constexpr float kVolts = 6;

struct Part {
  int32_t node1, node2;  // 1-based node ids
  float ohms;
};

struct RandomCircuit {
  int nodes = 0;
  std::vector<Part> parts;  // the source, 6 V from node 1 to node 2, is not among them
};

int Root(std::vector<int>& parent, int i) {
  while (parent[i] != i) i = parent[i] = parent[parent[i]];
  return i;
}

// A random tree over the nodes and some more parts across it. A 0 ohm part goes only where
// it joins two nodes no 0 ohm parts join yet and does not short the source, so the 0 ohm
// parts form a forest.
RandomCircuit MakeCircuit(std::mt19937& random) {
  RandomCircuit circuit;
  circuit.nodes = std::uniform_int_distribution<int>(3, 12)(random);
  std::vector<int> joined(static_cast<std::size_t>(circuit.nodes + 1));
  std::iota(joined.begin(), joined.end(), 0);
  std::uniform_int_distribution<int32_t> anyNode(1, circuit.nodes);
  std::uniform_real_distribution<double> decades(-2, 10);
  std::bernoulli_distribution wire(0.15);
  const auto add = [&](int32_t a, int32_t b) {
    float ohms = static_cast<float>(std::pow(10.0, decades(random)));
    const int ra = Root(joined, a);
    const int rb = Root(joined, b);
    const int driven = Root(joined, kDriven);
    const int ground = Root(joined, kGround);
    const bool shorts = (ra == driven && rb == ground) || (ra == ground && rb == driven);
    if (wire(random) && ra != rb && !shorts) {
      ohms = 0;
      joined[ra] = rb;
    }
    circuit.parts.push_back({a, b, ohms});
  };
  for (int32_t node = 2; node <= circuit.nodes; ++node)
    add(node, std::uniform_int_distribution<int32_t>(1, node - 1)(random));
  const int extra = std::uniform_int_distribution<int>(0, 2 * circuit.nodes)(random);
  for (int k = 0; k < extra; ++k) {
    const int32_t a = anyNode(random);
    const int32_t b = anyNode(random);
    if (a != b) add(a, b);
  }
  return circuit;
}

struct Reference {
  std::vector<Real> volts;     // per node id, index 0 unused
  std::vector<Real> currents;  // the source, then each part
};

// Gaussian elimination with partial pivoting, then refinement with the residual taken part
// by part, all in long double.
Reference Solve(const RandomCircuit& circuit) {
  const int n = circuit.nodes;
  std::vector<int> group(static_cast<std::size_t>(n + 1));
  std::iota(group.begin(), group.end(), 0);
  for (const Part& p : circuit.parts)
    if (p.ohms == 0) group[Root(group, p.node1)] = Root(group, p.node2);
  const auto groupOf = [&](int32_t node) { return Root(group, node); };

  // A free node whose parts' conductances sum to at most 1e-7 is not solved: it reads 0 V
  // and every part on it is cut out of the circuit.
  std::vector<Real> self(static_cast<std::size_t>(n + 1), 0);
  for (const Part& p : circuit.parts) {
    if (p.ohms == 0 || groupOf(p.node1) == groupOf(p.node2)) continue;
    self[groupOf(p.node1)] += 1 / Real{p.ohms};
    self[groupOf(p.node2)] += 1 / Real{p.ohms};
  }
  const auto held = [&](int group) {
    return group == groupOf(kDriven) || group == groupOf(kGround);
  };
  const auto floating = [&](int32_t node) {
    const int g = groupOf(node);
    return !held(g) && std::fabs(self[g]) <= Real{1e-7};
  };
  const auto cut = [&](const Part& p) { return floating(p.node1) || floating(p.node2); };

  std::vector<int> unknown(static_cast<std::size_t>(n + 1), -1);
  int count = 0;
  for (int node = 1; node <= n; ++node)
    if (groupOf(node) == node && !held(node) && !floating(node)) unknown[node] = count++;
  std::vector<Real> x(static_cast<std::size_t>(n + 1), 0);
  x[groupOf(kDriven)] = kVolts;

  const auto residual = [&] {
    std::vector<Real> r(static_cast<std::size_t>(count), 0);
    for (const Part& p : circuit.parts) {
      if (p.ohms == 0 || cut(p)) continue;
      const int a = groupOf(p.node1);
      const int b = groupOf(p.node2);
      const Real flow = (x[a] - x[b]) / Real{p.ohms};
      if (unknown[a] >= 0) r[unknown[a]] -= flow;
      if (unknown[b] >= 0) r[unknown[b]] += flow;
    }
    return r;
  };
  std::vector<std::vector<Real>> matrix(static_cast<std::size_t>(count),
                                        std::vector<Real>(static_cast<std::size_t>(count), 0));
  for (const Part& p : circuit.parts) {
    if (p.ohms == 0 || cut(p) || groupOf(p.node1) == groupOf(p.node2)) continue;
    const int a = unknown[groupOf(p.node1)];
    const int b = unknown[groupOf(p.node2)];
    const Real g = 1 / Real{p.ohms};
    if (a >= 0) matrix[a][a] += g;
    if (b >= 0) matrix[b][b] += g;
    if (a >= 0 && b >= 0) {
      matrix[a][b] -= g;
      matrix[b][a] -= g;
    }
  }
  for (int step = 0; step < 6; ++step) {
    std::vector<std::vector<Real>> m = matrix;
    std::vector<Real> r = residual();
    for (int col = 0; col < count; ++col) {
      int pivot = col;
      for (int row = col + 1; row < count; ++row)
        if (std::fabs(m[row][col]) > std::fabs(m[pivot][col])) pivot = row;
      std::swap(m[col], m[pivot]);
      std::swap(r[col], r[pivot]);
      for (int row = col + 1; row < count; ++row) {
        const Real f = m[row][col] / m[col][col];
        for (int k = col; k < count; ++k) m[row][k] -= f * m[col][k];
        r[row] -= f * r[col];
      }
    }
    for (int row = count - 1; row >= 0; --row) {
      for (int k = row + 1; k < count; ++k) r[row] -= m[row][k] * r[k];
      r[row] /= m[row][row];
    }
    for (int node = 1; node <= n; ++node)
      if (unknown[node] >= 0) x[node] += r[unknown[node]];
  }

  Reference ref;
  for (int node = 0; node <= n; ++node) ref.volts.push_back(x[groupOf(node)]);
  ref.currents.assign(circuit.parts.size() + 1, 0);
  std::vector<Real> arriving(static_cast<std::size_t>(n + 1), 0);
  for (std::size_t k = 0; k < circuit.parts.size(); ++k) {
    const Part& p = circuit.parts[k];
    if (p.ohms == 0 || cut(p)) continue;
    const Real current = (ref.volts[p.node1] - ref.volts[p.node2]) / Real{p.ohms};
    ref.currents[k + 1] = current;
    arriving[p.node1] -= current;
    arriving[p.node2] += current;
    if (groupOf(p.node1) == groupOf(kDriven)) ref.currents[0] += current;
    if (groupOf(p.node2) == groupOf(kDriven)) ref.currents[0] -= current;
  }
  arriving[kDriven] += ref.currents[0];
  arriving[kGround] -= ref.currents[0];

  // The 0 ohm parts form a forest: peel it leaf by leaf, each leaf passing on what arrives.
  std::vector<int> degree(static_cast<std::size_t>(n + 1), 0);
  std::vector<bool> peeled(circuit.parts.size(), false);
  for (const Part& p : circuit.parts)
    if (p.ohms == 0) degree[p.node1] += 1, degree[p.node2] += 1;
  for (bool more = true; more;) {
    more = false;
    for (std::size_t k = 0; k < circuit.parts.size(); ++k) {
      const Part& p = circuit.parts[k];
      if (p.ohms != 0 || peeled[k]) continue;
      const bool leaf1 = degree[p.node1] == 1;
      if (!leaf1 && degree[p.node2] != 1) continue;
      const int32_t leaf = leaf1 ? p.node1 : p.node2;
      const int32_t other = leaf1 ? p.node2 : p.node1;
      ref.currents[k + 1] = leaf1 ? arriving[leaf] : -arriving[leaf];
      arriving[other] += arriving[leaf];
      degree[leaf] -= 1;
      degree[other] -= 1;
      peeled[k] = true;
      more = true;
    }
  }
  return ref;
}

class SolverAccuracyTest : public CircuitFixture {};

TEST_F(SolverAccuracyTest, MatchesALongDoubleSolveOnWideRangeCircuits) {
  std::mt19937 random(20240607);
  for (int trial = 0; trial < 200; ++trial) {
    const RandomCircuit circuit = MakeCircuit(random);
    state.gComponents.Clear();
    state.gNodes.Clear();
    AddUnplaced(state, {kind::kPowerSource, kDriven, kGround, 0.05f, kVolts, 0.05f});
    for (const Part& p : circuit.parts)
      AddUnplaced(state, {kind::kResistor, p.node1, p.node2, p.ohms, 0, p.ohms});
    ListNodesInUse(state);

    const CircuitSolution solution = SolveCircuit(state);
    const Reference ref = Solve(circuit);
    const std::string which = "circuit " + std::to_string(trial);

    ASSERT_EQ(solution.volts.size(), static_cast<std::size_t>(circuit.nodes)) << which;
    for (int node = 1; node <= circuit.nodes; ++node)
      EXPECT_NEAR(solution.volts[node - 1], static_cast<double>(ref.volts[node]), 1e-12 * kVolts)
          << which << " node " << node;

    // A current is as good as 1e-9 of itself, or as the potentials allow: a 1e-15 part of
    // the source voltage across the part. A 0 ohm part and the source take theirs from a sum
    // over the others, and allow what all of those together do.
    double conductance = 0;
    for (const Part& p : circuit.parts)
      if (p.ohms != 0) conductance += 1.0 / p.ohms;
    for (std::size_t k = 0; k < ref.currents.size(); ++k) {
      const double expected = static_cast<double>(ref.currents[k]);
      const bool summed = k == 0 || circuit.parts[k - 1].ohms == 0;
      const double resolved =
          1e-15 * kVolts * (summed ? conductance : 1.0 / circuit.parts[k - 1].ohms);
      EXPECT_NEAR(solution.currents[k], expected, 1e-9 * std::fabs(expected) + resolved)
          << which << " component " << k + 1;
    }
    for (const auto& component : state.gComponents) {
      EXPECT_FALSE(std::isnan(component->GetPotential1())) << which;
      EXPECT_FALSE(std::isnan(component->GetCurrent())) << which;
    }
  }
}

}  // namespace
