// Start-up, layout and closing.
#include "editor/main_window.h"
#include "editor/window_texts.h"
#include "platform/cartoon_box.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/shell.h"
#include "platform/tool_bar_view.h"
#include "platform/unit.h"

// The counters, serials and selection are zeroed before the example document is read, since
// zeroing them afterwards would wipe what it loaded. Its path is built from the program's
// directory, not the working directory.
void MainWindow::OnMainWindowCreated() {
  AppState& s = *state_;
  SetUnitVisible(*settingsPanel_, false);
  s.gNodeCount = 0;
  s.gWireCount = 0;
  s.gComponentSerial = 0;
  s.gWireSerial = 0;
  s.gNodeSerial = 0;
  s.gLogCount = 0;
  s.gLogLimit = 0;
  s.gModified = 0;
  s.gHitObject = 0;
  s.gSelectedComponent = 0;
  s.gPickEnd = 0;
  s.gPickStart = 0;
  ReadDocument(GetProgramDirectory() + "/综合使用的例子.sy");
}

void MainWindow::OnMainWindowResized() {
  const int width = UnitWidth(*this);
  const int height = UnitHeight(*this);
  const int toolBarHeight = UnitHeight(*fileToolBarView_);
  // Board and panel share a right edge 11 short of the window's: at a width of 800 the board spans
  // 99 to 789 and the panel 100 to 789.
  UnitMove(*board_, 99, 51, width - 110, height - toolBarHeight);
  UnitMove(*settingsPanel_, 100, 55, UnitWidth(*this) - 111, 71);
  // Measured from the panel's new width, so it must follow the panel's move.
  UnitMove(Unit("标签2"), std::nullopt, std::nullopt, UnitWidth(*settingsPanel_) - 10);
  QWidget& credits = Unit("标签10");
  UnitMove(credits, UnitWidth(*this) - UnitWidth(credits) - 125);
  RedrawBoard();
}

// Closing by the close box asks what 退出 asks; Cancel to the save question
// keeps the program running.
bool MainWindow::OnMainWindowCloseQuery() { return ConfirmEnd(); }

void MainWindow::OnMainWindowDoubleClick(int /*x*/, int /*y*/, int /*keyState*/) {}

// Only asks; the answer is handed to OpenChosenPage, which opens nothing on Cancel.
int MainWindow::AskWebQuestion() {
  return ShowMessageBox(texts::kWebQuestion, kMbYesNoCancelInformation, "访问官网");
}

void MainWindow::OpenChosenPage(int answer) {
  if (answer == kAnswerYes) OpenWebAddress(QUORVANE_DOWNLOAD_PAGE);
  if (answer == kAnswerNo) OpenWebAddress(QUORVANE_SHOP_PAGE);
}
