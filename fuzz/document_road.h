#pragma once
// The road a document takes when the program opens it: its bytes parsed and,
// when sound, loaded into the main window's state, replayed, solved and
// redrawn, and the board then painted as the screen shows it. The fuzzer and
// the corpus test drive every document down this one road.
#include "platform/bytes.h"

class MainWindow;

// The one window every document is loaded into, made and shown on first use
// (a QApplication must exist by then). Its message boxes are answered at once;
// the error box of a broken internal invariant aborts instead, so that the
// fuzzer records the input.
MainWindow& RoadWindow();

// False when the document is damaged and nothing was loaded. Aborts, naming
// every fault, when the loaded circuit breaks what every circuit must keep
// (circuit_invariants.h).
bool DriveDocument(const Bytes& document);
