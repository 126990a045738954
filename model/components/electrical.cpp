/*
 * Turns potentials into a part's current and doubles into int32 values without overflow.
 */
#include "model/components/electrical.h"

#include <cmath>
#include <limits>

float PartCurrent(float potential1, float potential2, float resistance, float solved) {
  if (potential1 == potential2) return solved;
  return static_cast<float>((double{potential1} - double{potential2}) / double{resistance});
}

int32_t TruncateToInt32(double value) {
  // This test must come first: NaN fails both comparisons below and would reach the cast, which is
  // undefined for it.
  if (std::isnan(value)) return 0;
  if (value <= std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  if (value >= std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(value);
}
