#include "model/circuit/node_potentials.h"

#include <Eigen/SparseCholesky>
#include <Eigen/SparseCore>
#include <cmath>
#include <limits>

#include "model/circuit/floating_nodes.h"
#include "model/circuit/node_network.h"
#include "model/circuit/union_find.h"

namespace {

struct Link {  // a conductance between two free nodes of a part, by local index
  int i = 0;
  int j = 0;
  double g = 0;
};

struct Drive {  // a conductance from a free node to a held one
  int i = 0;
  double g = 0;
  double volts = 0;
};

// The equations of one connected part of the free nodes.
struct Part {
  std::vector<int> nodes;  // network indexes, by local index
  std::vector<Link> links;
  std::vector<Drive> drives;
  bool finite = true;
};

class PartBuilder {
 public:
  PartBuilder(const NodeNetwork& network, const std::vector<bool>& floating)
      : network_(network), floating_(floating) {
    const auto& nodes = network.Nodes();
    const int count = static_cast<int>(nodes.size());
    UnionFind joined(count);
    for (const Branch& branch : network.Branches())
      if (Conducts(branch) && IsFree(branch.node1) && IsFree(branch.node2))
        joined.Join(branch.node1, branch.node2);

    partOf_.assign(nodes.size(), -1);
    localIndex_.assign(nodes.size(), -1);
    std::vector<int> partOfRoot(nodes.size(), -1);
    for (int node = 0; node < count; ++node) {
      if (!IsFree(node)) continue;
      int& part = partOfRoot[static_cast<std::size_t>(joined.Find(node))];
      if (part < 0) {
        part = static_cast<int>(parts_.size());
        parts_.emplace_back();
      }
      Part& p = parts_[static_cast<std::size_t>(part)];
      partOf_[static_cast<std::size_t>(node)] = part;
      localIndex_[static_cast<std::size_t>(node)] = static_cast<int>(p.nodes.size());
      p.nodes.push_back(node);
    }
    for (const Branch& branch : network.Branches())
      if (Conducts(branch)) Add(branch);
  }

  std::vector<Part>& Parts() { return parts_; }

 private:
  // A conductance of exactly 0 (an infinite resistance) joins nothing, nor does a branch
  // to a floating node; one that is not a number does, so that it spoils its own part alone.
  bool Conducts(const Branch& branch) const {
    return branch.conductance != 0 && !floating_[static_cast<std::size_t>(branch.node1)] &&
           !floating_[static_cast<std::size_t>(branch.node2)];
  }
  bool IsFree(int node) const { return !network_.Nodes()[static_cast<std::size_t>(node)].held; }

  void Add(const Branch& branch) {
    const bool free1 = IsFree(branch.node1);
    const bool free2 = IsFree(branch.node2);
    if (free1 && free2) {
      Part& part = PartOf(branch.node1);
      part.links.push_back({Local(branch.node1), Local(branch.node2), branch.conductance});
      part.finite = part.finite && std::isfinite(branch.conductance);
    } else if (free1) {
      AddToHeld(branch.node1, branch.node2, branch.conductance);
    } else if (free2) {
      AddToHeld(branch.node2, branch.node1, branch.conductance);
    }
  }

  void AddToHeld(int freeNode, int heldNode, double g) {
    Part& part = PartOf(freeNode);
    const double volts = network_.Nodes()[static_cast<std::size_t>(heldNode)].volts;
    part.drives.push_back({Local(freeNode), g, volts});
    part.finite = part.finite && std::isfinite(g) && std::isfinite(g * volts);
  }

  Part& PartOf(int node) {
    return parts_[static_cast<std::size_t>(partOf_[static_cast<std::size_t>(node)])];
  }
  int Local(int node) const { return localIndex_[static_cast<std::size_t>(node)]; }

