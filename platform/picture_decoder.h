#pragma once
// Whole picture files (BMP, GIF, JPEG) turned into images, decoded once per
// distinct byte string: the board sets the same few pictures over and over.
#include <QImage>
#include <map>

#include "platform/bytes.h"

// The widest and tallest picture decoded: several times the board's size, and
// at most 64 MB of pixels. A header claiming more is refused before any pixel
// is allocated, as a few hundred bytes can claim gigabytes.
inline constexpr int kMaxPictureSide = 4096;

// BMP and GIF through Qt's readers, JPEG (bytes starting FF D8) through
// libjpeg. Bytes that do not decode, or claim a side over kMaxPictureSide,
// give a null (0x0) image.
QImage DecodePicture(const Bytes& file);

// How many real decodes have happened; a cache hit does not count.
int PictureDecodeCount();

// The picture ready to paint (premultiplied ARGB) with the given colour made
// transparent: kTopLeftTransparent takes the colour of the top-left pixel, a value of 0
// or more is a Windows colour (red in the low byte), anything else keeps every
// pixel. Cached per (bytes, transparent colour).
QImage MaskedPicture(const Bytes& file, int transparentColour);

// One distinct picture file, held once however many board objects show it,
// with what it decodes to. The program shows a few dozen pictures, so none is
// ever let go: a reference to one stays good while the program runs.
class SharedPicture {
 public:
  const Bytes& File() const { return *file_; }
  const QImage& Decoded() const { return decoded_; }

 private:
  friend const SharedPicture& SharePicture(const Bytes& file);
  friend QImage MaskedPicture(const SharedPicture& picture, int transparentColour);

  const Bytes* file_ = nullptr;  // the cache's own copy
  QImage decoded_;
  mutable std::map<int, QImage> masked_;  // by transparent colour, made when first asked
};

// The shared picture with these bytes, decoded on first sight.
const SharedPicture& SharePicture(const Bytes& file);
QImage MaskedPicture(const SharedPicture& picture, int transparentColour);
