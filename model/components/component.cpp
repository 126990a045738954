/*
 * Draws a component's frame and texts and moves its board objects as a unit. Positions are read
 * from the board each time, because the body object there holds the real position and bodyX and
 * bodyY only copy it.
 */
#include "model/components/component.h"

#include "model/components/component_text.h"
#include "model/components/placement.h"
#include "platform/board_operations.h"

void Component::DrawFrame() {
  bodyX = BoardGetObjectLeft(Board(), body);
  bodyY = BoardGetObjectTop(Board(), body);
  const int width = BoardGetObjectWidth(Board(), body);
  const int height = BoardGetObjectHeight(Board(), body);
  // Widened to 64 bits before adding, so a sum outside the int32 range is clamped instead of
  // overflowing.
  BoardDrawRectangle(Board(), bodyX, bodyY, ClampToInt32(int64_t{bodyX} + width),
                     ClampToInt32(int64_t{bodyY} + height));
}

void Component::DrawNameLabel() {
  // The colour is state of the board, not an argument of the draw call, so each text sets its own
  // first.
  Board().textColor = 0x80;
  BoardDrawText(Board(), ClampToInt32(int64_t{BoardGetObjectLeft(Board(), body)} + 20),
                ClampToInt32(int64_t{BoardGetObjectTop(Board(), body)} - 25), NameLabelText(*this));
}

void Component::DrawReading() {
  Board().textColor = 0;
  BoardDrawText(Board(), BoardGetObjectLeft(Board(), body),
                ClampToInt32(int64_t{BoardGetObjectTop(Board(), body)} - 12), ReadingText(*this));
}

// Overwrites whatever SetBodyX stored, so a stored value lasts only until the next read or
// DrawFrame.
int32_t Component::GetBodyX() {
  bodyX = BoardGetObjectLeft(Board(), body);
  return bodyX;
}

int32_t Component::GetBodyY() {
  bodyY = BoardGetObjectTop(Board(), body);
  return bodyY;
}

void Component::PlaceBodyAndTerminals(const Bytes& picture, int32_t x, int32_t y,
                                      const KindLayout& layout) {
  // The body comes first because both terminals are positioned from it.
  body = CreateBody(Board(), picture, x, y);
  terminal1 = CreateBeside(Board(), templates::kPlusTerminal, body, layout.terminal1);
  terminal2 = CreateBeside(Board(), templates::kMinusTerminal, body, layout.terminal2);
}

void Component::MoveBodyAndTerminals(int32_t object, int32_t x, int32_t y,
                                     const KindLayout& layout) {
  // The terminals are placed relative to the object just moved, so the move has to precede them.
  MoveGrabbed(Board(), object, x, y, layout.grip);
  MoveBeside(Board(), terminal1, object, layout.terminal1);
  MoveBeside(Board(), terminal2, object, layout.terminal2);
}
