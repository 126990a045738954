// Picture decoding: BMP and GIF through Qt, JPEG through libjpeg, one decode
// per distinct file.
#include "board_fixture.h"
#include "platform/picture_decoder.h"

namespace {

// The red block covers x 2..4 and y 1..2, so (3, 2) lies inside it and (0, 0) outside: both
// palette colours are checked.
TEST(PictureDecoder, DecodesBmpAndGif) {
  EXPECT_EQ(DecodePicture(SolidPicture(13, 7, Qt::green)).size(), QSize(13, 7));
  const QImage gif = DecodePicture(RedBlockGif());
  EXPECT_EQ(gif.size(), QSize(6, 4));
  EXPECT_EQ(gif.pixelColor(3, 2), QColor(Qt::red));
  EXPECT_EQ(gif.pixelColor(0, 0), QColor(Qt::white));
}

TEST(PictureDecoder, DecodesJpegThroughLibjpeg) {
  const Bytes jpeg = SolidPicture(9, 5, QColor(200, 30, 40), "JPG");
  ASSERT_EQ(uint8_t(jpeg[0]), 0xFF);
  ASSERT_EQ(uint8_t(jpeg[1]), 0xD8);
  const QImage image = DecodePicture(jpeg);
  ASSERT_EQ(image.size(), QSize(9, 5));
  const QColor centre = image.pixelColor(4, 2);
  EXPECT_NEAR(centre.red(), 200, 8);
  EXPECT_NEAR(centre.green(), 30, 8);
  EXPECT_NEAR(centre.blue(), 40, 8);
}

TEST(PictureDecoder, UnreadableBytesGiveAnEmptyImage) {
  // Entries that hold zero bytes need an explicit length, because a plain literal ends at its
  // first zero: the BMP start would shrink from 6 bytes to 3.
  const Bytes cases[] = {
      Bytes(),
      Bytes("not a picture"),
      Bytes("\xFF\xD8\xFF\xE0garbage", 11),  // a JPEG start, then nothing sane
      Bytes("\xFF\xD8", 2),
      RedBlockGif().substr(0, 20),  // header and palette only
      Bytes("BM\x10\x00\x00\x00", 6),
  };
  // The six lengths differ (0, 13, 11, 2, 20 and 6), so the printed size tells which entry failed.
  for (const Bytes& file : cases) EXPECT_TRUE(DecodePicture(file).isNull()) << file.size();
}

// libjpeg fills a cut-off file's missing rows: the picture has the size its header
// gives, or there is none.
TEST(PictureDecoder, CutOffJpegGivesAPictureOfTheHeadersSizeOrNone) {
  const Bytes jpeg = SolidPicture(40, 40, Qt::red, "JPG");
  // Three bytes reach just past the start marker, while size - 2 drops only the end marker and
  // keeps all the picture data.
  for (size_t length : {size_t(3), size_t(100), jpeg.size() / 2, jpeg.size() - 2}) {
    const QImage image = DecodePicture(jpeg.substr(0, length));
    EXPECT_TRUE(image.isNull() || image.size() == QSize(40, 40)) << length << " bytes";
  }
}

Bytes Overwritten(Bytes file, size_t at, const Bytes& with) {
  return file.replace(at, with.size(), with);
}
Bytes LittleEndian16(uint16_t value) { return Bytes{char(value & 0xFF), char(value >> 8)}; }
Bytes BigEndian16(uint16_t value) { return Bytes{char(value >> 8), char(value & 0xFF)}; }

// A few hundred bytes that Qt or libjpeg would blow up into a huge image,
// filling the rows the file lacks.
TEST(PictureDecoder, HeaderClaimingAHugePictureGivesAnEmptyImage) {
  const Bytes jpeg = SolidPicture(8, 8, Qt::red, "JPG");
  // The 5 skips the marker (2 bytes), the segment length (2) and the sample precision (1). A
  // marker that is not found gives npos + 5, which wraps to 4, so the check below stops the test
  // before wrong bytes are overwritten.
  const size_t frame = jpeg.find("\xFF\xC0") + 5;  // baseline frame: height, then width
  ASSERT_GT(frame, 5u);
  const Bytes gifSize = LittleEndian16(5000) + LittleEndian16(3000);
  // JPEG stores the height first, hence 3000 before 5000. BMP holds width and height as 32-bit
  // values from offset 18. A GIF states its size twice, for the screen at 6 and for the image
  // block at 30, so both are changed.
  const std::pair<const char*, Bytes> cases[] = {
      {"JPEG 20000 x 20000", Overwritten(jpeg, frame, BigEndian16(20000) + BigEndian16(20000))},
      {"JPEG 5000 x 3000", Overwritten(jpeg, frame, BigEndian16(3000) + BigEndian16(5000))},
      {"BMP 5000 x 3000", Overwritten(SolidPicture(8, 8, Qt::red), 18,
                                      ToBytes(int32_t(5000)) + ToBytes(int32_t(3000)))},
      {"GIF 5000 x 3000", Overwritten(Overwritten(RedBlockGif(), 6, gifSize), 30, gifSize)},
  };
  for (const auto& [name, file] : cases) EXPECT_TRUE(DecodePicture(file).isNull()) << name;
}

TEST(PictureDecoder, SidesUpToTheLimitDecode) {
  // The other side stays at 1 pixel, so the pictures take little memory and a refusal can only
  // come from the long side.
  for (const char* format : {"BMP", "JPG"}) {
    EXPECT_EQ(DecodePicture(SolidPicture(kMaxPictureSide, 1, Qt::red, format)).width(),
              kMaxPictureSide)
        << format;
    EXPECT_TRUE(DecodePicture(SolidPicture(kMaxPictureSide + 1, 1, Qt::red, format)).isNull())
        << format;
    EXPECT_TRUE(DecodePicture(SolidPicture(1, kMaxPictureSide + 1, Qt::red, format)).isNull())
        << format;
  }
}

TEST(PictureDecoder, SameBytesAreDecodedOnce) {
  const Bytes file = SolidPicture(11, 3, QColor(1, 2, 3));
  // Earlier tests may have decoded pictures already, so only the difference counts. The file
  // itself must be new to the decoder, or the first call would add nothing.
  const int before = PictureDecodeCount();
  DecodePicture(file);
  DecodePicture(Bytes(file));  // equal bytes in another string
  MaskedPicture(file, kTopLeftTransparent);
  MaskedPicture(file, kNoTransparentColour);
  EXPECT_EQ(PictureDecodeCount(), before + 1);
  DecodePicture(SolidPicture(11, 3, QColor(1, 2, 4)));
  EXPECT_EQ(PictureDecodeCount(), before + 2);
}

TEST_F(BoardTest, SettingTheSamePictureAgainDecodesNothing) {
  const Bytes file = SolidPicture(12, 3, QColor(5, 6, 7));
  const int id = Create(file, 0, 0);
  const int other = Create(file, 50, 0);
  const int decoded = PictureDecodeCount();
  for (int round = 0; round < 3; ++round) {
    BoardSetObjectPicture(board, id, file, kTopLeftTransparent);
    BoardSetObjectPicture(board, other, file, kTopLeftTransparent);
  }
  EXPECT_EQ(PictureDecodeCount(), decoded);
}

TEST_F(BoardTest, UnreadablePictureLeavesAnEmptyObject) {
  const int id = Create(Bytes("junk"), 10, 10);
  // The object gets an id but no area, so the point it was placed at hits nothing (0 means no
  // object) and shows the white board.
  EXPECT_EQ(BoardGetObjectWidth(board, id), 0);
  EXPECT_EQ(board.ObjectAt(10, 10), 0);
  EXPECT_EQ(PaintedAt(10, 10), QColor(Qt::white));
}

}  // namespace
