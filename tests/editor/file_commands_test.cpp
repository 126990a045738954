// The file tool bar's questions and what each answer leads to: New, Open, the close box and
// 退出 never drop a modified circuit unless the user said so; 说明书 and 关于.
#include <QApplication>
#include <QTimer>
#include <QUrl>
#include <optional>
#include <string>
#include <vector>

#include "document_fixture.h"

namespace {

using Path = std::optional<std::string>;
// New and the closing questions share this text. Open asks in other words, "请先保存原文档!", so its rows
// spell that out.
const char* const kSaveQuestion = "当前实验已经被修改，请问是否保存？";
const char* const kWebQuestion =
    "是否需要下载更多Brisquel软件?是钮去官网,否钮去淘宝,点击取消钮退出.";

// Each table row starts from the same four-record circuit, runs one tool bar command with prepared
// answers and paths, then compares the boxes shown and the state left behind.
class FileCommandsTest : public DocumentTest {
 protected:
  // The wires name components 1 and 2, so the two component records must come first. No two
  // records share a move, ratings or handle key, so the compaction of a save blanks none of them
  // and the log can be compared whole after a save that failed.
  const std::vector<Bytes> litBulb = {AddComponentRecord(70, 225, "电源1"),
                                      AddComponentRecord(420, 200, "灯泡2"), AddWireRecord(1, 1, 2),
                                      AddWireRecord(4, 1, 2)};

  // The lit bulb, read as a document: four records in force.
  void LoadLitBulb(int modified) {
    // Each record is closed by "$$", as in a saved document, and the whole goes through the real
    // reader. A failed assertion here leaves only this helper, not the test that called it.
    Bytes body;
    for (const Bytes& record : litBulb) body += record + "$$";
    ASSERT_TRUE(Read(DocumentBytes(body)));
    // Set after the read, so the row's value stands whatever the read leaves in the flag.
    S().gModified = modified;
    // With the lists emptied here, messages[0] is the first box of the command under test.
    messages.clear();
    dialogs.clear();
    opened.clear();
  }

