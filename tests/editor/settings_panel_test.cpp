// The settings panel: a value chosen from a list or typed into a rating box is
// applied to the selected component, logged with all three ratings, solved and
// redrawn; some kinds refuse some ratings; the panel hides with its button and
// follows the mouse when dragged.
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>
#include <cstring>

#include "editor/records.h"
#include "model/components/component_text.h"
#include "platform/status_bar.h"
#include "platform/text.h"
#include "platform/unit.h"
#include "window_fixture.h"

namespace {

constexpr const char* kVoltageBox = "组合框_额定电压";
constexpr const char* kCurrentBox = "组合框_最大电流";
constexpr const char* kResistanceBox = "组合框_额定电阻";

// Where each box's rating stands in a SetRatingsRecord.
std::size_t OffsetOf(const std::string& box) {
  // The parameter is a std::string, so these comparisons are of text, not of pointers. The kind
  // byte stands at 0, then voltage, resistance and current take four bytes each. Any name other
  // than the first two gives the current's offset.
  return box == kVoltageBox ? 1 : box == kResistanceBox ? 5 : 9;
}

// Copies the bytes because offsets 1, 5 and 9 are not aligned for a float. The record must hold
// four bytes from the offset on, and they are read in the machine's own byte order.
float FloatAt(const Bytes& record, std::size_t offset) {
  float value = 0;
  std::memcpy(&value, record.data() + offset, 4);
  return value;
}

// Lets a test compare a float bit for bit, where EXPECT_FLOAT_EQ would accept a neighbouring
// value.
uint32_t BitsOf(float value) {
  uint32_t bits = 0;
  std::memcpy(&bits, &value, 4);
  return bits;
}

float FromBits(uint32_t bits) {
  float value = 0;
  std::memcpy(&value, &bits, 4);
  return value;
}

// Works the panel as a user would, through keys and mouse. To learn whether a change was followed
// by a solve and a redraw, a test calls MarkStale first, makes the change, then asks Solved and
// Redrawn.
class SettingsTest : public WindowTest {
 protected:
  // Places a component and presses its body in settings mode.
  Component& Select(const char* radio, QPoint at) {
    // Placing logs a record of its own, so tests take their starting log count after this call.
    Component& c = Place(radio, at);
    Choose("单选框_选择");
    Click(Centre(c.GetBody()));
    return c;
  }

  QComboBox& Box(const char* name) { return W().Unit<QComboBox>(name); }

  void Type(const char* box, const char* text) {
    QLineEdit& edit = *Box(box).lineEdit();
    edit.setFocus();
    // Each key is a text change of its own: "12" applies 1 and then 12, giving two records.
    // Nothing is cleared beforehand, so a box that already holds text needs EraseText first.
    QTest::keyClicks(&edit, QString::fromUtf8(text));
  }
  void EraseText(const char* box) {
    QLineEdit& edit = *Box(box).lineEdit();
    // Selecting everything first makes the erasure one change to an empty text, and so one record,
    // however long the text was.
    edit.selectAll();
    QTest::keyClick(&edit, Qt::Key_Backspace);
  }
  // Picks the item from the box's drop-down list with the mouse.
  void ChooseItem(const char* box, const char* text) {
    QComboBox& combo = Box(box);
    const int row = combo.findText(QString::fromUtf8(text));
    // A missing item gives row -1. A failed ASSERT leaves this helper but not the test that called
    // it, which runs on with nothing chosen.
    ASSERT_GE(row, 0);
    combo.showPopup();
    QAbstractItemView& view = *combo.view();
    const QModelIndex index = combo.model()->index(row, 0);
    // A row scrolled out of sight has its rectangle outside the viewport, and a click there would
    // miss the list.
    view.scrollTo(index);
    const QPoint at = view.visualRect(index).center();
    // The drop-down list takes the row under the pointer as its current one, so the pointer is
    // moved there before the click.
    QTest::mouseMove(view.viewport(), at);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, at);
  }

