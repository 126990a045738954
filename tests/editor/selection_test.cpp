// Selecting by pressing a body, in any mode but delete mode; a press on a
// terminal or on the empty board keeps what was selected.
#include "platform/status_bar.h"
#include "window_fixture.h"

namespace {

TEST_F(WindowTest, PressingABodySelectsItInEveryModeThatKeepsIt) {
  Place("单选框_电源", QPoint(150, 240));
  Place("单选框_电灯", QPoint(450, 400));
  // No mode at first, then each mode that leaves the body in place.
  for (const char* mode : {"", "单选框_选择", "单选框_移动", "单选框_导线"}) {
    SCOPED_TRACE(mode);
    if (*mode) Choose(mode);
    for (int index : {1, 2}) {
      Component& pressed = C(index);
      Press(PointOn(pressed.GetBody()));
      EXPECT_EQ(S().gSelectedComponent, index);
      EXPECT_EQ(S().gHitObject, pressed.GetBody());
      EXPECT_EQ(W().Status().PartText(2), pressed.GetName());
      Release(PointOn(pressed.GetBody()));
    }
  }
}

TEST_F(WindowTest, PressOnATerminalOrTheEmptyBoardKeepsTheSelection) {
  Component& source = Place("单选框_电源", QPoint(150, 240));
  Component& bulb = Place("单选框_电灯", QPoint(450, 400));
  Click(PointOn(source.GetBody()));
  ASSERT_EQ(S().gSelectedComponent, 1);

  for (QPoint at : {Centre(bulb.GetTerminal1()), Centre(source.GetTerminal2()), QPoint(600, 150)}) {
    Press(at);
    EXPECT_EQ(S().gSelectedComponent, 1);
    EXPECT_EQ(S().gHitObject, 0);
    Release(at);
    EXPECT_EQ(S().gSelectedComponent, 1);
  }
}

}  // namespace
