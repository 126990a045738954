#pragma once
// Byte strings: the operation records and documents are built from these.
#include <cstdint>
#include <string>
#include <vector>

using Bytes = std::string;  // carries its length; may hold zero bytes

// Scans left to right without overlap; keeps empty pieces, drops an empty
// piece after the last separator, and gives no piece for empty bytes.
std::vector<Bytes> BytesSplit(const Bytes& bytes, const Bytes& separator);

// Reads at a 1-based position; bytes past the end read as zero.
int32_t BytesGetInt(const Bytes& bytes, int position);
float BytesGetFloat(const Bytes& bytes, int position);
uint8_t BytesGetByte(const Bytes& bytes, int position);
// A text from the position up to the first zero byte (or the end).
Bytes BytesGetText(const Bytes& bytes, int position);

// Little-endian bytes of a number.
Bytes ToBytes(int32_t value);
Bytes ToBytes(float value);
Bytes ToBytes(uint8_t value);
