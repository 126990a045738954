// A body dragged off the board and released over the tool box: the board does
// not capture the mouse, so it never hears of that release. The mouse goes to
// the window as the window system sends it, and Qt hands each event on.
#include <QApplication>
#include <QWindow>

#include "editor/records.h"
#include "window_fixture.h"

namespace {

class DragOffTheBoardTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    // The whole tool box on the screen, so the window system can find it under the cursor.
    W().move(0, 40);
    source = &Place("单选框_电源", QPoint(150, 240));
    bulb = &Place("单选框_电灯", QPoint(450, 400));
    Wire(source->GetTerminal1(), bulb->GetTerminal1());
    wire = S().gWires.At(1).get();
    Choose("单选框_移动");
  }

  // Window coordinates of a board point.
  QPoint OnBoard(QPoint at) { return Board().mapTo(&W(), at); }
  void WindowPress(QPoint at) { QTest::mousePress(W().windowHandle(), Qt::LeftButton, {}, at); }
  void WindowMove(QPoint at) { QTest::mouseMove(W().windowHandle(), at); }
  void WindowRelease(QPoint at) { QTest::mouseRelease(W().windowHandle(), Qt::LeftButton, {}, at); }
  // Presses on the board and moves in steps to `to`, all over the board.
  void PressAndDrag(QPoint from, QPoint to) {
    WindowMove(OnBoard(from));
    WindowPress(OnBoard(from));
    for (int i = 1; i <= 6; ++i) WindowMove(OnBoard(from + (to - from) * i / 6));
  }

  Component* source = nullptr;
  Component* bulb = nullptr;
  ::Wire* wire = nullptr;
};

TEST_F(DragOffTheBoardTest, ReleaseOverTheToolBoxIsNotTheBoardsAndTheNextGestureWorks) {
  const QPoint grip(30, 40);
  QWidget& toolBox = W().Unit("图片框2");
  const QPoint overToolBox = toolBox.mapTo(&W(), QPoint(2, 130));
  ASSERT_EQ(QApplication::widgetAt(W().mapToGlobal(overToolBox)), &toolBox);
  const int records = S().gLog.Count();
  const QPoint handle1 = TopLeft(wire->GetHandle(1));

  const QPoint lastOverBoard(40, 300);
  PressAndDrag(PointOn(bulb->GetBody()), lastOverBoard);
  ASSERT_EQ(TopLeft(bulb->GetBody()), lastOverBoard - grip);
  WindowMove(overToolBox);
  WindowRelease(overToolBox);
  EXPECT_EQ(TopLeft(bulb->GetBody()), lastOverBoard - grip);
  EXPECT_EQ(S().gLog.Count(), records);
  EXPECT_EQ(S().gButtonDown, 1) << "no release reached the board";
  EXPECT_EQ(Board().PressedObject(), 0);
  EXPECT_EQ(TopLeft(wire->GetHandle(1)), handle1) << "nothing re-routed the wire";

  // Back over the board with the button up: the moves carry no pressed object.
  for (QPoint at : {QPoint(60, 330), PointOn(bulb->GetBody()), QPoint(300, 450)})
    WindowMove(OnBoard(at));
  EXPECT_EQ(TopLeft(bulb->GetBody()), lastOverBoard - grip);
  EXPECT_EQ(S().gLog.Count(), records);

  const QPoint to(400, 300);
  PressAndDrag(PointOn(bulb->GetBody()), to);
  WindowRelease(OnBoard(to));
  EXPECT_EQ(TopLeft(bulb->GetBody()), to - grip);
  ASSERT_EQ(S().gLog.Count(), records + 1);
  EXPECT_EQ(S().gLog.At(records + 1), MoveComponentRecord(to.x(), to.y(), bulb->GetId()));
  EXPECT_EQ(S().gButtonDown, 0);
  EXPECT_EQ(bulb->GetMoved(), 0);
  EXPECT_EQ(TopLeft(wire->GetHandle(1)).x(), BoardGetObjectLeft(Board(), bulb->GetTerminal1()));
}

}  // namespace
