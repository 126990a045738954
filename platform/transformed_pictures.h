#pragma once
// Zoomed or turned pictures drawn once and kept. A board shows many objects of
// one picture under one zoom (every wire's bend handles) and meters whose
// needles stand still between readings, and a picture drawn through a
// transform filters every pixel and, in Qt, hands a tall one to its thread
// pool each time, where a ready image at a whole-pixel place is one plain
// blend. The ready image holds exactly the pixels that drawing the picture
// through its transform leaves, so the board looks the same either way.
#include <QImage>
#include <QPainter>
#include <QTransform>
#include <array>
#include <cstdint>
#include <map>
#include <utility>

class TransformedPictures {
 public:
  // Draws `image` as a painter with smooth transforms would at `opacity`
  // under the transform `atOrigin` moved by `place`, where the painter's clip
  // is `clip` or holds it. Answers false, drawing nothing, when the picture
  // reaches out of `clip` (Qt starts a clipped row's filtering at the clip's
  // edge, which leaves other pixels) or would be too large to keep.
  bool Draw(QPainter& painter, const QImage& image, const QTransform& atOrigin, double opacity,
            QPoint place, const QRect& clip);

 private:
  struct Ready {
    QImage image;   // null when the picture is not kept
    QPoint offset;  // of its top-left from the place
  };
  // The picture's cache key, and the transform's six terms and the opacity.
  using Key = std::pair<int64_t, std::array<double, 7>>;

  const Ready& Of(const QImage& image, const QTransform& atOrigin, double opacity);

  std::map<Key, Ready> ready_;
  int64_t keptPixels_ = 0;
};
