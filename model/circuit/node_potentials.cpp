#include "model/circuit/node_potentials.h"

#include <Eigen/SparseCholesky>
#include <Eigen/SparseCore>
#include <cmath>

#include "model/circuit/node_network.h"
#include "model/circuit/union_find.h"

namespace {

// The equations of one connected part of the free nodes.
struct Part {
  std::vector<int> nodes;  // network indexes, by local index
  std::vector<Eigen::Triplet<double>> entries;
  std::vector<double> rhs;
  bool anchored = false;  // a conductance reaches a held node
  bool finite = true;
};

class PartBuilder {
 public:
  explicit PartBuilder(const NodeNetwork& network) : network_(network) {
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
    for (Part& part : parts_) part.rhs.assign(part.nodes.size(), 0.0);
    for (const Branch& branch : network.Branches())
      if (Conducts(branch)) Add(branch);
  }

  std::vector<Part>& Parts() { return parts_; }

 private:
  // A conductance of exactly 0 (an infinite resistance) joins nothing; one that is not a
  // number does, so that it spoils its own part alone.
  static bool Conducts(const Branch& branch) { return branch.conductance != 0; }
  bool IsFree(int node) const { return !network_.Nodes()[static_cast<std::size_t>(node)].held; }

  void Add(const Branch& branch) {
    const bool free1 = IsFree(branch.node1);
    const bool free2 = IsFree(branch.node2);
    if (free1 && free2) {
      Part& part = PartOf(branch.node1);
      const int i = Local(branch.node1);
      const int j = Local(branch.node2);
      const double g = branch.conductance;
      part.entries.insert(part.entries.end(), {{i, i, g}, {j, j, g}, {i, j, -g}, {j, i, -g}});
      part.finite = part.finite && std::isfinite(g);
    } else if (free1) {
      AddToHeld(branch.node1, branch.node2, branch.conductance);
    } else if (free2) {
      AddToHeld(branch.node2, branch.node1, branch.conductance);
    }
  }

  void AddToHeld(int freeNode, int heldNode, double g) {
    Part& part = PartOf(freeNode);
    const int i = Local(freeNode);
    const double drive = g * network_.Nodes()[static_cast<std::size_t>(heldNode)].volts;
    part.entries.emplace_back(i, i, g);
    part.rhs[static_cast<std::size_t>(i)] += drive;
    part.anchored = true;
    part.finite = part.finite && std::isfinite(g) && std::isfinite(drive);
  }

  Part& PartOf(int node) {
    return parts_[static_cast<std::size_t>(partOf_[static_cast<std::size_t>(node)])];
  }
  int Local(int node) const { return localIndex_[static_cast<std::size_t>(node)]; }

  const NodeNetwork& network_;
  std::vector<Part> parts_;
  std::vector<int> partOf_;
  std::vector<int> localIndex_;
};

// The part's potentials, or nothing when its matrix cannot be factorized.
bool SolvePart(const Part& part, Eigen::VectorXd& x) {
  const auto n = static_cast<Eigen::Index>(part.nodes.size());
  Eigen::SparseMatrix<double> matrix(n, n);
  matrix.setFromTriplets(part.entries.begin(), part.entries.end());
  Eigen::SimplicialLDLT<Eigen::SparseMatrix<double>> factor(matrix);
  if (factor.info() != Eigen::Success) return false;
  x = factor.solve(Eigen::Map<const Eigen::VectorXd>(part.rhs.data(), n));
  return factor.info() == Eigen::Success && x.allFinite();
}

}  // namespace

NodePotentials SolveNodePotentials(const NodeNetwork& network) {
  const auto& nodes = network.Nodes();
  NodePotentials result{std::vector<double>(nodes.size(), 0.0),
                        std::vector<bool>(nodes.size(), true)};
  for (std::size_t node = 0; node < nodes.size(); ++node) {
    if (!nodes[node].held) continue;
    if (std::isfinite(nodes[node].volts))
      result.volts[node] = nodes[node].volts;
    else
      result.known[node] = false;
  }

  PartBuilder builder(network);
  Eigen::VectorXd x;
  for (const Part& part : builder.Parts()) {
    if (!part.anchored) continue;
    const bool solved = part.finite && SolvePart(part, x);
    for (std::size_t i = 0; i < part.nodes.size(); ++i) {
      const auto node = static_cast<std::size_t>(part.nodes[i]);
      result.volts[node] = solved ? x[static_cast<Eigen::Index>(i)] : 0.0;
      result.known[node] = solved;
    }
  }
  return result;
}
