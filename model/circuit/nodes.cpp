// Electrical nodes.
//
// Joining is incremental: AddWire gives two free terminals a new node, lets a free
// terminal join the other's node, or merges B's node into A's.
//
// Splitting does not unwind the merges the wires remember: one level of that history is
// not enough to split exactly. After the deletions of one action the nodes are regrouped
// from the wires that remain, so two terminals share a node exactly when those wires join
// them. Ids stay stable and are a function of the lists alone, so replaying a log hands
// out the same ones:
//  - UndoWireMerge splits the deleted wire's node at once: the part at the wire's end A
//    keeps the id; the part at end B takes back the id the wire's merge absorbed when no
//    terminal carries it, else the next serial.
//  - PruneWiresAndNodes drops the deleted wires and regroups every node, which a
//    component deletion needs, since it flags wires without undoing their merges: a node
//    that fell apart is kept by the part holding its first terminal in list order, and
//    every other part takes the next serial. Terminals without a wire carry 0, gNodes
//    keeps one record per node in use, and each wire's node is the node it is on.
#include "model/circuit/nodes.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "model/circuit/circuit_state.h"
#include "model/circuit/id_index.h"
#include "model/circuit/node_list.h"
#include "model/circuit/terminal_groups.h"

namespace {

// The terminals a pairing chooses, read before anything changes.
struct WireEnds {
  int32_t terminalNoA = 0;
  int32_t terminalNoB = 0;
  int32_t objectA = 0;
  int32_t objectB = 0;
  int32_t nodeA = 0;
  int32_t nodeB = 0;
};

WireEnds ChooseEnds(const Component& a, const Component& b, TerminalPairing pairing) {
  if (pairing < 1 || pairing > 4) return {};
  WireEnds ends;
  ends.terminalNoA = (pairing - 1) / 2 + 1;
  ends.terminalNoB = (pairing - 1) % 2 + 1;
  ends.objectA = ends.terminalNoA == 1 ? a.GetTerminal1() : a.GetTerminal2();
  ends.objectB = ends.terminalNoB == 1 ? b.GetTerminal1() : b.GetTerminal2();
  ends.nodeA = TerminalNode(a, ends.terminalNoA);
  ends.nodeB = TerminalNode(b, ends.terminalNoB);
  return ends;
}

void ClearReferenceMark(CircuitState& state, int32_t id) {
  for (auto& record : state.gNodes)
    if (record.id == id) record.isReference = 0;
}

// The node changes AddWire makes, told to the node members as they are made.
void PutTerminalOn(CircuitState& state, Component& component, int32_t terminalNo, int32_t node) {
  SetTerminalNode(component, terminalNo, node);
  state.nodeMembers.AddComponent(node, component);
}

void SetWireNode(CircuitState& state, Wire& wire, int32_t node) {
  wire.SetNode(node);
  state.nodeMembers.AddWire(node, wire);
}

// B's node nB is merged into A's node nA. Returns false for the early stop.
bool MergeNodes(CircuitState& state, Wire& wire, int32_t nA, int32_t nB) {
  if (state.gNodes.Count() < 2) return false;
  const bool absorbed = state.gNodes.Find(nB) != nullptr;
  NodeMembers& members = state.nodeMembers;
  members.BuildIfForgotten(state.gComponents, state.gWires);
  members.MoveComponents(nB, nA, [nA, nB](Component& component) {
    if (component.GetNode1() == nB) component.SetNode1(nA);
    if (component.GetNode2() == nB) component.SetNode2(nA);
  });
  if (state.gNodes.Find(nA) != nullptr) {
    SetWireNode(state, wire, nA);
    wire.SetAbsorbedNode(nB);
  }
  // A wire taken off its list stays listed here until the list closes its holes.
  members.EachWire(nB, [&state, nA, nB](Wire& older) {
    if (older.GetNode() != nB || older.GetDeleted() != 0) return;
    older.SetMergedInto(nA);
    state.mergedWires.push_back(&older);
  });
  // A terminal can name a node without a record only if the bookkeeping was broken
  // elsewhere; the wire is kept and the merge goes on without that record.
  if (absorbed) {
    state.gNodes.Take(nB);
    state.gNodeCount -= 1;
  }
  return true;
}

// Returns false for the early stop of a merge.
bool JoinNodes(CircuitState& state, Component& a, Component& b, const WireEnds& ends, Wire& wire) {
  const int32_t nA = ends.nodeA;
  const int32_t nB = ends.nodeB;
  if (nA != 0 && nA == nB) {
    // Callers refuse a wire between terminals that share a node; should one come, it
    // joins that node rather than merging a node into itself and losing its record.
    SetWireNode(state, wire, nA);
  } else if (nA != 0 && nB != 0) {
    return MergeNodes(state, wire, nA, nB);
  } else if (nA == 0 && nB == 0) {
    state.gNodeSerial += 1;
    AppendNodeRecord(state, state.gNodeSerial);
    PutTerminalOn(state, a, ends.terminalNoA, state.gNodeSerial);
    PutTerminalOn(state, b, ends.terminalNoB, state.gNodeSerial);
    SetWireNode(state, wire, state.gNodeSerial);
  } else if (nA == 0) {
    PutTerminalOn(state, a, ends.terminalNoA, nB);
    SetWireNode(state, wire, nB);
  } else {
    PutTerminalOn(state, b, ends.terminalNoB, nA);
    SetWireNode(state, wire, nA);
  }
  return true;
}

bool CarriedByAnyTerminal(const TerminalGroups& terminals, int32_t id) {
  for (int slot = 0; slot < terminals.SlotCount(); ++slot)
    if (terminals.Node(slot) == id) return true;
  return false;
}

void Relabel(TerminalGroups& terminals, int group, int32_t id) {
  for (int slot = 0; slot < terminals.SlotCount(); ++slot)
    if (terminals.Group(slot) == group) terminals.SetNode(slot, id);
}

// Splits the node along the live wires: the part holding keeperSlot keeps the id (the
// first part when that slot has no wire left), the next part takes giveBack when it is
// free and every further part the next serial.
void SplitNode(CircuitState& state, TerminalGroups& terminals, int32_t node, int keeperSlot,
               int32_t giveBack) {
  std::vector<int> parts;
  for (int slot = 0; slot < terminals.SlotCount(); ++slot) {
    const int group = terminals.Group(slot);
    if (terminals.Node(slot) != node || group < 0) continue;
    if (std::find(parts.begin(), parts.end(), group) == parts.end()) parts.push_back(group);
  }
  ClearReferenceMark(state, node);
  if (parts.size() < 2) return;

  const bool keeperWired =
      keeperSlot >= 0 && terminals.Group(keeperSlot) >= 0 && terminals.Node(keeperSlot) == node;
  const int keeper = keeperWired ? terminals.Group(keeperSlot) : parts.front();
  for (const int part : parts) {
    if (part == keeper) continue;
    int32_t id = 0;
    if (giveBack != 0 && giveBack != node && !CarriedByAnyTerminal(terminals, giveBack)) {
      id = giveBack;
    } else {
      state.gNodeSerial += 1;
      id = state.gNodeSerial;
    }
    giveBack = 0;
    Relabel(terminals, part, id);
    if (state.gNodes.Find(id) == nullptr) AppendNodeRecord(state, id);
  }
}

// The wires the regrouping sets afresh are forgotten first, as they are freed here.
void DropDeletedWires(CircuitState& state) {
  state.mergedWires.clear();
  auto& wires = state.gWires.Items();
  std::erase_if(wires, [](const std::unique_ptr<Wire>& wire) { return wire->GetDeleted() != 0; });
  state.wiresAt.Rebuild(state.gComponents, state.gWires);
}

// Every group of terminals gets one node: the id its first terminal carries unless an
// earlier group kept that id already, else the next serial. Terminals without a wire get 0.
void RenumberGroups(CircuitState& state, TerminalGroups& terminals) {
  std::vector<int32_t> claim(static_cast<std::size_t>(terminals.GroupCount()), 0);
  for (int slot = 0; slot < terminals.SlotCount(); ++slot) {
    const int group = terminals.Group(slot);
    if (group < 0) {
      terminals.SetNode(slot, 0);
    } else if (claim[static_cast<std::size_t>(group)] == 0) {
      claim[static_cast<std::size_t>(group)] = terminals.Node(slot);
    }
  }

  IdIndex kept(claim.size());
  std::vector<int32_t> ids(claim.size(), 0);
  for (std::size_t group = 0; group < claim.size(); ++group)
    if (claim[group] != 0 && kept.AddFirst(claim[group])) ids[group] = claim[group];
  for (auto& id : ids) {
    if (id != 0) continue;
    state.gNodeSerial += 1;
    id = state.gNodeSerial;
  }

  for (int slot = 0; slot < terminals.SlotCount(); ++slot) {
    const int group = terminals.Group(slot);
    if (group >= 0) terminals.SetNode(slot, ids[static_cast<std::size_t>(group)]);
  }
}

// Each wire is listed on its node as it goes. The deleted wires are dropped already.
void FollowWiresToTheirNodes(CircuitState& state, const TerminalGroups& terminals) {
  for (int i = 0; i < state.gWires.Count(); ++i) {
    Wire& wire = *state.gWires.Items()[static_cast<std::size_t>(i)];
    const auto [a, b] = terminals.LiveWireEnds(i);
    const int end = a >= 0 ? a : b;
    const int32_t node = end >= 0 ? terminals.Node(end) : 0;
    wire.SetNode(node);
    wire.SetMergedInto(0);
    state.nodeMembers.AddWire(node, wire);
  }
}

// The node members afresh, from the terminals' nodes as the groups hold them;
// the wires follow.
void ListComponentsOnNodes(CircuitState& state, const TerminalGroups& terminals) {
  NodeMembers& members = state.nodeMembers;
  members.StartAfresh(state.gComponents, state.gWires);
  for (int slot = 0; slot < terminals.SlotCount(); ++slot)
    members.AddComponent(terminals.Node(slot),
                         *state.gComponents.Items()[static_cast<std::size_t>(slot / 2)]);
}

// One record per node in use, in the list's order, new ones at the end; no marks.
void RebuildNodeRecords(CircuitState& state, const TerminalGroups& terminals) {
  std::vector<int32_t> inUse;
  IdIndex used(static_cast<std::size_t>(terminals.GroupCount()));
  for (int slot = 0; slot < terminals.SlotCount(); ++slot) {
    const int32_t id = terminals.Node(slot);
    if (id != 0 && used.AddFirst(id)) inUse.push_back(id);
  }

  NodeList records;
  IdIndex listed(inUse.size());
  for (NodeRecord record : state.gNodes) {
    if (!used.Contains(record.id) || !listed.AddFirst(record.id)) continue;
    record.isReference = 0;
    records.Append(record);
  }
  for (const int32_t id : inUse)
    if (listed.AddFirst(id)) records.Append(NodeRecord{id, 0, 0});
  state.gNodes = std::move(records);
  state.gNodeCount = state.gNodes.Count();
}

// UndoWireMerge's split, on the groups of the wires not flagged deleted.
void SplitAtWire(CircuitState& state, TerminalGroups& terminals, const Wire& wire) {
  const int endA = terminals.SlotA(wire);
  const int endB = terminals.SlotB(wire);
  const int32_t node = endA >= 0 ? terminals.Node(endA) : endB >= 0 ? terminals.Node(endB) : 0;
  if (node != 0) SplitNode(state, terminals, node, endA, wire.GetAbsorbedNode());
}

// The prune's regrouping, once the deleted wires are dropped.
void Regroup(CircuitState& state, TerminalGroups& terminals) {
  RenumberGroups(state, terminals);
  ListComponentsOnNodes(state, terminals);
  FollowWiresToTheirNodes(state, terminals);
  RebuildNodeRecords(state, terminals);
}

}  // namespace

