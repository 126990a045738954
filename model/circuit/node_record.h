#pragma once
#include <cstdint>

// One electrical node.
struct NodeRecord {
  int32_t id = 0;
  int32_t isReference = 0;  // 1: a power source's terminal 2 is on it
  float potential = 0;      // used by the solver alone
};