  // The newest record in force. Positions count from 1, so at least one record must be in force
  // when this is called.
  const Bytes& Last() { return S().gLog.At(S().gLogCount); }

  // Leaves marks that only a solve and a redraw (a line on the canvas) take
  // away: the solve sets a source's current and every other part's potentials,
  // which no redraw touches.
  void MarkStale(Component& c) {
    // Kept as a bare pointer: Solved may be asked only while this component still exists, so not
    // after something that rebuilds the circuit.
    staleComponent_ = &c;
    // rfind with start 0 can match at the beginning only, which makes this a prefix test: a name
    // such as 电源1 passes.
    staleIsSource_ = c.GetName().rfind("电源", 0) == 0;
    staleIsSource_ ? c.SetCurrent(123.0f) : c.SetPotential1(123.0f);
    // A black line three pixels thick near the bottom edge, clear of the components the tests
    // place. Redrawn samples its middle, (50, 560), which turns white once the board is cleared.
    Board().penWidth = 3;
    Board().penColor = 0;
    BoardDrawLine(Board(), 20, 560, 80, 560);
  }
  bool Solved() {
    // 123 is exact in a float, so a value nobody touched compares equal. A solve that happened to
    // yield 123 would go unnoticed.
    return (staleIsSource_ ? staleComponent_->GetCurrent() : staleComponent_->GetPotential1()) !=
           123.0f;
  }
  bool Redrawn() { return Board().Canvas().pixel(50, 560) == 0xFFFFFFFF; }

 private:
  Component* staleComponent_ = nullptr;
  bool staleIsSource_ = false;
};

TEST_F(SettingsTest, AChosenVoltageIsAppliedLoggedWithAllRatingsSolvedAndRedrawn) {
  Component& bulb = Select("单选框_电灯", QPoint(300, 300));
  ASSERT_TRUE(UnitVisible(W().SettingsPanel()));
  const int before = S().gLogCount;
  MarkStale(bulb);
  ChooseItem(kVoltageBox, "220");

  EXPECT_EQ(UnitContent(Box(kVoltageBox)), "220");
  EXPECT_FLOAT_EQ(bulb.GetRatedVoltage(), 220);
  ASSERT_EQ(S().gLogCount, before + 1);
  EXPECT_EQ(Last(), SetRatingsRecord(220, 10, 0.7f, bulb.GetId()));
  // Spells out the same record to pin its bytes: the comma is the kind byte 0x2C, 220 is
  // 0x435C0000 stored lowest byte first, and the id is 1. The length 17 has to be given, since the
  // text would otherwise end at its first zero byte.
  EXPECT_EQ(Last(), Bytes(",\x00\x00\x5C\x43\x00\x00\x20\x41\x33\x33\x33\x3F\x01\x00\x00\x00", 17));
  EXPECT_TRUE(Solved());
  EXPECT_TRUE(Redrawn());
  EXPECT_EQ(S().gModified, 1);  // a rating must not be lost by quitting unasked
}

TEST_F(SettingsTest, EveryTypedChangeIsAppliedAndAnEmptyTextGivesZero) {
  Component& resistor = Select("单选框_电阻", QPoint(300, 300));
  const int before = S().gLogCount;
  Type(kCurrentBox, "12");
  ASSERT_EQ(S().gLogCount, before + 2);
  EXPECT_FLOAT_EQ(FloatAt(S().gLog.At(before + 1), 9), 1);
  EXPECT_FLOAT_EQ(FloatAt(S().gLog.At(before + 2), 9), 12);
  EXPECT_FLOAT_EQ(resistor.GetMaxCurrent(), 12);

  Type(kVoltageBox, "12");
  // The voltage's two keys gave the third and fourth records. Their voltages are read at offset 1,
  // where the current was read at 9.
  EXPECT_FLOAT_EQ(FloatAt(S().gLog.At(before + 3), 1), 1);
  EXPECT_FLOAT_EQ(FloatAt(S().gLog.At(before + 4), 1), 12);

  EraseText(kCurrentBox);
  ASSERT_EQ(S().gLogCount, before + 5);
  EXPECT_FLOAT_EQ(resistor.GetMaxCurrent(), 0);
  // The emptied current is logged as 0 beside the 12 typed as voltage and the resistor's unchanged
  // 10 ohms.
  EXPECT_EQ(Last(), SetRatingsRecord(12, 10, 0, resistor.GetId()));
}

