// Board objects: ids, positions, sizes, pictures, texts, zoom and angle.
#include <QFontMetrics>

#include "board_fixture.h"

namespace {

// Follows objects on a board from creation to destruction through the board operations, which
// address them by id. Create in the fixture loads a picture into template 1 and makes an object
// from it, and later calls change that object alone. Results are checked three ways: by the
// getters, by ObjectAt for what a click would hit, and by PaintedAt for what is drawn. Hits and
// painting have to agree, except for transparency set by percentage.
const Bytes kSquare = SolidPicture(20, 10, Qt::blue);

TEST_F(BoardTest, IdsCountFromOneAndRestartAfterLoadContent) {
  EXPECT_EQ(Create(kSquare, 0, 0), 1);
  EXPECT_EQ(Create(kSquare, 0, 0), 2);
  BoardDestroyObjects(board, {2});
  EXPECT_EQ(Create(kSquare, 0, 0), 3);  // a destroyed id is not handed out again

  BoardLoadContent(board);
  EXPECT_EQ(board.FindObject(1), nullptr);
  EXPECT_EQ(board.FindObject(3), nullptr);
  EXPECT_EQ(Create(kSquare, 5, 6), 1);
  EXPECT_EQ(BoardGetObjectLeft(board, 1), 5);
}

TEST_F(BoardTest, UnknownIdsAnswerZeroAndDestroySkipsThem) {
  const int kept = Create(kSquare, 30, 40);
  // None of these ids names an object. The calls that follow use an unknown id as well, and must
  // neither fail nor touch the one object present.
  BoardDestroyObjects(board, {0, 99, -1});
  BoardMoveObject(board, 99, 1, 1);
  BoardSetObjectPicture(board, 99, kSquare);
  BoardSetObjectText(board, 99, "x");
  BoardStartRotation(board, 99, 5, 5);

  ASSERT_NE(board.FindObject(kept), nullptr);
  EXPECT_EQ(BoardGetObjectLeft(board, kept), 30);
  for (int id : {0, 99}) {
    EXPECT_EQ(BoardGetObjectLeft(board, id), 0);
    EXPECT_EQ(BoardGetObjectTop(board, id), 0);
    EXPECT_EQ(BoardGetObjectWidth(board, id), 0);
    EXPECT_EQ(BoardGetObjectHeight(board, id), 0);
  }
  // The second mention finds the object already gone and is skipped.
  BoardDestroyObjects(board, {kept, kept});
  EXPECT_EQ(board.FindObject(kept), nullptr);
}

TEST_F(BoardTest, MovePutsTheTopLeftCorner) {
  const int id = Create(kSquare, 3, 4);
  EXPECT_EQ(BoardGetObjectLeft(board, id), 3);
  EXPECT_EQ(BoardGetObjectTop(board, id), 4);
  BoardMoveObject(board, id, -7, 300);
  EXPECT_EQ(BoardGetObjectLeft(board, id), -7);
  EXPECT_EQ(BoardGetObjectTop(board, id), 300);
}

TEST_F(BoardTest, SizeIsThePicturesOwnSizeWhateverTheZoom) {
  const int id = Create(kSquare, 0, 0);
  EXPECT_EQ(BoardGetObjectWidth(board, id), 20);
  EXPECT_EQ(BoardGetObjectHeight(board, id), 10);

  BoardSetObjectZoom(board, id, 700);
  // Zoom counts in thousandths: 700 shows the picture at 70 percent, 14 pixels wide, while the
  // reported width stays 20.
  EXPECT_EQ(board.FindObject(id)->zoom, 700);
  EXPECT_EQ(BoardGetObjectWidth(board, id), 20);

  BoardSetObjectPicture(board, id, RedBlockGif(), kTopLeftTransparent);
  EXPECT_EQ(BoardGetObjectWidth(board, id), 6);
  EXPECT_EQ(BoardGetObjectHeight(board, id), 4);
}

TEST_F(BoardTest, ObjectKeepsThePictureItsTemplateHeldAtCreation) {
  board.Template(1).SetPicture(kSquare);
  const int id = BoardCreateObject(board, board.Template(1), 0, 0);
  board.Template(1).SetPicture(SolidPicture(7, 3, Qt::green));

  EXPECT_EQ(board.FindObject(id)->PictureFile(), kSquare);
  EXPECT_EQ(BoardGetObjectWidth(board, id), 20);
  // The changed template, 7 wide, shows up in objects made from now on; the earlier one keeps its
  // 20.
  EXPECT_EQ(BoardGetObjectWidth(board, BoardCreateObject(board, board.Template(1), 0, 0)), 7);
}

TEST_F(BoardTest, TemplatesAreNamedOneToSeven) {
  for (int number = 1; number <= 7; ++number)
    EXPECT_EQ(board.Template(number).Name(), "动画物体" + std::to_string(number));
  EXPECT_EQ(board.objectName(), QStringLiteral("动画框1"));
}

TEST_F(BoardTest, TextReplacesThePictureAndHasTheTextsSize) {
  const int id = Create(kSquare, 100, 100);
  BoardSetObjectText(board, id, "0～0.6A");

  // Measured with the board's own font, so the test holds whatever fonts are installed. The 1000 x
  // 1000 area leaves ample room for the text.
  const QSize expected =
      QFontMetrics(board.font()).boundingRect(QRect(0, 0, 1000, 1000), 0, "0～0.6A").size();
  EXPECT_TRUE(board.FindObject(id)->showsText);
  EXPECT_EQ(BoardGetObjectWidth(board, id), expected.width());
  EXPECT_EQ(BoardGetObjectHeight(board, id), expected.height());
  // A text hits anywhere in its rectangle, also between the glyphs.
  EXPECT_EQ(board.ObjectAt(100, 100), id);

  BoardSetObjectPicture(board, id, kSquare);
  EXPECT_FALSE(board.FindObject(id)->showsText);
  EXPECT_EQ(BoardGetObjectWidth(board, id), 20);
}

TEST_F(BoardTest, TopLeftTransparencyNeitherHitsNorPaints) {
  board.SetBackColor(0xFF0000);  // blue
  // 30 x 20 white with a red block at x 10..19, y 5..14, drawn at (100, 200).
  const Bytes picture = PictureFile(30, 20, Qt::white, Qt::red, QRect(10, 5, 10, 10));
  const int plain = Create(picture, 100, 200);
  const int masked = Create(picture, 300, 200);
  // The top left pixel is white, so white becomes see-through in this copy, while the plain one
  // keeps its ground.
  BoardSetObjectPicture(board, masked, picture, kTopLeftTransparent);

  EXPECT_EQ(board.ObjectAt(101, 201), plain);
  // This is picture pixel (1, 1), white and so not hit; (312, 207) is pixel (12, 7), inside the
  // red block.
  EXPECT_EQ(board.ObjectAt(301, 201), 0);
  EXPECT_EQ(board.ObjectAt(312, 207), masked);
  EXPECT_EQ(PaintedAt(101, 201), QColor(Qt::white));
  EXPECT_EQ(PaintedAt(301, 201), QColor(Qt::blue));
  EXPECT_EQ(PaintedAt(312, 207), QColor(Qt::red));
}

TEST_F(BoardTest, GifTransparentIndexDoesNotHit) {
  const int id = Create(RedBlockGifWithTransparentWhite(), 50, 50);
  // No transparency was asked for here, so it comes from the file itself. Pixel (0, 0) is white
  // and pixel (3, 1) lies in the red block.
  EXPECT_EQ(board.ObjectAt(50, 50), 0);
  EXPECT_EQ(board.ObjectAt(53, 51), id);
}

TEST_F(BoardTest, TopmostHitIsTheNewestObject) {
  const int under = Create(kSquare, 0, 0);
  // Covers x 10..29 and y 5..14, overlapping the first object's x 0..19 and y 0..9, so (12, 7)
  // lies in both.
  const int over = Create(kSquare, 10, 5);
  EXPECT_EQ(board.ObjectAt(12, 7), over);
  EXPECT_EQ(board.ObjectAt(2, 2), under);
  EXPECT_EQ(board.ObjectAt(40, 40), 0);
  EXPECT_EQ(PaintedAt(12, 7), QColor(Qt::blue));
  BoardDestroyObjects(board, {over});
  EXPECT_EQ(board.ObjectAt(12, 7), under);
}

TEST_F(BoardTest, ZoomShrinksAboutTheCentre) {
  // 20 x 20 red at (100, 100) shown at half size covers 105..114.
  const int id = Create(SolidPicture(20, 20, Qt::red), 100, 100);
  BoardSetObjectZoom(board, id, 500);
  // Inside the full-size square but outside the shrunken one, so hits must follow the zoom as
  // painting does.
  EXPECT_EQ(board.ObjectAt(102, 102), 0);
  EXPECT_EQ(board.ObjectAt(110, 110), id);
  EXPECT_EQ(PaintedAt(102, 102), QColor(Qt::white));
  EXPECT_EQ(PaintedAt(110, 110), QColor(Qt::red));
}

TEST_F(BoardTest, AngleIsKeptAlwaysAndTurnsOnlyARotatableObject) {
  // A horizontal bar 40 x 4 at (100, 100); turned 90 degrees it stands upright
  // about its centre (120, 102).
  const int id = Create(SolidPicture(40, 4, Qt::red), 100, 100);
  BoardSetObjectAngle(board, id, 90);
  EXPECT_EQ(board.FindObject(id)->angle, 90);
  // The angle is stored, but the bar still lies flat because the object is not rotatable yet.
  EXPECT_EQ(board.ObjectAt(102, 101), id);

  BoardSetObjectRotatable(board, id, true);
  // Upright, the bar covers about x 118..121 and y 82..121: its old left end is empty and (120,
  // 85) is now inside.
  EXPECT_EQ(board.ObjectAt(102, 101), 0);
  EXPECT_EQ(board.ObjectAt(120, 85), id);
  EXPECT_EQ(PaintedAt(120, 85), QColor(Qt::red));
  EXPECT_EQ(PaintedAt(102, 101), QColor(Qt::white));
}

TEST_F(BoardTest, TransparencyBlendsWithTheCanvas) {
  const int id = Create(SolidPicture(10, 10, Qt::black), 0, 0);
  BoardSetObjectTransparency(board, id, 50);
  // Half black over white gives 255 / 2, about 128; the margin of 2 allows for rounding.
  EXPECT_NEAR(PaintedAt(5, 5).red(), 128, 2);
  BoardSetObjectTransparency(board, id, 100);
  EXPECT_EQ(PaintedAt(5, 5), QColor(Qt::white));
  EXPECT_EQ(board.ObjectAt(5, 5), id);  // an invisible object still hits
}

}  // namespace
