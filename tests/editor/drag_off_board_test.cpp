// Gestures released off the board, over the tool box: the mouse goes to the window as the
// window system sends it, and Qt hands each event on. The board reports that release where
// it last saw the mouse, so the gesture ends as the screen showed it and leaves nothing
// behind for a later click.
#include <QApplication>
#include <QWindow>

#include "document_fixture.h"
#include "editor/records.h"

namespace {

class DragOffTheBoardTest : public DocumentTest {
 protected:
  void SetUp() override {
    DocumentTest::SetUp();
    // The whole tool box on the screen, so the window system can find it under the cursor.
    W().move(0, 40);
    source = &Place("单选框_电源", QPoint(150, 240));
    bulb = &Place("单选框_电灯", QPoint(450, 400));
    Wire(source->GetTerminal1(), bulb->GetTerminal1());
    wire = S().gWires.At(1).get();
    QWidget& toolBox = W().Unit("图片框2");
    overToolBox = toolBox.mapTo(&W(), QPoint(2, 130));
    ASSERT_EQ(QApplication::widgetAt(W().mapToGlobal(overToolBox)), &toolBox);
    records = S().gLog.Count();
  }

  // Window coordinates of a board point.
  QPoint OnBoard(QPoint at) { return Board().mapTo(&W(), at); }
  void WindowPress(QPoint at) { QTest::mousePress(W().windowHandle(), Qt::LeftButton, {}, at); }
  void WindowMove(QPoint at) { QTest::mouseMove(W().windowHandle(), at); }
  void WindowRelease(QPoint at) { QTest::mouseRelease(W().windowHandle(), Qt::LeftButton, {}, at); }
  void WindowClick(QPoint boardPoint) {
    WindowMove(OnBoard(boardPoint));
    WindowPress(OnBoard(boardPoint));
    WindowRelease(OnBoard(boardPoint));
  }
  // Presses on the board, moves in steps to `to`, all over the board, then leaves it for
  // the tool box and lets go there.
  void DragOffTheBoard(QPoint from, QPoint to) {
    WindowMove(OnBoard(from));
    WindowPress(OnBoard(from));
    for (int i = 1; i <= 6; ++i) WindowMove(OnBoard(from + (to - from) * i / 6));
    WindowMove(overToolBox);
    WindowRelease(overToolBox);
  }

  bool DeleteModeOn() {
    return ToolBarGetButtonState(W().ComponentToolBar(), button::kDelete) == kButtonChecked;
  }

  // Nothing of the gesture is left for the next release.
  void ExpectNoMarks() {
    EXPECT_EQ(S().gButtonDown, 0);
    EXPECT_EQ(S().gHitObject, 0);
    EXPECT_EQ(S().gHitWireHandle, 0);
    EXPECT_EQ(S().gPickStart, 0);
    EXPECT_EQ(S().gPickEnd, 0);
    for (const auto& component : S().gComponents) EXPECT_EQ(component->GetMoved(), 0);
    for (const auto& w : S().gWires) EXPECT_EQ(w->GetHandleDragged(), 0);
    EXPECT_EQ(Board().PressedObject(), 0);
  }

  // Saved, emptied and opened again, the circuit is as the screen showed it.
  void ExpectTheDocumentAgrees() {
    const std::string shown = DescribeCircuit();
    SaveAs(PathOf("gesture.sy"));
    W().OnFileToolbarClicked(1);
    paths = {PathOf("gesture.sy")};
    W().OnFileToolbarClicked(2);
    EXPECT_EQ(DescribeCircuit(), shown);
    source = &C(1);
    bulb = &C(2);
    wire = S().gWires.At(1).get();
  }

