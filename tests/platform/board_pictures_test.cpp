// Picture decoding: BMP and GIF through Qt, JPEG through libjpeg, one decode
// per distinct file.
#include "board_fixture.h"
#include "platform/picture_decoder.h"

namespace {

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
  const Bytes cases[] = {
      Bytes(),
      Bytes("not a picture"),
      Bytes("\xFF\xD8\xFF\xE0garbage", 11),  // a JPEG start, then nothing sane
      Bytes("\xFF\xD8", 2),
      RedBlockGif().substr(0, 20),  // header and palette only
      Bytes("BM\x10\x00\x00\x00", 6),
  };
  for (const Bytes& file : cases) EXPECT_TRUE(DecodePicture(file).isNull()) << file.size();
}

// libjpeg fills a cut-off file's missing rows; what matters is that it returns.
TEST(PictureDecoder, CutOffJpegStillReturns) {
  const Bytes jpeg = SolidPicture(40, 40, Qt::red, "JPG");
  for (size_t length : {size_t(3), size_t(100), jpeg.size() / 2, jpeg.size() - 2})
    DecodePicture(jpeg.substr(0, length));
}

TEST(PictureDecoder, SameBytesAreDecodedOnce) {
  const Bytes file = SolidPicture(11, 3, QColor(1, 2, 3));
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
  EXPECT_EQ(BoardGetObjectWidth(board, id), 0);
  EXPECT_EQ(board.ObjectAt(10, 10), 0);
  EXPECT_EQ(PaintedAt(10, 10), QColor(Qt::white));
}

}  // namespace
