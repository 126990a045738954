#include "platform/straight_run.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// Qt draws a round cap as a flattened curve. Up to this width, on an even
// width, it covers the pixel centres that the true half disc covers, which the
// board's tests check; wider caps differ by a pixel here and there.
constexpr int kWidestFilledPen = 20;

bool Fillable(const QPainter& painter) {
  const QPen& pen = painter.pen();
  const int width = pen.width();
  return width >= 2 && width <= kWidestFilledPen && width % 2 == 0 &&
         pen.style() == Qt::SolidLine && pen.capStyle() == Qt::RoundCap &&
         pen.brush().style() == Qt::SolidPattern &&
         !painter.testRenderHint(QPainter::Antialiasing) &&
         painter.transform().type() == QTransform::TxNone;
}

}  // namespace

// A run from a to b (a < b) along the axis, across the pen's band about c.
// The pen covers the band's rows (or columns) of pixels, each from the end
// points' caps: a pixel row whose centre lies d from the middle of the band
// reaches sqrt(r^2 - d^2) beyond each end, r being half the pen's width.
// Pixels count by their centres, and with an even width no centre lies on an
// edge, so each row is one exact span.
bool FillStraightRun(QPainter& painter, int x1, int y1, int x2, int y2) {
  const bool across = y1 == y2;
  if ((!across && x1 != x2) || (x1 == x2 && y1 == y2) || !Fillable(painter)) return false;
  const int64_t a = across ? std::min(x1, x2) : std::min(y1, y2);
  const int64_t b = across ? std::max(x1, x2) : std::max(y1, y2);
  const int64_t c = across ? y1 : x1;
  const int r = painter.pen().width() / 2;
  const QColor colour = painter.pen().color();
  const QRect canvas(0, 0, painter.device()->width(), painter.device()->height());
  for (int k = -r; k < r; ++k) {
    const double d = k + 0.5;
    const double reach = std::sqrt(double(r) * r - d * d);
    const int64_t from = static_cast<int64_t>(std::ceil(double(a) - reach - 0.5));
    const int64_t to = static_cast<int64_t>(std::floor(double(b) + reach - 0.5));
    // Cut to the canvas in 64 bits: the run's ends may lie anywhere in the int range.
    const int64_t line = c + k;
    const int64_t lineLimit = across ? canvas.height() : canvas.width();
    const int64_t spanLimit = across ? canvas.width() : canvas.height();
    if (line < 0 || line >= lineLimit) continue;
    const int64_t first = std::max<int64_t>(from, 0);
    const int64_t last = std::min<int64_t>(to, spanLimit - 1);
    if (first > last) continue;
    const int length = static_cast<int>(last - first + 1);
    const QRect span =
        across ? QRect(int(first), int(line), length, 1) : QRect(int(line), int(first), 1, length);
    painter.fillRect(span, colour);
  }
  return true;
}
