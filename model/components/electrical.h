#pragma once
// The arithmetic every kind's refresh shares.
#include <cstdint>

// Tests on electrical values allow this much.
inline constexpr double kAllowance = 1e-7;

// Comparisons as the circuit code makes them: a less-than test holds and a
// greater-than test fails when either side is not a number, so a 0 V / 0 ohm
// current counts as below every threshold.
inline bool IsBelow(double a, double b) { return !(a >= b); }
inline bool IsAbove(double a, double b) { return a > b; }

// The current a part shows: (potential1 - potential2) / resistance in double precision,
// stored as float32, except where the two potentials are equal. There the quotient has lost
// what flows (0 / 0 across an ideal conductor, or a drop below a float's last digit) and the
// solver's current, `solved`, stands.
float PartCurrent(float potential1, float potential2, float resistance, float solved);

// Truncates toward zero; a value that is not a number gives 0 and values past
// the int32 range stop at its ends.
int32_t TruncateToInt32(double value);
