/*
 * Joins a kind byte to fixed-width fields, with no separators or lengths between them. Readers
 * find a field only by counting bytes, so a changed order or width here must be matched in
 * RecordKey, in the replay and in the rating offsets of the settings panel.
 */
#include "editor/records.h"

#include "platform/text.h"

Bytes AddComponentRecord(int32_t x, int32_t y, const std::string& name) {
  // The name comes last because its length varies: the kind is byte 1, x bytes 2 to 5 and y bytes
  // 6 to 9, so the text starts at byte 10.
  return record::kAddComponent + ToBytes(x) + ToBytes(y) + EncodeGbk(name) + ToBytes(int32_t{0});
}

Bytes MoveComponentRecord(int32_t x, int32_t y, int32_t componentId) {
  return record::kMoveComponent + ToBytes(x) + ToBytes(y) + ToBytes(componentId);
}

Bytes SetRatingsRecord(float ratedVoltage, float ratedResistance, float maxCurrent,
                       int32_t componentId) {
  return record::kSetRatings + ToBytes(ratedVoltage) + ToBytes(ratedResistance) +
         ToBytes(maxCurrent) + ToBytes(componentId);
}

Bytes DeleteComponentRecord(int32_t componentId) {
  return record::kDeleteComponent + ToBytes(componentId);
}

Bytes DeleteWireRecord(int32_t wireId) { return record::kDeleteWire + ToBytes(wireId); }

Bytes AddWireRecord(uint8_t pairing, int32_t componentA, int32_t componentB) {
  return record::kAddWire + ToBytes(pairing) + ToBytes(componentA) + ToBytes(componentB);
}

Bytes MoveWireHandleRecord(uint8_t handle, int32_t x, int32_t y, int32_t wireId) {
  return record::kMoveWireHandle + ToBytes(handle) + ToBytes(x) + ToBytes(y) + ToBytes(wireId);
}

bool HoldsSeparator(const Bytes& record) {
  // Searches the whole record, since a pair can arise inside a number or across two fields: an x
  // of 8995 is 0x2323, stored as 23 23 00 00, which reads as "##".
  return record.find("##") != Bytes::npos || record.find("$$") != Bytes::npos;
}

// Read as the replay reads fields: bytes past the end of a short record are zero.
Bytes RecordKey(const Bytes& record) {
  if (record.empty()) return {};
  switch (record[0]) {
    case record::kMoveWireHandle:
      return ToBytes(BytesGetInt(record, 11)) + ToBytes(BytesGetByte(record, 2));
    case record::kMoveComponent:
      return ToBytes(BytesGetInt(record, 10));
    case record::kSetRatings:
      return ToBytes(BytesGetInt(record, 14));
    default:
      return {};
  }
}
