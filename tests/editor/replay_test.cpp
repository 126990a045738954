// The replay rebuilds the circuit from the records in force alone: the same records give
// the same ids, names, places and wires, whatever stands between them that builds nothing.
#include <vector>

#include "document_fixture.h"
#include "platform/text.h"

namespace {

class ReplayTest : public DocumentTest {
 protected:
  // A source, a bulb and a resistor; the bulb wired to the source by both terminals.
  const std::vector<Bytes> circuit = {
      AddComponentRecord(100, 300, "电源1"),
      AddComponentRecord(400, 300, "灯泡2"),
      AddComponentRecord(600, 150, "电阻3"),
      AddWireRecord(1, 1, 2),
      AddWireRecord(4, 1, 2),
      MoveComponentRecord(650, 200, 3),
  };

  std::string CircuitOf(const std::vector<Bytes>& records) {
    Bytes body;
    for (const Bytes& record : records) body += record + "$$";
    EXPECT_TRUE(Read(DocumentBytes(body)));
    return DescribeCircuit();
  }

  static std::vector<Bytes> With(std::vector<Bytes> records, std::size_t at, const Bytes& extra) {
    records.insert(records.begin() + static_cast<std::ptrdiff_t>(at), extra);
    return records;
  }
};

// Blank records (the compaction's stand-ins) and deletions naming nothing leave every id,
// name, place, wire and node as the records without them give.
TEST_F(ReplayTest, RecordsThatBuildNothingChangeNothing) {
  const std::string plain = CircuitOf(circuit);
  struct Case {
    const char* what;
    Bytes record;
    std::size_t at;
  };
  const Case cases[] = {
      {"blank first", kBlankRecord, 0},
      {"blank between the components", kBlankRecord, 1},
      {"blank before the wires", kBlankRecord, 3},
      {"blank last", kBlankRecord, circuit.size()},
      {"deletion of component 9", DeleteComponentRecord(9), 5},
      {"deletion of component 0", DeleteComponentRecord(0), 5},
      {"deletion of wire 9", DeleteWireRecord(9), 5},
      {"deletion of a wire before any wire", DeleteWireRecord(1), 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(CircuitOf(With(circuit, c.at, c.record)), plain);
  }
  // Undoing a blank record in force leaves the circuit as it was.
  CircuitOf(With(circuit, circuit.size(), kBlankRecord));
  W().OnFileToolbarClicked(6);
  EXPECT_EQ(DescribeCircuit(), plain);
}

TEST_F(ReplayTest, TheLaterOfTwoRatingsRecordsStands) {
  CircuitOf({AddComponentRecord(300, 300, "灯泡1"), SetRatingsRecord(3, 12, 0.8f, 1),
             SetRatingsRecord(4.5f, 15, 0.9f, 1)});
  EXPECT_FLOAT_EQ(C(1).GetRatedVoltage(), 4.5f);
  EXPECT_FLOAT_EQ(C(1).GetRatedResistance(), 15);
  EXPECT_FLOAT_EQ(C(1).GetMaxCurrent(), 0.9f);
}

// Undo rebuilds from the first record: a deleted component comes back with its id, its
// name and its wires, a deleted wire with its id and handles, and redo deletes them again.
TEST_F(ReplayTest, UndoingADeletionBringsBackIdsNamesAndWires) {
  Component& source = Place("单选框_电源", QPoint(150, 240));
  Component& bulb = Place("单选框_电灯", QPoint(450, 240));
  Place("单选框_电阻", QPoint(450, 420));
  Wire(source.GetTerminal1(), bulb.GetTerminal1());
  Wire(source.GetTerminal2(), bulb.GetTerminal2());
  Wire(bulb.GetTerminal1(), C(3).GetTerminal1());
  ASSERT_EQ(S().gWires.Count(), 3);
  const std::string built = DescribeCircuit();

  Choose("单选框_删除");
  Click(Centre(bulb.GetBody()));
  ASSERT_EQ(S().gComponents.Count(), 2);
  ASSERT_TRUE(S().gWires.Empty());
  const std::string deleted = DescribeCircuit();
  W().OnFileToolbarClicked(6);
  EXPECT_EQ(DescribeCircuit(), built);
  EXPECT_EQ(C(2).GetName(), "灯泡2");
  Hover(C(1).GetBody());  // lifts the redo limit over the deletion
  W().OnFileToolbarClicked(7);
  EXPECT_EQ(DescribeCircuit(), deleted);
  W().OnFileToolbarClicked(6);

  Choose("单选框_删除");
  Click(Centre(S().gWires.At(2)->GetHandle(1)));
  ASSERT_EQ(S().gWires.Count(), 2);
  EXPECT_EQ(S().gWires.At(2)->GetId(), 3);
  EXPECT_FLOAT_EQ(C(2).GetCurrent(), 0.0f);
  W().OnFileToolbarClicked(6);
  EXPECT_EQ(DescribeCircuit(), built);
  EXPECT_GT(C(2).GetCurrent(), 0.0f);
}

TEST_F(ReplayTest, UndoAndRedoCloseAnOpenedSwitch) {
  Component& source = Place("单选框_电源", QPoint(150, 240));
  Component& key = Place("单选框_开关", QPoint(450, 120));
  Component& bulb = Place("单选框_电灯", QPoint(450, 360));
  Wire(source.GetTerminal1(), key.GetTerminal1());
  Wire(key.GetTerminal2(), bulb.GetTerminal1());
  Wire(bulb.GetTerminal2(), source.GetTerminal2());
  ASSERT_GT(bulb.GetCurrent(), 0.0f);
  DoubleClick(PointOn(key.GetBody()));
  ASSERT_EQ(key.IsOpen(), 1);
  ASSERT_LT(C(3).GetCurrent(), 1e-6f);

  W().OnFileToolbarClicked(6);
  EXPECT_EQ(C(2).IsOpen(), 0);
  Hover(C(1).GetBody());
  W().OnFileToolbarClicked(7);
  ASSERT_EQ(S().gWires.Count(), 3);
  EXPECT_EQ(C(2).IsOpen(), 0);
  EXPECT_FLOAT_EQ(C(2).GetResistance(), 0.1f);
  EXPECT_GT(C(3).GetCurrent(), 0.0f);
}

// The recorded point is the mouse point of a drag of the body; over the slider it still
// moves the rheostat whole, and its slider comes back to the body's top-left.
TEST_F(ReplayTest, AMoveRecordMovesTheRheostatWholeEvenOverItsSlider) {
  const Bytes placed = AddComponentRecord(100, 100, "变阻器1");
  CircuitOf({placed});
  ASSERT_EQ(Board().ObjectAt(210, 112), C(1).GetSlider());  // the point lies on the slider
  CircuitOf({placed, MoveComponentRecord(210, 112, 1)});
  for (const int object : {C(1).GetBody(), C(1).GetSlider()}) {
    EXPECT_EQ(BoardGetObjectLeft(Board(), object), 140);  // the point less the body's grip
    EXPECT_EQ(BoardGetObjectTop(Board(), object), 72);
  }
  EXPECT_EQ(BoardGetObjectLeft(Board(), C(1).GetTerminal1()), 348);
}

TEST_F(ReplayTest, NoRecordInForceLeavesAnEmptyWhiteBoard) {
  BuildLitBulb();
  Board().SetBackColor(0x80);
  // Board ids start again from 1, so no mark of a gesture may outlive the replay.
  S().gSelectedComponent = 2;
  S().gHitObject = C(2).GetBody();
  S().gHitWireHandle = S().gWires.At(1)->GetHandle(1);
  S().gPickStart = C(1).GetTerminal1();
  S().gPickEnd = C(2).GetTerminal1();
  for (int i = 0; i < 4; ++i) W().OnFileToolbarClicked(6);
  ASSERT_EQ(S().gLogCount, 0);
  EXPECT_TRUE(S().gComponents.Empty());
  EXPECT_TRUE(S().gWires.Empty());
  EXPECT_TRUE(S().gNodes.Empty());
  EXPECT_EQ(Board().ObjectAt(450, 240), 0);
  EXPECT_EQ(Board().BackColor(), 0xFFFFFFu);
  EXPECT_EQ(S().gComponentSerial + S().gWireSerial + S().gNodeSerial, 0);
  EXPECT_EQ(S().gNodeCount + S().gWireCount, 0);
  EXPECT_EQ(S().gSelectedComponent, 0);
  EXPECT_EQ(S().gHitObject, 0);
  EXPECT_EQ(S().gHitWireHandle, 0);
  EXPECT_EQ(S().gPickStart, 0);
  EXPECT_EQ(S().gPickEnd, 0);
}

}  // namespace
