/*
 * Finds the currents through ideal conductors by solving a sparse linear system over the sites
 * they touch. Union-find first groups those sites, and one site per group is held at 0 while the
 * others get a row each. The solution gives every site a value, and a branch's current is the
 * difference between the values at its two ends.
 */
#include "model/circuit/ideal_currents.h"

#include <Eigen/SparseCholesky>
#include <Eigen/SparseCore>
#include <cmath>

#include "model/circuit/node_network.h"
#include "model/circuit/union_find.h"

// The least-squares currents are the gradient of some site values phi over the ideal
// conductors, each taken as a unit conductance: the Laplacian of those conductors, with one
// site per group held at 0, gives phi from the arriving currents.
std::vector<double> IdealCurrents(const NodeNetwork& network, const std::vector<double>& arriving) {
  const auto& ideal = network.IdealBranches();
  if (ideal.empty()) return {};

  const int sites = network.SiteCount();
  UnionFind joined(sites);
  std::vector<bool> touched(static_cast<std::size_t>(sites), false);
  for (const IdealBranch& branch : ideal) {
    joined.Join(branch.site1, branch.site2);
    touched[static_cast<std::size_t>(branch.site1)] = true;
    touched[static_cast<std::size_t>(branch.site2)] = true;
  }

  std::vector<int> local(static_cast<std::size_t>(sites), -1);  // -1: held at 0 or untouched
  std::vector<bool> groupHeld(static_cast<std::size_t>(sites), false);
  std::vector<double> rhs;
  for (int site = 0; site < sites; ++site) {
    if (!touched[static_cast<std::size_t>(site)]) continue;
    const auto root = static_cast<std::size_t>(joined.Find(site));
    // Without a held site the group's Laplacian is singular, as adding a constant to all its
    // values changes no current.
    if (!groupHeld[root]) {
      groupHeld[root] = true;
      continue;
    }
    local[static_cast<std::size_t>(site)] = static_cast<int>(rhs.size());
    const double current = arriving[static_cast<std::size_t>(site)];
    // A single infinity or NaN here would spread through the solve, so it counts as no current.
    rhs.push_back(std::isfinite(current) ? current : 0.0);
  }

  std::vector<Eigen::Triplet<double>> entries;
  for (const IdealBranch& branch : ideal) {
    const int i = local[static_cast<std::size_t>(branch.site1)];
    const int j = local[static_cast<std::size_t>(branch.site2)];
    // setFromTriplets sums repeated entries, so parallel branches add up. With two branches from
    // held site 0 to site 1 and 2 A arriving at site 1, the diagonal is 2, phi is 1 and each
    // branch gets 0 - 1 = -1: 1 A flowing from terminal 2 to terminal 1.
    if (i >= 0) entries.emplace_back(i, i, 1.0);
    if (j >= 0) entries.emplace_back(j, j, 1.0);
    if (i >= 0 && j >= 0) entries.insert(entries.end(), {{i, j, -1.0}, {j, i, -1.0}});
  }
  const auto n = static_cast<Eigen::Index>(rhs.size());
  Eigen::VectorXd phi = Eigen::VectorXd::Zero(n);
  if (n > 0) {
    Eigen::SparseMatrix<double> laplacian(n, n);
    laplacian.setFromTriplets(entries.begin(), entries.end());
    const Eigen::SimplicialLDLT<Eigen::SparseMatrix<double>> factor(laplacian);
    phi = factor.solve(Eigen::Map<const Eigen::VectorXd>(rhs.data(), n));
  }

  const auto value = [&](int site) {
    const int i = local[static_cast<std::size_t>(site)];
    return i < 0 ? 0.0 : phi[i];
  };
  std::vector<double> currents;
  currents.reserve(ideal.size());
  for (const IdealBranch& branch : ideal)
    currents.push_back(value(branch.site1) - value(branch.site2));
  return currents;
}
