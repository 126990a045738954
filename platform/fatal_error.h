#pragma once
#include <string>

// A broken internal invariant: shows the error box (caption "错误", text
// beginning "运行时出错!") and ends the process with exit code -1, without
// the registered clean-up.
[[noreturn]] void FatalError(const std::string& detail);
