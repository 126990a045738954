#pragma once
// What every circuit the replay builds must keep, however odd its records.
#include <string>

struct AppState;

// The first broken rule, described; empty when all hold.
std::string BrokenInvariant(const AppState& state);
