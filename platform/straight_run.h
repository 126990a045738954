#pragma once
// A line of the board's wide round-capped pen that runs straight across or
// down, drawn as filled rectangles: the pixels the pen leaves, at the cost of
// a fill instead of a stroke.
#include <QPainter>

// Fills the line's pixels and answers true when it is such a run and the
// painter's pen is one whose pixels the fill reproduces; otherwise draws
// nothing and answers false, and the pen must draw the line.
bool FillStraightRun(QPainter& painter, int x1, int y1, int x2, int y2);
