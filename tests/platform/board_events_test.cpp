// The board's mouse events, in the order the handlers rely on, under real
// Qt Test input.
#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWindow>
#include <functional>
#include <string>
#include <vector>

#include "board_fixture.h"

namespace {

using Log = std::vector<std::string>;

// The overloads build on one another, each adding a number after a space, so "enter" with 1 and 0
// gives "enter 1 0". The expected logs depend on exactly this spacing.
std::string Event(const char* name, int a) { return std::string(name) + " " + std::to_string(a); }
std::string Event(const char* name, int a, int b) {
  return Event(name, a) + " " + std::to_string(b);
}
std::string Event(const char* name, int a, int b, int c) {
  return Event(name, a, b) + " " + std::to_string(c);
}

// Every board event as a line of the log.
void Record(CartoonBox& board, Log& log) {
  // The log is captured by reference, so a test can clear it between steps without setting the
  // handlers again. The third number is the key state, 1 for the left button alone.
  board.onLeftButtonDown = [&log](int x, int y, int keys) {
    log.push_back(Event("down", x, y, keys));
  };
  // The suffix marks a release that happened outside the board, where x and y are not the place of
  // the release but the last point reported over the board.
  board.onLeftButtonUp = [&log, &board](int x, int y, int keys) {
    log.push_back(Event("up", x, y, keys) + (board.ReleasedOffTheBoard() ? " off" : ""));
  };
  board.onObjectPressed = [&log](int id) { log.push_back(Event("pressed", id)); };
  board.onObjectDoubleClicked = [&log](int id) { log.push_back(Event("double", id)); };
  // The second number is the pressed object: 0 with the button up, its id while it is held, and -1
  // while the button is held on no object or on one that has since been destroyed.
  board.onObjectEntered = [&log](int id, int pressed) {
    log.push_back(Event("enter", id, pressed));
  };
  board.onObjectLeft = [&log](int id, int pressed) { log.push_back(Event("leave", id, pressed)); };
  board.onMouseMoved = [&log](int x, int y, int pressed) {
    log.push_back(Event("move", x, y, pressed));
  };
}

class BoardEventsTest : public BoardTest {
 protected:
  // Puts two objects on a shown board and leaves the cursor on neither, with an empty log, so each
  // test's expected log starts with its own first action.
  BoardEventsTest() {
    Record(board, log);
    // 20 x 20 squares at (100, 100) and (200, 100).
    first = Create(SolidPicture(20, 20, Qt::red), 100, 100);
    second = Create(SolidPicture(20, 20, Qt::blue), 200, 100);
    board.show();
    // EXPECT and not ASSERT, because the fatal form returns from the function and cannot be used
    // in a constructor.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&board));
    // Parks the cursor at a known empty spot, so that a test's first move is a real change of
    // position. Whatever the set-up raised is then dropped.
    QTest::mouseMove(&board, QPoint(5, 5));
    log.clear();
  }

  void Move(int x, int y) { QTest::mouseMove(&board, QPoint(x, y)); }
  void Press(int x, int y, Qt::KeyboardModifiers keys = {}) {
    QTest::mousePress(&board, Qt::LeftButton, keys, QPoint(x, y));
  }
  void Release(int x, int y) { QTest::mouseRelease(&board, Qt::LeftButton, {}, QPoint(x, y)); }

