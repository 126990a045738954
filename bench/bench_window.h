#pragma once
// The editor's benchmarks run on the real main window, shown on the offscreen
// platform, with its message boxes answered at once.
class MainWindow;

// Made and shown on first use, after main has made the QApplication.
MainWindow& BenchWindow();
// Lets the window take the events a redraw left: the paint of the board.
void PaintPending();
