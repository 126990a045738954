#include "model/meter.h"

#include "model/electrical.h"
#include "model/placement.h"
#include "platform/board_operations.h"
#include "platform/text.h"

namespace {
constexpr Offset kTerminal1{122, 188};
constexpr Offset kTerminal2{15, 188};
constexpr Offset kNeedle{0, 0};  // the needle picture has the dial's size, so its centre is the hub
constexpr Offset kRangeLabel{53, 163};
constexpr Offset kGrip{50, 50};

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
  body = CreateBody(Board(), picture, x, y);
  terminal1 = CreateBeside(Board(), templates::kPlusTerminal, body, kTerminal1);
  terminal2 = CreateBeside(Board(), templates::kMinusTerminal, body, kTerminal2);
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
  MoveGrabbed(Board(), object, x, y, kGrip);
  MoveBeside(Board(), terminal1, object, kTerminal1);
  MoveBeside(Board(), terminal2, object, kTerminal2);
  MoveBeside(Board(), needle, object, kNeedle);
  BoardSetObjectAngle(Board(), needle, 0);
  MoveBeside(Board(), rangeLabel, object, kRangeLabel);
}
