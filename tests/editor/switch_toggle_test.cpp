// A double-click on a switch's body opens and closes it; the release after it
// solves, so the bulb it feeds goes dark and lights again.
#include "assets/assets.h"
#include "window_fixture.h"

namespace {

TEST_F(WindowTest, DoubleClickOpensAndClosesASwitchInTheCircuit) {
  Component& source = Place("单选框_电源", QPoint(150, 240));
  Component& bulb = Place("单选框_电灯", QPoint(450, 240));
  Component& knife = Place("单选框_开关", QPoint(300, 450));
  Wire(source.GetTerminal1(), bulb.GetTerminal1());
  Wire(source.GetTerminal2(), knife.GetTerminal1());
  Wire(knife.GetTerminal2(), bulb.GetTerminal2());
  ASSERT_GT(bulb.GetCurrent(), 0.5f);
  // Held by reference, so the picture checks after each double-click read the board's live object.
  const BoardObject& knifeBody = *Board().FindObject(knife.GetBody());
  ASSERT_EQ(knifeBody.PictureFile(), assets::ClosedSwitchPicture());

  // PointOn finds a pixel that hits the body even where its centre is transparent, and runs again
  // for the second double-click because the picture has changed.
  DoubleClick(PointOn(knife.GetBody()));
  EXPECT_EQ(knife.IsOpen(), 1);
  EXPECT_FLOAT_EQ(knife.GetResistance(), 1e9f);
  EXPECT_EQ(knifeBody.PictureFile(), assets::OpenSwitchPicture());
  // Open is a resistance of 1e9 rather than a break, so the current is bounded, not expected to be
  // exactly zero.
  EXPECT_LT(bulb.GetCurrent(), 1e-6f);

  DoubleClick(PointOn(knife.GetBody()));
  EXPECT_EQ(knife.IsOpen(), 0);
  EXPECT_FLOAT_EQ(knife.GetResistance(), 0.2f);
  EXPECT_EQ(knifeBody.PictureFile(), assets::ClosedSwitchPicture());
  EXPECT_GT(bulb.GetCurrent(), 0.5f);
}

// Regression: the raised blade left the closed blade's spot transparent, so a second
// double-click there fell through to the empty board.
TEST_F(WindowTest, TheSpotThatToggledASwitchTogglesItBack) {
  Component& knife = Place("单选框_开关", QPoint(300, 450));
  const QPoint body = TopLeft(knife.GetBody());
  const QPoint closedGrip(60, 31), raisedGrip(51, 9);  // the blade's red grip, from the top-left
  for (QPoint grip : {closedGrip, raisedGrip}) {
    SCOPED_TRACE(grip.x());
    for (int toggle = 1; toggle <= 4; ++toggle) {
      ASSERT_EQ(Board().ObjectAt(body.x() + grip.x(), body.y() + grip.y()), knife.GetBody());
      DoubleClick(body + grip);
      EXPECT_EQ(knife.IsOpen(), toggle % 2);
    }
  }
}

TEST_F(WindowTest, DoubleClickElsewhereLeavesTheSwitchAlone) {
  Component& bulb = Place("单选框_电灯", QPoint(450, 240));
  Component& knife = Place("单选框_开关", QPoint(300, 450));
  const int records = S().gLog.Count();
  for (QPoint at : {PointOn(bulb.GetBody()), Centre(knife.GetTerminal1()), QPoint(600, 120)}) {
    DoubleClick(at);
    EXPECT_EQ(knife.IsOpen(), 0);
    // A switch never toggled has 0.1, while one opened and closed again has 0.2, so this also
    // catches a double toggle that IsOpen would miss.
    EXPECT_FLOAT_EQ(knife.GetResistance(), 0.1f);
  }
  EXPECT_EQ(S().gLog.Count(), records);
}

}  // namespace
