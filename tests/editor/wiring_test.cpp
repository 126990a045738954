// Drawing wires from terminal to terminal: the pairing and the two component
// ids come from where the drag started and the last terminal entered; a wire
// between terminals already on one node is refused at once.
#include "editor/records.h"
#include "window_fixture.h"

namespace {

// Three bulbs, ids 1, 2 and 3, side by side and unwired.
class WiringTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    for (QPoint at : {QPoint(150, 200), QPoint(350, 200), QPoint(250, 420)})
      Place("单选框_电灯", at);
    ASSERT_EQ(S().gComponents.Count(), 3);
  }

  // Component ids are their places in the list here.
  int32_t Terminal(int id, int n) { return n == 1 ? C(id).GetTerminal1() : C(id).GetTerminal2(); }
  int32_t Node(int id, int n) { return n == 1 ? C(id).GetNode1() : C(id).GetNode2(); }
};

struct PairingCase {
  const char* name;
  int fromId, fromTerminal, toId, toTerminal;
  uint8_t pairing;
};

void PrintTo(const PairingCase& drag, std::ostream* out) { *out << drag.name; }

class PairingTest : public WiringTest, public ::testing::WithParamInterface<PairingCase> {};

TEST_P(PairingTest, PairingAndIdsFollowTheDragsDirection) {
  const PairingCase& drag = GetParam();
  const int records = S().gLog.Count();
  Wire(Terminal(drag.fromId, drag.fromTerminal), Terminal(drag.toId, drag.toTerminal));
  ASSERT_EQ(S().gLog.Count(), records + 1);
  EXPECT_EQ(S().gLog.At(records + 1), AddWireRecord(drag.pairing, drag.fromId, drag.toId));
  ASSERT_EQ(S().gWires.Count(), 1);
  const ::Wire& wire = *S().gWires.At(1);
  EXPECT_EQ(wire.GetComponentA(), drag.fromId);
  EXPECT_EQ(wire.GetComponentB(), drag.toId);
  EXPECT_EQ(wire.GetTerminalObjectA(), Terminal(drag.fromId, drag.fromTerminal));
  EXPECT_EQ(wire.GetTerminalObjectB(), Terminal(drag.toId, drag.toTerminal));
  ASSERT_EQ(S().gNodes.Count(), 1);
  const int32_t node = S().gNodes.At(1).id;
  EXPECT_EQ(Node(drag.fromId, drag.fromTerminal), node);
  EXPECT_EQ(Node(drag.toId, drag.toTerminal), node);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(S().gPickStart, 0);
  EXPECT_EQ(S().gPickEnd, 0);
}

INSTANTIATE_TEST_SUITE_P(Drags, PairingTest,
                         ::testing::Values(PairingCase{"minus3_to_plus1", 3, 2, 1, 1, 3},
                                           PairingCase{"plus1_to_minus3", 1, 1, 3, 2, 2},
                                           PairingCase{"plus1_to_plus2", 1, 1, 2, 1, 1},
                                           PairingCase{"minus2_to_minus3", 2, 2, 3, 2, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WiringTest, WireBetweenTerminalsOnOneNodeIsRefusedAtOnce) {
  Wire(Terminal(1, 1), Terminal(2, 1));
  Wire(Terminal(2, 1), Terminal(3, 1));
  ASSERT_EQ(Node(1, 1), Node(3, 1));
  S().gModified = 0;  // as a save leaves it
  const int records = S().gLog.Count();
  const QImage canvas = Board().Canvas().copy();

  // The rubber band is drawn inverted at every move; no redraw wipes the last one.
  const QPoint from = Centre(Terminal(3, 1));
  const QPoint to = Centre(Terminal(1, 1));
  Drag(from, to);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, "已连通，不要重复画线！");
  EXPECT_EQ(messages[0].flags, 0x30);
  EXPECT_EQ(messages[0].caption, "温馨提示：");
  EXPECT_EQ(S().gModified, 0);
  EXPECT_EQ(S().gLog.Count(), records);
  EXPECT_EQ(S().gWires.Count(), 2);
  EXPECT_EQ(S().gPickStart, 0);
  EXPECT_EQ(S().gPickEnd, 0);
  EXPECT_EQ(S().gButtonDown, 0);
  EXPECT_NE(Board().Canvas(), canvas);
  EXPECT_TRUE(Inked(from + (to - from) / 2));

  // The next click redraws as usual and wipes the band.
  Click(QPoint(650, 120));
  EXPECT_FALSE(Inked(from + (to - from) / 2));
  EXPECT_EQ(messages.size(), 1u);
}

TEST_F(WiringTest, DragBetweenTheTerminalsOfOneComponentMakesNoWire) {
  S().gModified = 0;
  const int records = S().gLog.Count();
  Wire(Terminal(2, 1), Terminal(2, 2));
  EXPECT_EQ(S().gWires.Count(), 0);
  EXPECT_EQ(S().gLog.Count(), records);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(S().gModified, 1);
  EXPECT_EQ(C(2).GetNode1(), 0);
  EXPECT_EQ(C(2).GetNode2(), 0);
}

TEST_F(WiringTest, WireGoesToTheLastTerminalEnteredThoughTheReleaseIsOverTheEmptyBoard) {
  const QPoint empty(650, 120);
  ASSERT_EQ(Board().ObjectAt(empty.x(), empty.y()), 0);
  Press(Centre(Terminal(1, 2)));
  MoveTo(Centre(Terminal(1, 2)) + QPoint(0, 30));
  MoveTo(Centre(Terminal(2, 1)));
  MoveTo(empty);
  Release(empty);
  ASSERT_EQ(S().gWires.Count(), 1);
  EXPECT_EQ(S().gLog.At(S().gLog.Count()), AddWireRecord(3, 1, 2));
  EXPECT_EQ(S().gWires.At(1)->GetTerminalObjectB(), Terminal(2, 1));
}

}  // namespace