// Leaving a box whose typed text matches a list item chooses nothing: the
// value was applied as it was typed. Closing the window then is quiet too.
TEST_F(SettingsTest, LeavingABoxAfterTypingAListValueAddsNoRecord) {
  Select("单选框_电阻", QPoint(300, 300));
  Type(kCurrentBox, "12");
  const int count = S().gLogCount;
  // Tries two ways of finishing an entry, moving the focus to another box and pressing Return.
  // Neither may apply the value a second time.
  Box(kVoltageBox).lineEdit()->setFocus();
  QTest::keyClick(Box(kCurrentBox).lineEdit(), Qt::Key_Return);
  EXPECT_EQ(S().gLogCount, count);
  // Destroys the window while a typed box has the focus. No expectation follows, as the teardown
  // just has to run through.
  Box(kCurrentBox).lineEdit()->setFocus();
  window.reset();
}

TEST_F(SettingsTest, EachListItemStepChosenByKeyboardIsAppliedOnce) {
  Component& resistor = Select("单选框_电阻", QPoint(300, 300));
  const int before = S().gLogCount;
  QComboBox& box = Box(kResistanceBox);
  box.setFocus();
  // Four steps down the list end on the item 10. Every item passed on the way is applied as well,
  // hence four records.
  for (int i = 0; i < 4; ++i) QTest::keyClick(&box, Qt::Key_Down);
  EXPECT_EQ(S().gLogCount, before + 4);
  EXPECT_FLOAT_EQ(resistor.GetRatedResistance(), 10);
}

TEST_F(SettingsTest, APowerSourcesMaximumCurrentIsLoggedUnchangedSolvedAndRedrawn) {
  Component& source = Select("单选框_电源", QPoint(300, 300));
  const int before = S().gLogCount;
  MarkStale(source);
  ChooseItem(kCurrentBox, "3");
  EXPECT_FLOAT_EQ(source.GetMaxCurrent(), 5);
  ASSERT_EQ(S().gLogCount, before + 1);
  // The 3 that was chosen is dropped and the source's own 5 is logged, yet the choice still adds a
  // record and is followed by a solve and a redraw.
  EXPECT_EQ(Last(), SetRatingsRecord(6, 0.05f, 5, source.GetId()));
  EXPECT_TRUE(Solved());
  EXPECT_TRUE(Redrawn());
}

TEST_F(SettingsTest, WithNothingSelectedTheBoxesDoNothing) {
  ASSERT_EQ(S().gSelectedComponent, 0);
  BoardDrawLine(Board(), 20, 560, 80, 560);
  for (const char* box : {kVoltageBox, kCurrentBox, kResistanceBox}) {
    Type(box, "5");
    // Takes the fourth item of whichever list it is, so the text is sure to be found and the
    // choice really happens.
    ChooseItem(box, Box(box).itemText(3).toUtf8().constData());
  }
  EXPECT_EQ(S().gLogCount, 0);
  EXPECT_EQ(S().gModified, 0);
  // The line drawn above is still there, so none of the entries redrew the board.
  EXPECT_NE(Board().Canvas().pixel(50, 560), 0xFFFFFFFF);
}

// One kind of component, given by the radio button that places it, and whether it accepts a rated
// resistance.
struct KindCase {
  const char* radio;
  bool takesResistance;
};

// SettingsTest is already a test fixture, so the parameter comes from WithParamInterface.
// TestWithParam would bring in a second Test base.
class RatingKindTest : public SettingsTest, public ::testing::WithParamInterface<KindCase> {};

