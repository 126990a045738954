// Operation records byte for byte, as placing logs them and as a document
// stores them, and the append that drops the undone records.
#include "editor/records.h"

#include "editor/operation_log.h"
#include "platform/tool_bar_view.h"
#include "window_fixture.h"

namespace {

// Takes ints because a value such as 0xC8 does not fit a signed char and would be a narrowing
// error in a braced list of chars. Each is cast to its single byte here.
Bytes Hex(std::initializer_list<int> bytes) {
  Bytes out;
  for (int b : bytes) out.push_back(static_cast<char>(b));
  return out;
}

TEST_F(WindowTest, APlacedBulbIsLoggedWithItsBodysCornerAndItsName) {
  Place("单选框_电源", QPoint(150, 450));
  Place("单选框_电阻", QPoint(450, 450));
  Component& bulb = Place("单选框_电灯", QPoint(150, 240));
  ASSERT_EQ(S().gLogCount, 3);
  EXPECT_EQ(bulb.GetName(), "灯泡3");
  // After the kind byte come two four-byte coordinates, 0x78 = 120 and 0xC8 = 200: the body's
  // corner, 30 left of and 40 above the point pressed. The name's bytes follow, closed by four
  // zero bytes. Log positions count from 1, so the third record is At(3).
  EXPECT_EQ(S().gLog.At(3),
            Hex({0x2B, 0x78, 0, 0, 0, 0xC8, 0, 0, 0, 0xB5, 0xC6, 0xC5, 0xDD, 0x33, 0, 0, 0, 0}));
  EXPECT_EQ(S().gLastRecord, S().gLog.At(3));
}

TEST_F(WindowTest, ATwoDigitIdLengthensTheAddRecord) {
  S().gComponentSerial = 11;
  Component& rheostat = Place("单选框_变阻器", QPoint(300, 300));
  ASSERT_EQ(rheostat.GetName(), "变阻器12");
  const Bytes& record = S().gLog.At(1);
  // One kind byte, eight for the corner, eight for the name (three two-byte characters and two
  // digits) and four zeros make 21.
  ASSERT_EQ(record.size(), 21u);
  EXPECT_EQ(record.substr(9, 12),
            Hex({0xB1, 0xE4, 0xD7, 0xE8, 0xC6, 0xF7, 0x31, 0x32, 0, 0, 0, 0}));
  EXPECT_EQ(record.substr(0, 9), Hex({0x2B, 0xE5, 0, 0, 0, 0x0E, 1, 0, 0}));
}

// The values are picked to fill more than one byte or to be negative: 70000 is 0x11170, stored as
// 70 11 01 00, and -2 as FE FF FF FF. The first argument of the two wire records takes a single
// byte, so the next field starts at offset 2.
TEST(RecordLayout, EveryKindLaysItsFieldsOutLittleEndianWithoutGaps) {
  const std::pair<Bytes, Bytes> kRecords[] = {
      {MoveComponentRecord(-2, 300, 7),
       Hex({0x2F, 0xFE, 0xFF, 0xFF, 0xFF, 0x2C, 1, 0, 0, 7, 0, 0, 0})},
      {SetRatingsRecord(2.5f, 10, 0.5f, 258),
       Hex({0x2C, 0, 0, 0x20, 0x40, 0, 0, 0x20, 0x41, 0, 0, 0, 0x3F, 2, 1, 0, 0})},
      {DeleteComponentRecord(3), Hex({0x2E, 3, 0, 0, 0})},
      {DeleteWireRecord(70000), Hex({0x3B, 0x70, 0x11, 1, 0})},
      {AddWireRecord(4, 1, 2), Hex({0x2D, 4, 1, 0, 0, 0, 2, 0, 0, 0})},
      {MoveWireHandleRecord(2, 640, 480, 5),
       Hex({0x2A, 2, 0x80, 2, 0, 0, 0xE0, 1, 0, 0, 5, 0, 0, 0})},
  };
  for (const auto& [built, expected] : kRecords) EXPECT_EQ(built, expected);
}

TEST_F(WindowTest, AnAppendAfterAnUndoReplacesTheUndoneRecord) {
  Place("单选框_电源", QPoint(150, 300));
  Place("单选框_电灯", QPoint(400, 300));
  Place("单选框_电阻", QPoint(600, 300));
  ASSERT_EQ(S().gLog.Count(), 3);
  W().Unit<ToolBarView>("工具条_文件操作").ButtonAction(6)->trigger();  // 撤销
  ASSERT_EQ(S().gLogCount, 2);
  const int limit = S().gLogLimit;

  Component& bell = Place("单选框_电压器1", QPoint(600, 450));
  EXPECT_EQ(S().gLogCount, 3);
  ASSERT_EQ(S().gLog.Count(), 3);
  EXPECT_EQ(S().gLog.At(3), AddComponentRecord(bell.GetBodyX(), bell.GetBodyY(), bell.GetName()));
  EXPECT_EQ(S().gLogLimit, limit);
}

TEST_F(WindowTest, AnAppendDropsEveryRecordAfterTheUndoPosition) {
  for (const char* piece : {"a", "b", "c"}) AppendRecord(S(), piece);
  // Setting the count by hand stands for two undos: "b" and "c" are still stored but no longer in
  // force, and the next append has to remove both before adding "d".
  S().gLogCount = 1;
  AppendRecord(S(), "d");
  ASSERT_EQ(S().gLog.Count(), 2);
  EXPECT_EQ(S().gLog.At(1), "a");
  EXPECT_EQ(S().gLog.At(2), "d");
  AppendRecord(S(), "e");
  EXPECT_EQ(S().gLog.Count(), 3);
  EXPECT_EQ(S().gLogCount, 3);
  EXPECT_EQ(S().gLastRecord, "e");
  EXPECT_EQ(S().gModified, 0);
}

}  // namespace
