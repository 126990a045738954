#include "platform/picture_decoder.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <algorithm>
#include <functional>
#include <map>
#include <unordered_map>

#include "platform/cartoon_box.h"
#include "platform/jpeg_reader.h"

namespace {

// Pictures are kilobytes long and the board looks one up for every object it
// makes, so the hash reads the length and a few words spread over the bytes;
// pictures that share a hash are told apart by comparing all their bytes.
struct SampledHash {
  size_t operator()(const Bytes& bytes) const {
    constexpr size_t kSamples = 32;
    size_t hash = std::hash<size_t>()(bytes.size());
    const size_t step = std::max<size_t>(1, bytes.size() / kSamples);
    for (size_t at = 0; at < bytes.size(); at += step)
      hash = hash * 1099511628211u ^ static_cast<unsigned char>(bytes[at]);
    return hash;
  }
};

// Keyed by the bytes themselves: a lookup hashes and compares, it never copies.
std::unordered_map<Bytes, SharedPicture, SampledHash>& Cache() {
  static std::unordered_map<Bytes, SharedPicture, SampledHash> pictures;
  return pictures;
}

int decodeCount = 0;

// Room for the largest picture as 32-bit pixels; Qt's readers refuse to
// allocate more even for a format whose size the header does not tell.
constexpr int kAllocationLimitMb =
    int(int64_t(kMaxPictureSide) * kMaxPictureSide * 4 / (1024 * 1024)) + 1;

QImage ReadWithQt(const Bytes& file) {
  QImageReader::setAllocationLimit(kAllocationLimitMb);
  QByteArray bytes = QByteArray::fromRawData(file.data(), static_cast<qsizetype>(file.size()));
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  const QSize claimed = reader.size();
  if (claimed.width() > kMaxPictureSide || claimed.height() > kMaxPictureSide) return QImage();
  return reader.read();
}

QImage Decode(const Bytes& file) {
  ++decodeCount;
  if (LooksLikeJpeg(file.data(), file.size()))
    return ReadJpeg(file.data(), file.size(), kMaxPictureSide);
  return ReadWithQt(file);
}

QRgb WindowsColourAsRgb(int colour) {
  return qRgb(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

QImage Mask(const QImage& decoded, int transparentColour) {
  if (decoded.isNull()) return QImage();
  QImage image = decoded.convertToFormat(QImage::Format_ARGB32);
  if (transparentColour != kNoTransparentColour) {
    const QRgb key = transparentColour == kTopLeftTransparent
                         ? reinterpret_cast<const QRgb*>(image.constScanLine(0))[0]
                         : WindowsColourAsRgb(transparentColour);
    for (int y = 0; y < image.height(); ++y) {
      QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
      for (int x = 0; x < image.width(); ++x)
        if (row[x] == key) row[x] = 0;
    }
  }
  return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

}  // namespace

const SharedPicture& SharePicture(const Bytes& file) {
  auto& pictures = Cache();
  auto found = pictures.find(file);
  if (found != pictures.end()) return found->second;
  auto [made, _] = pictures.try_emplace(file);
  made->second.file_ = &made->first;
  made->second.decoded_ = Decode(file);
  return made->second;
}

QImage DecodePicture(const Bytes& file) { return SharePicture(file).Decoded(); }

int PictureDecodeCount() { return decodeCount; }

QImage MaskedPicture(const Bytes& file, int transparentColour) {
  return MaskedPicture(SharePicture(file), transparentColour);
}

QImage MaskedPicture(const SharedPicture& picture, int transparentColour) {
  if (transparentColour < 0 && transparentColour != kTopLeftTransparent)
    transparentColour = kNoTransparentColour;
  auto found = picture.masked_.find(transparentColour);
  if (found != picture.masked_.end()) return found->second;
  return picture.masked_.emplace(transparentColour, Mask(picture.decoded_, transparentColour))
      .first->second;
}
