/*
 * Builds the name label and the reading line from a component's present values without changing
 * it.
 */
#include "model/components/component_text.h"

#include "model/components/component.h"
#include "model/components/electrical.h"
#include "platform/text.h"

std::string NameLabelText(const Component& component) {
  const double overload = AbsValue(component.GetCurrent()) - double{component.GetMaxCurrent()};
  if (IsAbove(overload, kAllowance)) return component.GetName() + "已损坏！！！";
  return component.GetName();
}

std::string ReadingText(const Component& component) {
  // Terminal 1 minus terminal 2, so the sign survives: 1 V against 7 V reads as -6.
  const double volts = double{component.GetPotential1()} - double{component.GetPotential2()};
  return ToText(RoundValue(ShownNumber(volts), 1)) + "伏" +
         ToText(RoundValue(ShownNumber(component.GetCurrent()), 4)) + "安" +
         ToText(RoundValue(ShownNumber(component.GetResistance()), 1)) + "欧";
}
