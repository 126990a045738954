// The bulb's brightness steps at m/5, m/3 and m/1.5 (with the allowance) and at m (exact).
#include "model/components/bulb.h"

#include <cmath>

#include "tests/model/board_fixture.h"

namespace {

// One row holds the rating, the arguments for Drive and the picture expected after Refresh. The
// current compared with maxCurrent is (potential1 - potential2) / resistance, so 1.4 V over 10
// ohms is 0.14 A.
struct BulbCase {
  float maxCurrent;
  float potential1, potential2, resistance;
  const char* picture;
  const char* why;
};

// Floats just below 1 lie about 6e-8 apart, so one step down stays within the 1e-7 allowance and
// three steps down, as in the next constant, leave it.
const float kJustBelowOne = std::nextafter(1.0f, 0.0f);  // 6e-8 below: inside the allowance
const float kWellBelowOne = 0.9999998f;                  // 1.8e-7 below: past it

class BulbTest : public BoardFixture {
 protected:
  BulbTest() { bulb.Place(100, 100); }
  Bulb bulb{board};
};

TEST_F(BulbTest, BrightnessStepsByCurrentAgainstMaximum) {
  // With these maxima the thresholds m/5, m/3 and m/1.5 are exactly 1 A.
  // clang-format off
  const BulbCase cases[] = {
      {5,    1,             0, 1, "DimBulbPicture",    "exactly m/5 is already the next step"},
      {5,    kJustBelowOne, 0, 1, "DimBulbPicture",    "within 1e-7 below m/5"},
      {5,    kWellBelowOne, 0, 1, "DarkBulbPicture",   "more than 1e-7 below m/5"},
      {3,    1,             0, 1, "MediumBulbPicture", "exactly m/3"},
      {3,    kJustBelowOne, 0, 1, "MediumBulbPicture", "within 1e-7 below m/3"},
      {3,    kWellBelowOne, 0, 1, "DimBulbPicture",    "more than 1e-7 below m/3"},
      {1.5,  1,             0, 1, "BrightBulbPicture", "exactly m/1.5"},
      {1.5,  kJustBelowOne, 0, 1, "BrightBulbPicture", "within 1e-7 below m/1.5"},
      {1.5,  kWellBelowOne, 0, 1, "MediumBulbPicture", "more than 1e-7 below m/1.5"},
      {1,    kJustBelowOne, 0, 1, "BrightBulbPicture", "just below the maximum"},
      {1,    std::nextafter(1.0f, 2.0f), 0, 1, "BurstBulbPicture", "just above the maximum"},
      {5,    0,             1, 1, "DimBulbPicture",    "a negative current lights it the same"},
      {0.7f, 0,             0, 0, "DarkBulbPicture",   "0 V over 0 ohms is not a number: dark"},
      {0.7f, 1,             0, 0, "BurstBulbPicture",  "an infinite current bursts"},
      {0.7f, 0,             1, 0, "BurstBulbPicture",  "so does a negative infinite one"},
      {0.7f, 1.4f,          0, 10, "DimBulbPicture",   "placed ratings: 0.14 A"},
      {0.7f, 3,             0, 10, "MediumBulbPicture", "placed ratings: 0.3 A"},
      {0.7f, 5,             0, 10, "BrightBulbPicture", "placed ratings: 0.5 A"},
  };
  // clang-format on
  for (const BulbCase& c : cases) {
    // All rows share one bulb, so each sets its own maximum and drive first: Refresh derives both
    // the current and the picture from them.
    bulb.SetMaxCurrent(c.maxCurrent);
    Drive(bulb, c.potential1, c.potential2, c.resistance);
    bulb.Refresh();
    EXPECT_EQ(Shown(bulb.GetBody()), c.picture) << c.why;
    EXPECT_EQ(Object(bulb.GetBody()).transparentColour, kTopLeftTransparent) << c.why;
  }
}

TEST_F(BulbTest, CurrentExactlyAtMaximumKeepsThePicture) {
  // Against the maximum of 1 set below, 0.9 is above 1/1.5 = 0.667 and so bright, while 1.5 is
  // past the maximum.
  for (float before : {0.9f, 1.5f}) {  // bright, then burst
    Drive(bulb, before);
    bulb.SetMaxCurrent(1);
    bulb.Refresh();
    // The name is copied into a string here so that it can be compared after the second Refresh.
    const std::string shown = Shown(bulb.GetBody());
    Drive(bulb, 1);
    bulb.Refresh();
    // A current equal to the maximum neither lights nor bursts the bulb. Starting from two
    // different pictures shows that the old one is kept, not chosen afresh.
    EXPECT_EQ(Shown(bulb.GetBody()), shown);
  }
}

TEST_F(BulbTest, RefreshStoresTheCurrentAsFloat) {
  Drive(bulb, 2.5f, 0, 10);
  bulb.Refresh();
  // 2.5 / 10 is 0.25, which a float holds exactly, so plain equality is enough.
  EXPECT_EQ(bulb.GetCurrent(), 0.25f);
  Drive(bulb, 0, 2.5f, 10);
  bulb.Refresh();
  // The stored current keeps its sign, although the picture depends on the magnitude.
  EXPECT_EQ(bulb.GetCurrent(), -0.25f);
}

}  // namespace
