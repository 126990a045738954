/*
 * Creates and moves board objects relative to an anchor whose position is read from the board,
 * saturating each computed coordinate at the int32 limits.
 */
#include "model/components/placement.h"

#include <algorithm>
#include <limits>

#include "platform/board_operations.h"

int32_t ClampToInt32(int64_t value) {
  return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

int32_t CreateBody(CartoonBox& board, const Bytes& picture, int32_t x, int32_t y) {
  // The template must hold the picture before the next line, which creates the object from it.
  board.Template(templates::kBody).SetPicture(picture);
  return BoardCreateObject(board, board.Template(templates::kBody), x, y);
}

int32_t CreateBeside(CartoonBox& board, int templateNumber, int32_t anchor, Offset offset) {
  // The sum is taken in 64 bits: a left edge of 2147483600 plus 122 stops at 2147483647 instead of
  // overflowing.
  const int32_t x = ClampToInt32(int64_t{BoardGetObjectLeft(board, anchor)} + offset.dx);
  const int32_t y = ClampToInt32(int64_t{BoardGetObjectTop(board, anchor)} + offset.dy);
  return BoardCreateObject(board, board.Template(templateNumber), x, y);
}

// Move the anchor first, since its current place is what counts; an anchor the board doesn't hold
// reads as 0, 0.
void MoveBeside(CartoonBox& board, int32_t object, int32_t anchor, Offset offset) {
  const int32_t x = ClampToInt32(int64_t{BoardGetObjectLeft(board, anchor)} + offset.dx);
  const int32_t y = ClampToInt32(int64_t{BoardGetObjectTop(board, anchor)} + offset.dy);
  BoardMoveObject(board, object, x, y);
}

void MoveGrabbed(CartoonBox& board, int32_t object, int32_t x, int32_t y, Offset grip) {
  // With grip (40, 60), a mouse at (200, 100) puts the top-left at (160, 40).
  BoardMoveObject(board, object, ClampToInt32(int64_t{x} - grip.dx),
                  ClampToInt32(int64_t{y} - grip.dy));
}
