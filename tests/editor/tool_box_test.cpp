// The tool box: each radio box checks one button of the hidden component tool
// bar, which holds either one mode or one kind waiting to be placed; the mode
// decides the board's pointer.
#include <QRadioButton>

#include "platform/unit.h"
#include "window_fixture.h"

namespace {

class ToolBoxTest : public WindowTest {
 protected:
  // The buttons 1 to 14 that are checked, in order.
  std::vector<int> CheckedButtons() {
    std::vector<int> checked;
    for (int i = 1; i <= 14; ++i)
      if (ToolBarGetButtonState(W().ComponentToolBar(), i) == kButtonChecked) checked.push_back(i);
    return checked;
  }
  int Pointer() { return UnitMousePointer(Board()); }
};

using Buttons = std::vector<int>;

TEST_F(ToolBoxTest, EachRadioBoxChecksItsButtonAlone) {
  const std::pair<const char*, int> kRadios[] = {
      {"单选框_选择", button::kSettings},    {"单选框_移动", button::kMove},
      {"单选框_删除", button::kDelete},      {"单选框_导线", button::kWire},
      {"单选框_电源", button::kPowerSource}, {"单选框_开关", button::kSwitch},
      {"单选框_电灯", button::kBulb},        {"单选框_电阻", button::kResistor},
      {"单选框_变阻器", button::kRheostat},  {"单选框_电动机", button::kMotor},
      {"单选框_电流器", button::kAmmeter},   {"单选框_电压器", button::kVoltmeter},
      {"单选框_电压器1", button::kBell},
  };
  for (const auto& [radio, expected] : kRadios) {
    Choose(radio);
    EXPECT_EQ(CheckedButtons(), Buttons{expected}) << radio;
    EXPECT_TRUE(W().Unit<QRadioButton>(radio).isChecked()) << radio;
  }
}

TEST_F(ToolBoxTest, AKindEndsTheModeAndPlacingLeavesNothingChecked) {
  Choose("单选框_移动");
  Choose("单选框_电灯");
  EXPECT_EQ(CheckedButtons(), Buttons{button::kBulb});
  Component& bulb = Place("单选框_电灯", QPoint(300, 300));
  EXPECT_EQ(CheckedButtons(), Buttons{});
  // Nothing keeps the radio box in step with the bar.
  EXPECT_TRUE(W().Unit<QRadioButton>("单选框_电灯").isChecked());

  const int left = BoardGetObjectLeft(Board(), bulb.GetBody());
  Drag(Centre(bulb.GetBody()), Centre(bulb.GetBody()) + QPoint(120, 0));
  EXPECT_EQ(BoardGetObjectLeft(Board(), bulb.GetBody()), left);
}

TEST_F(ToolBoxTest, AModeDropsTheWaitingKind) {
  Choose("单选框_电源");
  Choose("单选框_删除");
  EXPECT_EQ(CheckedButtons(), Buttons{button::kDelete});
  Click(QPoint(300, 300));
  EXPECT_EQ(S().gComponents.Count(), 0);
}

TEST_F(ToolBoxTest, AKindAfterDeleteModePlacesAndItsReleaseDeletesNothing) {
  Place("单选框_电灯", QPoint(200, 300));
  Choose("单选框_删除");
  Place("单选框_电源", QPoint(450, 300));
  ASSERT_EQ(S().gComponents.Count(), 2);
  EXPECT_EQ(S().gLogCount, 2);
  EXPECT_TRUE(sounds.empty());  // delete mode ends with its sound
}

TEST_F(ToolBoxTest, TheCheckedModeDecidesThePointer) {
  const std::tuple<const char*, int, Qt::CursorShape> kModes[] = {
      {"单选框_导线", kPointerCross, Qt::CrossCursor},
      {"单选框_移动", kPointerDefault, Qt::ArrowCursor},
      {"单选框_选择", kPointerHand, Qt::PointingHandCursor},
      {"单选框_删除", kPointerArrowQuestion, Qt::WhatsThisCursor},
  };
  for (const auto& [radio, pointer, shape] : kModes) {
    Choose(radio);
    EXPECT_EQ(Pointer(), pointer) << radio;
    EXPECT_EQ(Board().cursor().shape(), shape) << radio;
  }
}

TEST_F(ToolBoxTest, AKindKeepsThePointerUntilAModeIsChosenAgain) {
  Choose("单选框_导线");
  Choose("单选框_电阻");
  EXPECT_EQ(CheckedButtons(), Buttons{button::kResistor});
  EXPECT_EQ(Pointer(), kPointerCross);
  Place("单选框_电阻", QPoint(300, 300));
  EXPECT_EQ(Pointer(), kPointerCross);
  Choose("单选框_移动");
  EXPECT_EQ(Pointer(), kPointerDefault);
}

// Delete mode ends at its release and takes its pointer with it.
TEST_F(ToolBoxTest, DeleteModeEndsWithTheArrow) {
  Choose("单选框_删除");
  Click(QPoint(300, 300));
  EXPECT_EQ(CheckedButtons(), Buttons{});
  EXPECT_EQ(Pointer(), kPointerDefault);
}

}  // namespace
