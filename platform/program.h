#pragma once
// The end of the program: the clean-up registered at start runs once, on
// whichever road the program ends.
#include <functional>

class QWidget;

void RegisterCleanup(std::function<void()> cleanup);
// Runs the registered clean-ups (the last registered first) and forgets them,
// so a second call does nothing.
void RunRegisteredCleanup();

// Hides the window at once, without asking it to close (no close request is
// raised); it does not wait for anything.
void WindowDestroy(QWidget& window);

// Runs the clean-up and ends the process with the code.
[[noreturn]] void EndProgram(int code);
