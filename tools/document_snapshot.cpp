// Renders the real main window after it read a circuit document, as start-up shows it:
//   document_snapshot DOCUMENT out.png
#include <QApplication>
#include <QPixmap>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "editor/main_window.h"
#include "platform/message_box.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s DOCUMENT out.png\n", argc > 0 ? argv[0] : "document_snapshot");
    return 2;
  }
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  QApplication app(argc, argv);
  SetMessageBoxResponder([](const MessageBoxCall&) { return int(kAnswerCancel); });
  MainWindow window;
  // The document's own messages, not the start-up's.
  SetMessageBoxResponder([](const MessageBoxCall& call) {
    std::fprintf(stderr, "message: %s\n", call.text.c_str());
    return int(kAnswerCancel);
  });
  window.ReadDocument(argv[1]);
  window.show();
  QTimer::singleShot(300, &app, [] { QCoreApplication::exit(0); });
  app.exec();
  if (!window.grab().save(QString::fromLocal8Bit(argv[2]))) {
    std::fprintf(stderr, "cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
