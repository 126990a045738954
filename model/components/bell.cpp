/*
 * Places a 10 ohm bell and, on refresh, derives its current from the terminal potentials to decide
 * whether to ring. Place and MoveTo pass the same layout, so both position the terminals by the
 * same offsets.
 */
#include "model/components/bell.h"

#include <cmath>

#include "assets/assets.h"
#include "model/components/electrical.h"
#include "model/components/kind.h"
#include "model/components/placement.h"
#include "platform/board_operations.h"
#include "platform/sound.h"
#include "platform/text.h"

namespace {
constexpr KindLayout kLayout{
    .terminal1 = {45, 0},
    .terminal2 = {15, 0},
    .grip = {35, 35},
};
constexpr double kRingingCurrent = 0.1;  // amperes; rings above it, below the maximum
}  // namespace

std::unique_ptr<Component> Bell::Clone() const {
  return std::unique_ptr<Component>(new Bell(*this));
}

void Bell::Place(int32_t x, int32_t y) {
  PlaceBodyAndTerminals(assets::BellPicture(), x, y, kLayout);
  ratedResistance = 10;
  ratedVoltage = 6;
  resistance = ratedResistance;
  maxCurrent = 0.5f;
  SetName(std::string(kind::kBell) + ToText(id));
}

// Rings once per refresh inside its window, so every redraw restarts the ring.
void Bell::Refresh() {
  BoardSetObjectPicture(Board(), body, assets::BellPicture(), kTopLeftTransparent);
  current = PartCurrent(potential1, potential2, resistance, current);
  const float a = std::fabs(current);
  // With the maximum at 0.5 A, 0.3 A rings in either direction. Exactly 0.1 A is silent because
  // the excess must pass the allowance, and exactly 0.5 A because the upper bound is strict.
  if (IsAbove(a - kRingingCurrent, kAllowance) && IsBelow(a, maxCurrent))
    PlaySoundBytes(assets::BellSound());
}

void Bell::MoveTo(int32_t object, int32_t x, int32_t y) {
  MoveBodyAndTerminals(object, x, y, kLayout);
}
