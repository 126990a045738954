// The bell rings while 0.1 A (plus the allowance) < |current| < maxCurrent.
#include "model/components/bell.h"

#include "platform/board_operations.h"
#include "tests/model/board_fixture.h"

namespace {

class BellTest : public BoardFixture {
 protected:
  BellTest() { bell.Place(100, 100); }
  // Built after the base class, whose board it needs, and before the constructor body places it.
  Bell bell{board};
};

TEST_F(BellTest, RingsOnlyInsideItsWindow) {
  struct {
    float potential1, potential2, resistance;
    bool rings;
    const char* why;
  } const cases[] = {
      {0.1f, 0, 1, false, "0.1 as float32"},
      {0.1000001f, 0, 1, false, "within the allowance"},
      {0.1000002f, 0, 1, true, "past the allowance"},
      {0.11f, 0, 1, true, "0.11"},
      {0, 0.3f, 1, true, "the magnitude counts"},
      {0.4999999f, 0, 1, true, "just below the maximum"},
      {0.5f, 0, 1, false, "at the maximum"},
      {0.8f, 0, 1, false, "above the maximum"},
      {1, 0, 0, false, "an infinite current"},
      {0, 0, 0, false, "a current that is not a number"},
  };
  for (const auto& c : cases) {
    sounds.clear();
    // The solved current stays at its default 0, so the ringing follows from the potentials: 0 and
    // 0.3 over resistance 1 give -0.3, whose magnitude lies between 0.1 and 0.5.
    Drive(bell, c.potential1, c.potential2, c.resistance);
    bell.Refresh();
    // An assertion, because front() below must not run on an empty list.
    ASSERT_EQ(sounds.size(), c.rings ? 1u : 0u) << c.why;
    if (c.rings) {
      EXPECT_EQ(sounds.front(), assets::BellSound()) << c.why;
    }
  }
}

TEST_F(BellTest, PictureIsSetAtEveryRefresh) {
  // A wrong picture is planted first, so the check cannot pass on what placing the bell left
  // there.
  BoardSetObjectPicture(board, bell.GetBody(), assets::MotorPicture());
  bell.Refresh();  // silent
  EXPECT_EQ(Shown(bell.GetBody()), "BellPicture");
  EXPECT_EQ(Object(bell.GetBody()).transparentColour, kTopLeftTransparent);
}

}  // namespace
