// The switch's open and closed pictures and the resistor's overload glow and sound.
#include <cmath>

#include "model/components/resistor.h"
#include "model/components/switch.h"
#include "tests/model/board_fixture.h"

namespace {

using SwitchTest = BoardFixture;

TEST_F(SwitchTest, PlacedClosedShowsClosedAfterFirstRefresh) {
  Switch sw(board);
  sw.Place(50, 50);
  EXPECT_EQ(sw.IsOpen(), 0);
  EXPECT_EQ(sw.GetResistance(), 0.1f);
  // Placing shows the open picture although the switch is closed; the first refresh brings the
  // picture into line.
  EXPECT_EQ(Shown(sw.GetBody()), "OpenSwitchPicture");
  sw.Refresh();
  EXPECT_EQ(Shown(sw.GetBody()), "ClosedSwitchPicture");
  EXPECT_EQ(Object(sw.GetBody()).transparentColour, kNoTransparentColour);

  sw.SetOpen(1);
  // Terminal 2 stays at 0 V, so the expected current is 6 / 1e9 = 6e-9 A.
  sw.SetResistance(1e9f);
  sw.SetPotential1(6);
  sw.Refresh();
  EXPECT_EQ(Shown(sw.GetBody()), "OpenSwitchPicture");
  EXPECT_EQ(Object(sw.GetBody()).transparentColour, kNoTransparentColour);
  EXPECT_FLOAT_EQ(sw.GetCurrent(), 6e-9f);
}

struct ResistorCase {
  float potential1, potential2, resistance;
  const char* picture;
  bool sounds;
  const char* why;
};

class ResistorTest : public BoardFixture {
 protected:
  ResistorTest() {
    resistor.Place(100, 100);
    // Every case below is judged against this 1 A maximum.
    resistor.SetMaxCurrent(1);
  }
  Resistor resistor{board};
};

TEST_F(ResistorTest, GlowsAndSoundsAboveMaximum) {
  // The smallest float above 1, so a comparison with any tolerance would miss it.
  const float justAbove = std::nextafter(1.0f, 2.0f);
  // clang-format off
  const ResistorCase cases[] = {
      {0.5f,      0, 1, "ResistorPicture",        false, "below"},
      {justAbove, 0, 1, "GlowingResistorPicture", true,  "just above, no allowance"},
      {0,         2, 1, "GlowingResistorPicture", true,  "a negative current glows the same"},
      {0.99f,     0, 1, "ResistorPicture",        false, "back below: the plain picture again"},
      {1,         0, 0, "GlowingResistorPicture", true,  "an infinite current"},
      {0,         0, 0, "ResistorPicture",        false, "not a number counts as below"},
  };
  // clang-format on
  for (const ResistorCase& c : cases) {
    // One resistor runs through all the cases in order, so each starts with the picture of the one
    // before: the fourth proves that the glow goes away again. The last two drive 1 / 0, which is
    // infinite, and 0 / 0, which is not a number and must count as below.
    sounds.clear();
    Drive(resistor, c.potential1, c.potential2, c.resistance);
    resistor.Refresh();
    EXPECT_EQ(Shown(resistor.GetBody()), c.picture) << c.why;
    EXPECT_EQ(Object(resistor.GetBody()).transparentColour, kTopLeftTransparent) << c.why;
    EXPECT_EQ(sounds.size(), c.sounds ? 1u : 0u) << c.why;
    if (!sounds.empty()) {
      EXPECT_EQ(sounds.front(), assets::ResistorBurnSound());
    }
  }
}

TEST_F(ResistorTest, SoundsAgainAtEveryOverloadedRefresh) {
  Drive(resistor, 2);
  // The sound is not limited to the moment the overload begins: three refreshes at 2 A give three
  // sounds.
  for (int i = 0; i < 3; ++i) resistor.Refresh();
  EXPECT_EQ(sounds.size(), 3u);
}

TEST_F(ResistorTest, ExactlyAtMaximumChangesNothing) {
  // Glowing first makes "unchanged" visible. At exactly 1 A the resistor neither sounds nor
  // returns to the plain picture, whereas 0.99 A would restore it.
  Drive(resistor, 2);
  resistor.Refresh();
  sounds.clear();
  Drive(resistor, 1);
  resistor.Refresh();
  EXPECT_EQ(Shown(resistor.GetBody()), "GlowingResistorPicture");
  EXPECT_TRUE(sounds.empty());
}

}  // namespace
