#include "platform/program.h"

#include <QCoreApplication>
#include <QWidget>
#include <utility>
#include <vector>

namespace {

std::vector<std::function<void()>>& Cleanups() {
  static std::vector<std::function<void()>> cleanups;
  return cleanups;
}

}  // namespace

void RegisterCleanup(std::function<void()> cleanup) { Cleanups().push_back(std::move(cleanup)); }

void RunRegisteredCleanup() {
  // Taken out first: a clean-up that ends the program must not run them again.
  std::vector<std::function<void()>> cleanups = std::exchange(Cleanups(), {});
  for (auto it = cleanups.rbegin(); it != cleanups.rend(); ++it) {
    (*it)();
  }
}

void WindowDestroy(QWidget& window) { window.hide(); }

void EndProgram(int code) { QCoreApplication::exit(code); }
