#include "editor/separator_nudge.h"

#include <cmath>
#include <cstring>
#include <limits>

#include "editor/records.h"

namespace {

bool PairAround(const Bytes& record, std::size_t offset) {
  const std::size_t first = offset == 0 ? 0 : offset - 1;
  const std::size_t last = std::min(record.size(), offset + 5);
  for (std::size_t i = first; i + 1 < last; ++i)
    if (record[i] == record[i + 1] && (record[i] == '#' || record[i] == '$')) return true;
  return false;
}

void Store(Bytes& record, std::size_t offset, float value) {
  const Bytes bytes = ToBytes(value);
  std::memcpy(record.data() + offset, bytes.data(), 4);
}

}  // namespace

float NearestSeparatorFreeFloat(Bytes& record, std::size_t offset) {
  float value = 0;
  std::memcpy(&value, record.data() + offset, 4);
  if (!PairAround(record, offset)) return value;
  // Only the four bytes and their two neighbours can form a new pair, so each
  // candidate costs a look at six bytes; the walk ends within 2^24 steps, the
  // farthest a pair in the top byte can be.
  constexpr float kInf = std::numeric_limits<float>::infinity();
  float up = value, down = value;
  for (;;) {
    up = std::nextafter(up, kInf);
    Store(record, offset, up);
    if (!PairAround(record, offset)) return up;
    down = std::nextafter(down, -kInf);
    Store(record, offset, down);
    if (!PairAround(record, offset)) return down;
  }
}
