/*
 * Makes components from two tables that share one factory template. kPlacedKinds ties a tool-box
 * button to a kind word, a creation offset and a maker, while MakeComponentOfKind picks a maker by
 * the start of a kind word and takes the first match. Both tables list the same nine kinds, so a
 * new kind needs an entry in each.
 */
#include "editor/component_kinds.h"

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
// Gives each kind's constructor the same plain function signature, so both tables can hold it as a
// pointer.
template <typename Kind>
std::unique_ptr<Component> Make(CartoonBox& board) {
  return std::make_unique<Kind>(board);
}
}  // namespace

// clang-format off
const std::array<PlacedKind, 9> kPlacedKinds = {{
    {6,  kind::kPowerSource, 80, 15, Make<PowerSource>},
    {7,  kind::kBulb,        30, 40, Make<Bulb>},
    {9,  kind::kAmmeter,     30, 40, Make<Ammeter>},
    {10, kind::kVoltmeter,   30, 40, Make<Voltmeter>},
    {8,  kind::kSwitch,      30, 40, Make<Switch>},
    {11, kind::kResistor,    30, 15, Make<Resistor>},
    {12, kind::kMotor,       20, 40, Make<Motor>},
    {13, kind::kRheostat,    71, 30, Make<Rheostat>},
    {14, kind::kBell,        30, 40, Make<Bell>},
}};
// clang-format on

std::unique_ptr<Component> MakeComponentOfKind(std::string_view prefix, CartoonBox& board) {
  using Maker = std::unique_ptr<Component> (*)(CartoonBox&);
  // clang-format off
  static constexpr std::pair<std::string_view, Maker> kReplayOrder[] = {
      {kind::kBulb, Make<Bulb>},           {kind::kPowerSource, Make<PowerSource>},
      {kind::kSwitch, Make<Switch>},       {kind::kAmmeter, Make<Ammeter>},
      {kind::kVoltmeter, Make<Voltmeter>}, {kind::kResistor, Make<Resistor>},
      {kind::kMotor, Make<Motor>},         {kind::kRheostat, Make<Rheostat>},
      {kind::kBell, Make<Bell>},
  };
  // clang-format on
  for (const auto& [word, make] : kReplayOrder)
    if (prefix == kind::Prefix(word)) return make(board);
  // No kind word begins with this prefix; the caller has to test for the empty pointer.
  return nullptr;
}
