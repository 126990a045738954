// The shared entry of the editor's benchmarks: one QApplication on the
// offscreen platform and one window for every benchmark.
#include "bench/bench_window.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLoggingCategory>
#include <cstdlib>

#include "editor/main_window.h"
#include "platform/message_box.h"

namespace {
MainWindow* window = nullptr;  // lives as long as the process, like the program's
}

MainWindow& BenchWindow() {
  if (!window) {
    window = new MainWindow;
    window->show();
    PaintPending();
  }
  return *window;
}

void PaintPending() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  QLoggingCategory::setFilterRules("qt.qpa.*=false");
  QApplication app(argc, argv);
  SetMessageBoxResponder([](const MessageBoxCall&) { return int(kAnswerCancel); });
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
