// Undo and redo move the undo position within the log and the redo limit, which only
// entering a board object lifts to the log's end.
#include <vector>

#include "document_fixture.h"

namespace {

class UndoRedoTest : public DocumentTest {
 protected:
  void PlaceBulbs(int count) {
    for (int i = 0; i < count; ++i) Place("单选框_电灯", QPoint(150 + 120 * i, 300));
  }
  void Undo() { W().OnFileToolbarClicked(6); }
  void Redo() { W().OnFileToolbarClicked(7); }
};

TEST_F(UndoRedoTest, UndoAtTheStartAndRedoAtTheEndDoNothing) {
  const std::string empty = Describe();
  Undo();
  EXPECT_EQ(Describe(), empty);

  PlaceBulbs(2);
  Hover(C(1).GetBody());
  ASSERT_EQ(S().gLogLimit, 2);
  const std::string placed = Describe();
  Redo();
  EXPECT_EQ(Describe(), placed);
  EXPECT_TRUE(messages.empty());
}

// Undo and redo leave the log, its limit and gModified as they were.
TEST_F(UndoRedoTest, AnAppendAfterTwoUndosDropsTheUndoneRecords) {
  PlaceBulbs(5);
  Hover(C(1).GetBody());
  ASSERT_EQ(S().gLogLimit, 5);
  const std::vector<Bytes> placed = S().gLog.Items();
  Undo();
  Undo();
  EXPECT_EQ(S().gLogCount, 3);
  EXPECT_EQ(S().gLogLimit, 5);
  EXPECT_EQ(S().gModified, 1);
  EXPECT_EQ(S().gLog.Items(), placed);
  ASSERT_EQ(S().gComponents.Count(), 3);

  Choose("单选框_选择");
  Click(Centre(C(2).GetBody()));
  ASSERT_EQ(S().gSelectedComponent, 2);
  ChooseRating("组合框_额定电压", "3");
  const std::vector<Bytes> kept(placed.begin(), placed.begin() + 3);
  ASSERT_EQ(S().gLog.Count(), 4);
  EXPECT_EQ(std::vector<Bytes>(S().gLog.Items().begin(), S().gLog.Items().begin() + 3), kept);
  EXPECT_EQ(S().gLog.At(4), SetRatingsRecord(3, 10, 0.7f, 2));
  EXPECT_EQ(S().gLogCount, 4);
  EXPECT_EQ(S().gLogLimit, 5);

  const std::string after = Describe();
  Redo();
  EXPECT_EQ(Describe(), after);
}

// The limit stays where the last entered object left it, so an undo right after an append
// cannot be redone until an object is entered.
TEST_F(UndoRedoTest, RedoAfterAnUnenteredAppendWaitsForAnEnteredObject) {
  PlaceBulbs(2);
  Hover(C(1).GetBody());
  ASSERT_EQ(S().gLogLimit, 2);
  Place("单选框_电灯", QPoint(500, 450));
  ASSERT_EQ(S().gLog.Count(), 3);
  ASSERT_EQ(S().gLogLimit, 2);  // no object entered since

  Undo();
  ASSERT_EQ(S().gLogCount, 2);
  Redo();
  EXPECT_EQ(S().gLogCount, 2);
  EXPECT_EQ(S().gComponents.Count(), 2);

  Hover(C(1).GetBody());
  EXPECT_EQ(S().gLogLimit, 3);
  Redo();
  EXPECT_EQ(S().gLogCount, 3);
  EXPECT_EQ(S().gComponents.Count(), 3);
}

}  // namespace