  Log log;
  int first = 0;
  int second = 0;
};

// Fixes the order within each step: enter or leave before the move that caused it, and down before
// pressed. The object stays the pressed one after the cursor has left it, until the release.
TEST_F(BoardEventsTest, PressOnAnObjectThenDragOffItAndRelease) {
  Move(110, 110);
  Press(110, 110);
  Move(150, 110);
  Release(150, 110);
  // One pixel further, so that it is a new move; its trailing 0 shows that the release ended the
  // press.
  Move(151, 110);
  EXPECT_EQ(log, (Log{"enter 1 0", "move 110 110 0", "down 110 110 1", "pressed 1", "leave 1 1",
                      "move 150 110 1", "up 150 110 0", "move 151 110 0"}));
}

TEST_F(BoardEventsTest, MovesWithTheButtonUpEnterAndLeaveWithPressedZero) {
  Move(110, 110);
  // Still inside the first square, so this gives a move but no second enter.
  Move(112, 110);
  Move(210, 110);
  Move(300, 300);
  EXPECT_EQ(log, (Log{"enter 1 0", "move 110 110 0", "move 112 110 0", "leave 1 0", "enter 2 0",
                      "move 210 110 0", "leave 2 0", "move 300 300 0"}));
}

TEST_F(BoardEventsTest, PressOnNothingCarriesMinusOneWhileHeld) {
  Press(50, 50);
  Move(210, 110);
  Release(210, 110);
  EXPECT_EQ(log,
            (Log{"down 50 50 1", "pressed 0", "enter 2 -1", "move 210 110 -1", "up 210 110 0"}));
  EXPECT_EQ(board.PressedObject(), 0);
}

// In "enter 2 1" the object entered is 2 and the one pressed is still 1, which lets a handler tell
// what is being dragged onto what.
TEST_F(BoardEventsTest, DraggingOntoAnotherObjectCarriesThePressedOne) {
  Move(110, 110);
  Press(110, 110);
  Move(210, 110);
  Release(210, 110);
  EXPECT_EQ(log, (Log{"enter 1 0", "move 110 110 0", "down 110 110 1", "pressed 1", "leave 1 1",
                      "enter 2 1", "move 210 110 1", "up 210 110 0"}));
}

TEST_F(BoardEventsTest, KeyStateCarriesShiftAndControl) {
  Press(50, 50, Qt::ShiftModifier | Qt::ControlModifier);
  // The button alone gives 1, so the two modifiers together add 12. The first entry is taken
  // because "pressed 0" follows it.
  EXPECT_EQ(log.front(), "down 50 50 13");
}

// Qt hands a widget a double-click as press, release, double-click, release.
TEST_F(BoardEventsTest, SecondPressOfADoubleClickRaisesOnlyTheDoubleClick) {
  // Once on the second object and once on the empty board, where the double-click is still raised,
  // with id 0.
  const std::pair<QPoint, const char*> cases[] = {{{210, 110}, "double 2"}, {{50, 50}, "double 0"}};
  for (const auto& [point, raised] : cases) {
    log.clear();
    QTest::mousePress(&board, Qt::LeftButton, {}, point);
    QTest::mouseRelease(&board, Qt::LeftButton, {}, point);
    QTest::mouseDClick(&board, Qt::LeftButton, {}, point);
    EXPECT_NE(board.PressedObject(), 0);  // the button is down again
    QTest::mouseRelease(&board, Qt::LeftButton, {}, point);
    const std::string at = std::to_string(point.x()) + " " + std::to_string(point.y());
    // The entry between down and up is matched against itself and so left open. What is pinned is
    // that after the first up there are just the double-click and one more up, without another
    // down or pressed.
    EXPECT_EQ(log,
              (Log{"down " + at + " 1", log[1], "up " + at + " 0", raised, "up " + at + " 0"}));
    EXPECT_EQ(board.PressedObject(), 0);
  }
}

// The object under the cursor is looked up after the down handler has run, so one created by that
// handler already counts as pressed.
TEST_F(BoardEventsTest, ObjectPlacedByTheDownHandlerIsThePressedObject) {
  // Replaces the recording handler. The 10 x 10 picture is shifted by 5 so that the pressed point
  // lies inside it.
  board.onLeftButtonDown = [this](int x, int y, int) {
    log.push_back("down");
    Create(SolidPicture(10, 10, Qt::green), x - 5, y - 5);
  };
  Press(400, 400);
  EXPECT_EQ(log, (Log{"down", "pressed 3"}));
  EXPECT_EQ(board.PressedObject(), 3);
}

// Destroying the object in mid-press must not leave its old id in later events, as that id could
// be given to another object.
TEST_F(BoardEventsTest, DestroyedPressedObjectBecomesMinusOne) {
  Press(110, 110);
  BoardDestroyObjects(board, {first});
  Move(300, 300);
  EXPECT_EQ(log.back(), "move 300 300 -1");
}

TEST_F(BoardEventsTest, DestroyedEnteredObjectRaisesNoLeave) {
  Move(110, 110);
  BoardLoadContent(board);
  // Has the id of the object entered before the reload but lies away from the cursor. If the board
  // still remembered the old one, the next move would raise "leave 1 0" for an object never
  // entered.
  Create(SolidPicture(20, 20, Qt::red), 300, 300);  // takes id 1 again
  Move(50, 50);
  EXPECT_EQ(log, (Log{"enter 1 0", "move 110 110 0", "move 50 50 0"}));
}

TEST_F(BoardEventsTest, LeavingTheBoardLeavesTheEnteredObject) {
  Move(110, 110);
  // Delivered straight to the board, since no mouse move within it can produce a leave.
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(&board, &leave);
  EXPECT_EQ(log.back(), "leave 1 0");
}

TEST_F(BoardEventsTest, HandlersMayBeEmpty) {
  board.onLeftButtonDown = nullptr;
  board.onObjectPressed = nullptr;
  board.onObjectEntered = nullptr;
  board.onMouseMoved = nullptr;
  Move(110, 110);
  Press(110, 110);
  Move(210, 110);
  Release(210, 110);
  // Only the leave and up handlers are still set. Their numbers show that the entered and pressed
  // objects are tracked even when nobody listens to those events.
  EXPECT_EQ(log, (Log{"leave 1 1", "up 210 110 0"}));
}

TEST_F(BoardEventsTest, HandlerThatEmptiesTheBoardEndsTheGestureCleanly) {
  // Empties the board while a move is still being handled. The rest of that move must then find
  // neither the pressed object, hence the -1, nor the second one at (210, 110), hence no enter.
  board.onObjectLeft = [this](int id, int pressed) {
    log.push_back(Event("leave", id, pressed));
    BoardLoadContent(board);
  };
  Move(110, 110);
  log.clear();
  Press(110, 110);
  Move(210, 110);
  EXPECT_EQ(log, (Log{"down 110 110 1", "pressed 1", "leave 1 1", "move 210 110 -1"}));
}

// The board in a window beside another control, fed the way the window system
// feeds a window: Qt then gives a press's moves and release to the widget
// pressed, wherever the cursor goes. A press on the board ends in one release,
// off the board at the last point reported over it.
class BoardAmongWidgetsTest : public ::testing::Test {
 protected:
  // The window is the parent of both widgets and deletes them, so the raw pointers are not freed
  // here.
  BoardAmongWidgetsTest() : board(new CartoonBox(&window)), control(new QWidget(&window)) {
    window.resize(600, 400);
    board->setGeometry(0, 0, 400, 300);  // board and window coordinates agree
    control->setGeometry(420, 0, 100, 100);
    board->Template(1).SetPicture(SolidPicture(20, 20, Qt::red));
    BoardCreateObject(*board, board->Template(1), 100, 100);
    BoardCreateObject(*board, board->Template(1), 200, 100);
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    Record(*board, log);
  }

