// libFuzzer entry: every input is a document, opened in the one main window.
#include <QApplication>
#include <cstdint>
#include <cstdlib>

#include "fuzz/document_road.h"

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  // Qt keeps a reference to its argument count and would read libFuzzer's flags.
  static int qtArgc = 1;
  static char* qtArgv[] = {(*argv)[0], nullptr};
  static QApplication app(qtArgc, qtArgv);
  RoadWindow();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  DriveDocument(Bytes(reinterpret_cast<const char*>(data), size));
  return 0;
}
