#pragma once
// The end of the program: the clean-up registered at start runs once, on
// whichever road the program ends, as main() returns from the event loop.
#include <functional>

class QWidget;

void RegisterCleanup(std::function<void()> cleanup);
// Runs the registered clean-ups (the last registered first) and forgets them,
// so a second call does nothing.
void RunRegisteredCleanup();

// Hides the window at once, without asking it to close (no close request is
// raised); it does not wait for anything.
void WindowDestroy(QWidget& window);

// Ends the event loop with the code, as the last window's closing does: the
// program's main() returns from it, running the clean-up on the way, while its
// window and application are still whole. Returns to the caller at once.
void EndProgram(int code);