  void Send(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
    // The real cursor is moved along with the event, so code that asks for the cursor position
    // gets the same point as the event carries.
    QCursor::setPos(window.mapToGlobal(at));
    QMouseEvent event(type, QPointF(at), QPointF(window.mapToGlobal(at)), button, held, {},
                      QPointingDevice::primaryPointingDevice());
    // Goes to the native window and not to the board, which leaves it to Qt to choose the
    // receiving widget. That choice is what these tests exercise.
    QApplication::sendEvent(window.windowHandle(), &event);
  }
  void Press(QPoint at) { Send(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton); }
  // A move has no button that caused it; the one held down is passed separately, and that alone
  // distinguishes Drag from Hover.
  void Drag(QPoint at) { Send(QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton); }
  void Release(QPoint at) { Send(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton); }
  void Hover(QPoint at) { Send(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton); }

  QWidget window;
  CartoonBox* board;
  QWidget* control;
  Log log;
};

TEST_F(BoardAmongWidgetsTest, ReportsMovesOverTheBoardAndTheReleaseOfItsPress) {
  // The control lies to the right of the board, while (300, 350) is inside the window but below
  // the board's 300 pixel height.
  const QPoint first(110, 110), second(210, 110), empty(50, 50), onControl(450, 50),
      offBoard(300, 350);
  struct Gesture {
    const char* name;
    std::function<void()> run;
    Log raised;
  };
  const Gesture gestures[] = {
      {"drag off the board and release on the control",
       [&] {
         Hover(first);
         Press(first);
         Drag(onControl);
         // The up carries (110, 110), the press point, because the cursor was reported nowhere
         // else over the board before it left.
         Release(onControl);
         Hover(second);
       },
       {"enter 1 0", "move 110 110 0", "down 110 110 1", "pressed 1", "leave 1 1",
        "up 110 110 0 off", "enter 2 0", "move 210 110 0"}},
      {"drag off the board and back, release off it",
       [&] {
         Press(empty);
         Drag(offBoard);
         // Coming back over the board moves the last reported point, so the later release off it
         // is logged at (210, 110) and not at the press point (50, 50).
         Drag(second);
         Drag(offBoard);
         Release(offBoard);
       },
       {"down 50 50 1", "pressed 0", "enter 2 -1", "move 210 110 -1", "leave 2 -1",
        "up 210 110 0 off"}},
      {"press on the control and drag across the board",
       [&] {
         // This press belongs to the control, so the board reports the moves across it with
         // pressed 0 and raises neither down nor up.
         Press(onControl);
         Drag(second);
         Drag(empty);
         Drag(onControl);
         Release(onControl);
       },
       {"enter 2 0", "move 210 110 0", "leave 2 0", "move 50 50 0"}},
      {"press on the control, release on the board",
       [&] {
         Press(onControl);
         Drag(first);
         Release(first);
       },
       {"enter 1 0", "move 110 110 0"}},
  };
  for (const Gesture& gesture : gestures) {
    // Leaves whatever object the previous gesture ended on, before the log is cleared. The first
    // gesture ends over object 2, and its leave would otherwise open the second gesture's log.
    Hover(offBoard);
    log.clear();
    gesture.run();
    EXPECT_EQ(log, gesture.raised) << gesture.name;
    EXPECT_EQ(board->PressedObject(), 0) << gesture.name;
  }
}

}  // namespace
