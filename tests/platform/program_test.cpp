/*
 * Tests the registered clean-up, the loop's exit code and window hiding; the clean-ups capture a
 * local by reference, so each test runs its own before returning.
 */
#include "platform/program.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace {

TEST(Program, RunsTheRegisteredCleanupOnce) {
  int runs = 0;
  RegisterCleanup([&] { ++runs; });
  RunRegisteredCleanup();
  RunRegisteredCleanup();
  EXPECT_EQ(runs, 1);
}

// The clean-up is main()'s, once the loop has returned: EndProgram leaves it alone.
TEST(Program, EndProgramEndsTheEventLoopWithTheCode) {
  int runs = 0;
  RegisterCleanup([&] { ++runs; });
  // Even at zero delay the timer waits for exec(), so EndProgram(3) finds a running loop to end.
  QTimer::singleShot(0, [] { EndProgram(3); });
  EXPECT_EQ(QApplication::exec(), 3);
  EXPECT_EQ(runs, 0);
  RunRegisteredCleanup();
  EXPECT_EQ(runs, 1);
}

TEST(Program, WindowDestroyHidesWithoutACloseRequest) {
  struct Window : QWidget {
    int closeRequests = 0;
    void closeEvent(QCloseEvent*) override { ++closeRequests; }
  } window;
  window.show();
  WindowDestroy(window);
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(window.closeRequests, 0);
}

}  // namespace
