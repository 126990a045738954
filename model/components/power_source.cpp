#include "model/components/power_source.h"

#include "assets/assets.h"
#include "model/components/kind.h"
#include "model/components/placement.h"
#include "platform/board_operations.h"
#include "platform/text.h"

namespace {
constexpr KindLayout kLayout{
    .terminal1 = {148, 14},  // plus pole, right end
    .terminal2 = {2, 16},    // minus pole, left end
    .grip = {80, 25},
};
}  // namespace

std::unique_ptr<Component> PowerSource::Clone() const {
  return std::unique_ptr<Component>(new PowerSource(*this));
}

void PowerSource::Place(int32_t x, int32_t y) {
  PlaceBodyAndTerminals(assets::PowerSourcePicture(), x, y, kLayout);
  ratedResistance = 0.05f;
  ratedVoltage = 6;
  potential1 = ratedVoltage;  // an unwired source shows its rated voltage across it
  resistance = ratedResistance;
  maxCurrent = 5;
  SetName(std::string(kind::kPowerSource) + ToText(id));
}

// The current and the short-circuit flag are the solver's; only the picture is shown.
void PowerSource::Refresh() {
  BoardSetObjectPicture(Board(), body, assets::PowerSourcePicture(), kTopLeftTransparent);
}

void PowerSource::MoveTo(int32_t object, int32_t x, int32_t y) {
  MoveBodyAndTerminals(object, x, y, kLayout);
}
