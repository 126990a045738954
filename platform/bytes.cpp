/*
 * Converts numbers to and from four-byte little-endian form and cuts byte strings apart; integers
 * and floats share one pair of word helpers, and reads of numbers go through one bounds-checked
 * byte fetch.
 */
#include "platform/bytes.h"

#include <bit>

namespace {

// The byte at a 1-based position, zero outside the bytes.
uint8_t ByteAt(const Bytes& bytes, int64_t position) {
  if (position < 1 || position > static_cast<int64_t>(bytes.size())) {
    return 0;
  }
  return static_cast<uint8_t>(bytes[static_cast<size_t>(position - 1)]);
}

uint32_t WordAt(const Bytes& bytes, int position) {
  uint32_t word = 0;
  for (int i = 3; i >= 0; --i) {
    // Goes from the highest byte down, so the byte at position ends up lowest: 01 02 00 00 gives
    // 0x0201, 513. The sum is 64-bit because a position near the int maximum would overflow.
    word = (word << 8) | ByteAt(bytes, int64_t{position} + i);
  }
  return word;
}

Bytes WordBytes(uint32_t word) {
  Bytes bytes(4, '\0');
  for (size_t i = 0; i < 4; ++i) {
    bytes[i] = static_cast<char>((word >> (8 * i)) & 0xFF);
  }
  return bytes;
}

}  // namespace

std::vector<Bytes> BytesSplit(const Bytes& bytes, const Bytes& separator) {
  std::vector<Bytes> pieces;
  // An empty separator matches at start without moving it on, so the loop below would never end.
  if (separator.empty()) {
    // Nothing to split at: the bytes are one piece (or none when empty).
    if (!bytes.empty()) {
      pieces.push_back(bytes);
    }
    return pieces;
  }
  size_t start = 0;
  for (size_t found = bytes.find(separator); found != Bytes::npos;
       found = bytes.find(separator, start)) {
    pieces.push_back(bytes.substr(start, found - start));
    start = found + separator.size();
  }
  // After a final separator start equals the size: "a,,b," split at "," gives "a", "" and "b".
  if (start < bytes.size()) {
    pieces.push_back(bytes.substr(start));
  }
  return pieces;
}

int32_t BytesGetInt(const Bytes& bytes, int position) {
  return static_cast<int32_t>(WordAt(bytes, position));
}

float BytesGetFloat(const Bytes& bytes, int position) {
  return std::bit_cast<float>(WordAt(bytes, position));
}

uint8_t BytesGetByte(const Bytes& bytes, int position) { return ByteAt(bytes, position); }

Bytes BytesGetText(const Bytes& bytes, int position) {
  if (position < 1 || position > static_cast<int64_t>(bytes.size())) {
    return {};
  }
  const size_t start = static_cast<size_t>(position - 1);
  const size_t end = bytes.find('\0', start);
  // A zero byte at the position itself gives an empty text.
  return bytes.substr(start, end == Bytes::npos ? Bytes::npos : end - start);
}

Bytes ToBytes(int32_t value) { return WordBytes(static_cast<uint32_t>(value)); }

Bytes ToBytes(float value) { return WordBytes(std::bit_cast<uint32_t>(value)); }

Bytes ToBytes(uint8_t value) { return Bytes(1, static_cast<char>(value)); }
