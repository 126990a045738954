// The board finds the object under a point through a grid of object bounds;
// on random boards, whatever was done to their objects, it answers what the
// hit rule applied to every object, newest first, answers.
#include <QTest>
#include <climits>
#include <random>
#include <vector>

#include "board_fixture.h"

namespace {

class BoardHitGridTest : public BoardTest {
 protected:
  // The rule without the grid: the newest object that the point hits.
  int Exhaustive(int x, int y) const {
    for (int id = newest; id >= 1; --id) {
      const BoardObject* object = board.FindObject(id);
      if (object && board.Hits(*object, x, y)) return id;
    }
    return 0;
  }

  int Any() { return std::uniform_int_distribution<int>(1, std::max(newest, 1))(random); }
  int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }
  bool OneIn(int n) { return Between(1, n) == 1; }

  int Coordinate() {
    if (OneIn(40)) return OneIn(2) ? INT_MAX - Between(0, 50) : INT_MIN + Between(0, 50);
    return Between(-150, 900);
  }

  // One random change of the board, of the kinds that move an object's bounds or its pixels.
  void Change() {
    static const Bytes pictures[] = {SolidPicture(20, 20, Qt::red),
                                     PictureFile(30, 20, Qt::white, Qt::red, QRect(10, 5, 10, 10)),
                                     RedBlockGifWithTransparentWhite(),
                                     SolidPicture(3, 90, Qt::blue),
                                     SolidPicture(130, 1, Qt::green)};
    const Bytes& picture = pictures[Between(0, 4)];
    switch (Between(0, 9)) {
      case 0:
      case 1:
        newest = Create(picture, Coordinate(), Coordinate());
        BoardSetObjectAngle(board, newest, Between(0, 359));
        BoardSetObjectRotatable(board, newest, OneIn(2));
        break;
      case 2:
        BoardMoveObject(board, Any(), Coordinate(), Coordinate());
        break;
      case 3:
        BoardSetObjectPicture(board, Any(), picture,
                              OneIn(2) ? kTopLeftTransparent : kNoTransparentColour);
        break;
      case 4:
        BoardSetObjectText(board, Any(), OneIn(2) ? "灯泡12" : "0～3V");
        break;
      case 5:
        // Down to nothing, and up far enough to cover more cells than the grid files.
        BoardSetObjectZoom(board, Any(), OneIn(8) ? Between(20000, 400000) : Between(-10, 3000));
        break;
      case 6:
        BoardSetObjectAngle(board, Any(), Between(-720, 720));
        break;
      case 7:
        BoardSetObjectRotatable(board, Any(), OneIn(2));
        break;
      case 8:
        BoardDestroyObjects(board, {Any()});
        break;
      case 9:
        if (OneIn(30)) {
          BoardLoadContent(board);
          newest = 0;
        }
        break;
    }
  }

  // Points on and around the objects, and anywhere.
  void ExpectSameAnswersAsTheRule() {
    for (int i = 0; i < 300; ++i) {
      int x = Coordinate(), y = Coordinate();
      if (const BoardObject* object = board.FindObject(Any()); object && !OneIn(4)) {
        const QRect bounds = board.ObjectBounds(*object);
        if (!bounds.isEmpty()) {
          x = Between(bounds.left() - 3, std::min(bounds.right(), bounds.left() + 400) + 3);
          y = Between(bounds.top() - 3, std::min(bounds.bottom(), bounds.top() + 400) + 3);
        }
      }
      ASSERT_EQ(board.ObjectAt(x, y), Exhaustive(x, y)) << "at " << x << ", " << y;
    }
  }

  std::mt19937 random{18};
  int newest = 0;  // the highest id the board has handed out
};

TEST_F(BoardHitGridTest, AnswersAsTheRuleOverEveryObjectOnRandomBoards) {
  for (int round = 0; round < 60; ++round) {
    const int changes = Between(1, 60);
    for (int i = 0; i < changes; ++i) Change();
    ExpectSameAnswersAsTheRule();
  }
}

TEST_F(BoardHitGridTest, FollowsObjectsTurnedByTheBoardsOwnRotation) {
  for (int i = 0; i < 40; ++i)
    newest = Create(SolidPicture(Between(2, 60), Between(2, 8), Qt::red), Between(0, 600),
                    Between(0, 400));
  for (int id = 1; id <= newest; id += 3) BoardStartRotation(board, id, 7, 5);
  for (int step = 0; step < 5; ++step) {
    QTest::qWait(15);
    ExpectSameAnswersAsTheRule();
  }
}

}  // namespace
