#include "editor/replay.h"

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <vector>

#include "editor/app_state.h"
#include "editor/component_kinds.h"
#include "editor/records.h"
#include "editor/removal.h"
#include "model/circuit/nodes.h"
#include "platform/board_operations.h"
#include "platform/text.h"

namespace {

// Components and wires are appended as their serials grow and removals keep the
// order, so both lists stay sorted by id: a lookup can halve instead of scan.
template <typename Item>
int FindById(const List<Item>& list, int32_t id) {
  const auto& items = list.Items();
  auto found =
      std::lower_bound(items.begin(), items.end(), id,
                       [](const Item& item, int32_t wanted) { return item->GetId() < wanted; });
  if (found == items.end() || (*found)->GetId() != id) return 0;
  return static_cast<int>(found - items.begin()) + 1;
}

// A name that begins with no kind word only comes from a damaged document; it
// still takes its id, so the records after it find theirs.
void ReplayAddComponent(AppState& state, const Bytes& record) {
  const std::string prefix = TextLeft(DecodeGbk(BytesGetText(record, 10)), 4);
  state.gComponentSerial += 1;
  std::unique_ptr<Component> component = MakeComponentOfKind(prefix, state.board);
  if (!component) return;
  component->SetId(state.gComponentSerial);
  component->Place(BytesGetInt(record, 2), BytesGetInt(record, 6));
  state.gComponents.Append(std::move(component));
}

// The ids of the wires at each component, in gWires order, for the moves:
// looking through every wire at each move would make a long log's replay grow
// with its square. Wires are appended as their ids grow and never change ends,
// so the index only gains entries; a deleted wire's id no longer finds it.
class WiresByComponent {
 public:
  void Add(const Wire& wire) {
    wires_[wire.GetComponentA()].push_back(wire.GetId());
    if (wire.GetComponentB() != wire.GetComponentA())
      wires_[wire.GetComponentB()].push_back(wire.GetId());
  }
  const std::vector<int32_t>& Of(int32_t componentId) { return wires_[componentId]; }

 private:
  std::unordered_map<int32_t, std::vector<int32_t>> wires_;
};

void ReplayMoveComponent(AppState& state, WiresByComponent& wiresOf, const Bytes& record) {
  const int32_t id = BytesGetInt(record, 10);
  const int index = FindById(state.gComponents, id);
  if (index == 0) return;
  Component& component = *state.gComponents.At(index);
  component.MoveTo(component.GetBody(), BytesGetInt(record, 2), BytesGetInt(record, 6));
  for (const int32_t wireId : wiresOf.Of(id))
    if (const int wire = FindById(state.gWires, wireId)) state.gWires.At(wire)->RouteHandles();
}

void ReplaySetRatings(AppState& state, const Bytes& record) {
  const int index = FindById(state.gComponents, BytesGetInt(record, 14));
  if (index == 0) return;
  Component& component = *state.gComponents.At(index);
  component.SetRatedVoltage(BytesGetFloat(record, 2));
  component.SetRatedResistance(BytesGetFloat(record, 6));
  component.SetMaxCurrent(BytesGetFloat(record, 10));
}

void ReplayDeleteComponent(AppState& state, const Bytes& record) {
  const int index = FindById(state.gComponents, BytesGetInt(record, 2));
  if (index == 0) return;
  RemoveComponent(state, index);
  PruneWiresAndNodes(state);
}

void ReplayDeleteWire(AppState& state, const Bytes& record) {
  const int index = FindById(state.gWires, BytesGetInt(record, 2));
  if (index != 0) {
    RemoveWireAndPrune(state, index);
  } else {
    PruneWiresAndNodes(state);
  }
}

// A wire naming a missing component, one component twice or no pairing only
// comes from a damaged document; it still takes its id.
void ReplayAddWire(AppState& state, WiresByComponent& wiresOf, const Bytes& record) {
  const uint8_t pairing = BytesGetByte(record, 2);
  const int indexA = FindById(state.gComponents, BytesGetInt(record, 3));
  const int indexB = FindById(state.gComponents, BytesGetInt(record, 7));
  if (indexA == 0 || indexB == 0 || indexA == indexB || pairing < 1 || pairing > 4) {
    state.gWireSerial += 1;
    return;
  }
  AddWire(state, indexA, indexB, pairing);
  wiresOf.Add(*state.gWires.Items().back());
}

void ReplayMoveWireHandle(AppState& state, const Bytes& record) {
  const int index = FindById(state.gWires, BytesGetInt(record, 11));
  if (index == 0) return;
  state.gWires.At(index)->DragHandle(BytesGetByte(record, 2), BytesGetInt(record, 3),
                                     BytesGetInt(record, 7));
}

}  // namespace

void EmptyCircuit(AppState& state) {
  state.ClearCircuit();
  BoardLoadContent(state.board);
  state.board.SetBackColor(0xFFFFFF);
  state.gNodeCount = 0;
  state.gWireCount = 0;
  state.gNodeSerial = 0;
  state.gComponentSerial = 0;
  state.gWireSerial = 0;
  state.gHitObject = 0;
  state.gSelectedComponent = 0;
}

void ReplayOperationLog(AppState& state, const List<Bytes>& log) {
  EmptyCircuit(state);
  WiresByComponent wiresOf;
  for (int i = 1; i <= state.gLogCount; ++i) {
    const Bytes& record = log.At(i);
    if (record.empty()) continue;
    switch (record[0]) {
      case record::kAddComponent:
        ReplayAddComponent(state, record);
        break;
      case record::kMoveComponent:
        ReplayMoveComponent(state, wiresOf, record);
        break;
      case record::kSetRatings:
        ReplaySetRatings(state, record);
        break;
      case record::kDeleteComponent:
        ReplayDeleteComponent(state, record);
        break;
      case record::kDeleteWire:
        ReplayDeleteWire(state, record);
        break;
      case record::kAddWire:
        ReplayAddWire(state, wiresOf, record);
        break;
      case record::kMoveWireHandle:
        ReplayMoveWireHandle(state, record);
        break;
      default:
        break;  // blank records and bytes of no kind
    }
  }
}
