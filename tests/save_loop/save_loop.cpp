// save_loop SOURCE TARGET READY: reads the document SOURCE into a main window, creates
// the file READY, then saves the circuit over TARGET again and again until it is killed.
// The kill test ends it at varied moments of a save.
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "editor/main_window.h"
#include "platform/common_dialog.h"
#include "platform/files.h"
#include "platform/message_box.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: save_loop SOURCE TARGET READY\n");
    return 2;
  }
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  QApplication app(argc, argv);
  const std::string target = argv[2];
  SetMessageBoxResponder([](const MessageBoxCall&) { return int(kAnswerCancel); });
  SetCommonDialogResponder([&target](const CommonDialog&) { return target; });
  MainWindow window;
  if (!window.ReadDocument(argv[1])) return 1;
  const int ready = FileOpen(argv[3], kFileCreate);
  if (!FileCommit(ready)) return 1;
  FileClose(ready);
  for (;;) window.SaveDocument();
}
