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
bool StraightRunSpans(const QPainter& painter, int x1, int y1, int x2, int y2,
                      std::vector<PixelSpan>& spans) {
  const bool across = y1 == y2;
  if ((!across && x1 != x2) || (x1 == x2 && y1 == y2) || !Fillable(painter)) return false;
  const int64_t a = across ? std::min(x1, x2) : std::min(y1, y2);
  const int64_t b = across ? std::max(x1, x2) : std::max(y1, y2);
  const int64_t c = across ? y1 : x1;
  const int r = painter.pen().width() / 2;
  const QPaintDevice& device = *painter.device();
  const int64_t lines = across ? device.height() : device.width();
  const int64_t length = across ? device.width() : device.height();
  for (int k = -r; k < r; ++k) {
    const int64_t line = c + k;
    if (line < 0 || line >= lines) continue;
    const double d = k + 0.5;
    const double reach = std::sqrt(double(r) * r - d * d);
    // Cut to the device in 64 bits: the run's ends may lie anywhere in the int range.
    const auto first =
        std::max<int64_t>(static_cast<int64_t>(std::ceil(double(a) - reach - 0.5)), 0);
    const auto last =
        std::min<int64_t>(static_cast<int64_t>(std::floor(double(b) + reach - 0.5)), length - 1);
    if (first <= last) spans.push_back({across, int(line), int(first), int(last)});
  }
  return true;
}

void FillSpan(QPainter& painter, const PixelSpan& span, const QColor& colour) {
  const int length = span.last - span.first + 1;
  painter.fillRect(span.across ? QRect(span.first, span.line, length, 1)
                               : QRect(span.line, span.first, 1, length),
                   colour);
}
