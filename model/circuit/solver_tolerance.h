#pragma once
#include <cmath>

#include "model/components/electrical.h"

// A rated voltage or a held potential counts as zero unless its magnitude is above the
// allowance, so a value that is not a number counts as zero.
inline bool CountsAsZero(double value) { return !IsAbove(std::fabs(value), kAllowance); }
