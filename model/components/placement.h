#pragma once
// Laying out a component's board objects around its body. Positions are read
// back from the board each time, so objects follow the body wherever it is.
#include <cstdint>

#include "platform/bytes.h"

class CartoonBox;

// The board's hidden templates, 动画物体1 … 动画物体7.
namespace templates {
inline constexpr int kBody = 1;           // takes the kind picture before each body
inline constexpr int kMinusTerminal = 2;  // terminal 2
inline constexpr int kPlusTerminal = 3;   // terminal 1
inline constexpr int kBendHandle = 4;
inline constexpr int kSlider = 5;
inline constexpr int kRotor = 6;
inline constexpr int kNeedle = 7;
}  // namespace templates

struct Offset {
  int32_t dx = 0;
  int32_t dy = 0;
};

// Where a kind's terminals sit on its body, and where the mouse holds the body in a drag.
struct KindLayout {
  Offset terminal1;
  Offset terminal2;
  Offset grip;
};

// Coordinates come from documents too, so sums saturate instead of overflowing.
int32_t ClampToInt32(int64_t value);

// Writes the kind picture into 动画物体1, then creates the body from it at (x, y).
int32_t CreateBody(CartoonBox& board, const Bytes& picture, int32_t x, int32_t y);
// Creates an object from the template at `offset` from the anchor object's top-left.
int32_t CreateBeside(CartoonBox& board, int templateNumber, int32_t anchor, Offset offset);
// Moves the object to `offset` from the anchor object's top-left.
void MoveBeside(CartoonBox& board, int32_t object, int32_t anchor, Offset offset);
// Moves a dragged object so that the mouse point (x, y) lies at `grip` inside it.
void MoveGrabbed(CartoonBox& board, int32_t object, int32_t x, int32_t y, Offset grip);
