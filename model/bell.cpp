/*
 * Builds the bell as a body with two terminals at fixed offsets, which MoveTo reuses to keep them
 * attached, while Refresh derives the current from the resistance that Place sets.
 */
#include "model/bell.h"

#include <cmath>

#include "assets/assets.h"
#include "model/electrical.h"
#include "model/placement.h"
#include "platform/board_operations.h"
#include "platform/sound.h"
#include "platform/text.h"

namespace {
constexpr Offset kTerminal1{45, 0};
constexpr Offset kTerminal2{15, 0};
constexpr Offset kGrip{35, 35};
constexpr double kRingingCurrent = 0.1;  // amperes; rings above it, below the maximum
}  // namespace

std::unique_ptr<Component> Bell::Clone() const {
  return std::unique_ptr<Component>(new Bell(*this));
}

void Bell::Place(int32_t x, int32_t y) {
  body = CreateBody(Board(), assets::BellPicture(), x, y);
  terminal1 = CreateBeside(Board(), templates::kPlusTerminal, body, kTerminal1);
  terminal2 = CreateBeside(Board(), templates::kMinusTerminal, body, kTerminal2);
  ratedResistance = 10;
  ratedVoltage = 6;
  resistance = ratedResistance;
  maxCurrent = 0.5f;
  // The id must be assigned before Place runs, since it becomes part of the name.
  SetName("电铃" + ToText(id));
}

// Rings once per refresh inside its window, so every redraw restarts the ring.
void Bell::Refresh() {
  BoardSetObjectPicture(Board(), body, assets::BellPicture(), kTopLeftTransparent);
  current = OhmsLawCurrent(potential1, potential2, resistance);
  // The sign only gives the direction, so either polarity can ring: at 10 ohms, 3 V and -3 V both
  // give 0.3 A.
  const float a = std::fabs(current);
  if (IsAbove(a - kRingingCurrent, kAllowance) && IsBelow(a, maxCurrent))
    PlaySoundBytes(assets::BellSound());
}

void Bell::MoveTo(int32_t object, int32_t x, int32_t y) {
  // The body moves first because the terminals are then positioned beside it.
  MoveGrabbed(Board(), object, x, y, kGrip);
  MoveBeside(Board(), terminal1, object, kTerminal1);
  MoveBeside(Board(), terminal2, object, kTerminal2);
}
