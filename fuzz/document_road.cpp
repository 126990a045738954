#include "fuzz/document_road.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>

#include "editor/main_window.h"
#include "fuzz/circuit_invariants.h"
#include "platform/message_box.h"

namespace {

constexpr const char* kFatalCaption = "错误";

int AnswerAtOnce(const MessageBoxCall& call) {
  if (call.caption == kFatalCaption) {
    std::fprintf(stderr, "fatal error box: %s\n", call.text.c_str());
    std::abort();
  }
  return kAnswerCancel;
}

// Lives as long as the process: libFuzzer ends it by exit(), and deleting the
// window then would come after Qt has taken apart what a closing window needs.
MainWindow* roadWindow = nullptr;

}  // namespace

MainWindow& RoadWindow() {
  if (!roadWindow) {
    SetMessageBoxResponder(AnswerAtOnce);
    roadWindow = new MainWindow;
    roadWindow->show();
    QCoreApplication::processEvents();
  }
  return *roadWindow;
}

bool DriveDocument(const Bytes& document) {
  MainWindow& window = RoadWindow();
  const bool loaded = window.LoadDocument(document);
  // The paint the screen gets after the redraw.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  if (const std::vector<std::string> faults = CircuitFaults(window.State()); !faults.empty()) {
    for (const std::string& fault : faults)
      std::fprintf(stderr, "broken invariant: %s\n", fault.c_str());
    std::abort();
  }
  return loaded;
}
