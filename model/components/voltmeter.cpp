#include "model/components/voltmeter.h"

#include "assets/assets.h"
#include "model/components/kind.h"
#include "platform/text.h"

std::unique_ptr<Component> Voltmeter::Clone() const {
  return std::unique_ptr<Component>(new Voltmeter(*this));
}

void Voltmeter::Place(int32_t x, int32_t y) {
  CreateObjects(assets::VoltmeterPicture(), x, y);
  resistance = 1e10f;
  ratedVoltage = 15;
  ratedResistance = 1e10f;
  SetName(std::string(kind::kVoltmeter) + ToText(id));
  ShowRange(ratedVoltage, "V");
}

// The range is ratedVoltage. The current is left at the solver's 0, so the voltmeter
// never reads amperes nor shows as damaged.
void Voltmeter::Refresh() {
  const double volts = double{potential1} - double{potential2};
  ShowNeedle(AbsValue(volts) / double{ratedVoltage} * 90);
  ShowRange(ratedVoltage, "V");
}
