// The motor's rotor: step intervals from maxCurrent / |current| x 30 ms, and its stops.
#include "model/components/motor.h"

#include <cmath>

#include "tests/model/board_fixture.h"

namespace {

class MotorTest : public BoardFixture {
 protected:
  MotorTest() { motor.Place(100, 100); }
  const BoardObject& Rotor() const { return Object(motor.GetRotor()); }
  // With the default arguments the first value is the current in amperes, as potential1 / 1 ohm.
  void RefreshAt(float potential1, float potential2 = 0, float resistance = 1) {
    Drive(motor, potential1, potential2, resistance);
    motor.Refresh();
  }
  Motor motor{board};
};

TEST_F(MotorTest, StepIntervalFollowsCurrentTruncated) {
  // The placed maximum is 1 A, so 0.5 A gives 1 / 0.5 x 30 = 60 ms.
  struct {
    float current;
    int interval;
    const char* why;
  } const cases[] = {
      {0.5f, 60, "half the maximum"},
      {0.125f, 240, "exactly one eighth starts it"},
      {0.3f, 99, "float32 0.3 is just above 0.3: 99.99..., truncated"},
      {0.2f, 149, "float32 0.2"},
      {0.9f, 33, "float32 0.9"},
      {-0.5f, 60, "terminal 2 higher turns the same"},
  };
  for (const auto& c : cases) {
    RefreshAt(c.current);
    EXPECT_TRUE(Rotor().rotating) << c.why;
    // The step stays at 40 degrees and the speed comes from the interval alone: nine steps make a
    // turn, which takes 540 ms at 60 ms a step.
    EXPECT_EQ(Rotor().stepDegrees, 40) << c.why;
    EXPECT_EQ(Rotor().stepInterval, c.interval) << c.why;
  }
}

TEST_F(MotorTest, StopsBelowOneEighthAndAboveMaximum) {
  struct {
    float potential1, resistance;
    const char* why;
  } const cases[] = {
      {0.1249998f, 1, "more than 1e-7 below one eighth"},
      {std::nextafter(1.0f, 2.0f), 1, "just above the maximum"},
      {0, 0, "a current that is not a number counts as below"},
      {1, 0, "an infinite current"},
  };
  for (const auto& c : cases) {
    // Each row first sets the rotor turning, otherwise a stop left over from the row before would
    // pass for this row's.
    RefreshAt(0.5f);
    ASSERT_TRUE(Rotor().rotating);
    RefreshAt(c.potential1, 0, c.resistance);
    EXPECT_FALSE(Rotor().rotating) << c.why;
  }
}

TEST_F(MotorTest, WithinTheAllowanceBelowOneEighthStillTurns) {
  // The next float below 0.125 is just 7.5e-9 lower, well within the 1e-7 allowance.
  RefreshAt(std::nextafter(0.125f, 0.0f));
  EXPECT_TRUE(Rotor().rotating);
}

TEST_F(MotorTest, ExactlyAtMaximumLeavesTheRotorAsItWas) {
  RefreshAt(0.5f);
  RefreshAt(1);
  EXPECT_TRUE(Rotor().rotating);
  // The interval also stays at 60; computing it for the maximum itself would give 30.
  EXPECT_EQ(Rotor().stepInterval, 60);
  // The same current after a stop must not start the rotor, so equality belongs to neither range.
  RefreshAt(0);
  RefreshAt(1);
  EXPECT_FALSE(Rotor().rotating);
}

TEST_F(MotorTest, MovingStopsTheRotorUpright) {
  RefreshAt(0.5f);
  motor.MoveTo(motor.GetBody(), 300, 300);
  EXPECT_FALSE(Rotor().rotating);
  EXPECT_EQ(Rotor().angle, 0);
  // The rotor travels with the body, 20 to the left of and 40 above its position.
  EXPECT_EQ(Position(motor.GetRotor()), std::make_pair(280, 260));
  // The potentials and resistance from the start are still set, so Refresh alone finds 0.5 A
  // again.
  motor.Refresh();
  EXPECT_TRUE(Rotor().rotating) << "the redraw after the release starts it again";
}

TEST_F(MotorTest, TinyMaximumKeepsTheIntervalBounded) {
  // Below 8e-7 A a zero current is inside the turning range: 1e-7 / 0 x 30 is endless.
  motor.SetMaxCurrent(1e-7f);
  // One eighth of the maximum is 1.25e-8, less than the 1e-7 allowance, so even 0 A counts as
  // having reached it.
  RefreshAt(0);
  EXPECT_TRUE(Rotor().rotating);
  // The interval is capped at 100000 ms, which keeps an infinite quotient from being converted to
  // an integer.
  EXPECT_EQ(Rotor().stepInterval, 100000);
  RefreshAt(1e-12f);  // 3e6 ms
  EXPECT_EQ(Rotor().stepInterval, 100000);
}

}  // namespace
