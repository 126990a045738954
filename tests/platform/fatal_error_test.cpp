/*
 * Runs FatalError in a child process and checks the box it shows, the exit code and that the
 * registered cleanup did not run.
 */
#include "platform/fatal_error.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/program.h"

namespace {

TEST(FatalErrorDeathTest, ShowsTheErrorBoxAndExitsWithMinusOneWithoutTheCleanup) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // A fixed path: the death test's child runs this test again from the top.
  const std::string marker = GetProgramDirectory() + "/fatal_error_cleanup_ran";
  // A marker left by an earlier run would make the last check fail.
  std::filesystem::remove(marker);
  EXPECT_EXIT(
      {
        RegisterCleanup([&] { std::fclose(std::fopen(marker.c_str(), "w")); });
        SetMessageBoxResponder([](const MessageBoxCall& call) {
          std::fprintf(stderr, "box [%s] [%s]\n", call.caption.c_str(), call.text.c_str());
          return int(kAnswerCancel);
        });
        FatalError("list index 9 of 3");
      },
      ::testing::ExitedWithCode(255), "box \\[错误\\] \\[运行时出错!\nlist index 9 of 3\\]");
  // The child's memory is lost to the parent, so a file on disk carries the evidence.
  EXPECT_FALSE(std::filesystem::exists(marker));
}

}  // namespace
