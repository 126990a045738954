#pragma once
// Board areas from coordinates anywhere in the int32 range, which documents
// may hold: computed in double, then saturated to what a QRect can carry.
#include <QRect>
#include <QRectF>

// Edges beyond this are as good as infinitely far: the board never shows them,
// and every edge, width and height of a rectangle within it fits an int.
inline constexpr int kBoardAreaLimit = 1 << 30;

// The whole pixels the area touches, saturated to +-kBoardAreaLimit; empty
// when the area lies wholly beyond that (or is not a number).
QRect BoardArea(const QRectF& area);
