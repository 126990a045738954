// The program's main road, as a pupil takes it: a power source and a bulb are
// placed from the tool box and wired with two drags; the bulb stays dark after
// the first wire and is lit after the second.
#include "window_fixture.h"

namespace {

TEST_F(WindowTest, PlacingAndWiringLightsTheBulb) {
  Component& source = Place("单选框_电源", QPoint(150, 240));
  Component& bulb = Place("单选框_电灯", QPoint(450, 240));
  ASSERT_EQ(S().gComponents.Count(), 2);
  EXPECT_EQ(S().gLogCount, 2);

  Wire(source.GetTerminal1(), bulb.GetTerminal1());
  EXPECT_EQ(S().gWires.Count(), 1);
  EXPECT_FLOAT_EQ(bulb.GetCurrent(), 0.0f);

  Wire(source.GetTerminal2(), bulb.GetTerminal2());
  ASSERT_EQ(S().gWires.Count(), 2);
  EXPECT_EQ(S().gLogCount, 4);
  EXPECT_EQ(S().gModified, 1);
  EXPECT_GT(bulb.GetCurrent(), 0.0f);
  EXPECT_NE(bulb.GetNode1(), 0);
  EXPECT_NE(bulb.GetNode1(), bulb.GetNode2());
}

}  // namespace
