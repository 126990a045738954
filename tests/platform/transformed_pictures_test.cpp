// A zoomed or turned picture drawn from the kept ready image leaves exactly
// the pixels that drawing it through its transform leaves, on either kind of
// canvas, at any place and opacity, wherever the picture lies wholly inside
// the painted area.
#include "platform/transformed_pictures.h"

#include <QPainter>

#include "board_fixture.h"
#include "platform/picture_decoder.h"

namespace {

// A picture whose every pixel differs, half-transparent in parts, so that
// any pixel the two drawings filter or blend differently shows.
QImage MottledPicture(int width, int height) {
  // setPixelColor takes plain colours and premultiplies them for this format, so no stored channel
  // exceeds its alpha.
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      image.setPixelColor(x, y,
                          QColor((x * 37) % 256, (y * 59) % 256, (x * y * 13) % 256,
                                 (x + y) % 3 == 0 ? 255 : (x * 29 + y * 17) % 256));
  return image;
}

// The ground varies from pixel to pixel too, so a picture blended one pixel off or at the wrong
// opacity shows in the comparison.
QImage Canvas(QImage::Format format) {
  QImage canvas(260, 240, format);
  for (int y = 0; y < canvas.height(); ++y)
    for (int x = 0; x < canvas.width(); ++x)
      canvas.setPixelColor(x, y, QColor((x * 7) % 256, (y * 11) % 256, ((x + y) * 5) % 256));
  return canvas;
}

struct Look {
  int zoom;
  bool rotatable;
  double angle;
};

TEST(TransformedPictures, LeaveThePixelsOfTheTransformedDrawing) {
  CartoonBox board;
  // One object serves all the combinations below, so an image kept for one picture, zoom or angle
  // must not be handed out for another; a new object for each case would not show that.
  TransformedPictures kept;
  const QImage pictures[] = {
      MottledPicture(13, 9), MottledPicture(10, 10), MottledPicture(1, 1), MottledPicture(150, 213),
      MaskedPicture(PictureFile(12, 11, Qt::white, Qt::blue, QRect(3, 2, 5, 6)), 0xFFFFFF)};
  const Look looks[] = {{700, false, 0},     {500, false, 0},   {333, false, 0},
                        {1500, false, 0},    {2250, false, 0},  {1, false, 0},
                        {0, false, 0},       {1000, true, 36},  {1000, true, 98},
                        {1000, true, 90},    {1000, true, 180}, {700, true, 271.5},
                        {1000, true, -12.25}};
  // Some places lie on or across an edge: from x = 251 only 9 columns of the 260 are left.
  const QPoint places[] = {{0, 0}, {37, 21}, {-4, 100}, {251, -3}, {60, 61}, {-90, 177}};
  for (QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
    // Copies of this image share its pixels until they are painted on, so each drawing starts from
    // the same ground.
    const QImage ground = Canvas(format);
    for (const QImage& picture : pictures)
      for (const Look& look : looks)
        for (int transparency : {0, 50, 73})
          for (QPoint place : places) {
            BoardObject object;
            object.image = picture;
            object.zoom = look.zoom;
            object.rotatable = look.rotatable;
            object.angle = look.angle;
            object.x = place.x();
            object.y = place.y();
            // Transparency is a percentage: 73 gives an opacity of 0.27.
            const double opacity = 1.0 - transparency / 100.0;
            QImage drawn = ground;
            {
              QPainter painter(&drawn);
              // The reference drawing. Its transform includes the object's place, whereas Draw
              // below gets the transform at 0, 0 and the place apart, so that one kept image can
              // serve several places.
              painter.setTransform(board.ObjectTransform(object));
              painter.setRenderHint(QPainter::SmoothPixmapTransform);
              painter.setOpacity(opacity);
              painter.drawImage(0, 0, picture);
            }
            QImage fromKept = ground;
            bool drew = false;
            {
              // No smoothing hint or opacity is set on this painter: Draw gets the opacity as an
              // argument and must arrive at the smoothly filtered pixels by itself.
              QPainter painter(&fromKept);
              drew = kept.Draw(painter, picture, board.ObjectTransformAt(object, 0, 0), opacity,
                               place, fromKept.rect());
            }
            // Inside means at least one pixel clear of the canvas edge, x 1 to 258 and y 1 to 238.
            // There Draw must accept the picture; elsewhere it may refuse.
            const bool inside =
                fromKept.rect().adjusted(1, 1, -1, -1).contains(board.ObjectBounds(object));
            if (inside) {
              EXPECT_TRUE(drew);
            }
            // After a refusal the canvas must still equal the ground, since a transformed drawing
            // on top of leftovers would blend half-transparent pixels twice.
            EXPECT_EQ(fromKept, drew ? drawn : ground)
                << "format " << format << ", picture " << picture.width() << " x "
                << picture.height() << ", zoom " << look.zoom << ", turned " << look.rotatable
                << " " << look.angle << ", transparency " << transparency << ", at " << place.x()
                << ", " << place.y();
          }
  }
}

// A picture zoomed far beyond the canvas is left to the transformed drawing.
TEST(TransformedPictures, KeepNothingTooLarge) {
  CartoonBox board;
  TransformedPictures kept;
  BoardObject object;
  object.image = MottledPicture(40, 40);
  object.zoom = 20000;
  QImage canvas = Canvas(QImage::Format_RGB32);
  const QImage before = canvas;
  QPainter painter(&canvas);
  // The area runs from -2^20 to 2^20 - 1 both ways, far past the canvas, so that the refusal comes
  // from the picture's size and not from its reaching outside the area.
  EXPECT_FALSE(kept.Draw(painter, object.image, board.ObjectTransformAt(object, 0, 0), 1.0, {5, 5},
                         QRect(-1 << 20, -1 << 20, 1 << 21, 1 << 21)));
  // Painting is ended before the comparison, so that no drawing can still be pending when the
  // pixels are read.
  painter.end();
  EXPECT_EQ(canvas, before);
}

}  // namespace
