#pragma once
// A circuit on a real board: components placed as the editor places them, wires added by
// AddWire and deleted as delete mode deletes them (RemoveWire and RemoveComponent, then the
// clean-up).
#include <memory>
#include <string>
#include <vector>

#include "model/circuit/circuit_state.h"
#include "model/circuit/nodes.h"
#include "model/components/bulb.h"
#include "model/components/power_source.h"
#include "platform/board_operations.h"
#include "platform/message_box.h"
#include "tests/model/board_fixture.h"

// RemoveWire: its handles destroyed, flagged, counted out, its merge undone.
inline void RemoveWireAt(CircuitState& state, int position) {
  Wire& wire = *state.gWires.At(position);
  BoardDestroyObjects(state.board, {wire.GetHandle(1)});
  BoardDestroyObjects(state.board, {wire.GetHandle(2)});
  wire.SetDeleted(1);
  state.gWireCount -= 1;
  UndoWireMerge(state, position);
}

// RemoveComponent: the wires at its terminals flagged without undoing their merges, its
// board objects destroyed, the component removed from the list.
inline void RemoveComponentAt(CircuitState& state, int index) {
  const Component& component = *state.gComponents.At(index);
  for (int i = 1; i <= state.gWires.Count(); ++i) {
    Wire& wire = *state.gWires.At(i);
    for (const int32_t terminal : {component.GetTerminal1(), component.GetTerminal2()}) {
      if (wire.GetTerminalObjectA() != terminal && wire.GetTerminalObjectB() != terminal) continue;
      BoardDestroyObjects(state.board, {wire.GetHandle(1)});
      BoardDestroyObjects(state.board, {wire.GetHandle(2)});
      wire.SetDeleted(1);
      state.gWireCount -= 1;
    }
  }
  BoardDestroyObjects(state.board,
                      {component.GetBody(), component.GetTerminal1(), component.GetTerminal2(),
                       component.GetRotor(), component.GetNeedle(), component.GetRangeLabel()});
  state.nodeMembers.Forget();
  state.gComponents.Remove(index);
}

// A component placed as the editor places it: the next id, Place, appended.
template <typename Kind = Bulb>
Component& PlaceComponent(CircuitState& state, int32_t x = 0, int32_t y = 0) {
  auto component = std::make_unique<Kind>(state.board);
  state.gComponentSerial += 1;
  component->SetId(state.gComponentSerial);
  component->Place(x, y);
  state.gComponents.Append(std::move(component));
  return *state.gComponents.Items().back();
}

class CircuitFixture : public BoardFixture {
 protected:
  CircuitFixture() {
    SetMessageBoxResponder([this](const MessageBoxCall& call) {
      boxes.push_back(call);
      return int(kAnswerCancel);
    });
  }
  ~CircuitFixture() override {
    SetMessageBoxResponder([](const MessageBoxCall&) { return int(kAnswerCancel); });
  }

  template <typename Kind = Bulb>
  Component& Place(int32_t x = 0, int32_t y = 0) {
    return PlaceComponent<Kind>(state, x, y);
  }

  int IndexOf(const Component& component) const {
    for (int i = 1; i <= state.gComponents.Count(); ++i)
      if (state.gComponents.At(i).get() == &component) return i;
    ADD_FAILURE() << "component not listed";
    return 0;
  }

  // A wire from terminal ta of a to terminal tb of b, a being where the drag started.
  Wire& Join(Component& a, int ta, Component& b, int tb) {
    AddWire(state, IndexOf(a), IndexOf(b), static_cast<TerminalPairing>(2 * (ta - 1) + tb));
    return *state.gWires.Items().back();
  }

  int WirePosition(const Wire& wire) const {
    for (int i = 1; i <= state.gWires.Count(); ++i)
      if (state.gWires.At(i).get() == &wire) return i;
    ADD_FAILURE() << "wire not listed";
    return 0;
  }

  // RemoveWire followed by the clean-up, as delete mode does for a pressed bend handle.
  void DeleteWire(const Wire& wire) {
    RemoveWire(WirePosition(wire));
    PruneWiresAndNodes(state);
  }
  void RemoveWire(int position) { RemoveWireAt(state, position); }

  // RemoveComponent followed by the clean-up, as delete mode does for a pressed body.
  void DeleteComponent(const Component& component) {
    RemoveComponent(IndexOf(component));
    PruneWiresAndNodes(state);
  }
  void RemoveComponent(int index) { RemoveComponentAt(state, index); }

  std::vector<int32_t> RecordIds() const {
    std::vector<int32_t> ids;
    for (const NodeRecord& record : state.gNodes) ids.push_back(record.id);
    return ids;
  }

  CircuitState state{board};
  std::vector<MessageBoxCall> boxes;
};
