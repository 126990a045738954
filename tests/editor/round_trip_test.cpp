// A circuit built with the mouse, saved with 保存, emptied with 新建 and opened again with
// 打开 comes back with the same components, wires, places, ratings and readings.
#include "document_fixture.h"

namespace {

TEST_F(DocumentTest, ACircuitBuiltWithTheMouseComesBackFromItsDocument) {
  Component& source = Place("单选框_电源", QPoint(150, 240));
  Component& key = Place("单选框_开关", QPoint(450, 120));
  Component& bulb = Place("单选框_电灯", QPoint(450, 360));
  Component& resistor = Place("单选框_电阻", QPoint(650, 240));
  Wire(source.GetTerminal1(), key.GetTerminal1());
  Wire(key.GetTerminal2(), resistor.GetTerminal1());
  Wire(resistor.GetTerminal2(), bulb.GetTerminal1());
  Wire(bulb.GetTerminal2(), source.GetTerminal2());

  Choose("单选框_移动");
  Drag(Centre(resistor.GetBody()), QPoint(640, 300));
  Choose("单选框_选择");
  Click(PointOn(bulb.GetBody()));
  ASSERT_EQ(S().gSelectedComponent, 3);
  ChooseRating("组合框_额定电阻", "5");
  ChooseRating("组合框_最大电流", "1");
  const int handle = S().gWires.At(2)->GetHandle(1);
  const QPoint handleWas(BoardGetObjectLeft(Board(), handle), BoardGetObjectTop(Board(), handle));
  Drag(Centre(handle), QPoint(560, 80));
  ASSERT_NE(QPoint(BoardGetObjectLeft(Board(), handle), BoardGetObjectTop(Board(), handle)),
            handleWas);
  ASSERT_EQ(S().gLogCount, 12);  // 4 placed, 4 wires, a move, two ratings, a handle drag
  ASSERT_GT(C(3).GetCurrent(), 0.0f);
  const std::string built = DescribeCircuit();

  SaveAs(PathOf("round.sy"));
  ASSERT_EQ(S().gModified, 0);
  W().OnFileToolbarClicked(1);
  ASSERT_TRUE(S().gComponents.Empty());
  paths = {PathOf("round.sy")};
  W().OnFileToolbarClicked(2);
  EXPECT_EQ(DescribeCircuit(), built);
  EXPECT_EQ(S().gLogCount, 11);  // the two ratings records compacted into one
  EXPECT_EQ(S().gLogLimit, 11);
  EXPECT_EQ(S().gModified, 0);
  EXPECT_EQ(Texts(), std::vector<std::string>{"保存成功！"});
}

}  // namespace
