// Bend handles: creation, the straight and L routes, and the snaps of a dragged handle.
#include "model/circuit/wire.h"

#include <memory>

#include "model/components/placement.h"
#include "platform/board_operations.h"
#include "tests/model/board_fixture.h"

namespace {

class WireTest : public BoardFixture {
 protected:
  // A wire between two bare terminals placed so that their end points are a and b.
  std::unique_ptr<Wire> MakeWire(BoardPoint a, BoardPoint b, int terminalNoB) {
    auto wire = std::make_unique<Wire>(board);
    wire->SetTerminalObjectA(Terminal(a));
    wire->SetTerminalObjectB(Terminal(b));
    // Both terminals and both numbers must be set before CreateHandles, which places the handles
    // by routing between them.
    wire->SetTerminalNoA(1);
    wire->SetTerminalNoB(terminalNoB);
    wire->CreateHandles();
    return wire;
  }
  int Terminal(BoardPoint end) {
    // A wire ends 5 below its terminal's top-left corner, so the terminal goes 5 higher to put the
    // end exactly at the given point.
    return BoardCreateObject(board, board.Template(templates::kPlusTerminal), end.x, end.y - 5);
  }
  BoardPoint HandleAt(const Wire& wire, int n) const {
    const BoardObject& handle = Object(wire.GetHandle(n));
    return {handle.x, handle.y};
  }
};

struct RouteCase {
  BoardPoint a, b;
  int terminalNoB;
  BoardPoint handle1, handle2;
  const char* why;
};

// Ends less than 10 apart in x give a column: each handle keeps its own end's x at the middle
// height. Otherwise, ends less than 10 apart in y give a row. Everything else is an L, with one
// handle on the corner and the other halfway along a leg; the direction and B's terminal number
// decide which. From (100, 100) to (300, 400) the corner is (300, 100) for terminal 1 and (100,
// 400) for terminal 2.
TEST_F(WireTest, RoutesStraightOrInAnL) {
  // clang-format off
  const RouteCase cases[] = {
      {{100, 100}, {109, 400}, 1, {100, 250}, {109, 250}, "9 apart in x: one column"},
      {{100, 100}, {110, 400}, 1, {110, 100}, {110, 250}, "10 apart in x: an L"},
      {{100, 100}, {105, 108}, 2, {100, 104}, {105, 104}, "near in both: one column"},
      {{50, 60},   {50, 60},   1, {50, 60},   {50, 60},   "one point"},
      {{100, 100}, {300, 109}, 1, {200, 100}, {200, 109}, "9 apart in y: one row"},
      {{100, 100}, {300, 400}, 1, {300, 100}, {300, 250}, "right, below, to terminal 1"},
      {{100, 100}, {300, 400}, 2, {100, 250}, {100, 400}, "right, below, to terminal 2"},
      {{100, 100}, {300, 400}, 0, {100, 250}, {100, 400}, "any other terminal number is 2's"},
      {{100, 400}, {300, 100}, 1, {200, 400}, {300, 400}, "right, above, to terminal 1"},
      {{100, 400}, {300, 100}, 2, {100, 250}, {100, 100}, "right, above, to terminal 2"},
      {{300, 100}, {100, 400}, 1, {300, 250}, {300, 400}, "left, below, to terminal 1"},
      {{300, 100}, {100, 400}, 2, {100, 100}, {100, 250}, "left, below, to terminal 2"},
      {{300, 400}, {100, 100}, 1, {300, 250}, {300, 100}, "left, above, to terminal 1"},
      {{300, 400}, {100, 100}, 2, {100, 400}, {100, 250}, "left, above, to terminal 2"},
      {{10, 100},  {15, 105},  1, {10, 102},  {15, 102},  "the midpoint truncates: 102.5"},
      {{10, 400},  {25, 100},  1, {17, 400},  {25, 400},  "the midpoint truncates: 17.5"},
      {{-10, 100}, {-25, 105}, 1, {-17, 100}, {-17, 105}, "toward zero: -17.5 gives -17"},
  };
  // clang-format on
  for (const RouteCase& c : cases) {
    auto wire = MakeWire(c.a, c.b, c.terminalNoB);
    // Confirms that the terminals really produced the ends the case asks for, before the handles
    // are judged.
    EXPECT_EQ(wire->EndA(), c.a) << c.why;
    EXPECT_EQ(wire->EndB(), c.b) << c.why;
    EXPECT_EQ(HandleAt(*wire, 1), c.handle1) << c.why;
    EXPECT_EQ(HandleAt(*wire, 2), c.handle2) << c.why;
  }
}

TEST_F(WireTest, HandlesShowTheirPicturesSmallAndHalfTransparent) {
  auto wire = MakeWire({100, 100}, {300, 400}, 1);
  EXPECT_NE(wire->GetHandle(1), wire->GetHandle(2));
  EXPECT_EQ(Shown(wire->GetHandle(1)), "HandlePicture1");
  EXPECT_EQ(Shown(wire->GetHandle(2)), "HandlePicture2");
  for (int n : {1, 2}) {
    const BoardObject& handle = Object(wire->GetHandle(n));
    EXPECT_EQ(handle.transparentColour, kTopLeftTransparent);
    EXPECT_EQ(handle.zoom, 700);
    EXPECT_EQ(handle.transparency, 50);
  }
}

TEST_F(WireTest, RouteFollowsMovedTerminals) {
  auto wire = MakeWire({100, 100}, {300, 400}, 1);
  // Puts end B at (105, 400), 5 below the object. It is now 5 from A in x, so the next routing
  // changes from an L to a column with both handles at y 250.
  BoardMoveObject(board, wire->GetTerminalObjectB(), 105, 395);
  EXPECT_EQ(HandleAt(*wire, 1), (BoardPoint{300, 100})) << "moving a terminal alone routes nothing";
  wire->RouteHandles();
  EXPECT_EQ(wire->EndB(), (BoardPoint{105, 400}));
  EXPECT_EQ(HandleAt(*wire, 1), (BoardPoint{100, 250}));
  EXPECT_EQ(HandleAt(*wire, 2), (BoardPoint{105, 250}));
}

struct DragCase {
  BoardPoint b;  // end A is (100, 100)
  int x, y;
  BoardPoint handle;  // its top-left after the drag
  const char* why;
};

// A free handle is centred by placing its top-left 5 left of and 5 above the mouse. Within 19 of
// an end's row, or to the left of its column, it takes that end's coordinate; up to 19 to the
// right of A's column it is held at 15 past it, so 101 and 119 both give 115. Each axis is decided
// alone, and where both ends are in reach B wins.
TEST_F(WireTest, DraggedHandleSnapsOneAxisAtATime) {
  // clang-format off
  const DragCase cases[] = {
      {{300, 400}, 200, 250, {195, 245}, "far from both ends: centred on the mouse"},
      {{300, 400}, 101, 250, {115, 245}, "1 right of A's column: held 15 right of it"},
      {{300, 400}, 119, 250, {115, 245}, "19 right"},
      {{300, 400}, 121, 250, {116, 245}, "21 right: free"},
      {{300, 400}, 100, 250, {100, 245}, "on A's column: joins it"},
      {{300, 400},  81, 250, {100, 245}, "19 left: joins it"},
      {{300, 400},  80, 250, {75, 245},  "20 left: free"},
      {{300, 400}, 200, 119, {195, 100}, "19 below A's row: joins it"},
      {{300, 400}, 200,  81, {195, 100}, "19 above"},
      {{300, 400}, 200, 120, {195, 115}, "20 below: free"},
      {{300, 400}, 105, 105, {115, 100}, "near A on both axes"},
      {{300, 400}, 295, 385, {300, 400}, "near B on both axes"},
      {{110, 400}, 105, 250, {110, 245}, "inside both columns' windows: B's rule wins"},
      {{138, 400}, 115, 250, {115, 245}, "B's window is tested with the mouse x, not the snapped one"},
      {{300, 110}, 200, 105, {195, 110}, "inside both rows' windows: B's row wins"},
  };
  // clang-format on
  for (const DragCase& c : cases) {
    auto wire = MakeWire({100, 100}, c.b, 1);
    // Set to another value first, so that the 50 found afterwards must come from the drag.
    BoardSetObjectTransparency(board, wire->GetHandle(1), 0);
    wire->DragHandle(1, c.x, c.y);
    EXPECT_EQ(HandleAt(*wire, 1), c.handle) << c.why;
    EXPECT_EQ(Object(wire->GetHandle(1)).transparency, 50) << c.why;
  }
}

TEST_F(WireTest, DragSnapsAgainstTheEndsOfTheLastRouting) {
  auto wire = MakeWire({100, 100}, {300, 400}, 1);
  // No routing follows, so the wire still holds (100, 100) as end A. The drag to x 101 snaps to
  // 115 against that old end; with the terminal's new place it would be free, at 96.
  BoardMoveObject(board, wire->GetTerminalObjectA(), 500, 500);
  wire->DragHandle(2, 101, 250);
  EXPECT_EQ(HandleAt(*wire, 2), (BoardPoint{115, 245}));
}

TEST_F(WireTest, AnyHandleNumberButOneIsHandle2) {
  for (int n : {0, 2, 3, -1}) {
    auto wire = MakeWire({100, 100}, {300, 400}, 1);
    // Kept to show that dragging by an odd number moves handle 2 and leaves this one alone.
    const BoardPoint first = HandleAt(*wire, 1);
    EXPECT_EQ(wire->GetHandle(n), wire->GetHandle(2));
    wire->DragHandle(n, 200, 250);
    EXPECT_EQ(HandleAt(*wire, 2), (BoardPoint{195, 245})) << n;
    EXPECT_EQ(HandleAt(*wire, 1), first) << n;
  }
}

TEST_F(WireTest, FarDragPointsDoNotOverflow) {
  auto wire = MakeWire({100, 100}, {300, 400}, 1);
  // Centring would subtract 5 from the smallest int, and signed overflow is undefined. The
  // expected position stops at INT32_MIN instead.
  wire->DragHandle(1, INT32_MIN, INT32_MIN);
  EXPECT_EQ(HandleAt(*wire, 1), (BoardPoint{INT32_MIN, INT32_MIN}));
}

TEST_F(WireTest, CopyHasItsOwnPairOfTheSameHandles) {
  auto wire = MakeWire({100, 100}, {300, 400}, 2);
  wire->SetId(5);
  wire->SetNode(3);
  // The copy refers to the same two board objects and makes none of its own, so its release must
  // leave the original's handle numbers and the objects intact.
  auto copy = wire->Clone();
  EXPECT_EQ(copy->GetHandle(1), wire->GetHandle(1));
  EXPECT_EQ(copy->GetHandle(2), wire->GetHandle(2));
  EXPECT_EQ(copy->GetId(), 5);
  EXPECT_EQ(copy->GetNode(), 3);
  EXPECT_EQ(copy->GetTerminalNoB(), 2);
  EXPECT_EQ(copy->EndB(), wire->EndB());
  const int handle1 = wire->GetHandle(1);
  copy->ReleaseMembers();
  EXPECT_EQ(wire->GetHandle(1), handle1);
  EXPECT_NE(board.FindObject(handle1), nullptr) << "releasing destroys no board object";
}

TEST_F(WireTest, LinePointsRunThroughTerminalsAndHandles) {
  auto wire = MakeWire({100, 100}, {300, 400}, 1);
  // Moved without a drag or a routing, so the third point proves the line follows where the handle
  // is now: the routed place (300, 250) would give (305, 252).
  BoardMoveObject(board, wire->GetHandle(2), 250, 260);
  const auto points = wire->LinePoints();
  // The points run from A through handles 1 and 2 to B, each shifted by 5 right and 2 down from
  // the wire end or the handle's top-left corner.
  EXPECT_EQ(points[0], (BoardPoint{105, 102}));
  EXPECT_EQ(points[1], (BoardPoint{305, 102}));
  EXPECT_EQ(points[2], (BoardPoint{255, 262}));
  EXPECT_EQ(points[3], (BoardPoint{305, 402}));
}

}  // namespace
