#include "model/components/resistor.h"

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
    .terminal1 = {77, 10},
    .terminal2 = {0, 10},
    .grip = {30, 15},
};
}  // namespace

std::unique_ptr<Component> Resistor::Clone() const {
  return std::unique_ptr<Component>(new Resistor(*this));
}

void Resistor::Place(int32_t x, int32_t y) {
  PlaceBodyAndTerminals(assets::ResistorPicture(), x, y, kLayout);
  ratedResistance = 10;
  ratedVoltage = 2.5f;
  resistance = ratedResistance;
  maxCurrent = 0.5f;
  SetName(std::string(kind::kResistor) + ToText(id));
}

// Nothing records an overload: every refresh above the maximum glows and sounds again,
// and the first one below it shows the plain picture. Exactly at the maximum nothing changes.
void Resistor::Refresh() {
  current = PartCurrent(potential1, potential2, resistance, current);
  const float a = std::fabs(current);
  if (IsBelow(a, maxCurrent)) {
    BoardSetObjectPicture(Board(), body, assets::ResistorPicture(), kTopLeftTransparent);
  } else if (IsAbove(a, maxCurrent)) {
    BoardSetObjectPicture(Board(), body, assets::GlowingResistorPicture(), kTopLeftTransparent);
    PlaySoundBytes(assets::ResistorBurnSound());
  }
}

void Resistor::MoveTo(int32_t object, int32_t x, int32_t y) {
  MoveBodyAndTerminals(object, x, y, kLayout);
}
