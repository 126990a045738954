// The rheostat's resistance from its slider, and the slider's track.
#include "model/components/rheostat.h"

#include "platform/board_operations.h"
#include "tests/model/board_fixture.h"

namespace {

// Drives one rheostat, placed with its body at 200, 100, through slider moves, body moves and
// refreshes. The slider's offset from the body's left edge sets the resistance as rated * (offset
// + 48) / 90, so a freshly placed slider, at offset 0, gives 200 * 48 / 90 = 106.666664 ohms.
class RheostatTest : public BoardFixture {
 protected:
  RheostatTest() { rheostat.Place(200, 100); }
  int SliderLeft() const { return Object(rheostat.GetSlider()).x; }
  Rheostat rheostat{board};
};

TEST_F(RheostatTest, PlacingTakesResistanceFromThePlacedSlider) {
  EXPECT_EQ(rheostat.GetResistance(), 106.666664f) << "the first solve comes before any refresh";
  rheostat.Refresh();
  EXPECT_EQ(rheostat.GetResistance(), 106.666664f);
  EXPECT_EQ(Shown(rheostat.GetBody()), "RheostatPicture");
  EXPECT_EQ(Object(rheostat.GetBody()).transparentColour, kTopLeftTransparent);
}

TEST_F(RheostatTest, SliderMovesOnlyInsideItsTrack) {
  // An accepted move puts the slider 108 left of the mouse: 149 gives 41, and 200 * 89 / 90 =
  // 197.77777. The rows run in order on one rheostat, so the rejected moves expect the -8 left by
  // the mouse at 100.
  struct {
    int mouseFromBodyLeft;
    int sliderFromBodyLeft;
    float resistance;
  } const cases[] = {
      // clang-format off
      {61,  -47, 2.2222223f},
      {149,  41, 197.77777f},
      {100,  -8, 88.888885f},
      {60,   -8, 88.888885f},  // on the track's left end: stays where it was
      {150,  -8, 88.888885f},  // on the right end
      {400,  -8, 88.888885f},
      {-50,  -8, 88.888885f},
      // clang-format on
  };
  for (const auto& c : cases) {
    rheostat.MoveTo(rheostat.GetSlider(), 200 + c.mouseFromBodyLeft, 999);
    EXPECT_EQ(SliderLeft() - 200, c.sliderFromBodyLeft) << c.mouseFromBodyLeft;
    EXPECT_EQ(Object(rheostat.GetSlider()).y, 100) << "y plays no part";
    EXPECT_EQ(rheostat.GetResistance(), c.resistance) << c.mouseFromBodyLeft;
  }
}

TEST_F(RheostatTest, RefreshUsesTheSliderAndItsCurrent) {
  rheostat.MoveTo(rheostat.GetSlider(), 200 + 149, 0);
  rheostat.SetPotential1(5);
  rheostat.Refresh();
  EXPECT_EQ(rheostat.GetResistance(), 197.77777f);
  EXPECT_FLOAT_EQ(rheostat.GetCurrent(), 5 / 197.77777f);
}

TEST_F(RheostatTest, MovingTheBodyBringsTheSliderBack) {
  // The slider leaves its starting offset first, so that its return with the body can be seen.
  rheostat.MoveTo(rheostat.GetSlider(), 200 + 61, 0);
  rheostat.MoveTo(rheostat.GetBody(), 400, 300);
  EXPECT_EQ(Position(rheostat.GetBody()), std::make_pair(330, 260));
  EXPECT_EQ(Position(rheostat.GetSlider()), std::make_pair(330, 260));
  EXPECT_EQ(rheostat.GetResistance(), 106.666664f) << "before the next refresh";
}

TEST_F(RheostatTest, ExactlyAtMaximumLeavesThePicture) {
  rheostat.SetRatedResistance(15);  // 48/90 of it is 8 ohms exactly
  rheostat.Refresh();
  // A picture from another kind serves as a marker: at 4 / 8 = 0.5 A it must survive the refresh,
  // while 40 / 8 = 5 A replaces it.
  BoardSetObjectPicture(board, rheostat.GetBody(), assets::BellPicture());
  rheostat.SetPotential1(4);  // 0.5 A, the maximum
  rheostat.Refresh();
  EXPECT_EQ(Shown(rheostat.GetBody()), "BellPicture");
  rheostat.SetPotential1(40);
  rheostat.Refresh();
  EXPECT_EQ(Shown(rheostat.GetBody()), "RheostatPicture") << "no overload picture";
}

}  // namespace
