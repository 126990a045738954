#include "model/circuit/wire.h"

#include "assets/assets.h"
#include "model/components/electrical.h"
#include "model/components/placement.h"
#include "platform/board_operations.h"

namespace {
constexpr int kHandleZoom = 700;  // thousandths: handles show at 70 % until hovered
constexpr int kHandleTransparency = 50;
constexpr int64_t kNearLine = 10;  // ends closer than this in x (or y) share a column (row)
constexpr int64_t kSnapWindow = 19;

// Every position the wire computes is in the frame of a handle's top-left corner, whose
// line point is (x + 5, y + 2); a terminal's end point (left, top + 5) has the same offset
// to the terminal's line point (left + 5, top + 7).
BoardPoint EndPoint(const CartoonBox& board, int32_t terminal) {
  return {BoardGetObjectLeft(board, terminal),
          ClampToInt32(int64_t{BoardGetObjectTop(board, terminal)} + 5)};
}

BoardPoint Midpoint(BoardPoint a, BoardPoint b) {
  return {TruncateToInt32(a.x + (static_cast<double>(b.x) - a.x) / 2),
          TruncateToInt32(a.y + (static_cast<double>(b.y) - a.y) / 2)};
}

BoardPoint Shifted(BoardPoint p, int64_t dx, int64_t dy) {
  return {ClampToInt32(p.x + dx), ClampToInt32(p.y + dy)};
}

// Handle 2 starts 5 pixels from the midpoint toward B, or down and right when the ends
// share a row or a column.
BoardPoint SecondHandleStart(BoardPoint a, BoardPoint b, BoardPoint m) {
  if (a.x == b.x || a.y == b.y) return Shifted(m, 5, 5);
  return Shifted(m, a.x < b.x ? 5 : -5, a.y < b.y ? 5 : -5);
}

struct Route {
  BoardPoint handle1;
  BoardPoint handle2;
};

// Straight when the ends nearly share a column or a row; otherwise an L whose first leg
// terminalNoB chooses.
Route ChooseRoute(BoardPoint a, BoardPoint b, BoardPoint m, int32_t terminalNoB) {
  const int64_t dx = int64_t{a.x} - b.x;
  const int64_t dy = int64_t{a.y} - b.y;
  if (dx > -kNearLine && dx < kNearLine) return {{a.x, m.y}, {b.x, m.y}};
  if (dy > -kNearLine && dy < kNearLine) return {{m.x, a.y}, {m.x, b.y}};
  const bool toTerminal1 = terminalNoB == 1;
  const Route verticalFirst{{a.x, m.y}, {a.x, b.y}};  // to B's row, then across to B
  const Route acrossFirst{{b.x, a.y}, {b.x, m.y}};    // to B's column, then up or down to B
  if (a.x < b.x && a.y < b.y) return toTerminal1 ? acrossFirst : verticalFirst;
  if (a.x < b.x) return toTerminal1 ? Route{{m.x, a.y}, {b.x, a.y}} : verticalFirst;
  return toTerminal1 ? verticalFirst : acrossFirst;  // B left of A, below or above
}

BoardPoint TerminalLinePoint(const CartoonBox& board, int32_t terminal) {
  return {ClampToInt32(int64_t{BoardGetObjectLeft(board, terminal)} + 5),
          ClampToInt32(int64_t{BoardGetObjectTop(board, terminal)} + 7)};
}

BoardPoint HandleLinePoint(const CartoonBox& board, int32_t handle) {
  return {ClampToInt32(int64_t{BoardGetObjectLeft(board, handle)} + 5),
          ClampToInt32(int64_t{BoardGetObjectTop(board, handle)} + 2)};
}
}  // namespace

void Wire::CreateHandles() {
  endA = EndPoint(Board(), terminalObjectA);
  endB = EndPoint(Board(), terminalObjectB);
  const BoardPoint m = Midpoint(endA, endB);
  const BoardPoint second = SecondHandleStart(endA, endB, m);
  const CartoonObject& from = Board().Template(templates::kBendHandle);
  handles[0] = BoardCreateObject(Board(), from, m.x, m.y);
  handles[1] = BoardCreateObject(Board(), from, second.x, second.y);
  BoardSetObjectPicture(Board(), handles[0], assets::HandlePicture1(), kTopLeftTransparent);
  BoardSetObjectPicture(Board(), handles[1], assets::HandlePicture2(), kTopLeftTransparent);
  BoardSetObjectZoom(Board(), handles[0], kHandleZoom);
  BoardSetObjectZoom(Board(), handles[1], kHandleZoom);
  BoardSetObjectTransparency(Board(), handles[0], kHandleTransparency);
  BoardSetObjectTransparency(Board(), handles[1], kHandleTransparency);
  RouteHandles();
}

void Wire::RouteHandles() {
  endA = EndPoint(Board(), terminalObjectA);
  endB = EndPoint(Board(), terminalObjectB);
  const Route route = ChooseRoute(endA, endB, Midpoint(endA, endB), terminalNoB);
  BoardMoveObject(Board(), handles[0], route.handle1.x, route.handle1.y);
  BoardMoveObject(Board(), handles[1], route.handle2.x, route.handle2.y);
}

// Snaps one axis at a time against the ends cached by the last routing, always testing
// the mouse point itself; end B's rules come last and so win.
void Wire::DragHandle(int32_t n, int32_t x, int32_t y) {
  int64_t px = x;
  int64_t py = y;
  for (const BoardPoint& end : {endA, endB}) {
    const int64_t right = int64_t{x} - end.x;
    const int64_t below = int64_t{y} - end.y;
    if (right >= 1 && right <= kSnapWindow) px = int64_t{end.x} + 20;  // held off the column
    if (below >= -kSnapWindow && below <= kSnapWindow) py = int64_t{end.y} + 5;  // joins the row
    if (-right >= 0 && -right <= kSnapWindow) px = int64_t{end.x} + 5;           // joins the column
  }
  const int32_t handle = GetHandle(n);
  BoardMoveObject(Board(), handle, ClampToInt32(px - 5), ClampToInt32(py - 5));
  BoardSetObjectTransparency(Board(), handle, kHandleTransparency);
}

std::array<BoardPoint, 4> Wire::LinePoints() const {
  return {TerminalLinePoint(Board(), terminalObjectA), HandleLinePoint(Board(), handles[0]),
          HandleLinePoint(Board(), handles[1]), TerminalLinePoint(Board(), terminalObjectB)};
}
