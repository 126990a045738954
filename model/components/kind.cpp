#include "model/components/kind.h"

#include <string>

#include "model/components/component.h"
#include "platform/text.h"

bool IsKind(const Component& component, std::string_view prefix) {
  // TextLeft goes through GBK, which costs more than a whole solve of a small circuit; a
  // name that does not begin with the prefix's own characters cannot pass the test anyway.
  const std::string name = component.GetName();
  return name.starts_with(prefix) && TextLeft(name, 4) == prefix;
}
