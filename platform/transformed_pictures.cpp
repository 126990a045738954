/*
 * Blends a ready copy of a transformed picture, rendered on first use and then found by picture,
 * transform and opacity. Draw adds the place only after the lookup, so one copy serves every
 * position.
 */
#include "platform/transformed_pictures.h"

#include "platform/board_area.h"

namespace {

constexpr int64_t kMaxPixelsOfOne = 512 * 512;
constexpr int64_t kMaxPixelsKept = 16 * kMaxPixelsOfOne;

}  // namespace

bool TransformedPictures::Draw(QPainter& painter, const QImage& image, const QTransform& atOrigin,
                               double opacity, QPoint place, const QRect& clip) {
  const Ready& ready = Of(image, atOrigin, opacity);
  if (ready.image.isNull() || !clip.contains(QRect(place + ready.offset, ready.image.size())))
    return false;
  // Place and offset are already device pixels. The painter keeps this reset state afterwards; a
  // false answer leaves it untouched.
  painter.resetTransform();
  painter.setOpacity(1.0);
  painter.drawImage(place + ready.offset, ready.image);
  return true;
}

// Drawn onto a transparent image at its opacity, the picture leaves there the
// very pixels it blends onto a canvas, so the ready image blended at full
// opacity leaves what drawing the picture would.
const TransformedPictures::Ready& TransformedPictures::Of(const QImage& image,
                                                          const QTransform& atOrigin,
                                                          double opacity) {
  // Qt changes the cache key when an image is altered, so an altered picture misses its old copy.
  const Key key{image.cacheKey(),
                {atOrigin.m11(), atOrigin.m12(), atOrigin.m21(), atOrigin.m22(), atOrigin.dx(),
                 atOrigin.dy(), opacity}};
  if (const auto found = ready_.find(key); found != ready_.end()) return found->second;
  const QRect area = BoardArea(atOrigin.mapRect(QRectF(image.rect())).adjusted(-1, -1, 1, 1));
  const int64_t pixels = area.isEmpty() ? 0 : int64_t{area.width()} * area.height();
  if (keptPixels_ + pixels > kMaxPixelsKept) {
    // Invalidates references returned earlier; Draw is done with its own before the next lookup.
    ready_.clear();
    keptPixels_ = 0;
  }
  // The entry is made before the size check, so a refused picture is remembered by its null image.
  Ready& ready = ready_[key];
  if (pixels == 0 || pixels > kMaxPixelsOfOne) return ready;
  keptPixels_ += pixels;
  ready.offset = area.topLeft();
  ready.image = QImage(area.size(), QImage::Format_ARGB32_Premultiplied);
  ready.image.fill(Qt::transparent);
  QPainter painter(&ready.image);
  // The shift applies after the transform: with left -5, x -5 lands in column 0.
  painter.setTransform(atOrigin * QTransform::fromTranslate(-area.left(), -area.top()));
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.setOpacity(opacity);
  painter.drawImage(0, 0, image);
  return ready;
}
