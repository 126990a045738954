#pragma once
// Circuits built without placing anything on the board: components of any kind with their
// node ids, ratings and working resistance set directly, for the solver's tests and bench.
#include <cstdint>
#include <string_view>

struct CircuitState;
class Component;

struct PartSpec {
  std::string_view kind;  // a kind prefix, kind::kBulb …
  int32_t node1 = 0;
  int32_t node2 = 0;
  float ratedResistance = 10;
  float ratedVoltage = 0;
  float resistance = 10;  // the working resistance
};

// Appends the component, named by its kind and its new id.
Component& AddUnplaced(CircuitState& state, const PartSpec& spec);
// One node record for every node id the components use, in ascending order.
void ListNodesInUse(CircuitState& state);
