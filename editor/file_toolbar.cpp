// The file tool bar: new, open, save, undo, redo, the manual, the about box and
// exit. No command discards a modified circuit unless the user said so.
#include "editor/main_window.h"
#include "editor/replay.h"
#include "editor/window_texts.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/program.h"
#include "platform/shell.h"

namespace {
constexpr const char* kSaveQuestion = "当前实验已经被修改，请问是否保存？";
constexpr const char* kAskCaption = "询问：";
}  // namespace

void MainWindow::OnFileToolbarClicked(int index) {
  switch (index) {
    case 1:
      NewDocument();
      break;
    case 2:
      OpenDocument();
      break;
    case 3:
      SaveDocument();
      break;
    case 6:
      UndoOperation();
      break;
    case 7:
      RedoOperation();
      break;
    case 8:
      OpenManual();
      break;
    case 9:
      ShowAboutBox();
      break;
    case 10:
      ExitProgram();
      break;
    default:
      break;
  }
}

// Asked before anything is emptied: Cancel, or a save that did not happen,
// keeps the circuit as it was.
void MainWindow::NewDocument() {
  AppState& s = *state_;
  if (s.gModified == 1) {
    const int answer = ShowMessageBox(kSaveQuestion, kMbYesNoCancelQuestion, kAskCaption);
    if (answer == kAnswerCancel) return;
    if (answer == kAnswerYes && !SaveDocument()) return;
  }
  EmptyCircuit(s);
  s.gLogCount = 0;
  s.gLogLimit = 0;
  s.gLog.Clear();
  s.gModified = 0;
}

// The circuit counts as kept until another one has actually been read.
void MainWindow::OpenDocument() {
  AppState& s = *state_;
  if (s.gModified == 1) {
    const int answer = ShowMessageBox("请先保存原文档!", kMbYesNoCancelQuestion, kAskCaption);
    if (answer == kAnswerCancel) return;
    if (answer == kAnswerYes && !SaveDocument()) return;
  }
  dialog_.DialogType = kOpenDialog;
  dialog_.Filter = texts::kDocumentFilter;
  dialog_.InitialDir = GetWorkingDirectory();
  if (!CommonDialogShow(dialog_)) {
    ShowMessageBox("打开文件失败!", kMbOkExclamation);
    return;
  }
  if (ReadDocument(dialog_.FileName)) s.gModified = 0;
}

void MainWindow::OpenManual() {
  ShellOpenFile("open", GetProgramDirectory() + "/Quorvane使用说明书.chm");
}

void MainWindow::ShowAboutBox() {
  ShowMessageBox(std::string("Quorvane 电学实验室\n版本 ") + texts::kVersion, kMbOkInformation,
                 "关于软件");
}

void MainWindow::ExitProgram() {
  if (!ConfirmEnd()) return;
  WindowDestroy(*this);
  EndProgram(0);
}

// The web question, then the save question while the circuit is modified, then
// the page chosen. False when the program must keep running: Cancel to the save
// question, or a save that did not happen.
bool MainWindow::ConfirmEnd() {
  const int web = AskWebQuestion();
  bool end = true;
  if (state_->gModified == 1) {
    const int answer = ShowMessageBox(kSaveQuestion, kMbYesNoCancelQuestion, kAskCaption);
    end = answer == kAnswerNo || (answer == kAnswerYes && SaveDocument());
  }
  OpenChosenPage(web);
  return end;
}
