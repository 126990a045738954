#include "model/components/motor.h"

#include <algorithm>
#include <cmath>

#include "assets/assets.h"
#include "model/components/electrical.h"
#include "model/components/kind.h"
#include "model/components/placement.h"
#include "platform/board_operations.h"
#include "platform/text.h"

namespace {
constexpr KindLayout kLayout{
    .terminal1 = {45, 59},
    .terminal2 = {4, 60},
    .grip = {20, 40},
};
constexpr Offset kRotor{0, 0};
constexpr int kStepDegrees = 40;

// One step every 30 ms at the maximum current, slower in proportion below it. A maximum
// of 8e-7 A or less lets a current near zero into the turning range, where the quotient
// would be endless or past int32: such a rotor takes one step every 100 s, which looks
// standing as a vanishing current should.
constexpr double kLongestStepMs = 100000;

int32_t StepInterval(float a, float maxCurrent) {
  return TruncateToInt32(std::min(double{maxCurrent} / a * 30, kLongestStepMs));
}
}  // namespace

std::unique_ptr<Component> Motor::Clone() const {
  return std::unique_ptr<Component>(new Motor(*this));
}

void Motor::Place(int32_t x, int32_t y) {
  PlaceBodyAndTerminals(assets::MotorPicture(), x, y, kLayout);
  rotor = CreateBeside(Board(), templates::kRotor, body, kRotor);
  ratedResistance = 10;
  ratedVoltage = 6;
  resistance = ratedResistance;
  maxCurrent = 1;
  SetName(std::string(kind::kMotor) + ToText(id));
}

// Turns while maxCurrent / 8 <= |current| < maxCurrent; exactly at the maximum the rotor
// goes on as it was. A current that is not a number counts as below the range.
void Motor::Refresh() {
  current = PartCurrent(potential1, potential2, resistance, current);
  const float a = std::fabs(current);
  if (IsBelow(a - double{maxCurrent} / 8, -kAllowance)) {
    BoardStopRotation(Board(), rotor);
  } else if (IsBelow(a, maxCurrent)) {
    BoardStartRotation(Board(), rotor, kStepDegrees, StepInterval(a, maxCurrent));
  } else if (IsAbove(a, maxCurrent)) {
    BoardStopRotation(Board(), rotor);
  }
}

// The rotor stands upright while the motor is dragged; the next refresh starts it again.
void Motor::MoveTo(int32_t object, int32_t x, int32_t y) {
  MoveBodyAndTerminals(object, x, y, kLayout);
  MoveBeside(Board(), rotor, object, kRotor);
  BoardStopRotation(Board(), rotor);
  BoardSetObjectAngle(Board(), rotor, 0);
}
