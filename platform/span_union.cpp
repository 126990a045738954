#include "platform/span_union.h"

#include <algorithm>

SpanUnion::SpanUnion(QSize area)
    : area_(area),
      rows_(static_cast<size_t>(std::max(area.height(), 0))),
      columns_(static_cast<size_t>(std::max(area.width(), 0))) {}

void SpanUnion::Add(const PixelSpan& span) {
  Reach& reach = (span.across ? rows_ : columns_)[static_cast<size_t>(span.line)];
  if (reach.empty())
    reach.assign(static_cast<size_t>(span.across ? area_.width() : area_.height()), 0);
  int& end = reach[static_cast<size_t>(span.first)];
  end = std::max(end, span.last + 1);
}

void SpanUnion::Fill(QPainter& painter, const QColor& colour) const {
  for (int row = 0; row < int(rows_.size()); ++row)
    FillLine(painter, colour, true, row, rows_[static_cast<size_t>(row)]);
  for (int column = 0; column < int(columns_.size()); ++column)
    FillLine(painter, colour, false, column, columns_[static_cast<size_t>(column)]);
}

// Walks the line once: a span of the union runs on while the spans begun in it
// reach the pixel walked, or end just before it.
void SpanUnion::FillLine(QPainter& painter, const QColor& colour, bool across, int line,
                         const Reach& reach) {
  int first = 0;
  int end = 0;  // one past the last pixel of the union span walked; 0 before the first
  for (int pixel = 0; pixel < int(reach.size()); ++pixel) {
    const int starting = reach[static_cast<size_t>(pixel)];
    if (starting == 0) continue;
    if (pixel > end) {
      if (end > 0) FillSpan(painter, {across, line, first, end - 1}, colour);
      first = pixel;
    }
    end = std::max(end, starting);
  }
  if (end > 0) FillSpan(painter, {across, line, first, end - 1}, colour);
}
