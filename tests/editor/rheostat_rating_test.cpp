// A rheostat's new rated resistance is solved at once: typed as 0 ohms into a closed loop,
// the rheostat conducts and reads the loop's current, not an infinite one; undo and redo,
// which rebuild it from the log, read the same.
#include <QComboBox>
#include <QLineEdit>
#include <cmath>

#include "window_fixture.h"

namespace {

TEST_F(WindowTest, RheostatRatedZeroOhmsReadsAFiniteCurrent) {
  Place("单选框_电源", QPoint(150, 240));
  Place("单选框_电阻", QPoint(450, 200));
  Place("单选框_变阻器", QPoint(400, 420));
  Wire(C(1).GetTerminal1(), C(2).GetTerminal1());
  Wire(C(2).GetTerminal2(), C(3).GetTerminal1());
  Wire(C(3).GetTerminal2(), C(1).GetTerminal2());
  ASSERT_EQ(S().gWires.Count(), 3);

  Choose("单选框_选择");
  Click(Centre(C(3).GetBody()));
  QLineEdit* box = W().Unit<QComboBox>("组合框_额定电阻").lineEdit();
  QTest::keyClicks(box, "0");

  ASSERT_EQ(C(3).GetRatedResistance(), 0);
  const float loopCurrent = C(2).GetCurrent();
  EXPECT_GT(loopCurrent, 0);
  EXPECT_FLOAT_EQ(C(3).GetCurrent(), loopCurrent);
  EXPECT_EQ(C(3).GetPotential1(), C(3).GetPotential2());

  W().OnFileToolbarClicked(6);
  MoveTo(Centre(C(2).GetBody()));  // entering an object lets the undone record be redone
  W().OnFileToolbarClicked(7);
  ASSERT_EQ(C(3).GetRatedResistance(), 0);
  EXPECT_FLOAT_EQ(C(3).GetCurrent(), loopCurrent);
}

}  // namespace
