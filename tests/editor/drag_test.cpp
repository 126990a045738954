// Drags on the board: a body only in move mode, with its wires re-routed at
// the release; a rheostat's slider and a wire's bend handles in every mode.
#include "editor/records.h"
#include "window_fixture.h"

namespace {

// A power source and a bulb below and right of it, joined plus to plus by an
// L-shaped wire whose bend handles stand apart.
class DragTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    source = &Place("单选框_电源", QPoint(150, 240));
    bulb = &Place("单选框_电灯", QPoint(450, 400));
    Wire(source->GetTerminal1(), bulb->GetTerminal1());
    ASSERT_EQ(S().gWires.Count(), 1);
    wire = S().gWires.At(1).get();
  }

  QPoint Handle(int n) { return TopLeft(wire->GetHandle(n)); }
  // The middle of the line between the two bend handles, as the last redraw drew it.
  QPoint MiddleOfWire() {
    const auto points = wire->LinePoints();
    return QPoint((points[1].x + points[2].x) / 2, (points[1].y + points[2].y) / 2);
  }

  Component* source = nullptr;
  Component* bulb = nullptr;
  ::Wire* wire = nullptr;
};

TEST_F(DragTest, BodyFollowsOnlyInMoveModeAndItsWireFollowsAtTheRelease) {
  const QPoint bulbGrip(30, 40);
  struct Case {
    const char* mode;  // "" for none chosen
    bool moves;
  };
  const Case cases[] = {
      {"", false}, {"单选框_选择", false}, {"单选框_导线", false}, {"单选框_移动", true}};
  for (const Case& mode : cases) {
    SCOPED_TRACE(mode.mode);
    if (*mode.mode) Choose(mode.mode);
    const QPoint body = TopLeft(bulb->GetBody());
    const QPoint handle1 = Handle(1);
    const QPoint line = MiddleOfWire();
    const int records = S().gLog.Count();
    const QPoint from = PointOn(bulb->GetBody());
    const QPoint to = from + QPoint(-60, 50);

    Press(from);
    for (int i = 1; i <= 6; ++i) MoveTo(from + (to - from) * i / 6);
    EXPECT_EQ(TopLeft(bulb->GetBody()), mode.moves ? to - bulbGrip : body);
    EXPECT_EQ(Handle(1), handle1);
    EXPECT_TRUE(Inked(line)) << "the line stays where the last redraw put it";
    Release(to);

    if (!mode.moves) {
      EXPECT_EQ(TopLeft(bulb->GetBody()), body);
      EXPECT_EQ(S().gLog.Count(), records);
      continue;
    }
    ASSERT_EQ(S().gLog.Count(), records + 1);
    EXPECT_EQ(S().gLog.At(records + 1), MoveComponentRecord(to.x(), to.y(), bulb->GetId()));
    EXPECT_EQ(bulb->GetMoved(), 0);
    // The L's corner stands in the column of the bulb's plus terminal, wherever it went.
    EXPECT_EQ(Handle(1).x(), BoardGetObjectLeft(Board(), bulb->GetTerminal1()));
    EXPECT_NE(Handle(1), handle1);
    EXPECT_FALSE(Inked(line));
    EXPECT_TRUE(Inked(MiddleOfWire()));
  }
}

TEST_F(DragTest, RheostatSliderSetsTheResistanceInEveryModeAndLogsNothing) {
  Component& rheostat = Place("单选框_变阻器", QPoint(250, 120));  // body at (179, 90)
  const QPoint body = TopLeft(rheostat.GetBody());
  ASSERT_EQ(body, QPoint(179, 90));
  // The slider follows the mouse while it is over the track, 108 pixels right of the
  // slider's left edge; 48 pixels left of the body's left edge it stands at 0 ohms.
  struct Case {
    const char* mode;
    int x;  // last mouse x of the drag
    float ohms;
  };
  const Case cases[] = {{"", 284, 100},
                        {"单选框_选择", 257, 40},
                        {"单选框_移动", 302, 140},
                        {"单选框_导线", 248, 20},
                        {"单选框_删除", 320, 180}};
  for (const Case& mode : cases) {
    SCOPED_TRACE(mode.mode);
    if (*mode.mode) Choose(mode.mode);
    const int records = S().gLog.Count();
    const QPoint from = PointOn(rheostat.GetSlider());
    Drag(from, QPoint(mode.x, from.y()));
    EXPECT_EQ(TopLeft(rheostat.GetSlider()), QPoint(mode.x - 108, body.y()));
    EXPECT_FLOAT_EQ(rheostat.GetResistance(), mode.ohms);
    EXPECT_EQ(TopLeft(rheostat.GetBody()), body);
    EXPECT_EQ(rheostat.GetMoved(), 0);
    EXPECT_EQ(S().gLog.Count(), records);
  }
  EXPECT_EQ(S().gComponents.Count(), 3);

  Choose("单选框_移动");
  const int records = S().gLog.Count();
  Click(PointOn(rheostat.GetBody()));
  EXPECT_EQ(S().gLog.Count(), records);
}

TEST_F(DragTest, BendHandlesAreDraggedAndLoggedByNumberInEveryMode) {
  struct Case {
    const char* mode;
    int n;
    QPoint to;  // clear of the rows and columns where a handle snaps to a wire end
  };
  const Case cases[] = {
      {"", 1, {290, 290}},
      {"", 2, {300, 340}},
      {"单选框_选择", 1, {310, 285}},
      {"单选框_选择", 2, {320, 345}},
      {"单选框_移动", 1, {330, 290}},
      {"单选框_移动", 2, {340, 350}},
      {"单选框_导线", 1, {350, 285}},
      {"单选框_导线", 2, {360, 355}},
  };
  for (const Case& drag : cases) {
    SCOPED_TRACE(std::string(drag.mode) + " handle " + std::to_string(drag.n));
    if (*drag.mode) Choose(drag.mode);
    const int records = S().gLog.Count();
    const QPoint other = Handle(3 - drag.n);
    Drag(PointOn(wire->GetHandle(drag.n)), drag.to);
    EXPECT_EQ(Handle(drag.n), drag.to - QPoint(5, 5));
    EXPECT_EQ(Handle(3 - drag.n), other);
    ASSERT_EQ(S().gLog.Count(), records + 1);
    EXPECT_EQ(S().gLog.At(records + 1),
              MoveWireHandleRecord(uint8_t(drag.n), drag.to.x(), drag.to.y(), wire->GetId()));
    EXPECT_EQ(wire->GetHandleDragged(), 0);
  }

  const int records = S().gLog.Count();
  const QPoint handle = Handle(1);
  Click(PointOn(wire->GetHandle(1)));
  EXPECT_EQ(Handle(1), handle);
  EXPECT_EQ(wire->GetHandleDragged(), 0);
  EXPECT_EQ(S().gLog.Count(), records);
}

}  // namespace
