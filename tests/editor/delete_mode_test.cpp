// Delete mode: one click deletes a component with its wires, or a wire by its
// first bend handle; the mode ends at that release whatever was hit.
#include "assets/assets.h"
#include "editor/records.h"
#include "platform/tool_bar.h"
#include "platform/unit.h"
#include "window_fixture.h"

namespace {

// A power source (id 1) with two wires on its plus pole, to bulbs 2 and 3, and one on its
// minus pole, to bulb 2; the last wire runs down and right from the minus pole.
class DeleteModeTest : public WindowTest {
 public:
  // Where the click of a case lands.
  QPoint BodyOfTheSource() { return PointOn(source->GetBody()); }
  QPoint MinusWireHandle1() { return PointOn(minusWire->GetHandle(1)); }
  QPoint MinusWireHandle2() { return PointOn(minusWire->GetHandle(2)); }
  QPoint PlusTerminalOfTheLowerBulb() { return Centre(lower->GetTerminal1()); }
  QPoint EmptyBoard() { return QPoint(650, 520); }

 protected:
  // The order of placing and wiring fixes the ids the cases expect: source 1, lower bulb 2, upper
  // bulb 3, and wires 1 to 3. The list counts from 1, so At(3) is the wire made last, from the
  // minus pole.
  void SetUp() override {
    WindowTest::SetUp();
    source = &Place("单选框_电源", QPoint(150, 240));
    lower = &Place("单选框_电灯", QPoint(450, 400));
    upper = &Place("单选框_电灯", QPoint(450, 150));
    Wire(source->GetTerminal1(), lower->GetTerminal1());
    Wire(source->GetTerminal1(), upper->GetTerminal1());
    Wire(source->GetTerminal2(), lower->GetTerminal2());
    ASSERT_EQ(S().gWires.Count(), 3);
    ASSERT_EQ(S().gWireCount, 3);
    minusWire = S().gWires.At(3).get();
  }

  // Chooses delete mode and clicks; checks that the mode ended as it always does.
  void DeleteAt(QPoint at) {
    // The modified flag is cleared and the sounds are counted before the click, so that the flag
    // and the one new sound must come from it. Clicks that hit nothing pass through here too and
    // must meet the same checks. A failed ASSERT leaves only this helper; the calling test runs
    // on.
    Choose("单选框_删除");
    ASSERT_EQ(UnitMousePointer(Board()), kPointerArrowQuestion);
    S().gModified = 0;
    const size_t played = sounds.size();
    Click(at);
    EXPECT_NE(ToolBarGetButtonState(W().ComponentToolBar(), button::kDelete), kButtonChecked);
    EXPECT_EQ(S().gModified, 1);
    ASSERT_EQ(sounds.size(), played + 1);
    EXPECT_EQ(sounds.back(), assets::DeleteSound());
    EXPECT_EQ(UnitMousePointer(Board()), kPointerDefault);
    EXPECT_EQ(Board().cursor().shape(), Qt::ArrowCursor);
  }

  // Answers the records logged since the count was taken; an empty result means that the click
  // logged nothing. The count must not exceed the log's present length.
  std::vector<Bytes> RecordsAfter(int count) {
    return std::vector<Bytes>(S().gLog.Items().begin() + count, S().gLog.Items().end());
  }

