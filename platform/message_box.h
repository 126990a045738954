#pragma once
#include <functional>
#include <string>

// Windows message-box flags and answers, as the program's callers pass them.
enum MessageBoxFlags : int {
  kMbOk = 0,
  kMbOkStop = 0x10,
  kMbYesNoCancelQuestion = 0x23,
  kMbOkExclamation = 0x30,
  kMbOkInformation = 0x40,
  kMbYesNoCancelInformation = 0x43,
};
enum MessageBoxAnswer : int { kAnswerCancel = 1, kAnswerYes = 5, kAnswerNo = 6 };

inline constexpr const char* kDefaultMessageCaption = "信息：";

// Task-modal, without an owner window; answers 5 Yes, 6 No or 1 Cancel
// (an OK box answers 1).
int ShowMessageBox(const std::string& text, int flags = kMbOk,
                   const std::string& caption = kDefaultMessageCaption);

struct MessageBoxCall {
  std::string text;
  int flags = 0;
  std::string caption;
};
// Tests answer the boxes without showing anything; an empty responder
// brings back the real box.
using MessageBoxResponder = std::function<int(const MessageBoxCall&)>;
void SetMessageBoxResponder(MessageBoxResponder responder);
