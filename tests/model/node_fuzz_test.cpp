// Random wiring and deleting with fixed seeds: after every step the node ids are the
// connected groups of the wires, as an independent union-find finds them, and a replay of
// the same steps hands out the same ids.
#include <map>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "assets/assets.h"
#include "model/circuit/terminal_groups.h"
#include "model/components/resistor.h"
#include "tests/model/circuit_fixture.h"

namespace {

// A terminal named the way records name it: component id and terminal number.
using Terminal = std::pair<int32_t, int32_t>;

// Steps name components and wires by id and not by list position, because removals shift
// positions. That lets a recorded list of steps be applied to a second circuit. The pairing
// matters to kWire alone.
struct Step {
  enum Kind { kPlace, kWire, kDeleteWire, kDeleteComponent } kind;
  int32_t first = 0;   // component id, or wire id
  int32_t second = 0;  // component id
  TerminalPairing pairing = 0;
};

// Turns an id into the 1-based position the circuit functions take; 0 means that no component has
// it.
int PositionOfComponent(const CircuitState& state, int32_t id) {
  for (int i = 1; i <= state.gComponents.Count(); ++i)
    if (state.gComponents.At(i)->GetId() == id) return i;
  return 0;
}

int PositionOfWire(const CircuitState& state, int32_t id) {
  for (int i = 1; i <= state.gWires.Count(); ++i)
    if (state.gWires.At(i)->GetId() == id) return i;
  return 0;
}

// The original run and the replay both go through this function, and what it does depends on the
// step and the circuit alone, with no random draw, so equal steps must give equal circuits.
void Apply(CircuitState& state, const Step& step) {
  switch (step.kind) {
    case Step::kPlace:
      // The parity of the number picks the kind, so a replay places the same kinds. The products
      // are taken before the remainder: component 36 is a bulb at x = 720 % 700 = 20.
      if (step.first % 2 == 0)
        PlaceComponent<Bulb>(state, 20 * step.first % 700, 40 * step.first % 500);
      else
        PlaceComponent<Resistor>(state, 30 * step.first % 700, 50 * step.first % 500);
      break;
    case Step::kWire:
      AddWire(state, PositionOfComponent(state, step.first),
              PositionOfComponent(state, step.second), step.pairing);
      break;
    case Step::kDeleteWire:
      // RemoveWireAt undoes the wire's merge but leaves the flagged wire in the list; the clean-up
      // that follows takes it out, so the counts agree again before they are checked.
      RemoveWireAt(state, PositionOfWire(state, step.first));
      PruneWiresAndNodes(state);
      break;
    case Step::kDeleteComponent:
      // Here the merges are not undone, so splitting the groups that met at this component is left
      // entirely to the clean-up.
      RemoveComponentAt(state, PositionOfComponent(state, step.first));
      PruneWiresAndNodes(state);
      break;
  }
}

// Picks the next step as the editor would allow it; a wire between terminals that already
// share a node is refused before AddWire, so it is never chosen.
class StepMaker {
 public:
  explicit StepMaker(unsigned seed) : random_(seed) {}