void AddWire(CircuitState& state, int32_t indexA, int32_t indexB, TerminalPairing pairing) {
  AddWire(state, *state.gComponents.At(indexA), *state.gComponents.At(indexB), pairing);
}

void AddWire(CircuitState& state, Component& a, Component& b, TerminalPairing pairing) {
  auto wire = std::make_unique<Wire>(state.board);
  const WireEnds ends = ChooseEnds(a, b, pairing);
  wire->SetTerminalNoA(ends.terminalNoA);
  wire->SetTerminalNoB(ends.terminalNoB);
  state.gWireSerial += 1;
  state.gWireCount += 1;
  wire->SetTerminalObjectA(ends.objectA);
  wire->SetTerminalObjectB(ends.objectB);
  wire->SetComponentA(a.GetId());
  wire->SetComponentB(b.GetId());
  wire->CreateHandles();
  wire->SetId(state.gWireSerial);
  Wire& added = *wire;
  state.gWires.Append(std::move(wire));

  state.wiresAt.Add(a, b, added);
  if (!JoinNodes(state, a, b, ends, added)) return;
  state.gPickEnd = 0;
  state.gPickStart = 0;
}

void UndoWireMerge(CircuitState& state, int32_t position) {
  state.nodeMembers.Forget();
  TerminalGroups terminals(state);
  SplitAtWire(state, terminals, *state.gWires.At(position));
}

void PruneWiresAndNodes(CircuitState& state) {
  state.nodeMembers.Forget();
  DropDeletedWires(state);
  TerminalGroups terminals(state);
  Regroup(state, terminals);
}