// Every kind takes a rated voltage; the sources, meters and switches refuse a
// rated resistance without a trace.
TEST_P(RatingKindTest, TakesAVoltageAndARatedResistanceOnlyWhenItsKindAllows) {
  Component& c = Select(GetParam().radio, QPoint(300, 300));
  const float resistance = c.GetRatedResistance();
  int count = S().gLogCount;
  MarkStale(c);
  Type(kResistanceBox, "5");
  if (GetParam().takesResistance) {
    EXPECT_FLOAT_EQ(c.GetRatedResistance(), 5);
    EXPECT_EQ(S().gLogCount, count + 1);
    EXPECT_TRUE(Solved());
    EXPECT_TRUE(Redrawn());
  } else {
    EXPECT_FLOAT_EQ(c.GetRatedResistance(), resistance);
    EXPECT_EQ(S().gLogCount, count);
    // For a refused resistance both marks must survive: the entry may cause neither a solve nor a
    // redraw, besides leaving value and log alone.
    EXPECT_FALSE(Solved());
    EXPECT_FALSE(Redrawn());
  }
  // Counted again, because the resistance above added a record for some kinds and none for others.
  count = S().gLogCount;
  Type(kVoltageBox, "9");
  EXPECT_FLOAT_EQ(c.GetRatedVoltage(), 9);
  EXPECT_EQ(S().gLogCount, count + 1);
  EXPECT_EQ(Last(), SetRatingsRecord(9, c.GetRatedResistance(), c.GetMaxCurrent(), c.GetId()));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, RatingKindTest,
    ::testing::Values(KindCase{"单选框_电源", false}, KindCase{"单选框_电压器", false},
                      KindCase{"单选框_电流器", false}, KindCase{"单选框_开关", false},
                      KindCase{"单选框_电灯", true}, KindCase{"单选框_电阻", true},
                      KindCase{"单选框_变阻器", true}, KindCase{"单选框_电动机", true},
                      KindCase{"单选框_电压器1", true}));

// A typed value whose float32 bytes would hold "##" or "$$" would cut a saved
// document apart: the nearest float32 without the pair is stored and logged.
TEST_F(SettingsTest, ARatingWhoseBytesHoldASeparatorIsNudgedToTheNearestCleanFloat) {
  struct Nudge {
    uint32_t typed, stored;  // bit patterns: 23 23 23 42 -> FF 22 23 42
  };
  // 0x42232323 keeps a pair until its second byte changes. Going down, the first clean value is
  // 0x422322FF, 36 steps away. Going up it is 0x42232400, 221 steps away, so the lower one is
  // nearest. The second case works the same way with 0x24.
  const Nudge kNudges[] = {{0x42232323, 0x422322FF}, {0x42242424, 0x422423FF}};
  Component& resistor = Select("单选框_电阻", QPoint(300, 300));
  for (const char* box : {kVoltageBox, kCurrentBox, kResistanceBox}) {
    for (const Nudge& nudge : kNudges) {
      SCOPED_TRACE(std::string(box) + " " + std::to_string(nudge.typed));
      EraseText(box);
      // Nine significant digits are enough to bring back any float32 exactly, so the text typed
      // stands for the intended bit pattern.
      Type(box, QString::number(FromBits(nudge.typed), 'g', 9).toUtf8().constData());
      // The box still holds the value as typed. The nudge changes what is stored and logged, not
      // the text.
      ASSERT_EQ(ToFloat(UnitContent(Box(box))), FromBits(nudge.typed));
      EXPECT_FALSE(HoldsSeparator(Last()));
      EXPECT_EQ(BitsOf(FloatAt(Last(), OffsetOf(box))), nudge.stored);
      EXPECT_EQ(Last(), SetRatingsRecord(resistor.GetRatedVoltage(), resistor.GetRatedResistance(),
                                         resistor.GetMaxCurrent(), resistor.GetId()));
    }
  }
}

