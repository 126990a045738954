// The board redraw and the status bar: wires in black 4-pixel lines, name
// labels in settings mode, the pressed component labelled and framed in red
// and shown in the status bar, and the settings panel shown or hidden with it.
#include <QImage>

#include "platform/status_bar.h"
#include "platform/unit.h"
#include "window_fixture.h"

namespace {

// QRgb values carry alpha in the top byte, and a pixel matches only if it is opaque. The board's
// own colours put red in the low byte instead, so its red pen reads 0xFF where a pixel reads
// 0xFFFF0000.
constexpr QRgb kBlack = 0xFF000000, kRed = 0xFFFF0000, kDarkRed = 0xFF800000;

class RedrawTest : public WindowTest {
 protected:
  QRgb Pixel(QPoint at) { return Board().Canvas().pixel(at); }
  // QRect's bottom() and right() are the last row and column inside it, so both loops include
  // them: a 13 by 1 strip visits 13 pixels. The area has to lie on the canvas.
  int Count(QRect area, QRgb colour) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x) count += Pixel({x, y}) == colour;
    return count;
  }
  int CountOnCanvas(QRgb colour) { return Count(Board().Canvas().rect(), colour); }
  // The band above a body where its name label is drawn.
  QRect LabelBand(const Component& c) {
    const int left = BoardGetObjectLeft(Board(), c.GetBody());
    const int top = BoardGetObjectTop(Board(), c.GetBody());
    // Thirteen rows from 25 to 13 above the body's top, so the band stops short of the body and a
    // frame drawn round it is not counted as label.
    return QRect(left + 20, top - 25, 60, 13);
  }
  QRect BodyRect(const Component& c) {
    const int body = c.GetBody();
    return QRect(BoardGetObjectLeft(Board(), body), BoardGetObjectTop(Board(), body),
                 BoardGetObjectWidth(Board(), body), BoardGetObjectHeight(Board(), body));
  }
  std::string Part(int part) { return W().Status().PartText(part); }
  // Tests must keep their components away from this point, or a click meant to press nothing would
  // press one of them.
  QPoint Empty() { return QPoint(700, 560); }
};

TEST_F(RedrawTest, EndsWithTheRedOnePixelPenOnHollowPlainDrawing) {
  Component& source = Place("单选框_电源", QPoint(150, 200));
  Component& bulb = Place("单选框_电灯", QPoint(450, 200));
  Wire(source.GetTerminal1(), bulb.GetTerminal1());  // its rubber band draws inverting
  // The first pass checks the state left by drawing the wire with the mouse, the second the state
  // after a direct redraw.
  for (int step = 0; step < 2; ++step) {
    EXPECT_EQ(Board().textBackColor, 0xFFFFFFu);
    EXPECT_EQ(Board().drawRop2, 12);
    EXPECT_EQ(Board().brushStyle, 0);
    EXPECT_EQ(Board().penWidth, 1);
    EXPECT_EQ(Board().penColor, 0xFFu);
    W().RedrawBoard();
  }
}

TEST_F(RedrawTest, WiresAreBlackFourPixelLinesThroughTheirHandles) {
  Component& source = Place("单选框_电源", QPoint(150, 200));
  Component& bulb = Place("单选框_电灯", QPoint(450, 400));
  Wire(source.GetTerminal1(), bulb.GetTerminal1());
  ASSERT_EQ(S().gWires.Count(), 1);
  const ::Wire& wire = *S().gWires.At(1);
  // Pulls the first handle away from where the wiring put it, so the line has to follow the
  // handle's present place.
  BoardMoveObject(Board(), wire.GetHandle(1), 600, 100);
  W().RedrawBoard();

  // Gives the point of an object that the wire runs through: 5 right of its left edge, and 7 below
  // the top of a terminal or 2 below the top of a handle.
  auto at = [&](int object, int dy) {
    return QPoint(BoardGetObjectLeft(Board(), object) + 5, BoardGetObjectTop(Board(), object) + dy);
  };
  const QPoint points[] = {at(wire.GetTerminalObjectA(), 7), at(wire.GetHandle(1), 2),
                           at(wire.GetHandle(2), 2), at(wire.GetTerminalObjectB(), 7)};
  int straight = 0;
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const QPoint from = points[i], to = points[i + 1];
    const QPoint middle = (from + to) / 2;
    EXPECT_EQ(Pixel(middle), kBlack);
    // A slanted segment is checked at its middle alone: a horizontal or vertical cut through it
    // would not measure the pen's width.
    if (from.x() != to.x() && from.y() != to.y()) continue;
    // Across a straight line at its middle: four black pixels.
    const QRect across = from.x() == to.x() ? QRect(middle.x() - 6, middle.y(), 13, 1)
                                            : QRect(middle.x(), middle.y() - 6, 1, 13);
    EXPECT_EQ(Count(across, kBlack), 4);
    ++straight;
  }
  // Without this the width check could be skipped for all three segments and the test would still
  // pass.
  EXPECT_GT(straight, 0);
}

TEST_F(RedrawTest, SettingsModeLabelsEveryComponent) {
  Component& first = Place("单选框_电灯", QPoint(200, 300));
  Component& second = Place("单选框_电阻", QPoint(500, 300));
  // Redraws with nothing pressed, so no label of the part placed last can remain and the count
  // starts from zero.
  Click(Empty());
  EXPECT_EQ(CountOnCanvas(kDarkRed), 0);

  Choose("单选框_选择");
  Click(Empty());
  EXPECT_GT(Count(LabelBand(first), kDarkRed), 0);
  EXPECT_GT(Count(LabelBand(second), kDarkRed), 0);
  // Labels come with the mode, but the red frame needs a pressed component and this click pressed
  // none.
  EXPECT_EQ(CountOnCanvas(kRed), 0);
}

