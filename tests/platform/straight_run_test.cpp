// Straight runs of the board's pen are filled, not stroked: pixel for pixel
// what the pen leaves, plain or inverting, whatever the run's length, direction
// and place, also where it leaves the canvas or lies at the int limits.
#include "platform/straight_run.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <climits>
#include <random>

#include "board_fixture.h"

namespace {

// Start and end in canvas pixels; the order matters, as a run drawn backwards is a case of its
// own.
struct Segment {
  int x1, y1, x2, y2;
};

// A canvas with a pattern, so that an inverting figure shows where it lands.
QImage Canvas() {
  QImage image(96, 80, QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, qRgb(x * 2, y * 3, (x ^ y) * 4));
  return image;
}

// The board's pen, as its canvas painter sets it up.
void UseBoardPen(QPainter& painter, int width, bool inverting) {
  // Without antialiasing a pixel is either wholly the pen's or untouched, which is what lets
  // whole-pixel spans reproduce the stroke.
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(QPen(QColor(30, 60, 200), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  if (inverting) painter.setCompositionMode(QPainter::RasterOp_NotDestination);
}

QImage Stroked(const Segment& run, int width, bool inverting) {
  QImage image = Canvas();
  QPainter painter(&image);
  UseBoardPen(painter, width, inverting);
  // QLineF holds any int exactly, so the runs at INT_MIN and INT_MAX reach the pen unchanged.
  painter.drawLine(QLineF(run.x1, run.y1, run.x2, run.y2));
  return image;
}

// The pen is set up as for the stroke but draws nothing itself: StraightRunSpans works out the
// pixels from the painter, and FillSpan paints them in the pen's colour.
QImage Filled(const Segment& run, int width, bool inverting) {
  QImage image = Canvas();
  QPainter painter(&image);
  UseBoardPen(painter, width, inverting);
  std::vector<PixelSpan> spans;
  EXPECT_TRUE(StraightRunSpans(painter, run.x1, run.y1, run.x2, run.y2, spans));
  // The spans of one run must not overlap: a pixel inverted twice would be back at its ground
  // colour.
  for (const PixelSpan& span : spans) FillSpan(painter, span, painter.pen().color());
  return image;
}

// ASSERT_EQ leaves only this function, so a mismatch when drawing plainly skips the inverting
// check of that run, while the calling loops go on to the next.
void ExpectSamePixels(const Segment& run, int width) {
  for (bool inverting : {false, true})
    ASSERT_EQ(Filled(run, width, inverting), Stroked(run, width, inverting))
        << "(" << run.x1 << ", " << run.y1 << ") to (" << run.x2 << ", " << run.y2 << "), width "
        << width << (inverting ? ", inverting" : "");
}

// Lengths 1 to 24 against widths 2 to 20 include runs shorter than the pen is wide, such as 4 long
// and 20 wide, where the two round caps overlap.
TEST(StraightRunTest, FillsThePixelsThePenLeavesOnRunsOfEveryLengthAndDirection) {
  for (int width = 2; width <= 20; width += 2)
    for (int length = 1; length <= 24; ++length)
      for (const Segment& run :
           {Segment{30, 40, 30 + length, 40}, Segment{60, 40, 60 - length, 40},
            Segment{40, 20, 40, 20 + length}, Segment{50, 70, 50, 70 - length}})
        ExpectSamePixels(run, width);
}

TEST(StraightRunTest, FillsThePixelsThePenLeavesWhereRunsLeaveTheCanvas) {
  // The fixed seed brings a failing run up again at the same step.
  std::mt19937 random(4);
  const auto anywhere = [&](int limit) {
    return std::uniform_int_distribution<int>(-30, limit + 30)(random);
  };
  for (int i = 0; i < 400; ++i) {
    const int width = 2 * std::uniform_int_distribution<int>(1, 10)(random);
    const int x = anywhere(96), y = anywhere(80);
    // Odd i lays the run level, to the right for i = 1 and to the left for i = 3; at up to 120
    // pixels it can cross the whole canvas of 96.
    const int other = x + std::uniform_int_distribution<int>(1, 120)(random) * (i % 4 < 2 ? 1 : -1);
    ExpectSamePixels(i % 2 ? Segment{x, y, other, y} : Segment{x, y, x, other}, width);
  }
  // The first run spans 2^32 - 1 pixels, more than an int holds, so plain int arithmetic on its
  // ends would overflow. The run from INT_MAX - 3 lies wholly off the canvas: it must still be
  // accepted and paint nothing.
  for (const Segment& run :
       {Segment{INT_MIN, 10, INT_MAX, 10}, Segment{40, INT_MAX, 40, INT_MIN},
        Segment{INT_MIN, 30, 50, 30}, Segment{20, 60, 20, INT_MAX},
        Segment{INT_MAX - 3, 5, INT_MAX, 5}, Segment{5, INT_MIN, 5, INT_MIN + 9}})
    ExpectSamePixels(run, 4);
}

TEST(StraightRunTest, LeavesToThePenWhatAFillWouldNotDrawAlike) {
  struct Case {
    const char* what;
    Segment run;
    int width;
  };
  // Width 22 is even and its run level, so only its size rules it out; 20 is the widest pen the
  // tests above expect to be filled.
  for (const Case& leftOver :
       {Case{"slanted", {10, 10, 40, 11}, 4}, Case{"a point", {10, 10, 10, 10}, 4},
        Case{"an odd width", {10, 10, 40, 10}, 3}, Case{"a thin pen", {10, 10, 40, 10}, 1},
        Case{"a width whose caps Qt flattens", {10, 10, 40, 10}, 22}}) {
    QImage image = Canvas();
    QPainter painter(&image);
    UseBoardPen(painter, leftOver.width, false);
    const Segment& run = leftOver.run;
    std::vector<PixelSpan> spans;
    EXPECT_FALSE(StraightRunSpans(painter, run.x1, run.y1, run.x2, run.y2, spans)) << leftOver.what;
    // A refusal must leave no spans behind: filling them and then stroking the run would invert
    // some pixels twice.
    EXPECT_TRUE(spans.empty()) << leftOver.what;
  }
}

// The redraw's wires: many straight runs over each other, as a ladder's are,
// and slanted ones among them, drawn under one painter.
TEST_F(BoardTest, DrawnLinesLeaveThePixelsOfStrokingEachLine) {
  std::mt19937 random(11);
  const auto anywhere = [&](int limit) {
    return std::uniform_int_distribution<int>(-40, limit + 40)(random);
  };
  std::vector<BoardLine> lines;
  // 60 lines are drawn as slanted, 180 lie on rails at y = 30 to 33 and 360 run level or upright.
  // Under a 4-pixel pen the rails overlap, so when inverting, a pixel's colour depends on how many
  // lines cover it.
  for (int i = 0; i < 600; ++i) {
    const int x = anywhere(790), y = anywhere(562), other = anywhere(790);
    if (i % 10 == 0)
      lines.push_back({x, y, other, anywhere(562)});  // slanted
    else if (i % 3 == 0)
      lines.push_back({40, 30 + i % 4, other, 30 + i % 4});  // along one rail
    else
      lines.push_back(i % 2 ? BoardLine{x, y, other, y} : BoardLine{x, y, x, anywhere(562)});
  }
  for (bool inverting : {false, true}) {
    board.penWidth = 4;
    board.penColor = 0x204080;
    board.drawRop2 = inverting ? 5 : 12;
    BoardDrawLine(board, 0, 0, 789, 561);  // something for the wires to cover or invert
    // Copied after the diagonal and before the wires, so that both drawings start from the same
    // pixels.
    QImage expected = board.Canvas();
    {
      QPainter painter(&expected);
      painter.setRenderHint(QPainter::Antialiasing, false);
      painter.setPen(
          QPen(WindowsColour(board.penColor), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      if (inverting) painter.setCompositionMode(QPainter::RasterOp_NotDestination);
      for (const BoardLine& line : lines)
        painter.drawLine(QLineF(line.x1, line.y1, line.x2, line.y2));
    }
    // One call takes the whole list, yet overlapping runs must not be merged into one when
    // inverting, or pixels covered twice would come out wrong.
    BoardDrawLines(board, lines);
    EXPECT_EQ(board.Canvas(), expected) << (inverting ? "inverting" : "drawing over");
  }
}

}  // namespace