// Ratings no circuit can have are still applied; nothing may show "nan".
TEST_F(SettingsTest, ZeroNegativeAndHugeRatingsKeepTheDisplayNumeric) {
  Component& source = Place("单选框_电源", QPoint(200, 300));
  Component& resistor = Place("单选框_电阻", QPoint(500, 300));
  Wire(source.GetTerminal1(), resistor.GetTerminal1());
  Wire(source.GetTerminal2(), resistor.GetTerminal2());
  Choose("单选框_选择");
  for (Component* selected : {&resistor, &source}) {
    for (const char* box : {kVoltageBox, kCurrentBox, kResistanceBox}) {
      // 1e50 is beyond the largest float32, about 3.4e38. As the keys go in one by one, the
      // beginnings of each text are entered too.
      for (const char* value : {"0", "-5", "1e50"}) {
        SCOPED_TRACE(selected->GetName() + " " + box + " " + value);
        Click(Centre(selected->GetBody()));
        EraseText(box);
        Type(box, value);
        // Pressing the body again has the status bar show this component with the new value in
        // force.
        Click(Centre(selected->GetBody()));
        for (int part = 2; part <= 12; part += 2)
          EXPECT_EQ(W().Status().PartText(part).find("nan"), std::string::npos)
              << W().Status().PartText(part);
        // Both parts are checked because they share one loop, so a rating of either can upset the
        // readings of the other.
        for (Component* c : {&source, &resistor}) {
          EXPECT_EQ(ReadingText(*c).find("nan"), std::string::npos) << ReadingText(*c);
          EXPECT_EQ(NameLabelText(*c).find("nan"), std::string::npos);
        }
      }
    }
  }
}

TEST_F(SettingsTest, TheHideButtonHidesThePanelAndEndsSettingsMode) {
  Component& bulb = Select("单选框_电灯", QPoint(300, 300));
  QTest::mouseClick(&W().Unit("按钮1_隐藏"), Qt::LeftButton);
  EXPECT_FALSE(UnitVisible(W().SettingsPanel()));
  EXPECT_EQ(ToolBarGetButtonState(W().ComponentToolBar(), button::kSettings), 0);
  EXPECT_EQ(UnitMousePointer(Board()), kPointerHand);
  // The radio button stays checked although the mode has ended, so the next press of a body leaves
  // the panel hidden. Choosing the button again, checked as it is, has to start the mode anew.
  EXPECT_TRUE(W().Unit<QRadioButton>("单选框_选择").isChecked());

  Click(Centre(bulb.GetBody()));
  EXPECT_FALSE(UnitVisible(W().SettingsPanel()));
  Choose("单选框_选择");
  Click(Centre(bulb.GetBody()));
  EXPECT_TRUE(UnitVisible(W().SettingsPanel()));
}

TEST_F(SettingsTest, TheDraggedPanelFollowsTheMouseUntilTheRelease) {
  Select("单选框_电灯", QPoint(300, 300));
  QWidget& panel = W().SettingsPanel();
  ASSERT_EQ(panel.pos(), QPoint(100, 55));
  const QPoint grip(400, 121);  // on the panel, below its controls
  // No control may lie under the grip, or the press would belong to that control instead of the
  // panel.
  ASSERT_EQ(panel.childAt(grip - panel.pos()), nullptr);
  QCursor::setPos(W().mapToGlobal(grip));
  QTest::mousePress(&panel, Qt::LeftButton, Qt::NoModifier, grip - panel.pos());
  // The steps are offsets from the grip and do not add up: the last puts the panel at (100 - 30,
  // 55 + 200) = (70, 255), whatever came before.
  for (const QPoint step : {QPoint(10, 5), QPoint(40, 120), QPoint(-30, 200)}) {
    QTest::mouseMove(&W(), grip + step);
    EXPECT_EQ(panel.pos(), QPoint(100, 55) + step);
  }
  QTest::mouseRelease(&W(), Qt::LeftButton, Qt::NoModifier, grip + QPoint(-30, 200));
  // A move after the release must not carry the panel along, so it is still expected at (70, 255).
  QTest::mouseMove(&W(), grip + QPoint(200, 100));
  EXPECT_EQ(panel.pos(), QPoint(70, 255));
  EXPECT_TRUE(UnitVisible(panel));
}

}  // namespace
