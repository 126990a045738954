// Coordinates from a document can be any int32: objects, hit tests and canvas
// figures at the limits must neither overflow nor disturb the visible board.
#include <climits>
#include <utility>

#include "board_fixture.h"

namespace {

// Puts objects, hit tests, texts and figures at the ends of the int range, where adding a size or
// taking a difference would overflow. These points are used alone and in pairs. For instance, a
// picture 20 wide at INT_MAX - 5 has its right edge beyond INT_MAX. Ordinary points are then
// checked to show that the visible board is unchanged.
const std::pair<int, int> kCorners[] = {{INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}, {INT_MIN, INT_MAX},
                                        {INT_MAX, INT_MIN}, {INT_MAX - 5, 0},   {0, INT_MIN + 3},
                                        {-20, INT_MAX}};

TEST_F(BoardTest, ObjectsAtTheIntLimitsAreKeptButNeverHitOrShown) {
  const int visible = Create(SolidPicture(20, 20, Qt::red), 100, 100);
  for (const auto& [x, y] : kCorners) {
    const int id = Create(SolidPicture(20, 20, Qt::blue), 0, 0);
    BoardMoveObject(board, id, x, y);
    BoardSetObjectZoom(board, id, INT_MAX);
    BoardSetObjectRotatable(board, id, true);
    BoardSetObjectAngle(board, id, 45);
    EXPECT_EQ(BoardGetObjectLeft(board, id), x);
    EXPECT_EQ(BoardGetObjectTop(board, id), y);
    const int textId = Create(SolidPicture(20, 20, Qt::blue), x, y);
    BoardSetObjectText(board, textId, "灯泡1");
    // The answers are not compared; the calls are there to run the arithmetic on far points
    // against far objects.
    for (const auto& [hx, hy] : kCorners) board.ObjectAt(hx, hy);
  }
  EXPECT_EQ(board.ObjectAt(110, 110), visible);
  EXPECT_EQ(PaintedAt(110, 110), QColor(Qt::red));
  EXPECT_EQ(PaintedAt(300, 300), QColor(Qt::white));
}

TEST_F(BoardTest, FiguresAtTheIntLimitsDrawOnlyWhatCrossesTheBoard) {
  board.penWidth = INT_MAX;
  // Half of this pen's width is about 2^30, so from -2^31 the stroke reaches to about -2^30, still
  // far from the board.
  BoardDrawRectangle(board, INT_MIN, INT_MIN, INT_MIN + 1, INT_MIN + 1);
  board.penWidth = 1;
  for (const auto& [x, y] : kCorners) {
    BoardDrawText(board, x, y, "电压表2");
    for (const auto& [x2, y2] : kCorners) BoardDrawRectangle(board, x, y, x2, y2);
  }
  // Some of these rectangles enclose the whole board, but they are hollow and none has an edge
  // through this point.
  EXPECT_EQ(PaintedAt(400, 300), QColor(Qt::white));
  BoardDrawLine(board, INT_MIN, 10, INT_MAX, 10);  // straight across the board
  BoardDrawLine(board, 20, INT_MAX, 20, INT_MIN);
  EXPECT_EQ(PaintedAt(400, 10), QColor(Qt::black));
  EXPECT_EQ(PaintedAt(20, 300), QColor(Qt::black));
  EXPECT_EQ(PaintedAt(400, 300), QColor(Qt::white));
}

}  // namespace
