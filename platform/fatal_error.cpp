#include "platform/fatal_error.h"

#include <cstdio>
#include <cstdlib>

#include "platform/message_box.h"

void FatalError(const std::string& detail) {
  const std::string text = "运行时出错!\n" + detail;
  std::fprintf(stderr, "%s\n", text.c_str());
  ShowMessageBox(text, kMbOkStop, "错误");
  // No clean-up: the program's state can no longer be trusted.
  std::_Exit(-1);
}
