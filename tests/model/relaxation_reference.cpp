/*
 * Computes node potentials iteratively and writes the resulting potentials and source currents
 * into the components. SolveByRelaxation first lets ResetAndHold clear old results and fix the
 * source nodes, then works on a copy of the non-reference nodes, with a matrix filled by the two
 * conductance helpers. Source currents come last because they are summed from the component
 * potentials written just before. The solved potentials stay in the copy; the records in
 * state.gNodes keep what ResetAndHold gave them.
 */
#include "tests/model/relaxation_reference.h"

#include <cmath>
#include <vector>

#include "model/circuit/circuit_state.h"
#include "model/components/kind.h"

namespace {

// Serves two tests: a diagonal this small counts as zero, and a starting potential above it marks
// a node as held.
constexpr double kTolerance = 1e-7;
constexpr int kSweeps = 2000;
constexpr double kOmega = 1.912;

// Rounds to float after every addition, so the order of the components can affect the last digits
// of a sum.
float Add(float sum, double term) { return static_cast<float>(static_cast<double>(sum) + term); }

bool Skipped(const Component& c) {
  return c.GetNode1() == 0 || c.GetNode2() == 0 || c.GetNode1() == c.GetNode2();
}

float NodeSelfConductance(const CircuitState& state, const NodeRecord& r) {
  float sum = 0;
  for (const auto& c : state.gComponents) {
    if (Skipped(*c)) continue;
    if (c->GetNode1() == r.id || c->GetNode2() == r.id)
      sum = Add(sum, 1.0 / static_cast<double>(c->GetResistance()));
  }
  return sum;
}

// Parallel parts add up: two of 10 ohms between i and j give -0.2. A part with both ends on one
// node cannot match two different ids.
float NodeMutualConductance(const CircuitState& state, const NodeRecord& i, const NodeRecord& j) {
  float sum = 0;
  for (const auto& c : state.gComponents) {
    if ((c->GetNode1() == i.id && c->GetNode2() == j.id) ||
        (c->GetNode2() == i.id && c->GetNode1() == j.id))
      sum = Add(sum, -1.0 / static_cast<double>(c->GetResistance()));
  }
  return sum;
}

void ResetAndHold(CircuitState& state) {
  for (NodeRecord& r : state.gNodes) r.potential = 0;
  for (auto& c : state.gComponents) {
    if (!IsKind(*c, kind::kPowerSource)) {
      c->SetPotential1(0);
      c->SetPotential2(0);
      c->SetCurrent(0);
      // The switch and the rheostat keep their present resistance, which is a setting and not a
      // result of the last solve.
      if (!IsKind(*c, kind::kSwitch) && !IsKind(*c, kind::kRheostat))
        c->SetResistance(c->GetRatedResistance());
      continue;
    }
    for (NodeRecord& r : state.gNodes) {
      if (r.id == c->GetNode2()) {
        r.isReference = 1;
        r.potential = 0;
      }
      if (r.id == c->GetNode1()) r.potential = c->GetRatedVoltage();
    }
    // Two ends on node 0 are unconnected, not shorted, hence the first test.
    if (c->GetNode1() != 0 && c->GetNode1() == c->GetNode2()) {
      c->SetShortCircuit(1);
    } else {
      c->SetCurrent(0);
      c->SetShortCircuit(0);
    }
  }
}

}  // namespace

void SolveByRelaxation(CircuitState& state) {
  ResetAndHold(state);

  std::vector<NodeRecord> u;
  for (const NodeRecord& r : state.gNodes)
    if (r.isReference == 0) u.push_back(r);
  const std::size_t n = u.size();
  if (n == 0) return;
  // Indices into u, in node order; the source currents below depend on that order.
  std::vector<std::size_t> fixed;
  for (std::size_t i = 0; i < n; ++i)
    if (std::fabs(u[i].potential) > kTolerance) fixed.push_back(i);

  std::vector<float> a(n * n);
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = 0; j < n; ++j)
      a[i * n + j] =
          i == j ? NodeSelfConductance(state, u[i]) : NodeMutualConductance(state, u[i], u[j]);
  std::vector<float> x(n, 0.0f);
  const std::vector<float> b(n, 0.0f);

  for (int sweep = 0; sweep < kSweeps; ++sweep) {
    for (std::size_t i = 0; i < n; ++i) {
      const float diagonal = a[i * n + i];
      // A node that no counted component touches ends the solve before anything is written back,
      // leaving the components as ResetAndHold set them.
      if (std::fabs(static_cast<double>(diagonal)) <= kTolerance) return;
      if (std::fabs(u[i].potential) > kTolerance) {
        x[i] = u[i].potential;
        continue;
      }
      float sigma = 0;
      for (std::size_t j = 0; j < n; ++j)
        if (j != i) sigma = Add(sigma, static_cast<double>(a[i * n + j]) * x[j]);
      // Uses values already updated in this sweep. Midway between 6 V and 0 V through two 10 ohm
      // parts, sigma is -0.6 and the diagonal 0.2, so x goes from 0 to 5.736, then about 0.505,
      // closing in on 3.
      x[i] = static_cast<float>((1.0 - kOmega) * x[i] +
                                kOmega * (static_cast<double>(b[i]) - sigma) / diagonal);
    }
  }
  for (std::size_t i = 0; i < n; ++i) u[i].potential = x[i];

  for (auto& c : state.gComponents) {
    if (c->GetNode1() == 0 || c->GetNode2() == 0) continue;
    for (const NodeRecord& r : u) {
      if (c->GetNode1() == r.id) c->SetPotential1(r.potential);
      if (c->GetNode2() == r.id) c->SetPotential2(r.potential);
    }
  }

  std::vector<float> sums(fixed.size(), 0.0f);
  for (std::size_t f = 0; f < fixed.size(); ++f) {
    for (const auto& c : state.gComponents) {
      if (IsKind(*c, kind::kPowerSource)) continue;
      if (c->GetNode1() != u[fixed[f]].id && c->GetNode2() != u[fixed[f]].id) continue;
      const double drop = static_cast<double>(c->GetPotential1()) - c->GetPotential2();
      sums[f] = Add(sums[f], std::fabs(drop / c->GetResistance()));
    }
  }

  std::size_t k = 0;
  for (auto& c : state.gComponents) {
    if (!IsKind(*c, kind::kPowerSource)) continue;
    if (c->GetShortCircuit() == 1) {
      c->SetCurrent(c->GetRatedVoltage() / c->GetRatedResistance());
      continue;
    }
    // Shorted sources do not advance k. A source beyond the last held node keeps the 0 from
    // ResetAndHold.
    k += 1;
    if (k <= fixed.size()) c->SetCurrent(sums[k - 1]);
  }
}
