#include <QApplication>

#include "editor/main_window.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  app.setApplicationName(QStringLiteral("quorvane"));
  MainWindow window;
  window.show();
  return app.exec();
}
