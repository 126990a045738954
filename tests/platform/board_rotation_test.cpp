// Rotations stepped by the board's own timer.
#include <QTest>
#include <cmath>
#include <utility>

#include "board_fixture.h"

namespace {

class BoardRotationTest : public BoardTest {
 protected:
  BoardRotationTest() : id(Create(SolidPicture(60, 60, Qt::red), 100, 100)) {}
  double Angle() { return board.FindObject(id)->angle; }
  int id;
};

TEST_F(BoardRotationTest, AdvancesInStepsUntilStoppedWhereItIs) {
  // 3 degrees divide a whole turn, so the steps show even after a wrap.
  BoardStartRotation(board, id, 3, 10);
  EXPECT_TRUE(board.FindObject(id)->rotatable);  // a rotor is started without that step
  QTest::qWait(100);
  const double turned = Angle();
  EXPECT_GT(turned, 0);
  EXPECT_EQ(std::fmod(turned, 3.0), 0);

  BoardStopRotation(board, id);
  QTest::qWait(60);
  EXPECT_EQ(Angle(), turned);
}

TEST_F(BoardRotationTest, NewStartReplacesTheRunningRotation) {
  BoardStartRotation(board, id, 40, 10);
  QTest::qWait(50);
  BoardStartRotation(board, id, 7, 20);
  const double before = Angle();
  EXPECT_EQ(board.FindObject(id)->stepDegrees, 7);
  QTest::qWait(100);  // about 5 steps; 51 would wrap past a whole turn
  const double turned = std::fmod(Angle() - before + 360.0, 360.0);
  EXPECT_GT(turned, 0);
  EXPECT_EQ(std::fmod(turned, 7.0), 0);
}

TEST_F(BoardRotationTest, RestartingTheSameRotationKeepsItsPhase) {
  BoardStartRotation(board, id, 3, 1000);
  const int64_t due = board.FindObject(id)->nextStepAt;
  QTest::qWait(20);
  BoardStartRotation(board, id, 3, 1000);
  EXPECT_EQ(board.FindObject(id)->nextStepAt, due);
  const std::pair<int, int> others[] = {{4, 1000}, {3, 999}};
  for (const auto& [step, interval] : others) {
    QTest::qWait(5);
    BoardStartRotation(board, id, step, interval);
    EXPECT_GT(board.FindObject(id)->nextStepAt, due) << step << " " << interval;
  }
}

// A redraw every 10 ms restarts a rotor stepping every 30 ms; it still turns.
TEST_F(BoardRotationTest, RotationRestartedFasterThanItStepsStillTurns) {
  BoardStartRotation(board, id, 3, 30);
  for (int redraw = 0; redraw < 15; ++redraw) {
    QTest::qWait(10);
    BoardStartRotation(board, id, 3, 30);
  }
  EXPECT_GT(Angle(), 0);
}

TEST_F(BoardRotationTest, AngleStaysWithinOneTurn) {
  BoardStartRotation(board, id, 170, 1);
  QTest::qWait(60);
  EXPECT_LT(Angle(), 360);
  EXPECT_GE(Angle(), 0);
}

TEST_F(BoardRotationTest, DestroyingARotatingObjectIsSafe) {
  BoardStartRotation(board, id, 40, 5);
  BoardDestroyObjects(board, {id});
  QTest::qWait(20);
  EXPECT_EQ(board.FindObject(id), nullptr);
}

}  // namespace