TEST_F(RedrawTest, ThePressedComponentIsLabelledAndFramedInRedOutsideSettingsMode) {
  Component& pressed = Place("单选框_电灯", QPoint(200, 300));
  Component& other = Place("单选框_电阻", QPoint(500, 300));
  Click(Empty());
  Click(Centre(pressed.GetBody()));

  const QRect body = BodyRect(pressed);
  EXPECT_EQ(Pixel(body.topLeft()), kRed);
  EXPECT_EQ(Pixel(QPoint(body.center().x(), body.top())), kRed);
  EXPECT_EQ(Pixel(QPoint(body.left(), body.center().y())), kRed);
  // Adding the full width and height lands one pixel beyond QRect's own bottomRight(). For a body
  // 40 wide at x 100 that is x 140, where the frame's far corner is drawn.
  EXPECT_EQ(Pixel(body.topLeft() + QPoint(body.width(), body.height())), kRed);
  EXPECT_GT(Count(LabelBand(pressed), kDarkRed), 0);
  EXPECT_EQ(Count(LabelBand(other), kDarkRed), 0);
  // Two pixels wider on each side, so a frame drawn just outside the other body would be counted
  // too.
  EXPECT_EQ(Count(BodyRect(other).adjusted(-2, -2, 2, 2), kRed), 0);
  EXPECT_EQ(S().gHitObject, 0);  // cleared after the release's redraw
}

TEST_F(RedrawTest, SettingsModeShowsThePanelAtItsPlaceWithTheName) {
  Component& bulb = Place("单选框_电灯", QPoint(200, 300));
  Component& resistor = Place("单选框_电阻", QPoint(500, 300));
  Choose("单选框_选择");
  QWidget& panel = W().SettingsPanel();
  for (Component* c : {&bulb, &resistor}) {
    // Moves the panel away before each press. Otherwise the second pass would find it where the
    // first had put it and prove nothing.
    UnitMove(panel, 300, 200);
    Click(Centre(c->GetBody()));
    EXPECT_TRUE(UnitVisible(panel));
    EXPECT_EQ(panel.pos(), QPoint(100, 55));
    EXPECT_EQ(UnitCaption(W().Unit("显示名称")), c->GetName());
  }

  // A release that pressed no body leaves the panel where and as it is.
  UnitMove(panel, 300, 200);
  Click(Empty());
  EXPECT_TRUE(UnitVisible(panel));
  EXPECT_EQ(panel.pos(), QPoint(300, 200));

  Choose("单选框_移动");
  Click(Centre(bulb.GetBody()));
  EXPECT_FALSE(UnitVisible(panel));
}

TEST_F(RedrawTest, AnEmptyBoardIsClearedAndTheStatusBarLeftAlone) {
  // The line and the text are marks: the redraw has to wipe the first and keep the second. The
  // square checked below covers the whole line.
  BoardDrawLine(Board(), 10, 10, 300, 300);
  StatusBarSetPartText(W().Status(), 2, "灯泡9");
  W().RedrawBoard();
  EXPECT_EQ(Count(QRect(0, 0, 320, 320), 0xFFFFFFFF), 320 * 320);
  EXPECT_EQ(Part(2), "灯泡9");
}

TEST_F(RedrawTest, StatusBarShowsRatingsAndSignedRoundedReadings) {
  struct Reading {
    float potential1, potential2, current;
    const char* across;
    const char* flowing;
  };
  // The voltage shown is the first potential less the second, so 0 and 1.25 give -1.25, shown as
  // -1.3. Both 1.25 and 0.125 are exact in binary, so they are true halfway cases and show that
  // rounding goes away from zero. A zero reading has neither sign nor decimals.
  const Reading kReadings[] = {
      {1.25f, 0, 0.125f, "1.3伏", "0.13安"},
      {0, 1.25f, -0.125f, "-1.3伏", "-0.13安"},
      {3, 3, 0, "0伏", "0安"},
  };
  Component& bulb = Place("单选框_电灯", QPoint(200, 300));
  for (const Reading& r : kReadings) {
    SCOPED_TRACE(r.across);
    bulb.SetPotential1(r.potential1);
    bulb.SetPotential2(r.potential2);
    bulb.SetCurrent(r.current);
    // Called directly after the setters, so the readings shown are the ones just set and not those
    // of a solve.
    W().ShowComponentInfo(bulb);
    EXPECT_EQ(Part(2), "灯泡1");
    EXPECT_EQ(Part(4), "2.5伏");
    EXPECT_EQ(Part(6), "0.7安");
    EXPECT_EQ(Part(8), "10欧");
    EXPECT_EQ(Part(10), r.across);
    EXPECT_EQ(Part(12), r.flowing);
    EXPECT_EQ(Part(13), "拥有Tamric，学习轻松");
  }
}

TEST_F(RedrawTest, AReleaseOnTheEmptyBoardResetsTheStatusBar) {
  Component& bulb = Place("单选框_电灯", QPoint(200, 300));
  Click(Centre(bulb.GetBody()));
  EXPECT_EQ(Part(2), "灯泡1");  // the release's redraw shows the pressed body again
  Click(Empty());
  EXPECT_EQ(Part(2), "未选择");
  // Even parts hold the values, which are emptied. The odd parts up to 11 hold their captions,
  // which have to stay.
  for (int part : {4, 6, 8, 10, 12}) EXPECT_EQ(Part(part), "") << part;
  EXPECT_EQ(Part(13), "拥有Tamric，学习轻松");
  for (int part = 1; part <= 11; part += 2) EXPECT_FALSE(Part(part).empty()) << part;
}

}  // namespace
