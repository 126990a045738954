/*
 * Checks that the registered cleanup runs once, that EndProgram runs it before exiting with the
 * given code, and that WindowDestroy hides a window without asking it to close.
 */
#include "platform/program.h"

#include <gtest/gtest.h>

#include <QWidget>
#include <cstdio>

namespace {

TEST(Program, RunsTheRegisteredCleanupOnce) {
  int runs = 0;
  RegisterCleanup([&] { ++runs; });
  RunRegisteredCleanup();
  // The second call finds nothing left to run.
  RunRegisteredCleanup();
  EXPECT_EQ(runs, 1);
}

TEST(ProgramDeathTest, EndProgramRunsTheCleanupAndExitsWithTheCode) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        RegisterCleanup([] { std::fputs("lists released\n", stderr); });
        EndProgram(3);
      },
      ::testing::ExitedWithCode(3), "lists released");
}

TEST(Program, WindowDestroyHidesWithoutACloseRequest) {
  struct Window : QWidget {
    int closeRequests = 0;
    // Counts close events, which QWidget::close() would send.
    void closeEvent(QCloseEvent*) override { ++closeRequests; }
  } window;
  window.show();
  WindowDestroy(window);
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(window.closeRequests, 0);
}

}  // namespace