  Step Next(const CircuitState& state) {
    const int components = state.gComponents.Count();
    // Rolls 0 to 11 place a component, up to 59 add a wire, up to 87 delete a wire and the rest
    // delete a component. At 18 components the placing rolls add wires instead, and with no wires
    // left the wire deletions become component deletions.
    const int roll = Uniform(0, 99);
    if (components < 2 || (roll < 12 && components < 18)) return {Step::kPlace, ++placed_};
    if (roll < 60) {
      const int a = Uniform(1, components);
      // Draws from one position fewer and skips over a, which makes the two components differ with
      // equal chances: with 4 components and a = 2, draws 1, 2 and 3 become 1, 3 and 4.
      int b = Uniform(1, components - 1);
      if (b >= a) b += 1;
      const auto pairing = static_cast<TerminalPairing>(Uniform(1, 4));
      const Component& ca = *state.gComponents.At(a);
      const Component& cb = *state.gComponents.At(b);
      // Pairings 1 to 4 stand for terminals 1-1, 1-2, 2-1 and 2-2. Pairing 3, for example, gives 2
      // / 2 + 1 = 2 on a and 2 % 2 + 1 = 1 on b.
      const int32_t nodeA = TerminalNode(ca, (pairing - 1) / 2 + 1);
      const int32_t nodeB = TerminalNode(cb, (pairing - 1) % 2 + 1);
      // Node 0 means unconnected, so two free terminals may be wired although their numbers are
      // equal. A refused pair starts over with a new roll, which may yield another kind of step.
      if (nodeA != 0 && nodeA == nodeB) return Next(state);
      return {Step::kWire, ca.GetId(), cb.GetId(), pairing};
    }
    if (roll < 88 && !state.gWires.Empty())
      return {Step::kDeleteWire, state.gWires.At(Uniform(1, state.gWires.Count()))->GetId()};
    return {Step::kDeleteComponent, state.gComponents.At(Uniform(1, components))->GetId()};
  }

