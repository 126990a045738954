// The canvas under the objects and the board's drawing properties.
#include <QCursor>
#include <functional>
#include <iterator>
#include <utility>

#include "board_fixture.h"
#include "platform/unit.h"

namespace {

// Checks the image a board keeps beneath its objects: its size, its background and what lines,
// rectangles and text leave on it. A test sets drawing properties first and then calls a drawing
// operation, which works with the values they have at that moment. Pixels are read back from the
// image itself, or from the painted widget through PaintedAt. The last test covers the mouse
// pointer, which can be set and read through two interfaces.
QColor CanvasAt(CartoonBox& board, int x, int y) { return board.Canvas().pixelColor(x, y); }

TEST_F(BoardTest, CanvasHasTheBoardsSizeAndStartsInTheBackColour) {
  EXPECT_EQ(board.Canvas().size(), QSize(790, 562));
  EXPECT_EQ(CanvasAt(board, 789, 561), QColor(Qt::white));
  board.SetBackColor(0x80);  // dark red, red in the low byte
  EXPECT_EQ(CanvasAt(board, 0, 0), QColor(128, 0, 0));
}

TEST_F(BoardTest, CanvasGrowsWithTheBoardKeepingItsDrawing) {
  board.penColor = 0xFF;
  BoardDrawLine(board, 10, 10, 100, 10);
  board.resize(900, 700);
  EXPECT_EQ(board.Canvas().size(), QSize(900, 700));
  EXPECT_EQ(CanvasAt(board, 50, 10), QColor(Qt::red));
  EXPECT_EQ(CanvasAt(board, 899, 699), QColor(Qt::white));
  // Shrinking must not cut the canvas: it stays 900 x 700, so a drawing outside the smaller board
  // is not lost.
  board.resize(100, 100);
  EXPECT_EQ(board.Canvas().size(), QSize(900, 700));
}

TEST_F(BoardTest, PlainLineUsesThePenColourAndWidth) {
  board.penColor = 0xFF0000;  // blue
  board.penWidth = 4;
  BoardDrawLine(board, 10, 50, 200, 50);
  EXPECT_EQ(CanvasAt(board, 100, 50), QColor(Qt::blue));
  EXPECT_EQ(CanvasAt(board, 100, 51), QColor(Qt::blue));
  // A pen 4 wide centred on y 50 reaches about 2 pixels to either side, so 51 is inked and 56 is
  // well clear.
  EXPECT_EQ(CanvasAt(board, 100, 56), QColor(Qt::white));
  EXPECT_EQ(PaintedAt(100, 50), QColor(Qt::blue));  // the canvas is painted under objects
}

TEST_F(BoardTest, InvertingLineDrawnTwiceLeavesTheCanvasAsItWas) {
  board.penColor = 0xFF;
  board.penWidth = 4;
  BoardDrawLine(board, 0, 100, 300, 100);  // something to cross
  // A deep copy with its own pixels, which later drawing on the canvas cannot change.
  const QImage before = board.Canvas().copy();

  board.drawRop2 = 5;
  board.penWidth = 2;
  BoardDrawLine(board, 20, 20, 250, 180);
  EXPECT_NE(board.Canvas(), before);
  EXPECT_EQ(CanvasAt(board, 20, 20), QColor(Qt::black));  // white inverted
  BoardDrawLine(board, 20, 20, 250, 180);
  EXPECT_EQ(board.Canvas(), before);
}

TEST_F(BoardTest, HollowRectangleLeavesItsInside) {
  board.penColor = 0xFF;
  BoardDrawRectangle(board, 10, 10, 50, 30);
  // Left edge, right edge and bottom edge in turn, then a point in the middle that must stay
  // white.
  EXPECT_EQ(CanvasAt(board, 10, 20), QColor(Qt::red));
  EXPECT_EQ(CanvasAt(board, 50, 20), QColor(Qt::red));
  EXPECT_EQ(CanvasAt(board, 30, 30), QColor(Qt::red));
  EXPECT_EQ(CanvasAt(board, 30, 20), QColor(Qt::white));

  board.brushStyle = 1;
  BoardDrawRectangle(board, 60, 10, 100, 30);
  EXPECT_EQ(CanvasAt(board, 80, 20), QColor(Qt::red));
}

TEST_F(BoardTest, TextIsDrawnOnItsBackColourAndClearCanvasWipesIt) {
  board.textColor = 0x80;
  board.textBackColor = 0x00FF00;  // green
  BoardDrawText(board, 20, 40, "电源1");
  const QImage canvas = board.Canvas();
  EXPECT_EQ(canvas.pixelColor(20, 40), QColor(Qt::green));
  // Glyph shapes depend on the installed font, so one pixel of the exact text colour anywhere in a
  // 60 x 20 area is enough.
  bool inked = false;
  for (int y = 40; y < 60; ++y)
    for (int x = 20; x < 80; ++x) inked = inked || canvas.pixelColor(x, y) == QColor(128, 0, 0);
  EXPECT_TRUE(inked);

  BoardClearCanvas(board);
  EXPECT_EQ(CanvasAt(board, 20, 40), QColor(Qt::white));
}

// The board's pointer is its MousePointer unit property, whichever way it is written.
TEST_F(BoardTest, MousePointerIsOneStoreWrittenEitherWay) {
  const std::function<void(int)> writers[] = {
      [this](int number) { board.SetMousePointer(number); },
      [this](int number) { SetUnitMousePointer(board, number); }};
  const std::pair<int, Qt::CursorShape> pointers[] = {{kPointerCross, Qt::CrossCursor},
                                                      {kPointerArrowQuestion, Qt::WhatsThisCursor},
                                                      {kPointerHand, Qt::PointingHandCursor},
                                                      {kPointerTextEdit, Qt::IBeamCursor},
                                                      {kPointerDefault, Qt::ArrowCursor}};
  // Both readers are checked after a write through either interface. The first writer ends on the
  // default pointer, so the second must really change it to pass with the cross.
  for (size_t writer = 0; writer < std::size(writers); ++writer) {
    for (const auto& [number, shape] : pointers) {
      writers[writer](number);
      EXPECT_EQ(board.MousePointer(), number) << writer;
      EXPECT_EQ(UnitMousePointer(board), number) << writer;
      EXPECT_EQ(board.cursor().shape(), shape) << writer << " " << number;
    }
  }
}

}  // namespace
