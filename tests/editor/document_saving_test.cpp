// Saving: the document's frame, the compaction over the records in force, and what each
// outcome of the save dialog and the write leaves behind.
#include <vector>

#include "document_fixture.h"
#include "platform/text.h"

namespace {

class SavingTest : public DocumentTest {
 protected:
  void SetLog(const std::vector<Bytes>& records, int count) {
    S().gLog.Clear();
    for (const Bytes& record : records) S().gLog.Append(record);
    S().gLogCount = count;
    S().gLogLimit = static_cast<int>(records.size());
  }
  std::vector<Bytes> Log() { return S().gLog.Items(); }

  const Bytes add = AddComponentRecord(100, 100, "灯泡1");
  const Bytes p1 = MoveComponentRecord(200, 210, 1);
  const Bytes p2 = MoveComponentRecord(300, 310, 1);
  const Bytes p3 = MoveComponentRecord(400, 410, 1);
  const Bytes r1 = SetRatingsRecord(2.5f, 10, 0.7f, 1);
  const Bytes r2 = SetRatingsRecord(3, 12, 0.8f, 1);
  const Bytes q1 = MoveWireHandleRecord(1, 50, 60, 1);
  const Bytes q2 = MoveWireHandleRecord(2, 70, 80, 1);
  const Bytes q3 = MoveWireHandleRecord(1, 90, 95, 1);
};

TEST_F(SavingTest, AnEmptyLogIsTheFortySevenByteFrameAndAPlacedBulbAddsItsRecord) {
  const Bytes header = EncodeGbk("Ostrel2011年国庆节夕制作完成!") + "##";
  const Bytes tail = "##" + EncodeGbk("已经到文件尾") + "##";
  ASSERT_EQ(header.size() + tail.size(), 47u);

  SaveAs(PathOf("empty.sy"));
  EXPECT_EQ(ReadFile(PathOf("empty.sy")), header + tail);

  Place("单选框_电灯", QPoint(300, 300));
  const Bytes record = S().gLog.At(1);
  ASSERT_EQ(record.size(), 18u);
  SaveAs(PathOf("bulb.sy"));
  const Bytes bulb = ReadFile(PathOf("bulb.sy"));
  EXPECT_EQ(bulb.size(), 67u);
  EXPECT_EQ(bulb, header + record + "$$" + tail);
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[1].text, "保存成功！");
  EXPECT_EQ(messages[1].flags, kMbOkInformation);
  EXPECT_EQ(messages[1].caption, "信息：");

  // Each reads back to what was saved.
  const std::string placed = DescribeCircuit();
  ASSERT_TRUE(W().ReadDocument(PathOf("empty.sy")));
  EXPECT_TRUE(S().gComponents.Empty());
  EXPECT_TRUE(Board().FindObject(1) == nullptr);
  EXPECT_EQ(S().gLogCount, 0);
  EXPECT_EQ(S().gLogLimit, 0);
  ASSERT_TRUE(W().ReadDocument(PathOf("bulb.sy")));
  EXPECT_EQ(DescribeCircuit(), placed);
  EXPECT_EQ(S().gLogCount, 1);
  EXPECT_EQ(S().gLogLimit, 1);
}

// A later "*", "/" or "," record blanks an earlier one of its kind and key; records of
// other kinds or keys never blank each other. The blanks keep their places in memory.
TEST_F(SavingTest, CompactionKeepsTheLastRecordOfEachKeyAndWritesNoBlanks) {
  SetLog({add, p1, p2, r1, q1, q2, q3, r2}, 8);
  SaveAs(PathOf("compacted.sy"));
  EXPECT_EQ(Log(),
            (std::vector<Bytes>{add, kBlankRecord, p2, kBlankRecord, kBlankRecord, q2, q3, r2}));
  EXPECT_EQ(S().gLogCount, 8);
  EXPECT_EQ(S().gLogLimit, 8);
  EXPECT_EQ(ReadFile(PathOf("compacted.sy")), Document({add, p2, q2, q3, r2}));
}

// Only the records in force are the circuit the user sees: the redo tail is neither written
// nor allowed to blank a record in force, and stays in memory as it was.
TEST_F(SavingTest, TheRedoTailIsNeitherWrittenNorCompacted) {
  struct Case {
    const char* what;
    std::vector<Bytes> log;
    int count;
    std::vector<Bytes> kept;
    Bytes written;
  };
  const Case cases[] = {
      {"undone move", {add, p1, p2}, 2, {add, p1, p2}, Document({add, p1})},
      {"moves in force and undone",
       {add, p1, p2, p3},
       3,
       {add, kBlankRecord, p2, p3},
       Document({add, p2})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetLog(c.log, c.count);
    SaveAs(PathOf("tail.sy"));
    EXPECT_EQ(Log(), c.kept);
    EXPECT_EQ(S().gLogCount, c.count);
    EXPECT_EQ(ReadFile(PathOf("tail.sy")), c.written);
  }
}

TEST_F(SavingTest, UndoAndRedoAfterASaveStepThroughTheCompactedLog) {
  SetLog({add, p1, p2, p3}, 3);
  SaveAs(PathOf("steps.sy"));
  const auto bodyAt = [this] {
    const int body = C(1).GetBody();
    return QPoint(BoardGetObjectLeft(Board(), body), BoardGetObjectTop(Board(), body));
  };
  W().OnFileToolbarClicked(6);  // the blank record leaves the bulb where it was placed
  EXPECT_EQ(bodyAt(), QPoint(100, 100));
  W().OnFileToolbarClicked(7);
  EXPECT_EQ(bodyAt(), QPoint(270, 270));  // the mouse point less the bulb's grip
  W().OnFileToolbarClicked(7);
  EXPECT_EQ(bodyAt(), QPoint(370, 370));
}

TEST_F(SavingTest, EachOutcomeOfTheDialogAndTheWrite) {
  struct Case {
    const char* what;
    std::optional<std::string> path;
    const char* message;
    int flags;
    bool compacted;
    int modifiedAfter;
  };
  const Case cases[] = {
      {"dialog cancelled", std::nullopt, "打开文件失败!", kMbOkExclamation, false, 1},
      {"write fails", PathOf("missing-folder/x.sy"), "保存文件失败!", kMbOkExclamation, true, 1},
      {"written", PathOf("saved.sy"), "保存成功！", kMbOkInformation, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetLog({add, p1, p2}, 3);
    S().gModified = 1;
    messages.clear();
    SaveAs(c.path);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, c.message);
    EXPECT_EQ(messages[0].flags, c.flags);
    EXPECT_EQ(messages[0].caption, "信息：");
    const std::vector<Bytes> compacted{add, kBlankRecord, p2};
    const std::vector<Bytes> asItWas{add, p1, p2};
    EXPECT_EQ(Log(), c.compacted ? compacted : asItWas);
    EXPECT_EQ(S().gModified, c.modifiedAfter);
  }
  ASSERT_FALSE(dialogs.empty());
  const CommonDialog& dialog = dialogs.back();
  EXPECT_EQ(dialog.DialogType, kSaveDialog);
  EXPECT_EQ(dialog.Filter, "仿真电路文档(*.sy)|*.sy");
  EXPECT_EQ(dialog.DefaultExt, "sy");
  EXPECT_EQ(dialog.InitialDir, GetWorkingDirectory());
}

}  // namespace
