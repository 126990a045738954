/*
 * Checks a rebuilt circuit without changing it and stops at the first broken rule. Node ids are
 * gathered first, because the component checks look each node up in that set; the counters are
 * compared next, then components and wires are walked in list order, each given the id before it.
 * DriveDocument aborts on any text returned from here.
 */
#include "fuzz/circuit_invariants.h"

#include <unordered_set>

#include "editor/app_state.h"
#include "platform/cartoon_box.h"

namespace {

bool OnBoard(const CartoonBox& board, int32_t object) { return board.FindObject(object); }

std::string ComponentRule(const AppState& state, const Component& component, int32_t previousId,
                          const std::unordered_set<int32_t>& nodes) {
  const std::string name = "component " + std::to_string(component.GetId());
  // The replay halves the list to find an id: it must stay sorted.
  if (component.GetId() <= previousId) return name + " is listed out of id order";
  // Only the objects demanded of every component are looked up; the rotor, needle, range label and
  // slider are not.
  for (int32_t object : {component.GetBody(), component.GetTerminal1(), component.GetTerminal2()})
    if (!OnBoard(state.board, object)) return name + " lost board object " + std::to_string(object);
  // Node 0 means the terminal is on no node and passes; any other number needs a record.
  for (int32_t node : {component.GetNode1(), component.GetNode2()})
    if (node != 0 && !nodes.contains(node))
      return name + " is on node " + std::to_string(node) + ", which has no record";
  return {};
}

std::string WireRule(const AppState& state, const Wire& wire, int32_t previousId) {
  const std::string name = "wire " + std::to_string(wire.GetId());
  // Ids must rise strictly, though gaps are fine: 1, 4, 7 passes, while 1, 4, 4 fails at the
  // second 4.
  if (wire.GetId() <= previousId) return name + " is listed out of id order";
  // The replay prunes after each deletion, so no flagged wire should outlast it.
  if (wire.GetDeleted() != 0) return name + " is flagged deleted but still listed";
  for (int n : {1, 2})
    if (!OnBoard(state.board, wire.GetHandle(n)))
      return name + " lost bend handle " + std::to_string(n);
  return {};
}

}  // namespace

std::string BrokenInvariant(const AppState& state) {
  std::unordered_set<int32_t> nodes;
  for (const NodeRecord& record : state.gNodes)
    if (record.id == 0 || !nodes.insert(record.id).second)
      return "node record " + std::to_string(record.id) + " is zero or listed twice";
  if (state.gNodeCount != state.gNodes.Count()) return "gNodeCount differs from the node records";
  if (state.gWireCount != state.gWires.Count()) return "gWireCount differs from the wires listed";

  // Serials are raised from 0 before use, so the first valid id is 1, and starting at 0 also
  // refuses zero and negative ids.
  int32_t previousId = 0;
  for (const auto& component : state.gComponents) {
    if (std::string broken = ComponentRule(state, *component, previousId, nodes); !broken.empty())
      return broken;
    previousId = component->GetId();
  }
  // Wires have their own serial: without this reset, wire 1 would fail after a component 9.
  previousId = 0;
  for (const auto& wire : state.gWires) {
    if (std::string broken = WireRule(state, *wire, previousId); !broken.empty()) return broken;
    previousId = wire->GetId();
  }
  return {};
}
