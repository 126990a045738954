/*
 * Tests ShowMessageBox along its two paths. With a responder set, the call is handed over and the
 * responder's return value is the answer; with nullptr set, a real QMessageBox runs and a queued
 * timer presses its button.
 */
#include "platform/message_box.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <optional>

namespace {

class MessageBoxTest : public ::testing::Test {
 protected:
  // Puts back an answering responder, not nullptr: with nullptr a later test would open a real box
  // and wait for a click that never comes.
  ~MessageBoxTest() override {
    SetMessageBoxResponder([](const MessageBoxCall&) { return int(kAnswerCancel); });
  }
};

TEST_F(MessageBoxTest, ResponderReceivesTheCallAndGivesTheAnswer) {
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

  // Flags and caption are left out here, so the values seen are the defaults.
  ShowMessageBox("文件已损坏!");
  EXPECT_EQ(seen->flags, kMbOk);
  EXPECT_EQ(seen->caption, "信息：");
}

// What the real box looked like, copied while it was up, since it is gone once the call returns.
struct ShownBox {
  QString caption;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QMessageBox::StandardButtons buttons;
};

// Shows the real box and presses one of its buttons once it is up.
int AnswerRealBox(int flags, QMessageBox::StandardButton press, ShownBox& shown) {
  SetMessageBoxResponder(nullptr);
  // Queued before the call below because that call blocks until the box is answered. The timer
  // fires inside the box's own event loop, while the captured references are still alive.
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    shown = {box->windowTitle(), box->icon(), box->standardButtons()};
    box->button(press)->click();
  });
  return ShowMessageBox("是否需要下载更多软件?", flags, "访问官网");
}

TEST_F(MessageBoxTest, RealBoxShowsTheButtonsAndIconOfTheFlags) {
  ShownBox shown;
  EXPECT_EQ(AnswerRealBox(kMbYesNoCancelInformation, QMessageBox::No, shown), kAnswerNo);
  EXPECT_EQ(shown.caption, "访问官网");
  EXPECT_EQ(shown.icon, QMessageBox::Information);
  EXPECT_EQ(shown.buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);

  EXPECT_EQ(AnswerRealBox(kMbYesNoCancelQuestion, QMessageBox::Yes, shown), kAnswerYes);
  EXPECT_EQ(shown.icon, QMessageBox::Question);
  EXPECT_EQ(AnswerRealBox(kMbYesNoCancelQuestion, QMessageBox::Cancel, shown), kAnswerCancel);

  EXPECT_EQ(AnswerRealBox(kMbOkExclamation, QMessageBox::Ok, shown), kAnswerCancel);
  EXPECT_EQ(shown.icon, QMessageBox::Warning);
  EXPECT_EQ(shown.buttons, QMessageBox::Ok);
}

}  // namespace
