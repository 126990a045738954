// Regrouping after a deletion on the nodes the deleted wires met.
//
// The node operations keep this bookkeeping: each group of terminals that wires join
// carries one id of its own, a terminal without a wire carries 0, gNodes holds one record
// per id in use, and every wire not in mergedWires names the node it is on. A deletion
// then changes only the groups its wires were in: the whole regrouping hands every other
// group its own id back. So the parts of those groups are found by walking their wires,
// and they take their ids by the whole regrouping's rules, in its order. Terminals are
// ordered as its slots are, by component id and terminal number: gComponents and gWires
// are in id order, as ids come from the serials and removals keep the order.
#include <algorithm>
#include <deque>
#include <optional>
#include <unordered_set>

#include "model/circuit/circuit_state.h"
#include "model/circuit/node_list.h"
#include "model/circuit/nodes.h"
#include "model/circuit/terminal_groups.h"

namespace {

struct Terminal {
  Component* component;
  int32_t terminalNo;

  int64_t Order() const { return int64_t{component->GetId()} * 2 + (terminalNo - 1); }
  int32_t Node() const { return TerminalNode(*component, terminalNo); }
  void SetNode(int32_t node) const { SetTerminalNode(*component, terminalNo, node); }
};

// A wire's end; none when its component has no wires listed or its terminal number is
// neither 1 nor 2, as the whole regrouping finds no slot for it.
std::optional<Terminal> End(const CircuitState& state, int32_t componentId, int32_t terminalNo) {
  Component* component = state.wiresAt.Find(componentId);
  if (component == nullptr || (terminalNo != 1 && terminalNo != 2)) return std::nullopt;
  return Terminal{component, terminalNo};
}

std::optional<Terminal> EndA(const CircuitState& state, const Wire& wire) {
  return End(state, wire.GetComponentA(), wire.GetTerminalNoA());
}

std::optional<Terminal> EndB(const CircuitState& state, const Wire& wire) {
  return End(state, wire.GetComponentB(), wire.GetTerminalNoB());
}

// The terminals that the live wires join to one terminal, and those wires.
struct Part {
  std::vector<Terminal> terminals;
  std::vector<Wire*> wires;

  bool Wired() const { return !wires.empty(); }
  // The terminal that comes first in slot order.
  const Terminal& First() const {
    return *std::min_element(
        terminals.begin(), terminals.end(),
        [](const Terminal& a, const Terminal& b) { return a.Order() < b.Order(); });
  }
};

// The node members learn of each terminal and wire a deletion moves to another node, so
// that they stay whole across the deletion: the entries on the old node turn stale.
void Relabel(CircuitState& state, const Part& part, int32_t node) {
  for (const Terminal& terminal : part.terminals) {
    terminal.SetNode(node);
    state.nodeMembers.AddComponent(node, *terminal.component);
  }
}

// Walks the live wires; each terminal and wire is met by one walk only.
class PartWalker {
 public:
  explicit PartWalker(const CircuitState& state) : state_(state) {}

  // The part of a terminal, or nothing when an earlier walk met it.
  std::optional<Part> Walk(const Terminal& start) {
    if (!met_.insert(start.Order()).second) return std::nullopt;
    Part part;
    std::deque<Terminal> waiting{start};
    while (!waiting.empty()) {
      const Terminal here = waiting.front();
      waiting.pop_front();
      part.terminals.push_back(here);
      for (Wire* wire : state_.wiresAt.Of(here.component->GetId())) {
        if (wire->GetDeleted() != 0) continue;
        const std::optional<Terminal> there = OtherEnd(*wire, here);
        if (!there && !AtTerminal(*wire, here)) continue;
        if (walked_.insert(wire).second) part.wires.push_back(wire);
        if (there && met_.insert(there->Order()).second) waiting.push_back(*there);
      }
    }
    return part;
  }

 private:
  static bool AtA(const Wire& wire, const Terminal& t) {
    return wire.GetComponentA() == t.component->GetId() && wire.GetTerminalNoA() == t.terminalNo;
  }
  static bool AtB(const Wire& wire, const Terminal& t) {
    return wire.GetComponentB() == t.component->GetId() && wire.GetTerminalNoB() == t.terminalNo;
  }
  static bool AtTerminal(const Wire& wire, const Terminal& t) {
    return AtA(wire, t) || AtB(wire, t);
  }
  std::optional<Terminal> OtherEnd(const Wire& wire, const Terminal& t) const {
    if (AtA(wire, t)) return EndB(state_, wire);
    if (AtB(wire, t)) return EndA(state_, wire);
    return std::nullopt;
  }

