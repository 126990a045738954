/*
 * Sets up a 0.2 ohm meter with a 0.6 A range and, on refresh, shows its current as a needle
 * deflection.
 */
#include "model/components/ammeter.h"

#include "assets/assets.h"
#include "model/components/electrical.h"
#include "model/components/kind.h"
#include "platform/text.h"

std::unique_ptr<Component> Ammeter::Clone() const {
  return std::unique_ptr<Component>(new Ammeter(*this));
}

void Ammeter::Place(int32_t x, int32_t y) {
  CreateObjects(assets::AmmeterPicture(), x, y);
  ratedResistance = 0.2f;
  resistance = 0.2f;
  maxCurrent = 0.6f;
  SetName(std::string(kind::kAmmeter) + ToText(id));
  ShowRange(maxCurrent, "A");
}

// The range is maxCurrent; the label follows a range changed in the settings panel.
void Ammeter::Refresh() {
  current = PartCurrent(potential1, potential2, resistance, current);
  // The magnitude is used, so 0.3 A either way on a 0.6 A range gives about 45.
  ShowNeedle(AbsValue(current) / double{maxCurrent} * 90);
  ShowRange(maxCurrent, "A");
}
