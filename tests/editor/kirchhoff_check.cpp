#include "tests/editor/kirchhoff_check.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <set>

#include "model/circuit/circuit_state.h"
#include "model/components/kind.h"

namespace {

constexpr int32_t kGround = -1;
// Two units in the last place of a float32, relative.
constexpr double kFloatSteps = 2.0 / (1 << 23);

struct Balance {
  double leaving = 0;  // the current leaving the node through its parts
  double allowed = 0;
  std::string parts;
};

// The nodes that parts join into one connected part, by the node they come to.
class ConnectedParts {
 public:
  int32_t Of(int32_t node) {
    auto [found, added] = parent_.try_emplace(node, node);
    while (found->second != found->first) found = parent_.find(found->second);
    return found->first;
  }
  void Join(int32_t a, int32_t b) { parent_[Of(a)] = Of(b); }

 private:
  std::map<int32_t, int32_t> parent_;
};

bool Finite(const Component& part) {
  return std::isfinite(part.GetCurrent()) && std::isfinite(part.GetPotential1()) &&
         std::isfinite(part.GetPotential2()) && std::isfinite(part.GetResistance()) &&
         std::isfinite(part.GetRatedVoltage()) && std::isfinite(part.GetRatedResistance());
}

std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.9g", value);
  return text;
}

// How far the current a part shows may be from the law's: the float32 it is stored in,
// and where it is the quotient of two float32 potentials, what their rounding moves it. A
// voltmeter shows none of the little it carries.
double Allowance(const Component& part) {
  const double current = part.GetCurrent();
  const double p1 = part.GetPotential1();
  const double p2 = part.GetPotential2();
  const double ohms = std::fabs(double{part.GetResistance()});
  double allowed = kFloatSteps * std::fabs(current);
  if (IsKind(part, kind::kPowerSource) || p1 == p2) return allowed;
  allowed += kFloatSteps * (std::fabs(p1) + std::fabs(p2)) / ohms;
  if (IsKind(part, kind::kVoltmeter)) allowed += std::fabs(p1 - p2) / ohms;
  return allowed;
}

}  // namespace

std::vector<std::string> KirchhoffFaults(const CircuitState& state) {
  std::set<int32_t> references;
  for (const NodeRecord& record : state.gNodes)
    if (record.isReference != 0) references.insert(record.id);
  ConnectedParts connected;
  for (const auto& part : state.gComponents)
    if (part->GetNode1() != 0 && part->GetNode2() != 0)
      connected.Join(part->GetNode1(), part->GetNode2());
  std::set<int32_t> unsound;  // connected parts, by the node they come to
  for (const auto& part : state.gComponents)
    for (const int32_t node : {part->GetNode1(), part->GetNode2()})
      if (node != 0 && !Finite(*part)) unsound.insert(connected.Of(node));

  std::map<int32_t, Balance> nodes;
  for (const auto& part : state.gComponents) {
    // A part's current runs from its terminal 1 to its terminal 2; a source's comes out of
    // its terminal 1.
    const double current = part->GetCurrent();
    const double leavingAt1 = IsKind(*part, kind::kPowerSource) ? -current : current;
    const double allowed = Allowance(*part);
    for (const auto& [node, leaving] :
         {std::pair{part->GetNode1(), leavingAt1}, std::pair{part->GetNode2(), -leavingAt1}}) {
      if (node == 0 || unsound.contains(connected.Of(node))) continue;
      Balance& balance = nodes[references.contains(node) ? kGround : node];
      balance.leaving += leaving;
      balance.allowed += allowed;
      balance.parts += " " + part->GetName() + " " + Number(leaving);
    }
  }
  std::vector<std::string> faults;
  for (const auto& [node, balance] : nodes) {
    if (!(std::fabs(balance.leaving) > balance.allowed)) continue;
    const std::string where =
        node == kGround ? "the reference nodes" : "node " + std::to_string(node);
    faults.push_back("Kirchhoff's current law fails at " + where + ": " + Number(balance.leaving) +
                     " A leave, " + Number(balance.allowed) + " A allowed;" + balance.parts);
  }
  return faults;
}
