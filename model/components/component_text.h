#pragma once
// The texts a component draws on the board's canvas.
#include <string>

class Component;

// The name, followed by "已损坏！！！" when |current| exceeds maxCurrent by more than 1e-7.
std::string NameLabelText(const Component& component);
// Volts, amperes and ohms rounded to 1, 4 and 1 places, as in 6伏0.6安10欧.
std::string ReadingText(const Component& component);
