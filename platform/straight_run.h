#pragma once
// A line of the board's wide round-capped pen that runs straight across or
// down, as spans of pixels to fill: the pixels the pen leaves, at the cost of
// a fill instead of a stroke.
#include <QPainter>
#include <vector>

// One row of pixels (across) or one column (down), from first to last.
struct PixelSpan {
  bool across;
  int line;
  int first;
  int last;
};

// Appends the spans of the line's pixels within the painter's device, and
// answers true, when the line runs straight and the painter's pen is one whose
// pixels the spans reproduce; otherwise appends nothing and answers false, and
// the pen must draw the line.
bool StraightRunSpans(const QPainter& painter, int x1, int y1, int x2, int y2,
                      std::vector<PixelSpan>& spans);

void FillSpan(QPainter& painter, const PixelSpan& span, const QColor& colour);
