#include "platform/message_box.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

class MessageBoxResponderTest : public ::testing::Test {
 protected:
  ~MessageBoxResponderTest() override {
    SetMessageBoxResponder([](const MessageBoxCall&) { return int(kAnswerCancel); });
  }
};

TEST_F(MessageBoxResponderTest, ReceivesTheCallAndGivesTheAnswer) {
  std::optional<MessageBoxCall> seen;
  SetMessageBoxResponder([&](const MessageBoxCall& call) {
    seen = call;
    return int(kAnswerNo);
  });
  EXPECT_EQ(ShowMessageBox("请先保存原文档!", kMbYesNoCancelQuestion, "询问："), kAnswerNo);
  ASSERT_TRUE(seen);
  EXPECT_EQ(seen->text, "请先保存原文档!");
  EXPECT_EQ(seen->flags, 0x23);
  EXPECT_EQ(seen->caption, "询问：");

  ShowMessageBox("文件已损坏!");
  EXPECT_EQ(seen->flags, kMbOk);
  EXPECT_EQ(seen->caption, "信息：");
}

}  // namespace
