#pragma once
// A real drawing board and small pictures made on the spot for its tests.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QColor>
#include <QImage>

#include "platform/board_operations.h"
#include "platform/cartoon_box.h"

// A picture of the given size filled with `ground` but for a `mark` block,
// saved as a whole file.
inline Bytes PictureFile(int width, int height, QColor ground, QColor mark, QRect markArea,
                         const char* format = "BMP") {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(ground);
  for (int y = markArea.top(); y <= markArea.bottom(); ++y)
    for (int x = markArea.left(); x <= markArea.right(); ++x) image.setPixelColor(x, y, mark);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return Bytes(bytes.constData(), size_t(bytes.size()));
}

inline Bytes SolidPicture(int width, int height, QColor colour, const char* format = "BMP") {
  return PictureFile(width, height, colour, colour, QRect(), format);
}

// GIF87a, 6 x 4, white with a red block at x 2..4, y 1..2 (Qt writes no GIF).
inline Bytes RedBlockGif() {
  static const char bytes[] =
      "GIF87a\x06\x00\x04\x00\x81\x00\x00\xFF\xFF\xFF\xFF\x00\x00\x00\x00\x00\x00\x00\x00"
      "\x2C\x00\x00\x00\x00\x06\x00\x04\x00\x00\x08\x0F\x00\x01\x08\x1C\x28\x30\x80\xC1\x81"
      "\x06\x03\x10\x1C\x18\x10\x00\x3B";
  return Bytes(bytes, sizeof bytes - 1);
}

// The same picture as GIF89a with white as its transparent index.
inline Bytes RedBlockGifWithTransparentWhite() {
  static const char bytes[] =
      "GIF89a\x06\x00\x04\x00\x81\x00\x00\xFF\xFF\xFF\xFF\x00\x00\x00\x00\x00\x00\x00\x00"
      "\x21\xF9\x04\x01\x00\x00\x00\x00"
      "\x2C\x00\x00\x00\x00\x06\x00\x04\x00\x00\x08\x0F\x00\x01\x08\x1C\x28\x30\x80\xC1\x81"
      "\x06\x03\x10\x1C\x18\x10\x00\x3B";
  return Bytes(bytes, sizeof bytes - 1);
}

class BoardTest : public ::testing::Test {
 protected:
  BoardTest() { board.resize(790, 562); }

  int Create(const Bytes& picture, int x, int y) {
    board.Template(1).SetPicture(picture);
    return BoardCreateObject(board, board.Template(1), x, y);
  }

  QColor PaintedAt(int x, int y) { return board.grab().toImage().pixelColor(x, y); }

  CartoonBox board;
};
