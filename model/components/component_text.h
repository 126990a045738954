#pragma once
// The texts a component draws on the board's canvas.
#include <cmath>
#include <string>

class Component;

// A value as every display shows it: one that is not a number (0 / 0, a rating read as
// NaN) shows as 0, never as "nan".
template <typename Number>
Number ShownNumber(Number value) {
  return std::isnan(value) ? Number{0} : value;
}

// The name, followed by "已损坏！！！" when |current| exceeds maxCurrent by more than 1e-7.
std::string NameLabelText(const Component& component);
// Volts, amperes and ohms rounded to 1, 4 and 1 places, as in 6伏0.6安10欧.
std::string ReadingText(const Component& component);