  // The modified flag is not looked at here; a test that cares about it checks it itself.
  void ExpectEmptied() {
    EXPECT_TRUE(S().gComponents.Empty());
    EXPECT_TRUE(S().gWires.Empty());
    EXPECT_TRUE(S().gNodes.Empty());
    EXPECT_TRUE(S().gLog.Empty());
    EXPECT_EQ(S().gLogCount + S().gLogLimit, 0);
    EXPECT_EQ(S().gComponentSerial + S().gWireSerial + S().gNodeSerial, 0);
    // The bulb's body has its corner at (420, 200), so this point lies 30 right and 40 below it,
    // on the body while the bulb is there. An answer of 0 shows the board object went too, not
    // just the component.
    EXPECT_EQ(Board().ObjectAt(450, 240), 0);
    EXPECT_EQ(Board().BackColor(), 0xFFFFFFu);
  }
};

TEST_F(FileCommandsTest, NewAsksBeforeEmptyingAndCancelOrAFailedSaveKeepsEverything) {
  struct Case {
    const char* what;
    int modified;
    // Answers and paths are listed in the order the boxes and dialogs ask for them; a nullopt path
    // cancels its dialog.
    std::vector<int> answers;
    std::vector<Path> paths;
    std::vector<std::string> shown;
    bool emptied;
  };
  const std::string saved = PathOf("new.sy");
  const Case cases[] = {
      {"not modified", 0, {}, {}, {}, true},
      {"Cancel", 1, {kAnswerCancel}, {}, {kSaveQuestion}, false},
      {"No", 1, {kAnswerNo}, {}, {kSaveQuestion}, true},
      {"Yes, saved", 1, {kAnswerYes}, {saved}, {kSaveQuestion, "保存成功！"}, true},
      {"Yes, dialog cancelled",
       1,
       {kAnswerYes},
       {std::nullopt},
       {kSaveQuestion, "打开文件失败!"},
       false},
      {"Yes, write fails",
       1,
       {kAnswerYes},
       {PathOf("no-folder/new.sy")},
       {kSaveQuestion, "保存文件失败!"},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LoadLitBulb(c.modified);
    // Assigning replaces whatever an earlier row left unused, so no answer or path carries over
    // into this one.
    answers.assign(c.answers.begin(), c.answers.end());
    paths.assign(c.paths.begin(), c.paths.end());
    // The description covers the log, undo position, serials and modified flag as well as the
    // circuit, so a cancelled New must leave all of these as they were.
    const std::string before = Describe();
    W().OnFileToolbarClicked(1);
    EXPECT_EQ(Texts(), c.shown);
    // An unmodified circuit is emptied without a question, and then there is no first box to look
    // at.
    if (!c.shown.empty()) {
      EXPECT_EQ(messages[0].flags, kMbYesNoCancelQuestion);
      EXPECT_EQ(messages[0].caption, "询问：");
    }
    if (c.emptied) {
      ExpectEmptied();
      EXPECT_EQ(S().gModified, 0);
    } else {
      EXPECT_EQ(Describe(), before);
    }
  }
  // Only the "Yes, saved" row writes this path, so the check can wait until the loop is over.
  EXPECT_EQ(ReadFile(saved), DocumentBytes(litBulb[0] + "$$" + litBulb[1] + "$$" + litBulb[2] +
                                           "$$" + litBulb[3] + "$$"));
}

TEST_F(FileCommandsTest, NewSavesOnlyTheRecordsInForce) {
  LoadLitBulb(1);
  // Two undos take the count in force from 4 to 2. Both wires fall into the redo tail, which the
  // save leaves out and the emptying then drops.
  W().OnFileToolbarClicked(6);
  W().OnFileToolbarClicked(6);
  answers = {kAnswerYes};
  paths = {PathOf("undone.sy")};
  W().OnFileToolbarClicked(1);
  EXPECT_EQ(ReadFile(PathOf("undone.sy")), Document({litBulb[0], litBulb[1]}));
  ExpectEmptied();
}

TEST_F(FileCommandsTest, OpenReadsOnlyAfterTheQuestionAndKeepsTheCircuitModifiedUntilItDoes) {
  const std::string other =
      WriteFile("other.sy", Document({AddComponentRecord(300, 300, "电铃1")}));
  const std::string damaged = WriteFile("damaged.sy", "no document");
  struct Case {
    const char* what;
    int modified;
    std::vector<int> answers;
    std::vector<Path> paths;
    std::vector<std::string> shown;
    bool opened;
    // Counts open dialogs only: the "Yes, saved" row shows a save dialog first and still expects
    // 1.
    int openDialogs;
    // Saving or a completed read leaves 0. A cancelled dialog or a damaged file after No must
    // leave 1, or the next command would drop the changes without asking.
    int modifiedAfter;
  };
  const Case cases[] = {
      {"not modified", 0, {}, {other}, {}, true, 1, 0},
      {"not modified, dialog cancelled", 0, {}, {std::nullopt}, {"打开文件失败!"}, false, 1, 0},
      {"Cancel", 1, {kAnswerCancel}, {}, {"请先保存原文档!"}, false, 0, 1},
      {"No", 1, {kAnswerNo}, {other}, {"请先保存原文档!"}, true, 1, 0},
      {"No, dialog cancelled",
       1,
       {kAnswerNo},
       {std::nullopt},
       {"请先保存原文档!", "打开文件失败!"},
       false,
       1,
       1},
      {"No, damaged file",
       1,
       {kAnswerNo},
       {damaged},
       {"请先保存原文档!", "文件已损坏!"},
       false,
       1,
       1},
      {"Yes, saved",
       1,
       {kAnswerYes},
       {PathOf("kept.sy"), other},
       {"请先保存原文档!", "保存成功！"},
       true,
       1,
       0},
      {"Yes, save dialog cancelled",
       1,
       {kAnswerYes},
       {std::nullopt},
       {"请先保存原文档!", "打开文件失败!"},
       false,
       0,
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LoadLitBulb(c.modified);
    answers.assign(c.answers.begin(), c.answers.end());
    paths.assign(c.paths.begin(), c.paths.end());
    const std::string circuit = DescribeCircuit();
    W().OnFileToolbarClicked(2);
    EXPECT_EQ(Texts(), c.shown);
    // Tests the flag rather than whether a box was shown: an unmodified circuit whose dialog is
    // cancelled also shows a box, but that one is the failure message with other flags.
    if (c.modified == 1) {
      EXPECT_EQ(messages[0].flags, kMbYesNoCancelQuestion);
      EXPECT_EQ(messages[0].caption, "询问：");
    }
    int openDialogs = 0;
    for (const CommonDialog& dialog : dialogs) {
      if (dialog.DialogType != kOpenDialog) continue;
      ++openDialogs;
      EXPECT_EQ(dialog.Filter, "仿真电路文档(*.sy)|*.sy");
      EXPECT_EQ(dialog.InitialDir, GetWorkingDirectory());
    }
    EXPECT_EQ(openDialogs, c.openDialogs);
    if (c.opened) {
      ASSERT_EQ(S().gComponents.Count(), 1);
      EXPECT_EQ(C(1).GetName(), "电铃1");
    } else {
      EXPECT_EQ(DescribeCircuit(), circuit);
      // The log must survive a refused or failed open too, or undo and the next save would no
      // longer match the circuit on the board.
      EXPECT_EQ(S().gLog.Items(), litBulb);
    }
    EXPECT_EQ(S().gModified, c.modifiedAfter);
  }
  // The old circuit went into this file before the other document replaced it, so all four records
  // are expected.
  EXPECT_EQ(ReadFile(PathOf("kept.sy")),
            Document({litBulb[0], litBulb[1], litBulb[2], litBulb[3]}));
}

// The close box asks what 退出 asks; the page chosen opens whatever the save question
// answered, and the window stays open after Cancel to it or a save that did not happen.
TEST_F(FileCommandsTest, TheCloseBoxAsksTheWebQuestionThenTheSaveQuestion) {
  struct Case {
    const char* what;
    int modified;
    // The first answer goes to the web question, the second to the save question, which comes up
    // only when the circuit is modified.
    std::vector<int> answers;
    std::vector<Path> paths;
    std::vector<std::string> shown;
    std::vector<std::string> pages;
    bool closes;
  };
  const std::string download = QUORVANE_DOWNLOAD_PAGE;
  const std::string shop = QUORVANE_SHOP_PAGE;
  const Case cases[] = {
      {"not modified, Cancel", 0, {kAnswerCancel}, {}, {kWebQuestion}, {}, true},
      {"not modified, Yes", 0, {kAnswerYes}, {}, {kWebQuestion}, {download}, true},
      {"not modified, No", 0, {kAnswerNo}, {}, {kWebQuestion}, {shop}, true},
      {"modified, No, then Cancel",
       1,
       {kAnswerNo, kAnswerCancel},
       {},
       {kWebQuestion, kSaveQuestion},
       {shop},
       false},
      {"modified, Yes, then No",
       1,
       {kAnswerYes, kAnswerNo},
       {},
       {kWebQuestion, kSaveQuestion},
       {download},
       true},
      {"modified, Cancel, then Yes and saved",
       1,
       {kAnswerCancel, kAnswerYes},
       {PathOf("closing.sy")},
       {kWebQuestion, kSaveQuestion, "保存成功！"},
       {},
       true},
      {"modified, No, then Yes and the dialog cancelled",
       1,
       {kAnswerNo, kAnswerYes},
       {std::nullopt},
       {kWebQuestion, kSaveQuestion, "打开文件失败!"},
       {shop},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A row that closed the window left it hidden, so it is shown again before the next close.
    W().show();
    LoadLitBulb(c.modified);
    answers.assign(c.answers.begin(), c.answers.end());
    paths.assign(c.paths.begin(), c.paths.end());
    const std::string before = Describe();
    EXPECT_EQ(W().close(), c.closes);
    EXPECT_EQ(W().isVisible(), !c.closes);
    EXPECT_EQ(Texts(), c.shown);
    EXPECT_EQ(messages[0].flags, kMbYesNoCancelInformation);
    EXPECT_EQ(messages[0].caption, "访问官网");
    // The page opens before the save question is answered, so a row that stays open can still
    // expect one.
    EXPECT_EQ(opened, c.pages);
    if (!c.closes) {
      EXPECT_EQ(Describe(), before);
    }
  }
  EXPECT_EQ(ReadFile(PathOf("closing.sy")),
            Document({litBulb[0], litBulb[1], litBulb[2], litBulb[3]}));
}

// 退出 shares the close box's questions; where they let the program end, the window goes and
// the event loop ends with code 0, so main() returns as it does after the close box.
TEST_F(FileCommandsTest, ExitEndsTheEventLoopWithCodeZeroUnlessCancelled) {
  // The code the loop ends with when 退出 is its first event; -1 when the program goes on.
  const auto loopEndAfterExit = [this] {
    // Owns both timers. When the lambda returns, its destruction cancels the 200 ms one if still
    // pending; otherwise that timer could end a later call's loop with -1.
    QObject scope;
    // Queued rather than called directly, because a request to quit has no effect before exec() is
    // running.
    QTimer::singleShot(0, &scope, [this] { W().OnFileToolbarClicked(10); });
    // Ends the loop when 退出 was cancelled, which would otherwise run on and hang the test.
    QTimer::singleShot(200, &scope, [] { QCoreApplication::exit(-1); });
    return QApplication::exec();
  };
  LoadLitBulb(0);
  answers = {kAnswerCancel};
  EXPECT_EQ(loopEndAfterExit(), 0);
  EXPECT_FALSE(W().isVisible());

  W().show();
  LoadLitBulb(1);
  // Cancel only declines the web pages and No drops the changes, so the program ends. Below, the
  // same two answers' roles are reversed: No opens the shop page and Cancel keeps the program
  // running.
  answers = {kAnswerCancel, kAnswerNo};
  EXPECT_EQ(loopEndAfterExit(), 0);
  EXPECT_FALSE(W().isVisible());

  W().show();
  LoadLitBulb(1);
  answers = {kAnswerNo, kAnswerCancel};
  EXPECT_EQ(loopEndAfterExit(), -1);
  EXPECT_EQ(Texts(), (std::vector<std::string>{kWebQuestion, kSaveQuestion}));
  EXPECT_EQ(opened, std::vector<std::string>{QUORVANE_SHOP_PAGE});
  EXPECT_TRUE(W().isVisible());
  EXPECT_EQ(S().gModified, 1);
}

TEST_F(FileCommandsTest, TheManualOpensFromTheProgramsFolder) {
  W().OnFileToolbarClicked(8);
  ASSERT_EQ(opened.size(), 1u);
  const QUrl url(QString::fromStdString(opened[0]));
  EXPECT_EQ(url.scheme(), "file");
  // toLocalFile() decodes the URL, so the Chinese file name compares equal even if it was
  // percent-encoded.
  EXPECT_EQ(url.toLocalFile().toStdString(), GetProgramDirectory() + "/Quorvane使用说明书.chm");
  EXPECT_TRUE(messages.empty());
}

TEST_F(FileCommandsTest, AboutShowsItsBoxAndTheOtherButtonsDoNothing) {
  LoadLitBulb(1);
  const std::string before = Describe();
  // These numbers lie between and outside the buttons in use, 1 to 3 and 6 to 10. The modified
  // circuit would bring up a question if one of them reached New or Open.
  for (const int button : {0, 4, 5, 11, -1}) W().OnFileToolbarClicked(button);
  EXPECT_TRUE(messages.empty());
  EXPECT_TRUE(dialogs.empty());
  EXPECT_TRUE(opened.empty());

  W().OnFileToolbarClicked(9);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].caption, "关于软件");
  EXPECT_EQ(messages[0].flags, kMbOkInformation);
  // Compared once at the end, so it covers the idle buttons as well as the About box.
  EXPECT_EQ(Describe(), before);
}

}  // namespace