  // The deletion takes an object out of these lists, so the tests copy the object numbers they
  // need before the click.
  Component* source = nullptr;
  Component* lower = nullptr;
  Component* upper = nullptr;
  ::Wire* minusWire = nullptr;
};

// The two counts are what remains after the click, out of three components and three wires.
struct HitCase {
  const char* name;
  // A member function instead of a ready point, because the cases are built before SetUp has
  // placed the objects whose positions they need.
  QPoint (DeleteModeTest::*at)();
  std::vector<Bytes> records;
  int components;
  int wires;
};

// gtest finds this by argument-dependent lookup and prints the case's name in place of its raw
// bytes.
void PrintTo(const HitCase& hit, std::ostream* out) { *out << hit.name; }

class DeleteModeHitTest : public DeleteModeTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(DeleteModeHitTest, OneClickDeletesWhatWasPressedAndEndsTheMode) {
  const HitCase& hit = GetParam();
  const int records = S().gLog.Count();
  DeleteAt((this->*hit.at)());
  EXPECT_EQ(RecordsAfter(records), hit.records);
  EXPECT_EQ(S().gComponents.Count(), hit.components);
  EXPECT_EQ(S().gWires.Count(), hit.wires);
  EXPECT_EQ(S().gWireCount, hit.wires);
}

// Deleting the source takes all three wires along but logs a single record, for the component. The
// second bend handle, a terminal and the bare board delete and log nothing. The names become part
// of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Hits, DeleteModeHitTest,
    ::testing::Values(
        HitCase{"SourceBody", &DeleteModeTest::BodyOfTheSource, {DeleteComponentRecord(1)}, 2, 0},
        HitCase{"BendHandle1", &DeleteModeTest::MinusWireHandle1, {DeleteWireRecord(3)}, 3, 2},
        HitCase{"BendHandle2", &DeleteModeTest::MinusWireHandle2, {}, 3, 3},
        HitCase{"Terminal", &DeleteModeTest::PlusTerminalOfTheLowerBulb, {}, 3, 3},
        HitCase{"EmptyBoard", &DeleteModeTest::EmptyBoard, {}, 3, 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DeleteModeTest, PowerSourceGoesWithItsThreeWiresAndTheOthersMoveUp) {
  // Collected before the click, while the source and wires are still there: three objects of the
  // source and two handles for each of three wires, nine in all.
  std::vector<int32_t> objects = {source->GetBody(), source->GetTerminal1(),
                                  source->GetTerminal2()};
  for (const auto& wire : S().gWires)
    objects.insert(objects.end(), {wire->GetHandle(1), wire->GetHandle(2)});
  DeleteAt(PointOn(source->GetBody()));
  for (int32_t object : objects) EXPECT_EQ(Board().FindObject(object), nullptr) << object;
  ASSERT_EQ(S().gComponents.Count(), 2);
  // The list closes up but ids stay: index 1 now holds id 2, and index 2 holds id 3.
  EXPECT_EQ(&C(1), lower);
  EXPECT_EQ(C(1).GetId(), 2);
  EXPECT_EQ(C(2).GetId(), 3);
  EXPECT_EQ(S().gSelectedComponent, 0);
  EXPECT_EQ(S().gNodes.Count(), 0);
  // Every wire ended at the source, so neither bulb has a wire left and both terminals of each
  // must carry 0.
  for (int index : {1, 2}) {
    EXPECT_EQ(C(index).GetNode1(), 0);
    EXPECT_EQ(C(index).GetNode2(), 0);
  }
}

TEST_F(DeleteModeTest, WireDeletedByItsFirstBendHandleVanishesWithItsNode) {
  const auto points = minusWire->LinePoints();
  // A point halfway along one segment of the drawn wire. Finding ink there before the deletion is
  // what gives its absence afterwards a meaning.
  const QPoint line((points[1].x + points[2].x) / 2, (points[1].y + points[2].y) / 2);
  ASSERT_TRUE(Inked(line));
  const int32_t handle1 = minusWire->GetHandle(1);
  const int32_t handle2 = minusWire->GetHandle(2);
  const int32_t plusNode = source->GetNode1();

  DeleteAt(PointOn(handle1));
  EXPECT_EQ(S().gLog.At(S().gLog.Count()), DeleteWireRecord(3));
  EXPECT_EQ(Board().FindObject(handle1), nullptr);
  EXPECT_EQ(Board().FindObject(handle2), nullptr);
  EXPECT_FALSE(Inked(line));
  EXPECT_EQ(source->GetNode2(), 0);
  EXPECT_EQ(lower->GetNode2(), 0);
  // The plus pole's two wires still join the source to both bulbs, so that node keeps its record
  // and its id while the minus pole's goes.
  ASSERT_EQ(S().gNodes.Count(), 1);
  EXPECT_EQ(S().gNodes.At(1).id, plusNode);
  EXPECT_EQ(upper->GetNode1(), plusNode);
}

// The source stays for all four kinds. Each pass must end with one component and no wires, or the
// next would start from leftovers.
TEST_F(WindowTest, KindsWithExtraObjectsLoseThemAllIncludingATurningRotor) {
  Component& source = Place("单选框_电源", QPoint(150, 240));
  for (const char* radio : {"单选框_变阻器", "单选框_电流器", "单选框_电压器", "单选框_电动机"}) {
    SCOPED_TRACE(radio);
    Component& part = Place(radio, QPoint(500, 150));
    Wire(source.GetTerminal1(), part.GetTerminal1());
    Wire(source.GetTerminal2(), part.GetTerminal2());
    // Only a kind with a rotor comes in here. The rotor must already be turning, so that the
    // deletion is tried on a moving object.
    if (part.GetRotor() != 0) {
      ASSERT_TRUE(Board().FindObject(part.GetRotor())->rotating);
    }
    std::vector<int32_t> objects;
    for (int32_t object :
         {part.GetBody(), part.GetTerminal1(), part.GetTerminal2(), part.GetSlider(),
          part.GetRotor(), part.GetNeedle(), part.GetRangeLabel()})
      if (object != 0) objects.push_back(object);
    // Body and two terminals make three, so a fourth object proves that the kind really has an
    // extra one to lose.
    ASSERT_GE(objects.size(), 4u);

    Choose("单选框_删除");
    Click(PointOn(part.GetBody()));
    ASSERT_EQ(S().gComponents.Count(), 1);
    for (int32_t object : objects) EXPECT_EQ(Board().FindObject(object), nullptr) << object;
    EXPECT_EQ(S().gWires.Count(), 0);
  }
}

// The pairs a-c and b-d meet only at the first terminal of the middle bulb, so four wires form one
// node. Deleting that bulb removes the wires from c and d to it, and the two remaining wires must
// end up with different nonzero ids.
TEST_F(WindowTest, WireGroupsThatMetOnlyAtADeletedTerminalBecomeTwoNodes) {
  Component& middle = Place("单选框_电灯", QPoint(350, 300));
  Component& a = Place("单选框_电灯", QPoint(150, 150));
  Component& c = Place("单选框_电灯", QPoint(150, 450));
  Component& b = Place("单选框_电灯", QPoint(600, 150));
  Component& d = Place("单选框_电灯", QPoint(600, 450));
  Wire(a.GetTerminal1(), c.GetTerminal1());
  Wire(c.GetTerminal1(), middle.GetTerminal1());
  Wire(b.GetTerminal1(), d.GetTerminal1());
  Wire(d.GetTerminal1(), middle.GetTerminal1());
  ASSERT_EQ(S().gNodes.Count(), 1);
  ASSERT_EQ(a.GetNode1(), b.GetNode1());

  Choose("单选框_删除");
  Click(PointOn(middle.GetBody()));
  ASSERT_EQ(S().gComponents.Count(), 4);
  EXPECT_EQ(S().gWires.Count(), 2);
  EXPECT_NE(a.GetNode1(), 0);
  EXPECT_EQ(a.GetNode1(), c.GetNode1());
  EXPECT_NE(b.GetNode1(), 0);
  EXPECT_EQ(b.GetNode1(), d.GetNode1());
  EXPECT_NE(a.GetNode1(), b.GetNode1());
  EXPECT_EQ(S().gNodes.Count(), 2);
}

}  // namespace
