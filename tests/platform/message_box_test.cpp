#include "platform/message_box.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <map>
#include <optional>
#include <string>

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

struct ShownBox {
  QString caption;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QMessageBox::StandardButtons buttons;
  std::map<QMessageBox::StandardButton, std::string> texts;  // UTF-8, printed on a failure
  int width = 0;
};

// Shows the real box and presses one of its buttons once it is up.
int AnswerRealBox(const MessageBoxCall& call, QMessageBox::StandardButton press, ShownBox& shown) {
  SetMessageBoxResponder(nullptr);
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    shown = {box->windowTitle(), box->icon(), box->standardButtons(), {}, box->width()};
    for (QAbstractButton* button : box->buttons()) {
      shown.texts[box->standardButton(button)] = button->text().toStdString();
    }
    box->button(press)->click();
  });
  return ShowMessageBox(call.text, call.flags, call.caption);
}

int AnswerRealBox(int flags, QMessageBox::StandardButton press, ShownBox& shown) {
  return AnswerRealBox({"是否需要下载更多软件?", flags, "访问官网"}, press, shown);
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

// Every button set the program shows, with a short text: Qt sizes such a box for its
// buttons, and a window manager draws the caption beside the window's icon and buttons.
TEST_F(MessageBoxTest, RealBoxesSpeakChineseAndLeaveRoomForTheWholeCaption) {
  using Texts = std::map<QMessageBox::StandardButton, std::string>;
  const Texts ok{{QMessageBox::Ok, "确定"}};
  const Texts yesNoCancel{
      {QMessageBox::Yes, "是(&Y)"}, {QMessageBox::No, "否(&N)"}, {QMessageBox::Cancel, "取消"}};
  const struct {
    int flags;
    const char* caption;
    Texts texts;
  } cases[] = {
      {kMbOk, kDefaultMessageCaption, ok},
      {kMbYesNoCancelQuestion, "询问：", yesNoCancel},
      {kMbOkExclamation, "温馨提示：", ok},
      {kMbOkInformation, kDefaultMessageCaption, ok},
      {kMbYesNoCancelInformation, "访问官网", yesNoCancel},
  };
  QFont titleFont = QApplication::font("QMdiSubWindowTitleBar");
  titleFont.setBold(true);
  const QFontMetrics title(titleFont);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.flags);
    ShownBox shown;
    AnswerRealBox({"文件已损坏!", c.flags, c.caption}, c.texts.begin()->first, shown);
    EXPECT_EQ(shown.texts, c.texts);
    // The caption beside the window's icon and three title-bar buttons of about 30
    // pixels each; without room for them the caption came out as "信…" or not at all.
    EXPECT_GE(shown.width, title.horizontalAdvance(c.caption) + 4 * 30);
  }
}

}  // namespace
