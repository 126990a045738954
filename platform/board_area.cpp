/*
 * Rounds an area outward to whole pixels, so edges 1.2 and 3.5 become 1 and 4.
 */
#include "platform/board_area.h"

#include <algorithm>
#include <cmath>

QRect BoardArea(const QRectF& area) {
  const double limit = kBoardAreaLimit;
  const double left = std::floor(area.left()), top = std::floor(area.top());
  const double right = std::ceil(area.right()), bottom = std::ceil(area.bottom());
  // Written so that NaN edges fail too.
  if (!(right > -limit && bottom > -limit && left < limit && top < limit)) return QRect();
  const auto saturated = [limit](double edge) { return int(std::clamp(edge, -limit, limit)); };
  // QRect's corner points are inclusive, hence the minus 1: edges 1 and 4 cover pixels 1 to 3.
  return QRect(QPoint(saturated(left), saturated(top)),
               QPoint(saturated(right) - 1, saturated(bottom) - 1));
}
