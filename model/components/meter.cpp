#include "model/components/meter.h"

#include "model/components/electrical.h"
#include "model/components/placement.h"
#include "platform/board_operations.h"
#include "platform/text.h"

namespace {
constexpr KindLayout kLayout{
    .terminal1 = {122, 188},
    .terminal2 = {15, 188},
    .grip = {50, 50},
};
constexpr Offset kNeedle{0, 0};  // the needle picture has the dial's size, so its centre is the hub
constexpr Offset kRangeLabel{53, 163};

// Up to 5 degrees past full scale the needle follows the reading; beyond that it rests at 98.
constexpr double kLastFollowedAngle = 95;
constexpr int32_t kPinnedAngle = 98;
}  // namespace

int32_t NeedleAngle(double q) {
  if (IsAbove(q - kLastFollowedAngle, kAllowance)) return kPinnedAngle;
  return TruncateToInt32(q);
}

std::string RangeLabelText(float range, const std::string& unit) {
  return "0～" + ToText(RoundValue(range, 1)) + unit;
}

void Meter::CreateObjects(const Bytes& picture, int32_t x, int32_t y) {
  PlaceBodyAndTerminals(picture, x, y, kLayout);
  needle = CreateBeside(Board(), templates::kNeedle, body, kNeedle);
  rangeLabel = CreateBeside(Board(), templates::kNeedle, body, kRangeLabel);
}

void Meter::ShowNeedle(double scaledReading) {
  BoardSetObjectRotatable(Board(), needle, true);
  BoardSetObjectAngle(Board(), needle, NeedleAngle(scaledReading));
}

void Meter::ShowRange(float range, const std::string& unit) {
  BoardSetObjectText(Board(), rangeLabel, RangeLabelText(range, unit));
}

// A meter being dragged reads zero until the next refresh.
void Meter::MoveTo(int32_t object, int32_t x, int32_t y) {
  MoveBodyAndTerminals(object, x, y, kLayout);
  MoveBeside(Board(), needle, object, kNeedle);
  BoardSetObjectAngle(Board(), needle, 0);
  MoveBeside(Board(), rangeLabel, object, kRangeLabel);
}
