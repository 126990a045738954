// Electrical nodes: joining by AddWire, splitting by the deletions and their clean-up.
#include <gmock/gmock.h>

#include <vector>

#include "model/circuit/terminal_groups.h"
#include "tests/model/circuit_fixture.h"

namespace {

using ::testing::ElementsAre;

class NodesTest : public CircuitFixture {
 protected:
  static int32_t Node(const Component& c, int terminal) { return TerminalNode(c, terminal); }
};

TEST_F(NodesTest, FirstWireBetweenFreeTerminalsCreatesNodeOne) {
  Component& a = Place(100, 100);
  Component& b = Place(300, 100);
  state.gPickStart = a.GetTerminal1();
  state.gPickEnd = b.GetTerminal1();

  const Wire& wire = Join(a, 1, b, 1);

  EXPECT_EQ(state.gNodeSerial, 1);
  EXPECT_EQ(state.gNodeCount, 1);
  ASSERT_EQ(state.gNodes.Count(), 1);
  EXPECT_EQ(state.gNodes.At(1).id, 1);
  EXPECT_EQ(state.gNodes.At(1).isReference, 0);
  EXPECT_EQ(state.gNodes.At(1).potential, 0);
  EXPECT_EQ(Node(a, 1), 1);
  EXPECT_EQ(Node(b, 1), 1);
  EXPECT_EQ(Node(a, 2), 0);
  EXPECT_EQ(wire.GetId(), 1);
  EXPECT_EQ(wire.GetNode(), 1);
  EXPECT_EQ(wire.GetAbsorbedNode(), 0);
  EXPECT_EQ(wire.GetMergedInto(), 0);
  EXPECT_EQ(wire.GetComponentA(), a.GetId());
  EXPECT_EQ(wire.GetComponentB(), b.GetId());
  EXPECT_NE(wire.GetHandle(1), 0);
  EXPECT_NE(wire.GetHandle(2), 0);
  EXPECT_EQ(state.gWireCount, 1);
  EXPECT_EQ(state.gPickStart, 0);
  EXPECT_EQ(state.gPickEnd, 0);
}

TEST_F(NodesTest, PairingChoosesTheTerminals) {
  struct Case {
    TerminalPairing pairing;
    int terminalA, terminalB;
  };
  for (const Case& c : {Case{1, 1, 1}, Case{2, 1, 2}, Case{3, 2, 1}, Case{4, 2, 2}}) {
    SCOPED_TRACE(int(c.pairing));
    Component& a = Place(100, 100);
    Component& b = Place(300, 100);
    AddWire(state, IndexOf(a), IndexOf(b), c.pairing);
    const Wire& wire = *state.gWires.Items().back();

    EXPECT_EQ(wire.GetTerminalNoA(), c.terminalA);
    EXPECT_EQ(wire.GetTerminalNoB(), c.terminalB);
    EXPECT_EQ(wire.GetTerminalObjectA(), c.terminalA == 1 ? a.GetTerminal1() : a.GetTerminal2());
    EXPECT_EQ(wire.GetTerminalObjectB(), c.terminalB == 1 ? b.GetTerminal1() : b.GetTerminal2());
    EXPECT_EQ(Node(a, c.terminalA), state.gNodeSerial);
    EXPECT_EQ(Node(b, c.terminalB), state.gNodeSerial);
    EXPECT_EQ(Node(a, 3 - c.terminalA), 0);
    EXPECT_EQ(Node(b, 3 - c.terminalB), 0);
  }
  EXPECT_EQ(state.gNodeCount, 4);
  EXPECT_EQ(state.gWireSerial, 4);
}

TEST_F(NodesTest, FreeTerminalJoinsTheOtherNodeFromEitherEnd) {
  Component& a = Place();
  Component& b = Place();
  Component& c = Place();
  Component& d = Place();
  Join(a, 1, b, 1);  // node 1

  const Wire& fromFree = Join(c, 2, b, 1);
  EXPECT_EQ(Node(c, 2), 1);
  EXPECT_EQ(fromFree.GetNode(), 1);

  const Wire& toFree = Join(a, 1, d, 2);
  EXPECT_EQ(Node(d, 2), 1);
  EXPECT_EQ(toFree.GetNode(), 1);
  EXPECT_EQ(toFree.GetAbsorbedNode(), 0);
  EXPECT_THAT(RecordIds(), ElementsAre(1));
  EXPECT_EQ(state.gNodeSerial, 1);
}

// A pair on one node, a bridge with both terminals on the other, then a wire between them
// dragged from either side: the node where the drag started survives.
TEST_F(NodesTest, MergeMovesEveryTerminalOfBsNodeToAs) {
  for (const bool fromNodeOne : {true, false}) {
    SCOPED_TRACE(fromNodeOne ? "dragged from node 1" : "dragged from node 2");
    const int32_t first = state.gNodeSerial + 1;  // the pair's node; the bridge's is first + 1
    Component& a = Place();
    Component& b = Place();
    Component& c = Place();
    Component& bridge = Place();
    const Wire& older = Join(a, 1, b, 1);
    const Wire& bridgeWire = Join(c, 1, bridge, 1);
    Join(bridge, 2, c, 1);
    const std::size_t recordsBefore = RecordIds().size();
    const Wire& merge = fromNodeOne ? Join(b, 1, c, 1) : Join(c, 1, b, 1);

    const int32_t survivor = fromNodeOne ? first : first + 1;
    const int32_t absorbed = fromNodeOne ? first + 1 : first;
    for (const Component* component : {&a, &b, &c}) EXPECT_EQ(Node(*component, 1), survivor);
    EXPECT_EQ(Node(bridge, 1), survivor);
    EXPECT_EQ(Node(bridge, 2), survivor);
    EXPECT_EQ(RecordIds().size(), recordsBefore - 1);
    EXPECT_EQ(RecordIds().back(), survivor);
    EXPECT_EQ(state.gNodeCount, state.gNodes.Count());
    EXPECT_EQ(merge.GetNode(), survivor);
    EXPECT_EQ(merge.GetAbsorbedNode(), absorbed);
    EXPECT_EQ(older.GetMergedInto(), fromNodeOne ? 0 : survivor);
    EXPECT_EQ(bridgeWire.GetMergedInto(), fromNodeOne ? survivor : 0);
  }
}

TEST_F(NodesTest, NewNodeIdsAreNeverHandedOutTwice) {
  std::vector<Component*> c;
  for (int i = 0; i < 8; ++i) c.push_back(&Place());
  for (int i = 0; i < 8; i += 2) Join(*c[i], 1, *c[i + 1], 1);  // nodes 1 to 4
  Join(*c[0], 1, *c[6], 1);                                     // node 4 merged into 1
  Join(*c[0], 2, *c[1], 2);

  EXPECT_EQ(Node(*c[0], 2), 5);
  EXPECT_THAT(RecordIds(), ElementsAre(1, 2, 3, 5));
}

// The case the merge has no record for nB cannot arise from the three node operations;
// it is made by hand here to show the wire is still added and nothing fails.
TEST_F(NodesTest, MergeWithoutARecordForBsNodeStillAddsTheWire) {
  Component& a = Place();
  Component& b = Place();
  Component& c = Place();
  Component& d = Place();
  Join(a, 1, b, 1);  // node 1
  Join(c, 1, d, 1);  // node 2
  d.SetNode2(9);     // no record

  const Wire& wire = Join(a, 1, d, 2);

  EXPECT_EQ(state.gWires.Count(), 3);
  EXPECT_EQ(Node(d, 2), 1);
  EXPECT_EQ(wire.GetNode(), 1);
  EXPECT_THAT(RecordIds(), ElementsAre(1, 2));
  EXPECT_EQ(state.gNodeCount, 2);
}

TEST_F(NodesTest, MergeWithFewerThanTwoRecordsStopsEarly) {
  Component& a = Place();
  Component& b = Place();
  Component& c = Place();
  Join(a, 1, b, 1);  // node 1, the only record
  c.SetNode1(7);
  state.gPickStart = 11;
  state.gPickEnd = 12;

  const Wire& wire = Join(a, 1, c, 1);

  EXPECT_EQ(state.gWires.Count(), 2);
  EXPECT_EQ(wire.GetNode(), 0);
  EXPECT_EQ(Node(c, 1), 7);
  EXPECT_EQ(state.gPickStart, 11);
  EXPECT_EQ(state.gPickEnd, 12);
}

// Regression: a wire between two terminals of one node used to merge the node into itself
// and drop its record while its terminals still named it.
TEST_F(NodesTest, WireWithinOneNodeKeepsItsRecord) {
  Component& a = Place();
  Component& b = Place();
  Component& c = Place();
  Join(a, 1, b, 1);
  Join(b, 1, c, 1);

  const Wire& wire = Join(a, 1, c, 1);

  EXPECT_THAT(RecordIds(), ElementsAre(1));
  EXPECT_EQ(wire.GetNode(), 1);
  EXPECT_EQ(wire.GetAbsorbedNode(), 0);
}

class SplitTest : public NodesTest {
 protected:
  // Two pairs on nodes 1 and 2, then a wire from b to c that merges node 2 into node 1.
  void TwoGroupsMerged() {
    a = &Place();
    b = &Place();
    c = &Place();
    d = &Place();
    left = &Join(*a, 1, *b, 1);
    right = &Join(*c, 1, *d, 1);
    merge = &Join(*b, 1, *c, 1);
  }
  Component *a = nullptr, *b = nullptr, *c = nullptr, *d = nullptr;
  Wire *left = nullptr, *right = nullptr, *merge = nullptr;
};

TEST_F(SplitTest, DeletingTheMergingWireGivesTheAbsorbedNodeBack) {
  TwoGroupsMerged();
  ASSERT_EQ(Node(*d, 1), 1);

  DeleteWire(*merge);

  EXPECT_EQ(Node(*a, 1), 1);
  EXPECT_EQ(Node(*b, 1), 1);
  EXPECT_EQ(Node(*c, 1), 2);
  EXPECT_EQ(Node(*d, 1), 2);
  EXPECT_THAT(RecordIds(), ElementsAre(1, 2));
  EXPECT_EQ(state.gNodeCount, 2);
  EXPECT_EQ(state.gWires.Count(), 2);
  EXPECT_EQ(state.gWireCount, 2);
  EXPECT_EQ(right->GetNode(), 2);
  EXPECT_EQ(right->GetMergedInto(), 0);
}

// Regression: the split used to append a second record 2 here, once the first deletion had
// left the right-hand wire pointing at node 1.
TEST_F(SplitTest, LaterDeletionOfTheAbsorbedSideLeavesOneRecordPerNode) {
  TwoGroupsMerged();
  DeleteWire(*merge);

  DeleteWire(*right);

  EXPECT_EQ(Node(*c, 1), 0);
  EXPECT_EQ(Node(*d, 1), 0);
  EXPECT_THAT(RecordIds(), ElementsAre(1));
  EXPECT_EQ(state.gNodeCount, 1);
}

TEST_F(SplitTest, UndoWireMergeSplitsBeforeTheCleanUp) {
  TwoGroupsMerged();

  RemoveWire(WirePosition(*merge));

  EXPECT_EQ(Node(*b, 1), 1);
  EXPECT_EQ(Node(*c, 1), 2);
  EXPECT_THAT(RecordIds(), ElementsAre(1, 2));
}

TEST_F(SplitTest, SplitOffPartTakesTheNextSerialWhenNothingWasAbsorbed) {
  std::vector<Component*> chain;
  for (int i = 0; i < 4; ++i) chain.push_back(&Place());
  Join(*chain[0], 1, *chain[1], 1);
  const Wire& middle = Join(*chain[1], 1, *chain[2], 1);
  Join(*chain[2], 1, *chain[3], 1);

  DeleteWire(middle);

  EXPECT_EQ(Node(*chain[0], 1), 1);
  EXPECT_EQ(Node(*chain[1], 1), 1);
  EXPECT_EQ(Node(*chain[2], 1), 2);
  EXPECT_EQ(Node(*chain[3], 1), 2);
  EXPECT_EQ(state.gNodeSerial, 2);
  EXPECT_THAT(RecordIds(), ElementsAre(1, 2));
}

TEST_F(SplitTest, AbsorbedIdComesBackAfterLaterMerges) {
  TwoGroupsMerged();   // node 2 absorbed into 1
  DeleteWire(*merge);  // node 2 given back
  Join(*b, 2, *c, 2);  // node 3
  Join(*b, 1, *c, 1);  // node 2 absorbed again, by a second wire
  const Wire& second = *state.gWires.Items().back();
  Component& e = Place();
  Component& f = Place();
  Join(e, 1, f, 1);   // node 4
  Join(e, 1, *a, 1);  // node 1 absorbed into 4

  DeleteWire(second);  // gives node 2 back although node 1 has since merged into 4

  EXPECT_EQ(Node(*a, 1), 4);
  EXPECT_EQ(Node(*c, 1), 2);
  EXPECT_EQ(Node(*b, 2), 3);
}

TEST_F(SplitTest, LeafWireDeletionKeepsTheGroupsId) {
  TwoGroupsMerged();

  DeleteWire(*left);  // a falls off; b, c and d stay joined

  EXPECT_EQ(Node(*a, 1), 0);
  EXPECT_EQ(Node(*b, 1), 1);
  EXPECT_EQ(Node(*d, 1), 1);
  EXPECT_THAT(RecordIds(), ElementsAre(1));
}

TEST_F(SplitTest, OnlyWireBetweenTwoTerminalsLeavesBothUnconnected) {
  Component& p = Place();
  Component& q = Place();
  const Wire& wire = Join(p, 2, q, 1);

  DeleteWire(wire);

  EXPECT_EQ(Node(p, 2), 0);
  EXPECT_EQ(Node(q, 1), 0);
  EXPECT_TRUE(state.gNodes.Empty());
  EXPECT_EQ(state.gNodeCount, 0);
  EXPECT_TRUE(state.gWires.Empty());
}

// Regression: two groups that met only at a deleted component's terminal used to keep one
// node, so the solver joined circuits that were no longer connected.
TEST_F(SplitTest, ComponentDeletionSplitsTheGroupsThatMetAtIt) {
  Component& hub = Place();
  Component& p = Place();
  Component& q = Place();
  Component& r = Place();
  Component& s = Place();
  Join(p, 1, q, 1);    // node 1
  Join(r, 1, s, 1);    // node 2
  Join(q, 1, hub, 1);  // hub joins node 1
  Join(s, 1, hub, 1);  // node 1 absorbed into 2
  Join(p, 2, hub, 2);  // node 3, on the hub's other terminal
  Join(r, 2, hub, 2);
  ASSERT_EQ(Node(p, 1), Node(r, 1));

  DeleteComponent(hub);

  EXPECT_EQ(Node(p, 1), 2);  // the part holding the node's first terminal keeps it
  EXPECT_EQ(Node(q, 1), 2);
  EXPECT_EQ(Node(r, 1), 4);
  EXPECT_EQ(Node(s, 1), 4);
  EXPECT_EQ(Node(p, 2), 0);
  EXPECT_EQ(Node(r, 2), 0);
  EXPECT_THAT(RecordIds(), ElementsAre(2, 4));
  EXPECT_EQ(state.gWireCount, 2);
  EXPECT_EQ(state.gWires.Count(), 2);
}

TEST_F(SplitTest, CleanUpClearsTheReferenceMarks) {
  TwoGroupsMerged();
  Join(*a, 2, *b, 2);
  for (NodeRecord& record : state.gNodes) record.isReference = 1;

  DeleteWire(*left);

  ASSERT_EQ(state.gNodes.Count(), 2);
  for (const NodeRecord& record : state.gNodes) EXPECT_EQ(record.isReference, 0);
}

TEST_F(SplitTest, CleanUpWithNothingDeletedChangesNothing) {
  TwoGroupsMerged();
  const std::vector<int32_t> before = RecordIds();

  PruneWiresAndNodes(state);

  EXPECT_EQ(RecordIds(), before);
  EXPECT_EQ(Node(*d, 1), 1);
  EXPECT_EQ(state.gNodeSerial, 2);
  EXPECT_EQ(state.gWires.Count(), 3);
}

}  // namespace
