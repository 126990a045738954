/*
 * Builds circuits directly in a CircuitState, with no placing or joining on the board. AddUnplaced
 * numbers each part from the state's serial and appends it; ListNodesInUse then derives the node
 * records from the ids those parts hold. It must therefore run after the last part is added, and
 * once per state, since it appends without clearing. Node id 0 stands for an unconnected terminal
 * and gets no record.
 */
#include "tests/model/unplaced_circuit.h"

#include <memory>
#include <set>
#include <string>

#include "model/circuit/circuit_state.h"
#include "model/components/ammeter.h"
#include "model/components/bell.h"
#include "model/components/bulb.h"
#include "model/components/kind.h"
#include "model/components/motor.h"
#include "model/components/power_source.h"
#include "model/components/resistor.h"
#include "model/components/rheostat.h"
#include "model/components/switch.h"
#include "model/components/voltmeter.h"

namespace {

std::unique_ptr<Component> MakeKind(CartoonBox& board, std::string_view kind) {
  if (kind == kind::kPowerSource) return std::make_unique<PowerSource>(board);
  if (kind == kind::kSwitch) return std::make_unique<Switch>(board);
  if (kind == kind::kAmmeter) return std::make_unique<Ammeter>(board);
  if (kind == kind::kVoltmeter) return std::make_unique<Voltmeter>(board);
  if (kind == kind::kResistor) return std::make_unique<Resistor>(board);
  if (kind == kind::kMotor) return std::make_unique<Motor>(board);
  if (kind == kind::kRheostat) return std::make_unique<Rheostat>(board);
  if (kind == kind::kBell) return std::make_unique<Bell>(board);
  // Any kind not matched above, even a misspelt one, becomes a bulb.
  return std::make_unique<Bulb>(board);
}

}  // namespace

Component& AddUnplaced(CircuitState& state, const PartSpec& spec) {
  auto component = MakeKind(state.board, spec.kind);
  state.gComponentSerial += 1;
  component->SetId(state.gComponentSerial);
  component->SetName(std::string(spec.kind) + std::to_string(state.gComponentSerial));
  component->SetNode1(spec.node1);
  component->SetNode2(spec.node2);
  component->SetRatedResistance(spec.ratedResistance);
  component->SetRatedVoltage(spec.ratedVoltage);
  component->SetResistance(spec.resistance);
  state.gComponents.Append(std::move(component));
  // The local pointer has been moved from, so the component is fetched back from the list.
  return *state.gComponents.Items().back();
}

void ListNodesInUse(CircuitState& state) {
  // The set drops duplicates and sorts: ids 5, 1, 2, 1 give three records and a serial of 5.
  std::set<int32_t> ids;
  for (const auto& component : state.gComponents)
    for (const int32_t id : {component->GetNode1(), component->GetNode2()})
      if (id != 0) ids.insert(id);
  for (const int32_t id : ids) state.gNodes.Append(NodeRecord{id, 0, 0});
  state.gNodeCount = state.gNodes.Count();
  state.gNodeSerial = ids.empty() ? 0 : *ids.rbegin();
}
