#include "model/components/kind.h"

#include "model/components/component.h"

// Every kind prefix is the kind's first two characters, so a name begins with
// those two characters exactly when it begins with the prefix's bytes: the
// test needs no trip through GBK, which costs more than a small circuit's solve.
bool IsKind(const Component& component, std::string_view prefix) {
  return component.GetName().starts_with(prefix);
}
