#pragma once
// Spans of pixels of one colour drawn over what is there, as the redraw's
// wires are: many overlap (every wire of a ladder runs along the source's
// rails), and filling their union fills each pixel once, which leaves the
// same pixels as filling every span.
#include <QColor>
#include <QPainter>
#include <QSize>
#include <vector>

#include "platform/straight_run.h"

class SpanUnion {
 public:
  // Spans lie within an area of this size, as StraightRunSpans cuts them.
  explicit SpanUnion(QSize area);
  void Add(const PixelSpan& span);
  // Fills the union, each row and each column of it in as few spans as it takes.
  void Fill(QPainter& painter, const QColor& colour) const;

 private:
  // For a row (or column), by pixel: one past the farthest last pixel of the
  // spans starting there, 0 where none starts. Empty for a line with no span.
  using Reach = std::vector<int>;
  static void FillLine(QPainter& painter, const QColor& colour, bool across, int line,
                       const Reach& reach);

  QSize area_;
  std::vector<Reach> rows_;
  std::vector<Reach> columns_;
};
