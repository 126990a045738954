// The program's own start-up, up to its window shown and painted on the
// screen; then it says so on its standard output, with how many components
// the example document put on the board, and ends. It is built beside the
// program, so it reads the example document that the program reads.
#include <QApplication>
#include <QTest>
#include <cstdio>

#include "editor/main_window.h"
#include "platform/message_box.h"
#include "platform/qt_translations.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  app.setApplicationName(QStringLiteral("quorvane"));
  InstallQtTranslations();
  // A missing example would stop the start-up at its message; it is answered.
  SetMessageBoxResponder([](const MessageBoxCall&) { return int(kAnswerCancel); });
  MainWindow window;
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) return 1;
  QCoreApplication::processEvents();
  std::printf("shown %d\n", window.State().gComponents.Count());
  std::fflush(stdout);
  return 0;
}
