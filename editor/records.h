#pragma once
// The operation records: byte strings whose first byte is their kind, with
// little-endian int32 and float32 fields and GBK text.
#include <cstdint>
#include <string>

#include "platform/bytes.h"

namespace record {
inline constexpr char kAddComponent = '+';
inline constexpr char kMoveComponent = '/';
inline constexpr char kSetRatings = ',';
inline constexpr char kDeleteComponent = '.';
inline constexpr char kDeleteWire = ';';
inline constexpr char kAddWire = '-';
inline constexpr char kMoveWireHandle = '*';
}  // namespace record

// The compaction's stand-in for a superseded record.
inline const Bytes kBlankRecord(1, '\0');

// name: UTF-8; the record holds it as GBK, ended by four zero bytes.
Bytes AddComponentRecord(int32_t x, int32_t y, const std::string& name);
Bytes MoveComponentRecord(int32_t x, int32_t y, int32_t componentId);
Bytes SetRatingsRecord(float ratedVoltage, float ratedResistance, float maxCurrent,
                       int32_t componentId);
Bytes DeleteComponentRecord(int32_t componentId);
Bytes DeleteWireRecord(int32_t wireId);
Bytes AddWireRecord(uint8_t pairing, int32_t componentA, int32_t componentB);
Bytes MoveWireHandleRecord(uint8_t handle, int32_t x, int32_t y, int32_t wireId);

// Whether the record holds "##" or "$$", which would cut a document apart.
bool HoldsSeparator(const Bytes& record);

// The bytes by which the compaction tells two records of one kind apart: the
// wire and handle of "*", the component of "/" and ","; empty for other kinds.
Bytes RecordKey(const Bytes& record);
