#include "editor/replay.h"

#include <memory>

#include "editor/app_state.h"
#include "editor/component_kinds.h"
#include "editor/records.h"
#include "editor/removal.h"
#include "model/circuit/nodes.h"
#include "platform/board_operations.h"
#include "platform/text.h"

namespace {

// The listed item with the id, or nullptr. Every step finds what it works on by id
// and reads no positions (only the whole clean-up does), so that the holes deletions
// leave in the lists stay open through the replay and close once, at the first read
// after it: a run of deletions costs no more than its records.
template <typename Item, typename KeyOf>
auto* FindById(List<Item, KeyOf>& list, int32_t id) {
  Item* found = list.Find(id);
  return found == nullptr ? nullptr : found->get();
}

// One run through the log: each record kind's step, and what the run keeps
// between records to stay linear in the log's length.
class Replay {
 public:
  explicit Replay(AppState& state) : state_(state) {}

  void Step(const Bytes& record) {
    if (record.empty()) return;
    switch (record[0]) {
      case record::kAddComponent:
        AddComponent(record);
        break;
      case record::kMoveComponent:
        MoveComponent(record);
        break;
      case record::kSetRatings:
        SetRatings(record);
        break;
      case record::kDeleteComponent:
        DeleteComponent(record);
        break;
      case record::kDeleteWire:
        DeleteWire(record);
        break;
      case record::kAddWire:
        MakeWire(record);
        break;
      case record::kMoveWireHandle:
        MoveWireHandle(record);
        break;
      default:
        break;  // blank records and bytes of no kind
    }
  }

 private:
  // A name that begins with no kind word only comes from a damaged document; it
  // still takes its id, so the records after it find theirs.
  void AddComponent(const Bytes& record) {
    const std::string prefix = TextLeft(DecodeGbk(BytesGetText(record, 10)), 4);
    state_.gComponentSerial += 1;
    std::unique_ptr<Component> component = MakeComponentOfKind(prefix, state_.board);
    if (!component) return;
    component->SetId(state_.gComponentSerial);
    component->Place(BytesGetInt(record, 2), BytesGetInt(record, 6));
    state_.gComponents.Append(std::move(component));
    pruned_ = false;
  }

  void MoveComponent(const Bytes& record) {
    const int32_t id = BytesGetInt(record, 10);
    Component* component = FindById(state_.gComponents, id);
    if (component == nullptr) return;
    component->MoveTo(component->GetBody(), BytesGetInt(record, 2), BytesGetInt(record, 6));
    // The wires at the component come from its index: looking through every wire at
    // each move would make a long log's replay grow with its square.
    for (Wire* wire : state_.wiresAt.Of(id)) wire->RouteHandles();
  }

  void SetRatings(const Bytes& record) {
    Component* component = FindById(state_.gComponents, BytesGetInt(record, 14));
    if (component == nullptr) return;
    component->SetRatedVoltage(BytesGetFloat(record, 2));
    component->SetRatedResistance(BytesGetFloat(record, 6));
    component->SetMaxCurrent(BytesGetFloat(record, 10));
  }

  void DeleteComponent(const Bytes& record) {
    const int32_t id = BytesGetInt(record, 2);
    if (FindById(state_.gComponents, id) == nullptr) return;
    RemoveComponent(state_, id);
    pruned_ = true;
  }

  // A record naming no wire is the clean-up alone. After a deletion, or a clean-up, with
  // nothing added since, it would find the nodes already regrouped and change nothing
  // (the replay sets no reference marks): it is passed over, so that a damaged document's
  // run of such records costs nothing.
  void DeleteWire(const Bytes& record) {
    Wire* wire = FindById(state_.gWires, BytesGetInt(record, 2));
    if (wire != nullptr) {
      RemoveWire(state_, *wire);
    } else if (!pruned_) {
      PruneWiresAndNodes(state_);
    }
    pruned_ = true;
  }

  // A wire naming a missing component, one component twice or no pairing only
  // comes from a damaged document; it still takes its id.
  void MakeWire(const Bytes& record) {
    const uint8_t pairing = BytesGetByte(record, 2);
    Component* a = FindById(state_.gComponents, BytesGetInt(record, 3));
    Component* b = FindById(state_.gComponents, BytesGetInt(record, 7));
    if (a == nullptr || b == nullptr || a == b || pairing < 1 || pairing > 4) {
      state_.gWireSerial += 1;
      return;
    }
    AddWire(state_, *a, *b, pairing);
    pruned_ = false;
  }

  void MoveWireHandle(const Bytes& record) {
    Wire* wire = FindById(state_.gWires, BytesGetInt(record, 11));
    if (wire == nullptr) return;
    wire->DragHandle(BytesGetByte(record, 2), BytesGetInt(record, 3), BytesGetInt(record, 7));
  }

  AppState& state_;
  bool pruned_ = false;  // nothing was added or taken away since the last prune
};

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
  // Board ids start again from 1: no mark of a gesture may name a new object.
  state.gHitObject = 0;
  state.gHitWireHandle = 0;
  state.gPickStart = 0;
  state.gPickEnd = 0;
  state.gSelectedComponent = 0;
}

void ReplayOperationLog(AppState& state, const List<Bytes>& log) {
  EmptyCircuit(state);
  Replay replay(state);
  for (int i = 1; i <= state.gLogCount; ++i) replay.Step(log.At(i));
}
