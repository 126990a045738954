// Placing from the tool box: the body lands at the press point less its kind's
// creation offset, is logged at once, and a choice places one component only.
#include "editor/records.h"
#include "platform/tool_bar.h"
#include "window_fixture.h"

namespace {

// The checks between Press and Release show that placing, logging and unchecking the button all
// belong to the press. The bulb's offset is (30, 40): a press at (150, 240) puts the body at (120,
// 200).
TEST_F(WindowTest, BulbPlacedByAPressIsLoggedAtItsBodyAndPlacedOnce) {
  Choose("单选框_电灯");
  ASSERT_EQ(ToolBarGetButtonState(W().ComponentToolBar(), button::kBulb), kButtonChecked);

  Press(QPoint(150, 240));
  ASSERT_EQ(S().gComponents.Count(), 1);
  const int32_t body = C(1).GetBody();
  EXPECT_EQ(BoardGetObjectLeft(Board(), body), 120);
  EXPECT_EQ(BoardGetObjectTop(Board(), body), 200);
  ASSERT_EQ(S().gLog.Count(), 1);
  EXPECT_EQ(S().gLog.At(1), AddComponentRecord(120, 200, "灯泡1"));
  EXPECT_NE(ToolBarGetButtonState(W().ComponentToolBar(), button::kBulb), kButtonChecked);
  Release(QPoint(150, 240));

  // The choice is used up by now, so a full click on another spot must add neither a component nor
  // a record.
  Click(QPoint(400, 400));
  EXPECT_EQ(S().gComponents.Count(), 1);
  EXPECT_EQ(S().gLog.Count(), 1);
}

// All kinds are placed in turn on one board and at one point, so each new body goes down where
// earlier ones already lie. The power source, for example, has the offset (80, 15) and lands at
// (70, 225).
TEST_F(WindowTest, EveryKindLandsAtThePressPointLessItsCreationOffset) {
  struct Case {
    const char* radio;
    int button;
    const char* word;
    QPoint body;  // for a press at (150, 240)
  };
  const Case cases[] = {
      {"单选框_电源", button::kPowerSource, "电源", {70, 225}},
      {"单选框_电灯", button::kBulb, "灯泡", {120, 200}},
      {"单选框_电流器", button::kAmmeter, "电流表", {120, 200}},
      {"单选框_电压器", button::kVoltmeter, "电压表", {120, 200}},
      {"单选框_开关", button::kSwitch, "开关", {120, 200}},
      {"单选框_电阻", button::kResistor, "电阻", {120, 225}},
      {"单选框_电动机", button::kMotor, "电机", {130, 200}},
      {"单选框_变阻器", button::kRheostat, "变阻器", {79, 210}},
      {"单选框_电压器1", button::kBell, "电铃", {120, 200}},
  };
  // The number in a name counts components of every kind together, so the rows give 电源1, 灯泡2 and
  // so on to 电铃9; reordering them changes the expected names.
  int serial = 0;
  for (const Case& kind : cases) {
    SCOPED_TRACE(kind.word);
    Choose(kind.radio);
    ASSERT_EQ(ToolBarGetButtonState(W().ComponentToolBar(), kind.button), kButtonChecked);
    Click(QPoint(150, 240));
    ++serial;
    ASSERT_EQ(S().gComponents.Count(), serial);
    Component& placed = C(serial);
    const std::string name = kind.word + std::to_string(serial);
    EXPECT_EQ(placed.GetName(), name);
    EXPECT_EQ(QPoint(BoardGetObjectLeft(Board(), placed.GetBody()),
                     BoardGetObjectTop(Board(), placed.GetBody())),
              kind.body);
    EXPECT_EQ(S().gLog.At(serial), AddComponentRecord(kind.body.x(), kind.body.y(), name));
    EXPECT_NE(ToolBarGetButtonState(W().ComponentToolBar(), kind.button), kButtonChecked);
  }
}

}  // namespace
