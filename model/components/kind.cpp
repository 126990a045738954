#include "model/components/kind.h"

#include "model/components/component.h"

// A name begins with a kind word's first two characters exactly when it begins
// with their UTF-8 bytes: the test needs no trip through GBK, which costs more
// than a small circuit's solve.
bool IsKind(const Component& component, std::string_view kindWord) {
  return component.GetName().starts_with(kind::Prefix(kindWord));
}