  Component* source = nullptr;
  Component* bulb = nullptr;
  ::Wire* wire = nullptr;
  QPoint overToolBox;
  int records = 0;
};

// Regression: the move was logged by the next click, at the click: the screen showed the
// bulb at (230, 290) and the saved document put it at (570, 460).
TEST_F(DragOffTheBoardTest, ABodyStaysWhereTheBoardLastShowedItInTheLogAndTheDocument) {
  const QPoint grip(30, 40);
  const QPoint lastOverBoard(40, 300);
  Choose("单选框_移动");
  DragOffTheBoard(PointOn(bulb->GetBody()), lastOverBoard);
  EXPECT_EQ(TopLeft(bulb->GetBody()), lastOverBoard - grip);
  ASSERT_EQ(S().gLog.Count(), records + 1);
  EXPECT_EQ(S().gLog.At(records + 1),
            MoveComponentRecord(lastOverBoard.x(), lastOverBoard.y(), bulb->GetId()));
  ExpectNoMarks();

  WindowClick(QPoint(570, 460));
  EXPECT_EQ(S().gLog.Count(), records + 1) << "the click logs nothing";
  EXPECT_EQ(TopLeft(bulb->GetBody()), lastOverBoard - grip);
  ExpectTheDocumentAgrees();
}

// Regression: the body pressed before stayed the hit, and the delete click took it.
TEST_F(DragOffTheBoardTest, APressReleasedOffTheBoardDeletesNothingLater) {
  Choose("单选框_选择");
  DragOffTheBoard(PointOn(bulb->GetBody()), QPoint(300, 300));
  ExpectNoMarks();
  Choose("单选框_删除");
  WindowClick(QPoint(600, 120));
  EXPECT_EQ(S().gComponents.Count(), 2);
  EXPECT_EQ(S().gLog.Count(), records);
  EXPECT_FALSE(DeleteModeOn()) << "the click on the empty board ends the mode";
}

// A press in delete mode taken off the board is a cancelled click: the mode stays on.
TEST_F(DragOffTheBoardTest, ADeleteClickDraggedOffTheBoardIsCancelled) {
  Choose("单选框_删除");
  sounds.clear();
  DragOffTheBoard(PointOn(bulb->GetBody()), QPoint(300, 300));
  EXPECT_EQ(S().gComponents.Count(), 2);
  EXPECT_EQ(S().gLog.Count(), records);
  EXPECT_TRUE(DeleteModeOn());
  EXPECT_TRUE(sounds.empty());
  ExpectNoMarks();

  WindowClick(PointOn(bulb->GetBody()));
  EXPECT_EQ(S().gComponents.Count(), 1) << "the next click deletes as ever";
}

// A wire drawn from a terminal and let go off the board is not drawn.
TEST_F(DragOffTheBoardTest, AWireReleasedOffTheBoardIsNotDrawn) {
  DragOffTheBoard(Centre(bulb->GetTerminal2()), Centre(source->GetTerminal2()));
  EXPECT_EQ(S().gWires.Count(), 1);
  EXPECT_EQ(S().gLog.Count(), records);
  ExpectNoMarks();
  WindowClick(QPoint(600, 120));
  EXPECT_EQ(S().gWires.Count(), 1);
}

// Regression: the handle stayed the hit, and the body delete click logged both "." and ";",
// deleting the wire twice: gWireCount became -1.
TEST_F(DragOffTheBoardTest, AHandleReleasedOffTheBoardIsLoggedAndDeletesNothingLater) {
  const QPoint lastOverBoard(300, 150);
  DragOffTheBoard(Centre(wire->GetHandle(1)), lastOverBoard);
  ASSERT_EQ(S().gLog.Count(), records + 1);
  EXPECT_EQ(S().gLog.At(records + 1),
            MoveWireHandleRecord(1, lastOverBoard.x(), lastOverBoard.y(), wire->GetId()));
  ExpectNoMarks();
  ExpectTheDocumentAgrees();

  const int32_t bulbId = bulb->GetId();
  Choose("单选框_删除");
  WindowClick(PointOn(bulb->GetBody()));
  ASSERT_EQ(S().gLog.Count(), records + 2);
  EXPECT_EQ(S().gLog.At(records + 2), DeleteComponentRecord(bulbId));
  EXPECT_EQ(S().gWires.Count(), 0);
  EXPECT_EQ(S().gWireCount, 0);
}

}  // namespace
