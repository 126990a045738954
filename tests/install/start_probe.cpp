// A Qt generic plugin that the install test loads into the installed program
// (QT_PLUGIN_PATH and QT_QPA_GENERIC_PLUGINS=startprobe), so the program itself
// stays as a user gets it. It writes every message box that comes up on standard
// output and answers it, and once the main window is on the screen it writes its
// caption and ends the program's event loop.
#include <QApplication>
#include <QGenericPlugin>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdio>

namespace {

void Say(const char* what, const QString& text) {
  std::printf("%s: %s\n", what, text.toUtf8().constData());
  std::fflush(stdout);
}

bool OnScreen(const QWidget* widget) {
  return widget->isVisible() && widget->windowHandle() != nullptr &&
         widget->windowHandle()->isExposed();
}

class StartProbe : public QObject {
 public:
  StartProbe() {
    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, &StartProbe::Look);
    timer->start(20);
  }

 private:
  void Look() {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      Say("message", box->windowTitle() + u' ' + box->text());
      box->done(QDialog::Rejected);
      return;
    }
    for (const QWidget* window : QApplication::topLevelWidgets()) {
      if (OnScreen(window)) {
        Say("shown", window->windowTitle());
        // exit, not quit: quit would close the window, which asks the web question.
        QCoreApplication::exit(0);
        return;
      }
    }
  }
};

}  // namespace

class StartProbePlugin : public QGenericPlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "start_probe.json")

 public:
  // Qt keeps what this answers and deletes it with the application.
  QObject* create(const QString&, const QString&) override { return new StartProbe; }
};

#include "start_probe.moc"