  const NodeNetwork& network_;
  const std::vector<bool>& floating_;
  std::vector<Part> parts_;
  std::vector<int> partOf_;
  std::vector<int> localIndex_;
};

using Factor = Eigen::SimplicialLDLT<Eigen::SparseMatrix<double>>;

Eigen::SparseMatrix<double> Matrix(const Part& part) {
  std::vector<Eigen::Triplet<double>> entries;
  entries.reserve(4 * part.links.size() + part.drives.size());
  for (const Link& l : part.links)
    entries.insert(entries.end(),
                   {{l.i, l.i, l.g}, {l.j, l.j, l.g}, {l.i, l.j, -l.g}, {l.j, l.i, -l.g}});
  for (const Drive& d : part.drives) entries.emplace_back(d.i, d.i, d.g);
  const auto n = static_cast<Eigen::Index>(part.nodes.size());
  Eigen::SparseMatrix<double> matrix(n, n);
  matrix.setFromTriplets(entries.begin(), entries.end());
  return matrix;
}

// The current each node of the part fails to balance, summed branch by branch from the
// potential differences so that a tiny conductance beside a large one keeps its share
// whatever the rounding of the matrix's diagonal. False when every node balances to the
// rounding of its own sum, and no correction could do better.
bool Residual(const Part& part, const Eigen::VectorXd& x, const Eigen::VectorXd& below,
              Eigen::VectorXd& residual) {
  const auto n = static_cast<Eigen::Index>(part.nodes.size());
  residual.setZero(n);
  Eigen::VectorXd size = Eigen::VectorXd::Zero(n);
  for (const Link& l : part.links) {
    const double flow = l.g * ((x[l.i] - x[l.j]) + (below[l.i] - below[l.j]));
    residual[l.i] -= flow;
    residual[l.j] += flow;
    size[l.i] += std::fabs(flow);
    size[l.j] += std::fabs(flow);
  }
  for (const Drive& d : part.drives) {
    const double flow = d.g * ((x[d.i] - d.volts) + below[d.i]);
    residual[d.i] -= flow;
    size[d.i] += std::fabs(flow);
  }
  constexpr double kRounding = 4 * std::numeric_limits<double>::epsilon();
  return ((residual.array().abs() - kRounding * size.array()) > 0).any();
}

// The part's potentials, or nothing when its matrix cannot be factorized. The first solve
// is refined with the residual until it balances or a few steps have passed; the
// corrections gather in `below`.
bool SolvePart(const Part& part, Eigen::VectorXd& x, Eigen::VectorXd& below) {
  constexpr int kRefinements = 8;
  const auto n = static_cast<Eigen::Index>(part.nodes.size());
  const Factor factor(Matrix(part));
  if (factor.info() != Eigen::Success) return false;
  Eigen::VectorXd rhs = Eigen::VectorXd::Zero(n);
  for (const Drive& d : part.drives) rhs[d.i] += d.g * d.volts;
  x = factor.solve(rhs);
  below.setZero(n);
  Eigen::VectorXd residual;
  for (int step = 0; step < kRefinements && x.allFinite(); ++step) {
    if (!Residual(part, x, below, residual)) break;
    below += factor.solve(residual);
    const Eigen::VectorXd sum = x + below;
    below -= sum - x;
    x = sum;
  }
  return factor.info() == Eigen::Success && x.allFinite() && below.allFinite();
}

}  // namespace

NodePotentials SolveNodePotentials(const NodeNetwork& network) {
  const auto& nodes = network.Nodes();
  NodePotentials result{std::vector<double>(nodes.size(), 0.0),
                        std::vector<double>(nodes.size(), 0.0),
                        std::vector<bool>(nodes.size(), true), FloatingNodes(network)};
  for (std::size_t node = 0; node < nodes.size(); ++node) {
    if (!nodes[node].held) continue;
    if (std::isfinite(nodes[node].volts))
      result.volts[node] = nodes[node].volts;
    else
      result.known[node] = false;
  }

  for (std::size_t node = 0; node < nodes.size(); ++node)
    if (result.floating[node]) result.known[node] = false;

  PartBuilder builder(network, result.floating);
  Eigen::VectorXd x;
  Eigen::VectorXd below;
  for (const Part& part : builder.Parts()) {
    if (part.drives.empty()) continue;
    const bool solved = part.finite && SolvePart(part, x, below);
    for (std::size_t i = 0; i < part.nodes.size(); ++i) {
      const auto node = static_cast<std::size_t>(part.nodes[i]);
      const auto local = static_cast<Eigen::Index>(i);
      result.volts[node] = solved ? x[local] : 0.0;
      result.below[node] = solved ? below[local] : 0.0;
      result.known[node] = solved;
    }
  }
  return result;
}
