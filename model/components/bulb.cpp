#include "model/components/bulb.h"

#include <cmath>

#include "assets/assets.h"
#include "model/components/electrical.h"
#include "model/components/kind.h"
#include "model/components/placement.h"
#include "platform/board_operations.h"
#include "platform/text.h"

namespace {
constexpr KindLayout kLayout{
    .terminal1 = {50, 37},
    .terminal2 = {3, 37},
    .grip = {30, 40},
};

// The brightness step for |current| a against the maximum m; null leaves the picture as it
// was (a exactly m). The three dimmer steps carry the allowance, the last two are exact.
const Bytes* BulbPicture(float a, float m) {
  if (IsBelow(a - double{m} / 5, -kAllowance)) return &assets::DarkBulbPicture();
  if (IsBelow(a - double{m} / 3, -kAllowance)) return &assets::DimBulbPicture();
  if (IsBelow(a - double{m} / 1.5, -kAllowance)) return &assets::MediumBulbPicture();
  if (IsBelow(a, m)) return &assets::BrightBulbPicture();
  if (IsAbove(a, m)) return &assets::BurstBulbPicture();
  return nullptr;
}
}  // namespace

std::unique_ptr<Component> Bulb::Clone() const {
  return std::unique_ptr<Component>(new Bulb(*this));
}

void Bulb::Place(int32_t x, int32_t y) {
  PlaceBodyAndTerminals(assets::DarkBulbPicture(), x, y, kLayout);
  ratedResistance = 10;
  ratedVoltage = 2.5f;
  resistance = ratedResistance;
  maxCurrent = 0.7f;
  SetName(std::string(kind::kBulb) + ToText(id));
}

void Bulb::Refresh() {
  current = PartCurrent(potential1, potential2, resistance, current);
  if (const Bytes* picture = BulbPicture(std::fabs(current), maxCurrent))
    BoardSetObjectPicture(Board(), body, *picture, kTopLeftTransparent);
}

void Bulb::MoveTo(int32_t object, int32_t x, int32_t y) {
  MoveBodyAndTerminals(object, x, y, kLayout);
}
