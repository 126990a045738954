// Needle angles (truncated, 98 past 95) and range labels of the two meters.
#include <limits>

#include "model/components/ammeter.h"
#include "model/components/voltmeter.h"
#include "tests/model/board_fixture.h"

namespace {

// The angle is the magnitude of the measured value / range x 90, truncated: 6 V on 15 V gives 36.
// The range is the ammeter's maximum current or the voltmeter's rated voltage.
struct NeedleCase {
  float range;
  float potential1, potential2, resistance;
  int angle;
  const char* why;
};

class MeterTest : public BoardFixture {
 protected:
  // Place comes first because the tests look up the needle and the range label as board objects.
  MeterTest() {
    ammeter.Place(10, 10);
    voltmeter.Place(200, 10);
  }
  double NeedleOf(const Meter& meter) const { return Object(meter.GetNeedle()).angle; }

  Ammeter ammeter{board};
  Voltmeter voltmeter{board};
};

TEST_F(MeterTest, AmmeterNeedleFollowsCurrentAgainstRange) {
  // clang-format off
  const NeedleCase cases[] = {
      {0.6f, 0.6f,   0, 1, 90, "full scale"},
      {0.6f, 0.2f,   0, 1, 29, "q is just under 30 in float32, truncated"},
      {0.6f, 0.63f,  0, 1, 94, "q about 94.5, truncated"},
      {0.6f, 0.6333f, 0, 1, 94, "q 94.995: still followed"},
      {0.6f, 0.6334f, 0, 1, 98, "past 95/90 of the range"},
      {0.6f, 0,      0.3f, 1, 45, "the magnitude counts"},
      {0.6f, 0,      0, 1, 0,  "no current"},
      {0,    0.1f,   0, 1, 98, "a range of 0 pins the needle"},
      {0,    0,      0, 1, 0,  "0 over a range of 0 is not a number: zero"},
      {-0.6f, 0.3f,  0, 1, -45, "a negative range turns the other way"},
      {0.6f, 1,      0, 0, 98, "an infinite current"},
      {0.6f, 0,      0, 0, 0,  "a current that is not a number"},
  };
  // clang-format on
  for (const NeedleCase& c : cases) {
    // The sign of the range survives while that of the current is dropped, so 0.3 A on -0.6 A
    // gives -45.
    ammeter.SetMaxCurrent(c.range);
    Drive(ammeter, c.potential1, c.potential2, c.resistance);
    ammeter.Refresh();
    EXPECT_TRUE(Object(ammeter.GetNeedle()).rotatable) << c.why;
    EXPECT_EQ(NeedleOf(ammeter), c.angle) << c.why;
  }
}

TEST_F(MeterTest, VoltmeterNeedleFollowsVoltageAgainstRange) {
  // clang-format off
  const NeedleCase cases[] = {
      {15, 6,     0, 1e10f, 36, "6 V on 15 V"},
      {15, 15.8f, 0, 1e10f, 94, "15.8 V"},
      {15, 16,    0, 1e10f, 98, "16 V, past 95/90 of the range"},
      {15, 0,     6, 1e10f, 36, "reversed terminals read the same"},
      {15, 8,     2, 1e10f, 36, "only the difference counts"},
      {0,  0,     0, 1e10f, 0,  "0 V on a range of 0"},
  };
  // clang-format on
  for (const NeedleCase& c : cases) {
    // 15.8 / 15 x 90 is 94.8 and is truncated to 94; 16 V gives 96, which is past 95 and jumps to
    // 98.
    voltmeter.SetRatedVoltage(c.range);
    Drive(voltmeter, c.potential1, c.potential2, c.resistance);
    voltmeter.Refresh();
    EXPECT_EQ(NeedleOf(voltmeter), c.angle) << c.why;
    // Dividing here as the ammeter does would leave 6 / 1e10 = 6e-10 A in the first row, so an
    // exact 0 shows that Refresh does not touch the current.
    EXPECT_EQ(voltmeter.GetCurrent(), 0) << "the voltmeter keeps the solver's current";
  }
}

TEST_F(MeterTest, RangeLabelFollowsTheRangeAtEveryRefresh) {
  struct {
    float range;
    const char* ammeterText;
    const char* voltmeterText;
  } const cases[] = {
      // clang-format off
      {0.05f, "0～0.1A",  "0～0.1V"},  // rounded half away from zero to one decimal
      {3,     "0～3A",    "0～3V"},
      {0.6f,  "0～0.6A",  "0～0.6V"},
      {0,     "0～0A",    "0～0V"},
      {-2.5f, "0～-2.5A", "0～-2.5V"},
      // clang-format on
  };
  for (const auto& c : cases) {
    // No Drive is needed, since the label depends on the range alone. Both meters write the same
    // number and differ in the unit.
    ammeter.SetMaxCurrent(c.range);
    ammeter.Refresh();
    voltmeter.SetRatedVoltage(c.range);
    voltmeter.Refresh();
    EXPECT_EQ(Object(ammeter.GetRangeLabel()).text, c.ammeterText);
    EXPECT_EQ(Object(voltmeter.GetRangeLabel()).text, c.voltmeterText);
  }
}

// NeedleAngle takes a plain number, so this test needs no board or fixture.
TEST(NeedleAngleTest, TruncatesAndPinsPast95) {
  EXPECT_EQ(NeedleAngle(95.0), 95);
  EXPECT_EQ(NeedleAngle(95.0000001), 95) << "within the allowance";
  EXPECT_EQ(NeedleAngle(95.0000002), 98);
  // Truncation goes towards zero; rounding down would give -13.
  EXPECT_EQ(NeedleAngle(-12.7), -12);
  EXPECT_EQ(NeedleAngle(std::numeric_limits<double>::quiet_NaN()), 0);
  // Only the upper side is pinned at 98. A large negative angle keeps its value until the int32
  // limit, where the clamp is needed because converting an out-of-range double to an integer is
  // undefined.
  EXPECT_EQ(NeedleAngle(-std::numeric_limits<double>::infinity()),
            std::numeric_limits<int32_t>::min())
      << "beyond int32 stops at its end instead of overflowing";
}

}  // namespace
