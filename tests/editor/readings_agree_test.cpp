// Readings that agree with each other on the real window: every part of a series loop
// shows one current whatever brought the circuit about, a node that only meters and open
// switches touch reads nothing, and a value that is not a number never shows as "nan".
#include <cmath>
#include <limits>

#include "document_fixture.h"
#include "model/components/component_text.h"
#include "platform/status_bar.h"

namespace {

class ReadingsAgreeTest : public DocumentTest {
 protected:
  // Pairings of a wire record: terminal of A, then terminal of B.
  static constexpr uint8_t k11 = 1, k12 = 2, k21 = 3, k22 = 4;

  double Volts(const Component& c) { return double{c.GetPotential1()} - c.GetPotential2(); }
  double NeedleAngle(const Component& meter) {
    return Board().FindObject(meter.GetNeedle())->angle;
  }
};

// Regression: the first solve after placing, a move or any replay used 200 ohms while the
// redraw showed 106.67: the bulb and ammeter read 0.0285 A, the rheostat -0.0535 A.
TEST_F(ReadingsAgreeTest, ASeriesLoopWithARheostatReadsOneCurrentAfterEveryReplay) {
  ASSERT_TRUE(
      Read(Document({AddComponentRecord(60, 60, "电源1"), AddComponentRecord(330, 40, "电流表2"),
                     AddComponentRecord(300, 300, "变阻器3"), AddComponentRecord(120, 420, "灯泡4"),
                     AddWireRecord(k11, 1, 2), AddWireRecord(k21, 2, 3), AddWireRecord(k21, 3, 4),
                     AddWireRecord(k22, 4, 1)})));
  const double amperes = 6 / (0.2 + 200.0 * 48 / 90 + 10);
  const auto expectOneCurrent = [&](const char* after) {
    SCOPED_TRACE(after);
    for (int i = 2; i <= 4; ++i)
      EXPECT_NEAR(std::fabs(C(i).GetCurrent()), amperes, 1e-6) << C(i).GetName();
    EXPECT_NEAR(C(1).GetCurrent(), amperes, 1e-6);
  };
  expectOneCurrent("open");
  W().UndoOperation();
  EXPECT_EQ(C(3).GetCurrent(), 0) << "the loop is broken";
  W().RedoOperation();
  expectOneCurrent("undo and redo");

  Choose("单选框_移动");
  Drag(PointOn(C(3).GetBody()), QPoint(420, 330));
  expectOneCurrent("a body move");
}

// Regression: the voltmeter read 5.45 V, and its needle turned.
TEST_F(ReadingsAgreeTest, AVoltmeterInSeriesWithAnOpenSwitchReadsNothing) {
  ASSERT_TRUE(
      Read(Document({AddComponentRecord(40, 60, "电源1"), AddComponentRecord(300, 20, "电压表2"),
                     AddComponentRecord(600, 300, "开关3"), AddComponentRecord(120, 400, "灯泡4"),
                     AddWireRecord(k11, 1, 2), AddWireRecord(k21, 2, 3), AddWireRecord(k22, 3, 1),
                     AddWireRecord(k11, 1, 4), AddWireRecord(k22, 1, 4)})));
  Component& voltmeter = C(2);
  ASSERT_NEAR(Volts(voltmeter), 6, 1e-3) << "closed, the switch passes the source's voltage";
  ASSERT_GT(NeedleAngle(voltmeter), 1);

  DoubleClick(PointOn(C(3).GetBody()));
  ASSERT_EQ(C(3).IsOpen(), 1);
  EXPECT_EQ(voltmeter.GetPotential1(), 0);
  EXPECT_EQ(voltmeter.GetPotential2(), 0);
  EXPECT_EQ(NeedleAngle(voltmeter), 0);
  EXPECT_EQ(C(3).GetCurrent(), 0);
  EXPECT_NEAR(C(4).GetCurrent(), 0.6, 1e-6) << "the bulb beside them stays lit";
  EXPECT_NEAR(C(1).GetCurrent(), 0.6, 1e-6);
}

TEST_F(ReadingsAgreeTest, AVoltmeterAcrossAnOpenSwitchInALoopReadsTheSourceVoltage) {
  ASSERT_TRUE(
      Read(Document({AddComponentRecord(40, 60, "电源1"), AddComponentRecord(120, 400, "灯泡2"),
                     AddComponentRecord(600, 300, "开关3"), AddComponentRecord(300, 20, "电压表4"),
                     AddWireRecord(k11, 1, 2), AddWireRecord(k21, 2, 3), AddWireRecord(k22, 3, 1),
                     AddWireRecord(k11, 3, 4), AddWireRecord(k22, 3, 4)})));
  Component& voltmeter = C(4);
  ASSERT_LT(Volts(voltmeter), 0.1) << "closed, the switch has next to no voltage";

  DoubleClick(PointOn(C(3).GetBody()));
  ASSERT_EQ(C(3).IsOpen(), 1);
  EXPECT_NEAR(Volts(voltmeter), 6, 1e-6);
  EXPECT_GT(NeedleAngle(voltmeter), 1);
  EXPECT_LT(std::fabs(C(2).GetCurrent()), 1e-7) << "the bulb goes dark";
}

// Regression: the board showed "6伏nan安nan欧" where the status bar showed 0.
TEST_F(ReadingsAgreeTest, ARatingReadAsNotANumberShowsAsTheStatusBarShowsIt) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  ASSERT_TRUE(Read(Document({AddComponentRecord(60, 60, "电源1"),
                             AddComponentRecord(400, 300, "灯泡2"), AddWireRecord(k11, 1, 2),
                             AddWireRecord(k22, 1, 2), SetRatingsRecord(2.5f, nan, nan, 2)})));
  ASSERT_TRUE(std::isnan(C(2).GetRatedResistance()));
  Choose("单选框_选择");
  Click(PointOn(C(2).GetBody()));
  const std::string reading = ReadingText(C(2));
  EXPECT_EQ(reading.find("nan"), std::string::npos) << reading;
  for (int part = 2; part <= 12; part += 2)
    EXPECT_EQ(W().Status().PartText(part).find("nan"), std::string::npos)
        << W().Status().PartText(part);
  const std::string amperes = W().Status().PartText(12);
  EXPECT_NE(reading.find("伏" + amperes), std::string::npos) << reading << " / " << amperes;
}

}  // namespace
