#include "model/circuit/ideal_conductors.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "model/circuit/circuit_state.h"
#include "model/circuit/union_find.h"

namespace {

// Past this ratio the smaller conductance spoils a double diagonal beyond what refinement
// repairs, while the drop across the larger part stays below 1e-13 of the potentials.
constexpr double kStiffness = 1e13;

struct Link {
  int site1 = 0;
  int site2 = 0;
  double conductance = 0;  // magnitude
  std::size_t component = 0;
  bool candidate = false;  // a load of positive finite resistance
};

bool HasNoResistance(float ohms) {
  return ohms == 0 || (ohms > 0 && std::isinf(static_cast<float>(1.0 / double{ohms})));
}

// The two strongest conductances at a group, each toward a different neighbouring group,
// so that parts in parallel do not hide each other: what bounds the current through a part
// is what else meets its ends.
struct Strongest {
  double g[2] = {0, 0};
  int toward[2] = {-1, -1};

  void Offer(double conductance, int group) {
    if (toward[0] == group) {
      g[0] = std::max(g[0], conductance);
    } else if (toward[1] == group) {
      g[1] = std::max(g[1], conductance);
      if (g[1] > g[0]) Swap();
    } else if (conductance > g[0]) {
      g[1] = g[0];
      toward[1] = toward[0];
      g[0] = conductance;
      toward[0] = group;
    } else if (conductance > g[1]) {
      g[1] = conductance;
      toward[1] = group;
    }
  }
  // The strongest conductance toward any group but this one; none at all bounds nothing.
  double Besides(int group) const {
    const int k = toward[0] != group ? 0 : 1;
    return toward[k] < 0 ? INFINITY : g[k];
  }

 private:
  void Swap() {
    std::swap(g[0], g[1]);
    std::swap(toward[0], toward[1]);
  }
};

// Without conductances that far apart nothing can be stiff.
bool HasStiffRange(const std::vector<Link>& links, const std::vector<bool>& ideal) {
  double least = INFINITY;
  double most = 0;
  for (const Link& link : links) {
    if (ideal[link.component] || !std::isfinite(link.conductance) || link.conductance == 0)
      continue;
    least = std::min(least, link.conductance);
    most = std::max(most, link.conductance);
  }
  return most > kStiffness * least;
}

class Classifier {
 public:
  Classifier(std::vector<Link> links, int sites)
      : links_(std::move(links)), sites_(sites), joined_(sites) {}

  UnionFind& Joined() { return joined_; }
  std::vector<Link>& Links() { return links_; }

  // A candidate is ideal when its conductance exceeds kStiffness times the strongest other
  // conductance at one of its ends. Joining groups changes what meets them, so the test is
  // repeated until nothing more joins: a chain of such parts goes one link per round.
  void JoinStiffParts(std::vector<bool>& ideal) {
    std::vector<std::size_t> joining;
    do {
      joining.clear();
      std::vector<Strongest> strongest(static_cast<std::size_t>(sites_));
      for (const Link& link : links_) {
        if (ideal[link.component] || !std::isfinite(link.conductance)) continue;
        const int a = joined_.Find(link.site1);
        const int b = joined_.Find(link.site2);
        if (a == b) continue;
        strongest[static_cast<std::size_t>(a)].Offer(link.conductance, b);
        strongest[static_cast<std::size_t>(b)].Offer(link.conductance, a);
      }
      for (std::size_t i = 0; i < links_.size(); ++i) {
        const Link& link = links_[i];
        if (!link.candidate || ideal[link.component]) continue;
        const int a = joined_.Find(link.site1);
        const int b = joined_.Find(link.site2);
        if (a == b) continue;
        const double beside = std::min(strongest[static_cast<std::size_t>(a)].Besides(b),
                                       strongest[static_cast<std::size_t>(b)].Besides(a));
        if (link.conductance > kStiffness * beside) joining.push_back(i);
      }
      for (const std::size_t i : joining) {
        ideal[links_[i].component] = true;
        joined_.Join(links_[i].site1, links_[i].site2);
      }
    } while (!joining.empty());
  }

 private:
  std::vector<Link> links_;
  int sites_;
  UnionFind joined_;
};

}  // namespace

IdealConductors::IdealConductors(const CircuitState& state, const std::vector<ComponentRole>& roles)
    : ideal_(roles.size(), false) {
  struct Part {
    int32_t node1, node2;
    Link link;
  };
  std::vector<Part> parts;
  parts.reserve(roles.size());
  bool anyIdeal = false;
  for (std::size_t i = 0; i < roles.size(); ++i) {
    const Component& component = *state.gComponents.Items()[i];
    const int32_t node1 = component.GetNode1();
    const int32_t node2 = component.GetNode2();
    if (node1 == 0 || node2 == 0 || node1 == node2) continue;
    const float ohms = component.GetResistance();
    const bool load = roles[i] != ComponentRole::kPowerSource;
    ideal_[i] = load && HasNoResistance(ohms);
    anyIdeal = anyIdeal || ideal_[i];
    parts.push_back(
        {node1,
         node2,
         {0, 0, std::fabs(1.0 / double{ohms}), i, load && ohms > 0 && std::isfinite(ohms)}});
  }
  std::vector<Link> links;
  links.reserve(parts.size());
  for (const Part& part : parts) links.push_back(part.link);
  const bool stiff = HasStiffRange(links, ideal_);
  if (!anyIdeal && !stiff) return;

  std::unordered_map<int32_t, int> siteOfId;
  std::vector<int32_t> idOfSite;
  const auto site = [&](int32_t id) {
    const auto [found, added] = siteOfId.try_emplace(id, static_cast<int>(idOfSite.size()));
    if (added) idOfSite.push_back(id);
    return found->second;
  };
  for (std::size_t k = 0; k < parts.size(); ++k) {
    links[k].site1 = site(parts[k].node1);
    links[k].site2 = site(parts[k].node2);
  }

  Classifier classifier(std::move(links), static_cast<int>(idOfSite.size()));
  for (const Link& link : classifier.Links())
    if (ideal_[link.component]) classifier.Joined().Join(link.site1, link.site2);
  if (stiff) classifier.JoinStiffParts(ideal_);

  for (int s = 0; s < static_cast<int>(idOfSite.size()); ++s) {
    const int root = classifier.Joined().Find(s);
    if (root != s) groupOf_.emplace(idOfSite[s], idOfSite[root]);
  }
}
