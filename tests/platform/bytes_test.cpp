#include "platform/bytes.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace std::string_literals;

struct SplitCase {
  Bytes bytes;
  std::vector<Bytes> pieces;
};

// clang-format off
const SplitCase kSplitCases[] = {
  {"",              {}},
  {"##",            {""}},
  {"a##b",          {"a", "b"}},
  {"a##b##",        {"a", "b"}},               // the empty piece after the last separator is dropped
  {"h####e##",      {"h", "", "e"}},           // an empty body piece is kept
  {"a###b",         {"a", "#b"}},              // no overlap: scanned from the left
  {"x\0##\0y"s,     {"x\0"s, "\0y"s}},         // zero bytes are ordinary bytes
};
// clang-format on

TEST(BytesSplit, SplitsAtEverySeparatorFromTheLeft) {
  for (const SplitCase& c : kSplitCases) {
    EXPECT_EQ(BytesSplit(c.bytes, "##"), c.pieces) << "bytes: " << c.bytes;
  }
}

TEST(BytesSplit, EmptySeparatorGivesTheWholeBytes) {
  EXPECT_EQ(BytesSplit("abc", ""), std::vector<Bytes>{"abc"});
}

TEST(BytesGetData, ReadsLittleEndianAtOneBasedPositions) {
  const Bytes record =
      "+"s + ToBytes(int32_t{-2}) + ToBytes(1.5f) + ToBytes(uint8_t{7}) + "灯泡3\0z"s;
  EXPECT_EQ(record.size(), 1u + 4 + 4 + 1 + 7 + 2);
  EXPECT_EQ(BytesGetByte(record, 1), '+');
  EXPECT_EQ(BytesGetInt(record, 2), -2);
  EXPECT_EQ(BytesGetFloat(record, 6), 1.5f);
  EXPECT_EQ(BytesGetByte(record, 10), 7);
  EXPECT_EQ(BytesGetText(record, 11), "灯泡3");
  EXPECT_EQ(ToBytes(int32_t{0x04030201}), "\x01\x02\x03\x04");
}

TEST(BytesGetData, ReadsPastTheEndAsZero) {
  const Bytes bytes = "\x01\x02"s;
  EXPECT_EQ(BytesGetInt(bytes, 1), 0x0201);  // the missing high bytes are zero
  EXPECT_EQ(BytesGetInt(bytes, 3), 0);
  EXPECT_EQ(BytesGetFloat(bytes, 5), 0.0f);
  EXPECT_EQ(BytesGetByte(bytes, 0), 0);
  EXPECT_EQ(BytesGetByte(bytes, 3), 0);
  EXPECT_EQ(BytesGetText(bytes, 3), "");
  EXPECT_EQ(BytesGetText("abc", 2), "bc");  // no zero byte: up to the end
}

}  // namespace
