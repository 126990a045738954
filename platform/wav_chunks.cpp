/*
 * Steps from chunk to chunk by the stored lengths and gives up at the first that would pass the
 * RIFF end.
 */
#include "platform/wav_chunks.h"

#include <cstdint>

namespace {

constexpr uint64_t kChunkHeaderBytes = 8;

uint32_t ReadUint32(const Bytes& bytes, uint64_t at) {
  uint32_t value = 0;
  // Little-endian, read from the highest byte down: 22 27 00 00 gives 0x2722, or 10018.
  for (int i = 3; i >= 0; --i) value = (value << 8) | uint8_t(bytes[size_t(at) + size_t(i)]);
  return value;
}

bool TagAt(const Bytes& bytes, uint64_t at, const char (&tag)[5]) {
  return bytes.compare(size_t(at), 4, tag) == 0;
}

}  // namespace

bool WavChunksFit(const Bytes& wav) {
  if (wav.size() < 12 || !TagAt(wav, 0, "RIFF") || !TagAt(wav, 8, "WAVE")) return false;
  const uint64_t end = kChunkHeaderBytes + ReadUint32(wav, 4);
  if (end > wav.size()) return false;
  bool format = false, data = false;
  // Chunks are word aligned; the pad byte of a last odd chunk may be missing.
  for (uint64_t at = 12; at + kChunkHeaderBytes <= end;) {
    const uint64_t length = ReadUint32(wav, at + 4);
    // The loop condition leaves at least 8 bytes after at, so this subtraction cannot wrap below
    // zero.
    if (length > end - at - kChunkHeaderBytes) return false;
    format = format || TagAt(wav, at, "fmt ");
    data = data || TagAt(wav, at, "data");
    at += kChunkHeaderBytes + length + (length & 1);
  }
  return format && data;
}