 private:
  // Both ends are included. The standard fixes mt19937's output for a seed but not how the
  // distribution uses it, so another standard library may produce other steps from the same seed.
  int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  std::mt19937 random_;
  int32_t placed_ = 0;
};

// Terminals without a wire are included, with node 0.
std::map<Terminal, int32_t> NodesOfTerminals(const CircuitState& state) {
  std::map<Terminal, int32_t> nodes;
  for (const auto& c : state.gComponents) {
    nodes[{c->GetId(), 1}] = c->GetNode1();
    nodes[{c->GetId(), 2}] = c->GetNode2();
  }
  return nodes;
}

// The groups of terminals joined by the wires, found without the model's code.
std::map<Terminal, Terminal> GroupsOfWires(const CircuitState& state) {
  // Each terminal points towards the root of its group, and a root points to itself. With at most
  // 18 components there are 36 terminals, so the chains need no shortening.
  std::map<Terminal, Terminal> parent;
  const auto find = [&](Terminal t) {
    while (parent.at(t) != t) t = parent.at(t);
    return t;
  };
  for (const auto& wire : state.gWires) {
    const Terminal a{wire->GetComponentA(), wire->GetTerminalNoA()};
    const Terminal b{wire->GetComponentB(), wire->GetTerminalNoB()};
    // try_emplace leaves a known terminal's parent alone; assigning here would cut it out of the
    // group it had already joined.
    parent.try_emplace(a, a);
    parent.try_emplace(b, b);
    // Root is linked to root, so whole groups join. If both ends already share a root, it is set
    // to itself and nothing changes.
    parent[find(a)] = find(b);
  }
  std::map<Terminal, Terminal> group;
  // Resolved after all the links are made, since a root found earlier may since have been attached
  // to another. Terminals without a wire do not appear in the result.
  for (const auto& [terminal, unused] : parent) group[terminal] = find(terminal);
  return group;
}

void ExpectNodesAreWireGroups(const CircuitState& state) {
  const std::map<Terminal, int32_t> nodes = NodesOfTerminals(state);
  const std::map<Terminal, Terminal> groups = GroupsOfWires(state);
  // These two maps check both directions: one group must not have two ids, and one id must not
  // cover two groups.
  std::map<Terminal, int32_t> idOfGroup;
  std::map<int32_t, Terminal> groupOfId;
  for (const auto& [terminal, node] : nodes) {
    const auto group = groups.find(terminal);
    if (group == groups.end()) {
      EXPECT_EQ(node, 0) << "terminal " << terminal.first << "." << terminal.second
                         << " has no wire";
      continue;
    }
    EXPECT_NE(node, 0);
    // The first terminal of a group stores its node, and later ones get that stored node back to
    // compare with. A group seen on node 3 and then on 5 fails at the second terminal.
    EXPECT_EQ(idOfGroup.try_emplace(group->second, node).first->second, node)
        << "one group, two nodes, at " << terminal.first << "." << terminal.second;
    EXPECT_EQ(groupOfId.try_emplace(node, group->second).first->second, group->second)
        << "two groups share node " << node;
  }

  // The records must match the ids in use exactly: none twice, none left over and, in the loop
  // below, none missing.
  std::set<int32_t> recorded;
  for (const NodeRecord& record : state.gNodes) {
    EXPECT_TRUE(recorded.insert(record.id).second) << "two records for node " << record.id;
    EXPECT_TRUE(groupOfId.contains(record.id)) << "record " << record.id << " for no node in use";
  }
  for (const auto& [id, group] : groupOfId)
    EXPECT_TRUE(recorded.contains(id)) << "node " << id << " has no record";
  EXPECT_EQ(state.gNodeCount, state.gNodes.Count());
  EXPECT_EQ(state.gWireCount, state.gWires.Count());
}

void ExpectWiresOnTheirNodes(const CircuitState& state) {
  const std::map<Terminal, int32_t> nodes = NodesOfTerminals(state);
  for (const auto& wire : state.gWires) {
    // A wire's own node number must agree with the terminals at both its ends, which also means
    // that the two ends are on one node.
    EXPECT_EQ(wire->GetNode(), nodes.at({wire->GetComponentA(), wire->GetTerminalNoA()}))
        << "wire " << wire->GetId();
    EXPECT_EQ(wire->GetNode(), nodes.at({wire->GetComponentB(), wire->GetTerminalNoB()}))
        << "wire " << wire->GetId();
  }
}

// A node whose remaining wired terminals all stayed in one group still has its id.
void ExpectUnsplitNodesKeptTheirIds(const std::map<Terminal, int32_t>& before,
                                    const CircuitState& state) {
  const std::map<Terminal, int32_t> after = NodesOfTerminals(state);
  // Maps each earlier node to the nodes its terminals are on now. Terminals whose component is
  // gone, or that have lost their last wire, say nothing about a split and are left out.
  std::map<int32_t, std::set<int32_t>> nowOn;
  for (const auto& [terminal, node] : before) {
    const auto still = after.find(terminal);
    if (node != 0 && still != after.end() && still->second != 0) nowOn[node].insert(still->second);
  }
  for (const auto& [old, ids] : nowOn) {
    // A node whose terminals went from 4 to just 9 fails. One now spread over 4 and 9 was split,
    // and which part keeps the id is not judged here.
    if (ids.size() == 1) {
      EXPECT_EQ(*ids.begin(), old) << "node " << old << " was not split";
    }
  }
}

// The fixture already brings in the test base class, so just the parameter interface is added;
// TestWithParam would bring in that base a second time.
class NodeFuzzTest : public CircuitFixture, public ::testing::WithParamInterface<unsigned> {};

TEST_P(NodeFuzzTest, NodesFollowTheWiresAndReplayTheSame) {
  StepMaker maker(GetParam());
  std::vector<Step> steps;
  for (int i = 0; i < 1000; ++i) {
    const Step step = maker.Next(state);
    // Must be taken before Apply, because the check for kept ids compares the nodes on either side
    // of the step.
    const std::map<Terminal, int32_t> before = NodesOfTerminals(state);
    Apply(state, step);
    steps.push_back(step);
    SCOPED_TRACE("step " + std::to_string(i) + ", kind " + std::to_string(step.kind));
    ExpectNodesAreWireGroups(state);
    if (step.kind == Step::kDeleteWire || step.kind == Step::kDeleteComponent) {
      ExpectWiresOnTheirNodes(state);
      ExpectUnsplitNodesKeptTheirIds(before, state);
    }
    // Leaves at the first bad step, so the trace names the one that broke the circuit and not
    // those that inherit the damage.
    if (HasFailure()) return;
  }

  // The replay gets its own board and an empty state, so its serials count from the beginning
  // again.
  CartoonBox otherBoard;
  assets::LoadTemplatePictures(otherBoard);
  CircuitState replay(otherBoard);
  for (const Step& step : steps) Apply(replay, step);
  // The keys contain component ids, so this also requires the replay to number its components
  // alike.
  EXPECT_EQ(NodesOfTerminals(replay), NodesOfTerminals(state));
  std::vector<int32_t> replayed;
  for (const NodeRecord& record : replay.gNodes) replayed.push_back(record.id);
  // The order of the records is compared as well, not just the set of ids.
  EXPECT_EQ(replayed, RecordIds());
  // Equal serials mean that the next new node would get the same id in both circuits.
  EXPECT_EQ(replay.gNodeSerial, state.gNodeSerial);
}

// Everything the node operations write, reference marks included.
std::string Describe(const CircuitState& state) {
  std::string out;
  for (const auto& c : state.gComponents)
    out += "c" + std::to_string(c->GetId()) + ":" + std::to_string(c->GetNode1()) + "," +
           std::to_string(c->GetNode2()) + " ";
  for (const auto& w : state.gWires)
    out += "w" + std::to_string(w->GetId()) + ":" + std::to_string(w->GetNode()) + "," +
           std::to_string(w->GetAbsorbedNode()) + "," + std::to_string(w->GetMergedInto()) + "," +
           std::to_string(w->GetDeleted()) + " ";
  for (const NodeRecord& r : state.gNodes)
    out += "n" + std::to_string(r.id) + ":" + std::to_string(r.isReference) + " ";
  return out + "serial " + std::to_string(state.gNodeSerial) + " count " +
         std::to_string(state.gNodeCount) + " wires " + std::to_string(state.gWireCount);
}

// The deletions as delete mode and the replay make them, regrouping the nodes they met.
void ApplyDeletingLocally(CircuitState& state, const Step& step) {
  if (step.kind == Step::kDeleteWire) {
    const int position = PositionOfWire(state, step.first);
    Wire& wire = *state.gWires.At(position);
    wire.SetDeleted(1);
    state.gWireCount -= 1;
    DropWireAndRegroup(state, position);
  } else if (step.kind == Step::kDeleteComponent) {
    const int index = PositionOfComponent(state, step.first);
    std::vector<Wire*> flagged;
    for (Wire* wire : state.wiresAt.Of(step.first)) {
      wire->SetDeleted(1);
      state.gWireCount -= 1;
      flagged.push_back(wire);
    }
    state.nodeMembers.Forget();
    state.gComponents.Remove(index);
    DropComponentWiresAndRegroup(state, step.first, flagged);
  } else {
    Apply(state, step);
  }
}

// The regrouping of the nodes a deletion met leaves what the whole clean-up leaves, and
// the whole clean-up after it changes nothing: which is why the replay passes over the
// clean-up of a record that names no wire after a deletion, and why delete mode's own
// clean-up after one changes only the solver's marks.
TEST_P(NodeFuzzTest, RegroupingTheNodesADeletionMetIsTheWholeCleanUp) {
  StepMaker maker(GetParam());
  CartoonBox otherBoard;
  assets::LoadTemplatePictures(otherBoard);
  CircuitState local(otherBoard);
  for (int i = 0; i < 1000; ++i) {
    const Step step = maker.Next(state);
    SCOPED_TRACE("step " + std::to_string(i) + ", kind " + std::to_string(step.kind));
    Apply(state, step);
    ApplyDeletingLocally(local, step);
    ASSERT_EQ(Describe(local), Describe(state));
    if (step.kind == Step::kDeleteWire || step.kind == Step::kDeleteComponent) {
      PruneWiresAndNodes(local);
      ASSERT_EQ(Describe(local), Describe(state));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, NodeFuzzTest, ::testing::Values(1u, 2u, 3u, 2024u, 77777u));

}  // namespace
