#include "platform/text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(TextLeft, TakesWholeCharactersFillingTheGbkBytes) {
  EXPECT_EQ(TextLeft("灯泡3", 4), "灯泡");
  EXPECT_EQ(TextLeft("电压表12", 4), "电压");
  EXPECT_EQ(TextLeft("ab灯泡", 3), "ab");  // half a character is not taken
  EXPECT_EQ(TextLeft("ab", 4), "ab");
  EXPECT_EQ(TextLeft("灯泡", 0), "");
}

struct ToFloatCase {
  const char* text;
  float value;
};

// clang-format off
const ToFloatCase kToFloatCases[] = {
  {"12abc",     12.0f},
  {"abc",       0.0f},
  {"",          0.0f},
  {"１２",      12.0f},     // full-width digits
  {"１．５",    1.5f},      // full-width point
  {"－３",      -3.0f},     // full-width minus
  {"  2.5V",    2.5f},      // leading blanks skipped
  {"　7",       7.0f},      // full-width blank
  {".5",        0.5f},
  {"-",         0.0f},
  {".",         0.0f},
  {"1e3",       1000.0f},   // an exponent counts
  {"2e",        2.0f},      // ... only with digits after it
  {"0x10",      0.0f},      // no hexadecimal
  {"inf",       0.0f},
  {"0.7",       0.7f},
};
// clang-format on

TEST(ToFloat, ReadsTheNumberTheTextBeginsWith) {
  for (const ToFloatCase& c : kToFloatCases) {
    EXPECT_EQ(ToFloat(c.text), c.value) << "text: " << c.text;
  }
}

TEST(ToFloat, OutOfRangeRoundsLikeFloat) {
  EXPECT_EQ(ToFloat("1e99"), std::numeric_limits<float>::infinity());
  EXPECT_EQ(ToFloat("1e-99"), 0.0f);
}

TEST(ToText, GivesSixSignificantDigitsForFloatsAndThirteenForDoubles) {
  EXPECT_EQ(ToText(int32_t{-42}), "-42");
  EXPECT_EQ(ToText(0.7f), "0.7");
  EXPECT_EQ(ToText(1e10f), "1e+10");
  EXPECT_EQ(ToText(220.0f), "220");
  EXPECT_EQ(ToText(1234567.0f), "1.23457e+06");
  EXPECT_EQ(ToText(2.5), "2.5");
  EXPECT_EQ(ToText(0.1235), "0.1235");
  EXPECT_EQ(ToText(1.0 / 3.0), "0.3333333333333");
  EXPECT_EQ(ToText(-0.0), "0");  // a rounded -0.04 V reads as 0, not -0
}

TEST(RoundValue, RoundsHalfAwayFromZero) {
  EXPECT_EQ(RoundValue(1.25, 1), 1.3);
  EXPECT_EQ(RoundValue(-1.25, 1), -1.3);
  EXPECT_EQ(RoundValue(0.125, 2), 0.13);
  EXPECT_EQ(RoundValue(2.4999, 0), 2.0);
  EXPECT_EQ(ToText(RoundValue(-0.04, 1)), "0");
  EXPECT_TRUE(std::isnan(RoundValue(std::nan(""), 1)));
  EXPECT_EQ(AbsValue(-2.5), 2.5);
}

TEST(Gbk, RoundTripsTheEndMarker) {
  const Bytes gbk = EncodeGbk("已经到文件尾");
  EXPECT_EQ(gbk.size(), 12u);
  EXPECT_EQ(gbk.substr(0, 2), "\xD2\xD1");  // 已
  EXPECT_EQ(DecodeGbk(gbk), "已经到文件尾");
}

TEST(Gbk, UnencodableTextAndBadBytesDoNotFail) {
  EXPECT_EQ(EncodeGbk("a😀b"), "a?b");
  EXPECT_EQ(EncodeGbk("电源"), "\xB5\xE7\xD4\xB4");  // nothing carried over from the failure
  EXPECT_EQ(DecodeGbk("ok\x81"), "ok\uFFFD");        // a lead byte without its second byte
}

}  // namespace
