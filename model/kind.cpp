/*
 * Tests a kind by matching TextLeft's cut against the whole prefix.
 */
#include "model/kind.h"

#include "model/component.h"
#include "platform/text.h"

bool IsKind(const Component& component, std::string_view prefix) {
  return TextLeft(component.GetName(), 4) == prefix;
}
