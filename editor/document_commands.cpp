// Saving and reading circuit documents, and stepping through the log.
#include "editor/documents.h"
#include "editor/main_window.h"
#include "editor/replay.h"
#include "editor/window_texts.h"
#include "model/circuit/solver.h"
#include "platform/files.h"
#include "platform/message_box.h"

namespace {

// The earlier file stays whole until every byte of the new one is in place.
bool WriteDocument(const std::string& path, const Bytes& document) {
  const int file = FileOpen(path, kFileCreate);
  // The chain stops at the first failure, so the commit is reached only after a successful open
  // and a complete write.
  const bool written = file != 0 && FileWriteBytes(file, document) && FileCommit(file);
  FileClose(file);
  return written;
}

}  // namespace

bool MainWindow::SaveDocument() {
  dialog_.DialogType = kSaveDialog;
  dialog_.Filter = texts::kDocumentFilter;
  dialog_.DefaultExt = "sy";
  dialog_.InitialDir = GetWorkingDirectory();
  if (!CommonDialogShow(dialog_)) {
    ShowMessageBox("打开文件失败!", kMbOkExclamation);
    return false;
  }
  // Serialising blanks superseded records in gLog itself, so it has to come before ReadsBackWhole,
  // which compares the document with the blanked log.
  const Bytes document = DocumentBytes(SerializeOperationLog(*state_));
  // The check comes before the file is opened: a record containing "$$" would split in two when
  // read back, and the save stops here.
  if (!ReadsBackWhole(*state_, document) || !WriteDocument(dialog_.FileName, document)) {
    ShowMessageBox("保存文件失败!", kMbOkExclamation);
    return false;
  }
  ShowMessageBox("保存成功！", kMbOkInformation);
  state_->gModified = 0;
  return true;
}

bool MainWindow::ReadDocument(const std::string& path) {
  const int file = FileOpen(path, kFileRead);
  const Bytes bytes = FileReadBytes(file, FileLength(file));
  FileClose(file);
  return LoadDocument(bytes);
}

bool MainWindow::LoadDocument(const Bytes& document) {
  // Parsing fills a list of its own, so a damaged document leaves the current log and circuit as
  // they were.
  std::optional<List<Bytes>> records = ParseDocument(document);
  if (!records) {
    ShowMessageBox("文件已损坏!");
    return false;
  }
  LoadLog(std::move(*records));
  return true;
}

void MainWindow::LoadLog(List<Bytes> records) {
  AppState& s = *state_;
  s.gLog = std::move(records);
  s.gLogCount = s.gLog.Count();
  // Every loaded record is in force: with 12 records the count and the limit are both 12, so there
  // is nothing to redo yet.
  s.gLogLimit = s.gLogCount;
  s.gHitObject = 0;
  s.gSelectedComponent = 0;
  ReplayOperationLog(s, s.gLog);
  SolveCircuit(s);
  RedrawBoard();
}

void MainWindow::UndoOperation() {
  AppState& s = *state_;
  if (s.gLogCount <= 0) return;
  // Only the count drops; the record stays in gLog for RedoOperation, and the circuit is rebuilt
  // by replaying the log.
  s.gLogCount -= 1;
  ReplayOperationLog(s, s.gLog);
  SolveCircuit(s);
  RedrawBoard();
}

void MainWindow::RedoOperation() {
  AppState& s = *state_;
  if (s.gLogCount >= s.gLogLimit || s.gLogCount >= s.gLog.Count()) return;
  s.gLogCount += 1;
  ReplayOperationLog(s, s.gLog);
  SolveCircuit(s);
  RedrawBoard();
}