  const CircuitState& state_;
  std::unordered_set<int64_t> met_;
  std::unordered_set<const Wire*> walked_;
};

void PutOnItsNode(CircuitState& state, Wire& wire) {
  std::optional<Terminal> end = EndA(state, wire);
  if (!end) end = EndB(state, wire);
  const int32_t node = end ? end->Node() : 0;
  wire.SetNode(node);
  wire.SetMergedInto(0);
  state.nodeMembers.AddWire(node, wire);
}

// Every wire of the parts, and every wire a merge left naming an absorbed node, names
// the node it is on.
void FollowWires(CircuitState& state, const std::vector<Part>& parts) {
  for (const Part& part : parts)
    for (Wire* wire : part.wires) PutOnItsNode(state, *wire);
  for (Wire* wire : state.mergedWires)
    if (wire->GetDeleted() == 0) PutOnItsNode(state, *wire);
  state.mergedWires.clear();
}

// A terminal left without a wire is on no node.
void Unwire(CircuitState& state, const std::vector<Part>& parts) {
  for (const Part& part : parts)
    if (!part.Wired()) Relabel(state, part, 0);
}

void DropWires(CircuitState& state, const std::vector<Wire*>& wires) {
  for (const Wire* wire : wires) {
    state.wiresAt.Remove(*wire);
    state.gWires.Take(wire->GetId());
  }
}

void Finish(CircuitState& state, const std::vector<Part>& parts,
            const std::vector<Wire*>& dropped) {
  Unwire(state, parts);
  FollowWires(state, parts);
  DropWires(state, dropped);
  state.gNodeCount = state.gNodes.Count();
}

}  // namespace

// The split of UndoWireMerge: the part at end A keeps the node, the part at end B takes
// back the node the wire's merge absorbed when no group carries it, else the next serial.
void DropWireAndRegroup(CircuitState& state, int32_t position) {
  DropWireAndRegroup(state, *state.gWires.At(position));
}

void DropWireAndRegroup(CircuitState& state, Wire& wire) {
  const std::optional<Terminal> endA = EndA(state, wire);
  const std::optional<Terminal> endB = EndB(state, wire);
  const int32_t node = endA ? endA->Node() : endB ? endB->Node() : 0;

  PartWalker walker(state);
  std::optional<Part> partA = endA ? walker.Walk(*endA) : std::nullopt;
  std::optional<Part> partB = endB ? walker.Walk(*endB) : std::nullopt;
  const bool wiredA = partA && partA->Wired();
  const bool wiredB = partB && partB->Wired();
  if (node != 0 && wiredA && wiredB) {
    const int32_t absorbed = wire.GetAbsorbedNode();
    int32_t id = absorbed;
    if (absorbed == 0 || absorbed == node || state.gNodes.Find(absorbed) != nullptr) {
      state.gNodeSerial += 1;
      id = state.gNodeSerial;
    }
    Relabel(state, *partB, id);
    AppendNodeRecord(state, id);
  }
  if (node != 0 && !wiredA && !wiredB) state.gNodes.Take(node);

  std::vector<Part> parts;
  if (partA) parts.push_back(std::move(*partA));
  if (partB) parts.push_back(std::move(*partB));
  Finish(state, parts, {&wire});
}

// The parts in slot order: each keeps the node its first terminal is on unless an
// earlier part kept it, else takes the next serial.
void DropComponentWiresAndRegroup(CircuitState& state, int32_t componentId,
                                  const std::vector<Wire*>& flagged) {
  PartWalker walker(state);
  std::vector<Part> parts;
  for (const Wire* wire : flagged) {
    const std::optional<Terminal> end =
        wire->GetComponentA() == componentId ? EndB(state, *wire) : EndA(state, *wire);
    if (!end) continue;
    if (std::optional<Part> part = walker.Walk(*end)) parts.push_back(std::move(*part));
  }
  std::sort(parts.begin(), parts.end(),
            [](const Part& a, const Part& b) { return a.First().Order() < b.First().Order(); });

  std::vector<int32_t> claimed;
  std::vector<int32_t> kept;
  for (const Part& part : parts) {
    const int32_t claim = part.First().Node();
    claimed.push_back(claim);
    if (!part.Wired()) continue;
    if (claim != 0 && std::find(kept.begin(), kept.end(), claim) == kept.end()) {
      kept.push_back(claim);
      continue;
    }
    state.gNodeSerial += 1;
    Relabel(state, part, state.gNodeSerial);
    AppendNodeRecord(state, state.gNodeSerial);
  }
  for (const int32_t claim : claimed)
    if (claim != 0 && std::find(kept.begin(), kept.end(), claim) == kept.end())
      state.gNodes.Take(claim);

  Finish(state, parts, flagged);
  state.wiresAt.Forget(componentId);
}
