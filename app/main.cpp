/*
 * Shows the main window, runs the event loop, then runs the registered cleanup while the window
 * still exists, because the lambda holds a reference into its state.
 */
#include <QApplication>

#include "editor/main_window.h"
#include "platform/program.h"
#include "platform/qt_translations.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  app.setApplicationName(QStringLiteral("quorvane"));
  InstallQtTranslations();
  MainWindow window;
  AppState& state = window.State();
  RegisterCleanup([&state] {
    state.ClearCircuit();
    state.gLog.Clear();
    state.gLastRecord.clear();
  });
  window.show();
  const int code = app.exec();
  RunRegisteredCleanup();
  return code;
}
