/*
 * Places a two-terminal switch and redraws it from its open flag on each refresh.
 */
#include "model/components/switch.h"

#include "assets/assets.h"
#include "model/components/electrical.h"
#include "model/components/kind.h"
#include "model/components/placement.h"
#include "platform/board_operations.h"
#include "platform/text.h"

namespace {
constexpr KindLayout kLayout{
    .terminal1 = {8, 40},
    .terminal2 = {57, 40},
    .grip = {40, 60},
};
}  // namespace

std::unique_ptr<Component> Switch::Clone() const {
  return std::unique_ptr<Component>(new Switch(*this));
}

// Placed closed at its rated 0.1 ohms; the body shows the open picture until the first refresh.
void Switch::Place(int32_t x, int32_t y) {
  PlaceBodyAndTerminals(assets::OpenSwitchPicture(), x, y, kLayout);
  SetOpen(0);
  ratedResistance = 0.1f;
  // Neither SetOpen nor Refresh changes this value, so in this class an open switch still carries
  // 0.1 ohms.
  resistance = ratedResistance;
  maxCurrent = 5;
  SetName(std::string(kind::kSwitch) + ToText(id));
}

// With equal potentials PartCurrent hands back the current already stored. The flag picks only the
// picture, and any value but 0 shows the switch open.
void Switch::Refresh() {
  current = PartCurrent(potential1, potential2, resistance, current);
  BoardSetObjectPicture(
      Board(), body, IsOpen() == 0 ? assets::ClosedSwitchPicture() : assets::OpenSwitchPicture());
}

void Switch::MoveTo(int32_t object, int32_t x, int32_t y) {
  MoveBodyAndTerminals(object, x, y, kLayout);
}
